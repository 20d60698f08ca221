#pragma once
// Weak reference to a scene object: an index and a generation into the scene's object table. It reads null once
// the object is destroyed, so anything that outlives a call (tweens, routines, pools, caches) holds one of these
// instead of a raw pointer.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
    Handle(T* object) {        // NOLINT: handles are taken from live objects all the time
        if (object && object->IsAlive()) {
            _table = object->Table();
            _ref = object->TableRef();
            _cached = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const {
        if (!_table) return nullptr;
        Object* o = _table->Get(_ref);
        return o ? _cached : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { *this = Handle(); }

    // Two handles are equal when they name the same slot and generation (a dead handle stays unequal to the
    // object that later reuses its slot).
    friend bool operator==(const Handle& x, const Handle& y) {
        return x._table == y._table && x._ref.index == y._ref.index && x._ref.generation == y._ref.generation;
    }
    friend bool operator==(const Handle& x, const T* p) { return x.Get() == p; }

private:
    std::shared_ptr<ObjectTable> _table;
    ObjectTable::Ref _ref;
    T* _cached = nullptr;  // valid exactly while the slot's generation matches
};

}  // namespace engine
