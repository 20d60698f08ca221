#pragma once
// Multicast event with add/remove semantics of delegate fields.
// - Handlers run in subscription order over a snapshot taken when the raise starts: handlers added during a raise
//   wait for the next one; handlers removed during a raise (themselves or others) are not called afterwards.
// - Identity is (owner, member function) or the token returned by Add; duplicates are allowed, and Remove takes
//   away the most recent matching subscription, as delegate removal does.
// - When the owner is an engine Object, the subscription dies with it: a destroyed owner is skipped, not
//   counted, and pruned.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A free handler; remove it with the returned token.
    EventToken Add(Function fn) { return Push(nullptr, {}, false, std::move(fn)); }
    // A handler tied to an owner's lifetime (lambdas of a behaviour); removed with the token or with the owner.
    EventToken Add(const Object* owner, Function fn) { return Push(owner, {}, false, std::move(fn)); }

    template <class O>
    void Add(O* owner, void (O::*method)(Args...)) {
        Push(owner, KeyOf(method), true, [owner, method](Args... a) { (owner->*method)(a...); });
    }
    template <class O>
    void Remove(O* owner, void (O::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            Entry& e = **it;
            if (!e.removed && e.hasMethod && e.ownerPtr == Identity(owner) && e.method == key) {
                e.removed = true;
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }
    template <class O>
    bool Contains(O* owner, void (O::*method)(Args...)) const {
        const MethodKey key = KeyOf(method);
        for (const auto& e : _entries) {
            if (Live(*e) && e->hasMethod && e->ownerPtr == Identity(owner) && e->method == key) return true;
        }
        return false;
    }

    void Remove(EventToken token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                _entries.erase(it);
                return;
            }
        }
    }
    bool Contains(EventToken token) const {
        for (const auto& e : _entries) {
            if (e->token == token && Live(*e)) return true;
        }
        return false;
    }
    // Drops every subscription of an owner.
    void RemoveAll(const void* owner) {
        std::erase_if(_entries, [owner](const std::shared_ptr<Entry>& e) {
            if (e->ownerPtr != owner) return false;
            e->removed = true;
            return true;
        });
    }
    void Clear() {
        for (auto& e : _entries) e->removed = true;
        _entries.clear();
    }

    int Count() const {
        int n = 0;
        for (const auto& e : _entries) n += Live(*e) ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (_entries.empty()) return;
        std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
        const auto snapshot = _entries;
        for (const auto& e : snapshot) {
            if (Live(*e)) e->fn(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* ownerPtr = nullptr;
        Handle<Object> owner;  // set when the owner is an engine Object
        bool ownerTracked = false;
        MethodKey method{};
        bool hasMethod = false;
        EventToken token = 0;
        Function fn;
        bool removed = false;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer too large for an event key");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class O>
    static const void* Identity(O* owner) {
        return static_cast<const void*>(owner);
    }
    static bool Live(const Entry& e) { return !e.removed && (!e.ownerTracked || e.owner); }

    template <class O>
    EventToken Push(O* owner, MethodKey key, bool hasMethod, Function fn) {
        auto e = std::make_shared<Entry>();
        e->ownerPtr = Identity(owner);
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<O>>) {
            if (owner) {
                e->owner = Handle<Object>(const_cast<Object*>(static_cast<const Object*>(owner)));
                e->ownerTracked = true;
            }
        }
        e->method = key;
        e->hasMethod = hasMethod;
        e->token = ++_lastToken;
        e->fn = std::move(fn);
        _entries.push_back(e);
        return e->token;
    }
    EventToken Push(std::nullptr_t, MethodKey key, bool hasMethod, Function fn) {
        return Push(static_cast<const Object*>(nullptr), key, hasMethod, std::move(fn));
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    EventToken _lastToken = 0;
};

}  // namespace engine
