/*
 * Keeps savables in registration order: SaveToDisk and LoadFromDisk call each live one directly,
 * while a savable's own events lead back to its Save and Load.
 */
#include "data/SaveSystem.h"

#include <algorithm>

void SaveSystem::RegisterSavable(ISavable& savable) {
    // A destroyed entry does not count, so a new savable at a reused address can still register.
    const bool known = std::any_of(_savables.begin(), _savables.end(),
                                   [&](const Entry& e) { return e.savable == &savable && e.Alive(); });
    if (known) return;
    Entry entry;
    entry.savable = &savable;
    // A savable that is no scene object stays untracked and counts as alive for good.
    if (auto* object = dynamic_cast<engine::Object*>(&savable)) {
        entry.owner = object;
        entry.tracked = true;
    }
    _savables.push_back(entry);
    savable.SaveEvent().Add(this, [](ISavable& s) { s.Save(); });
    savable.LoadEvent().Add(this, [](ISavable& s) { s.Load(); });
    savable.Load();
}

void SaveSystem::SaveToDisk() {
    for (const Entry& e : _savables) {
        if (e.Alive()) e.savable->Save();
    }
}

void SaveSystem::LoadFromDisk() {
    for (const Entry& e : _savables) {
        if (e.Alive()) e.savable->Load();
    }
    SaveLoadedEvent().Invoke();
}

engine::Event<>& SaveSystem::SaveLoadedEvent() {
    static engine::Event<> event;
    static const bool seeded = [] {
        event.Add([] {});
        return true;
    }();
    (void)seeded;
    return event;
}
