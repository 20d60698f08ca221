#pragma once
// The registry of savables: wires their save and load requests and can save or load them all. A savable
// that is a scene object is skipped once it has been destroyed.
#include <vector>

#include "data/ISavable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/Singleton.h"

class SaveSystem : public Singleton<SaveSystem> {
public:
    // Already registered: nothing. Otherwise appended, its events wired, and loaded at once.
    void RegisterSavable(ISavable& savable);
    void SaveToDisk();
    // Loads every savable in order, then raises SaveLoadedEvent.
    void LoadFromDisk();

    // Starts with one empty handler, so raising it never finds it empty.
    static engine::Event<>& SaveLoadedEvent();

    bool IsInitialized() const { return _isInitialized; }
    int SavableCount() const { return static_cast<int>(_savables.size()); }

    void Start() override { _isInitialized = true; }

private:
    struct Entry {
        ISavable* savable = nullptr;  // valid while `owner` is alive, or always when untracked
        engine::Handle<engine::Object> owner;
        bool tracked = false;
        bool Alive() const { return !tracked || owner; }
    };

    std::vector<Entry> _savables;
    bool _isInitialized = false;
};
