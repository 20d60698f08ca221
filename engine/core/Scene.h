#pragma once
// Owns the tree of game objects, runs the behaviour phases of a frame and frees destroyed objects at its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTable.h"

namespace engine {

class Engine;

class Scene {
public:
    explicit Scene(Engine* engine = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine* engine() const { return _engine; }

    // Creates an object under `parent` (a root when null). UI objects get a RectTransform.
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr,
                                 GameObject::Kind kind = GameObject::Kind::Plain);
    GameObject& CreateUIObject(std::string name, GameObject* parent = nullptr) {
        return CreateGameObject(std::move(name), parent, GameObject::Kind::UI);
    }

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Releases the memory of everything destroyed so far (the end-of-frame step).
    void FlushDestroyed();

    int RootCount() const { return static_cast<int>(_roots.size()); }
    GameObject* GetRoot(int index) const;
    // A root by name, or a path "Root/Child/Grandchild".
    GameObject* Find(std::string_view nameOrPath) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : _roots) {
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        }
        return out;
    }

    // Frame phases, called by Engine::Step.
    void RunPendingStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastApplicationPause(bool paused);

    size_t ObjectCount() const { return _table->LiveCount(); }
    const std::shared_ptr<ObjectTable>& Table() const { return _table; }

private:
    friend class GameObject;
    friend class Behaviour;

    uint64_t NextInstanceId() { return ++_lastInstanceId; }
    void RegisterBehaviour(Behaviour& b);
    void QueueStart(Behaviour& b);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);

    Engine* _engine;
    std::shared_ptr<ObjectTable> _table;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Handle<Behaviour>> _behaviours;
    std::vector<Handle<Behaviour>> _pendingStart;
    std::vector<std::unique_ptr<GameObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    uint64_t _lastInstanceId = 0;
    bool _tearingDown = false;
};

}  // namespace engine
