#pragma once
// Position, scale and z rotation of a game object relative to its parent. The hierarchy itself lives on
// GameObject; Transform forwards the usual hierarchy calls so game code can write transform().SetParent(...).
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class RectTransform;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    GameObject& gameObject() const { return *_owner; }
    virtual RectTransform* AsRect() { return nullptr; }

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    void SetLocalScale(float s) { _localScale = {s, s, s}; }
    // Euler z angle in degrees (counter-clockwise, y up).
    float LocalRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees) { _localRotationZ = degrees; }

    Matrix2D LocalMatrix() const;
    Matrix2D WorldMatrix() const;
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float RotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vector3 LossyScale() const;
    Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Hierarchy, forwarded to the owning GameObject.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

protected:
    Vector3 _localPosition;

private:
    GameObject* _owner;
    Vector3 _localScale{1, 1, 1};
    float _localRotationZ = 0;
};

}  // namespace engine
