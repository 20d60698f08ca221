#pragma once
// A receiver of bus messages. Its identity is its target object and method (or the free function), so a
// handler made again from the same method of the same object equals the first one and removes it.
//
// When the target is a scene object the handler holds a handle to it: a receiver destroyed without removing
// itself is skipped by later dispatches instead of being called through a dangling pointer.
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "foundation/BusMessage.h"

class MessageHandler {
public:
    // The message may be absent (a dispatch without one).
    using Function = std::function<void(const BusMessage*)>;

    template <class O>
    MessageHandler(O* target, void (O::*method)(const BusMessage*))
        : _target(static_cast<const void*>(target)), _type(&typeid(O)), _method(KeyOf(method)) {
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            if (target) {
                _owner = engine::Handle<engine::Object>(static_cast<engine::Object*>(target));
                _tracked = true;
            }
        }
        _function = [target, method](const BusMessage* message) { (target->*method)(message); };
    }

    explicit MessageHandler(void (*function)(const BusMessage*))
        : _type(&typeid(void)), _method(KeyOf(function)) {
        _function = function;
    }

    // Runs the handler unless its scene object has been destroyed.
    void operator()(const BusMessage* message) const {
        if (IsTargetAlive() && _function) _function(message);
    }

    bool IsTargetAlive() const { return !_tracked || _owner; }

    friend bool operator==(const MessageHandler& a, const MessageHandler& b) {
        return a._target == b._target && *a._type == *b._type && a._method == b._method;
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large for a handler key");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    const void* _target = nullptr;
    const std::type_info* _type;
    Key _method{};
    engine::Handle<engine::Object> _owner;
    bool _tracked = false;
    Function _function;
};
