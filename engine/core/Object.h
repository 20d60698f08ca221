#pragma once
// Base of everything that lives in a scene (game objects and their components). It carries the name and the
// slot that handles resolve through.
#include <memory>
#include <string>

#include "engine/core/ObjectTable.h"

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Unique while the object lives; never reused by the same scene.
    uint64_t InstanceId() const { return _instanceId; }
    // True from Destroy() on; the memory itself is released at the end of the frame.
    bool IsDestroyed() const { return _destroyed; }
    bool IsAlive() const { return _table && !_destroyed; }

    // Engine internals: handle resolution.
    const std::shared_ptr<ObjectTable>& Table() const { return _table; }
    ObjectTable::Ref TableRef() const { return _ref; }

protected:
    friend class GameObject;
    friend class Scene;
    void Register(std::shared_ptr<ObjectTable> table, uint64_t instanceId);
    void MarkDestroyed();

private:
    std::string _name;
    std::shared_ptr<ObjectTable> _table;
    ObjectTable::Ref _ref;
    uint64_t _instanceId = 0;
    bool _destroyed = false;
};

}  // namespace engine
