/*
 * Builds the tree of game objects, runs behaviours phase by phase and takes objects apart in two
 * steps. Destroying runs the callbacks, marks the target destroyed and moves its owning pointer to
 * a dead list. The memory goes when FlushDestroyed runs, so pointers still in use further up the
 * call stack stay readable until then. Callbacks may create or destroy other objects, so the code
 * holds handles across them and tests them again afterwards.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine* engine) : _engine(engine), _table(std::make_shared<ObjectTable>()) {}

Scene::~Scene() {
    _tearingDown = true;
    // Tear down like a scene unload: roots last-to-first, with disable/destroy callbacks.
    while (!_roots.empty()) Destroy(_roots.back().get());
    FlushDestroyed();
    // Callers of Table() may keep a shared copy, so the table can outlive the scene; it is cleared
    // explicitly, after the objects are gone.
    _table->Clear();
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent, GameObject::Kind kind) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name), kind);
    GameObject& ref = *owned;
    // A parent already marked destroyed counts as null: the new object becomes a root instead of
    // joining a subtree that waits to be freed.
    if (parent && !parent->IsDestroyed()) {
        ref._parent = parent;
        ref._activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(owned));
    } else {
        _roots.push_back(std::move(owned));
    }
    return ref;
}

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) return nullptr;
    return _roots[static_cast<size_t>(index)].get();
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->Name() != rootName) continue;
        if (slash == std::string_view::npos) return r.get();
        // Root names may repeat, so a miss below one root moves on to the next: with two roots "A"
        // of which the second has a child "B", "A/B" is found under the second.
        if (GameObject* g = r->FindChild(nameOrPath.substr(slash + 1))) return g;
    }
    return nullptr;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // This handle goes null once the object is marked destroyed, so testing it after callbacks
    // detects a nested Destroy of the same object.
    Handle<GameObject> h(object);
    if (object->_activeInHierarchy) object->Deactivate();
    if (!h) return;  // a disable callback destroyed it already

    // OnDestroy in pre-order for every behaviour that had awoken.
    std::vector<Handle<Behaviour>> toNotify;
    // Handles are gathered before OnDestroy runs, since a callback may change the component lists
    // being walked. A behaviour destroyed in the meantime yields null below and is not notified
    // twice.
    object->VisitSubtree([&](const GameObject& go) {
        for (const auto& c : go._components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_awoken && !b->IsDestroyed()) {
                toNotify.emplace_back(b);
            }
        }
        return true;
    });
    for (auto& b : toNotify) {
        if (Behaviour* p = b.Get()) {
            p->StopAllCoroutines();
            p->OnDestroy();
        }
    }
    if (!h) return;

    // Invalidate every handle in the subtree, then detach it for release at the end of the frame.
    object->VisitSubtree([](const GameObject& go) {
        for (const auto& c : go._components) c->MarkDestroyed();
        const_cast<GameObject&>(go).MarkDestroyed();
        return true;
    });
    auto& list = object->SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it != list.end()) {
        // Ownership is taken out before the erase; erasing a slot that still owned the object
        // would free it at once.
        auto owned = std::move(*it);
        list.erase(it);
        Bury(std::move(owned));
    }
}

void Scene::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    Handle<Component> h(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        b->RunDisable();
        b->StopAllCoroutines();
        if (!h) return;
        if (b->_awoken) b->OnDestroy();
        if (!h) return;
    }
    component->MarkDestroyed();
    auto& list = component->gameObject()._components;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        auto owned = std::move(*it);
        list.erase(it);
        Bury(std::move(owned));
    }
}

void Scene::Bury(std::unique_ptr<GameObject> object) { _deadObjects.push_back(std::move(object)); }
void Scene::Bury(std::unique_ptr<Component> component) { _deadComponents.push_back(std::move(component)); }

void Scene::FlushDestroyed() {
    // Destructors never run callbacks, so a plain clear is safe; loop in case a destructor buries more.
    while (!_deadObjects.empty() || !_deadComponents.empty()) {
        // Moving the lists to locals lets a destructor append to the members without touching the
        // vector being cleared. Components are released first, while a dead owner object still
        // exists.
        auto objects = std::move(_deadObjects);
        auto components = std::move(_deadComponents);
        _deadObjects.clear();
        _deadComponents.clear();
        components.clear();
        objects.clear();
    }
    std::erase_if(_behaviours, [](const Handle<Behaviour>& h) { return h.IsNull(); });
}

void Scene::RegisterBehaviour(Behaviour& b) { _behaviours.emplace_back(&b); }

void Scene::QueueStart(Behaviour& b) { _pendingStart.emplace_back(&b); }

// Each pass takes the whole queue, so a start queued in pass 1 runs in pass 2. After 64 passes the
// rest stays queued for the next call, so behaviours that keep creating others cannot hang the
// frame here.
void Scene::RunPendingStarts() {
    // Starts queued by a Start run in the same phase, so they still precede their first Update.
    for (int guard = 0; guard < 64 && !_pendingStart.empty(); ++guard) {
        auto batch = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& h : batch) {
            Behaviour* b = h.Get();
            if (!b || b->_started || !b->isActiveAndEnabled()) continue;  // re-queued by its next OnEnable
            // Set before the call, so a duplicate queue entry, or one added during Start, is
            // skipped.
            b->_started = true;
            b->Start();
        }
    }
}

void Scene::RunUpdates() {
    const size_t count = _behaviours.size();  // behaviours made during Update wait for their Start
    // Access by index survives a reallocation when an Update registers behaviours, and destroyed
    // ones read as null in place. FlushDestroyed compacts this list, so it must not run inside the
    // loop.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _behaviours[i].Get();
        if (b && b->_started && b->isActiveAndEnabled()) b->Update();
    }
}

void Scene::RunLateUpdates() {
    // Counted anew, so behaviours registered during Update are visited, but they are passed over
    // until their Start has run.
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _behaviours[i].Get();
        if (b && b->_started && b->isActiveAndEnabled()) b->LateUpdate();
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _behaviours[i].Get();
        // There is no _started test here: an active behaviour hears of a pause even before its
        // Start.
        if (b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
    }
}

}  // namespace engine
