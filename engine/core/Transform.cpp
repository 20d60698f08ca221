/*
 * Derives world values by walking the parent chain on every call; nothing is cached, so a change
 * to an ancestor shows at once and the cost grows with depth. X and y go through 2D matrices,
 * while z, rotation and scale are combined separately.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Matrix2D Transform::LocalMatrix() const {
    const Vector3 p = LocalPosition();
    return Matrix2D::TRS({p.x, p.y}, _localRotationZ, {_localScale.x, _localScale.y});
}

Matrix2D Transform::WorldMatrix() const {
    Matrix2D m = LocalMatrix();
    // The parent multiplies from the left, so the child's own transform applies first. A point (1,
    // 0) under a parent at (10, 0) turned by 90 degrees lands at (10, 1).
    for (const Transform* t = Parent(); t; t = t->Parent()) m = t->LocalMatrix() * m;
    return m;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    const Vector3 local = LocalPosition();
    float z = local.z;
    // Z is a plain sum that ignores scale and rotation: 2 under a parent at 3 gives 5, whatever
    // the parent's scale.
    for (const Transform* t = parent; t; t = t->Parent()) z += t->LocalPosition().z;
    if (!parent) return local;
    const Vector2 w = parent->WorldMatrix().Apply({local.x, local.y});
    return {w.x, w.y, z};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    // Reverses Position(): with an unrotated root parent at (10, 0, 3) scaled by 2, world (14, 0,
    // 5) is stored as local (2, 0, 2).
    const Vector2 l = parent->WorldMatrix().Inverse().Apply({world.x, world.y});
    float parentZ = 0;
    for (const Transform* t = parent; t; t = t->Parent()) parentZ += t->LocalPosition().z;
    SetLocalPosition({l.x, l.y, world.z - parentZ});
}

float Transform::RotationZ() const {
    float r = _localRotationZ;
    // Angles are added without wrapping, so 350 under 20 reads 370.
    for (const Transform* t = Parent(); t; t = t->Parent()) r += t->_localRotationZ;
    return r;
}

void Transform::SetRotationZ(float worldDegrees) {
    const Transform* parent = Parent();
    _localRotationZ = worldDegrees - (parent ? parent->RotationZ() : 0.f);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = Parent(); t; t = t->Parent()) {
        // Multiplied per axis without regard to rotation; the skew from a turned child under an
        // uneven scale cannot be expressed in this vector.
        s = {s.x * t->_localScale.x, s.y * t->_localScale.y, s.z * t->_localScale.z};
    }
    return s;
}

Transform* Transform::Parent() const {
    GameObject* p = _owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return _owner->ChildCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = _owner->GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    GameObject* c = _owner->FindChild(nameOrPath);
    return c ? &c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return _owner->SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { _owner->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { _owner->SetSiblingIndex(0); }
// An index far above any real child count; landing in last place relies on
// GameObject::SetSiblingIndex accepting one past the end.
void Transform::SetAsLastSibling() { _owner->SetSiblingIndex(1 << 30); }

}  // namespace engine
