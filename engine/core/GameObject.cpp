/*
 * Builds and maintains a tree in which a parent's child list, or the scene's root list, owns each
 * node, and a node owns its components. Structural edits go through SiblingList, which picks the
 * owning list from the current parent. Active state flows downwards: SetActive and SetParent both
 * end in RecomputeActiveAfterMove, which walks the subtree through Activate or Deactivate only if
 * the effective state changed. Those walks run user callbacks that can destroy, move or switch
 * objects, so they hold handles and recheck state after each callback.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Snapshot for the activation walks: callbacks may add, move or destroy children, which would
// invalidate iteration over the live vector. A handle to a child destroyed meanwhile reads null.
std::vector<Handle<GameObject>> ChildHandles(const std::vector<std::unique_ptr<GameObject>>& children) {
    std::vector<Handle<GameObject>> out;
    out.reserve(children.size());
    for (const auto& c : children) out.emplace_back(c.get());
    return out;
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name, Kind kind) : _scene(&scene) {
    SetName(std::move(name));
    if (kind == Kind::UI) {
        _transform = std::make_unique<RectTransform>(*this);
    } else {
        _transform = std::make_unique<Transform>(*this);
    }
    // Registering comes last, so the object gets its handle slot only once its name and transform
    // exist.
    Register(scene.Table(), scene.NextInstanceId());
}

GameObject::~GameObject() {
    // Children and components go first so their handles die while this object is still whole.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

// Descends one name per pass, so "a/b" finds child a, then its child b. The first sibling with a
// matching name is taken with no backtracking to a later namesake. An empty path gives null, and a
// trailing slash is ignored.
GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
    const GameObject* current = this;
    while (!nameOrPath.empty()) {
        const size_t slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->_children) {
            if (c->Name() == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        nameOrPath.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

// Each child is tested before its own subtree, and that subtree before the next sibling, so a deep
// match under the first child wins over a direct second child.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->Name() == name) return c.get();
        if (GameObject* g = c->FindDescendant(name)) return g;
    }
    return nullptr;
}

// Iterates the live child list, so the visitor must not add, remove or reorder children.
void GameObject::VisitSubtree(const std::function<bool(const GameObject&)>& visit) const {
    if (!visit(*this)) return;
    for (const auto& c : _children) c->VisitSubtree(visit);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return _parent ? _parent->_children : _scene->_roots;
}

int GameObject::SiblingIndex() const {
    const auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int current = SiblingIndex();
    if (current < 0) return;
    // The index is the final position, counted after removal. Moving A to 2 in [A, B, C, D] erases
    // it to leave [B, C, D], then inserts it to give [B, C, A, D]. Out-of-range values go to the
    // nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto owned = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
}

// The walk starts at this object, so an object counts as a child of itself; SetParent relies on
// that to refuse parenting to itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* g = this; g; g = g->_parent) {
        if (g == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == _parent || IsDestroyed()) return;
    assert(!(newParent && newParent->IsChildOf(*this)) && "SetParent would make a cycle; reparent the ancestor");
    if (newParent && newParent->IsChildOf(*this)) return;

    // World values must be read before the move, because they depend on the old parent chain.
    const Vector3 worldPos = _transform->Position();
    const float worldRot = _transform->RotationZ();
    const Vector3 lossy = _transform->LossyScale();

    // Bound while _parent is still the old one. Once _parent changes, the same call returns the
    // destination list, and the object is appended there as last sibling.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    auto owned = std::move(*it);
    from.erase(it);
    _parent = newParent;
    SiblingList().push_back(std::move(owned));

    if (worldPositionStays) {
        _transform->SetPosition(worldPos);
        _transform->SetRotationZ(worldRot);
        // World scale is divided by the new parent's: a world scale of 2 under a parent scaled 4
        // becomes local 0.5. A zero parent scale has no inverse, so the world value is kept as it
        // is.
        const Vector3 ps = newParent ? newParent->transform().LossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        _transform->SetLocalScale({safeDiv(lossy.x, ps.x), safeDiv(lossy.y, ps.y), safeDiv(lossy.z, ps.z)});
    }
    RecomputeActiveAfterMove();
}

void GameObject::RecomputeActiveAfterMove() {
    // Keeps the rule that an object is active in the hierarchy only if its own flag and its
    // parent's effective state are both set. Returning when nothing changed spares behaviours a
    // second round of callbacks, as when moving between two active parents.
    const bool shouldBe = _activeSelf && (_parent ? _parent->_activeInHierarchy : true);
    if (shouldBe == _activeInHierarchy) return;
    if (shouldBe) {
        Activate();
    } else {
        Deactivate();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    _activeSelf = active;
    RecomputeActiveAfterMove();
}

void GameObject::Activate() {
    Handle<GameObject> self(this);
    // Set before any callback, so a callback that deactivates this object runs a full Deactivate;
    // the checks below then see the cleared flag and abandon this walk.
    _activeInHierarchy = true;
    // Index loop: a callback may add components; those run their own Awake/OnEnable on AddComponent.
    for (size_t i = 0; i < _components.size() && self; ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(_components[i].get()); b && !b->IsDestroyed()) {
            b->RunAwake();
            if (self && _activeInHierarchy && !b->IsDestroyed()) b->RunEnable();
        }
        if (!self || !_activeInHierarchy) return;
    }
    for (auto& child : ChildHandles(_children)) {
        if (!self || !_activeInHierarchy) return;
        GameObject* c = child.Get();
        // A callback may have moved the child elsewhere or already activated it, so both are
        // checked again. A child whose own flag is off stays inactive along with its subtree.
        if (c && c->_parent == this && c->_activeSelf && !c->_activeInHierarchy) c->Activate();
    }
}

// Mirror of Activate, stopping if a callback switches the object back on. Coroutines are stopped
// even on behaviours that were disabled.
void GameObject::Deactivate() {
    Handle<GameObject> self(this);
    _activeInHierarchy = false;
    for (size_t i = 0; i < _components.size() && self; ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(_components[i].get()); b && !b->IsDestroyed()) {
            b->RunDisable();
            b->StopAllCoroutines();
        }
        if (!self || _activeInHierarchy) return;
    }
    for (auto& child : ChildHandles(_children)) {
        if (!self || _activeInHierarchy) return;
        GameObject* c = child.Get();
        if (c && c->_parent == this && c->_activeInHierarchy) c->Deactivate();
    }
}

// Sets the owner and the handle slot before AddComponentWith runs its init step, so init can
// already use both.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    component->SetName(Name());
    component->Register(_scene->Table(), _scene->NextInstanceId());
    _components.push_back(std::move(component));
}

void GameObject::ComponentAdded(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    _scene->RegisterBehaviour(*b);
    if (_activeInHierarchy) {
        // Awake may destroy the behaviour or deactivate this object; in either case OnEnable must
        // not follow.
        Handle<Behaviour> h(b);
        b->RunAwake();
        if (h && _activeInHierarchy) b->RunEnable();
    }
}

}  // namespace engine
