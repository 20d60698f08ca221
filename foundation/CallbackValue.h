#pragma once
// A value that tells listeners when it changes. Writing Value() with an equal value raises nothing;
// SetValue(value, notify) always stores and raises when asked. Its JSON form is {"value": ...}; reading it
// stores straight into the holder without raising, as loading a record must not look like a change.
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/events/Event.h"
#include "engine/util/Json.h"

namespace Tovric::Runtime {

template <class T>
class CallbackValue {
public:
    using Handler = std::function<void(T)>;

    CallbackValue() : _value{} {}
    explicit CallbackValue(T initial) : _value(std::move(initial)) {}
    CallbackValue(const CallbackValue&) = delete;
    CallbackValue& operator=(const CallbackValue&) = delete;

    engine::Event<T> OnValueChanged;

    const T& Value() const { return _value; }
    void Value(T value) {
        if (value == _value) return;
        _value = std::move(value);
        OnValueChanged.Invoke(_value);
    }

    void SetValue(T value, bool notify) {
        _value = std::move(value);
        if (notify) OnValueChanged.Invoke(_value);
    }

    // Handlers run in the order added; one added twice runs twice. Remove with the returned token.
    engine::EventToken AddListener(Handler handler) { return OnValueChanged.Add(std::move(handler)); }
    void RemoveListener(engine::EventToken token) { OnValueChanged.Remove(token); }

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        out["value"] = _value;
        return out;
    }
    // Answers false and keeps the value when `json` is not an object with a "value" of T's kind.
    bool ReadJson(const nlohmann::json& json) {
        const nlohmann::json* member = engine::json::Member(json, "value");
        if (!member) return false;
        std::optional<T> read = engine::json::As<T>(*member);
        if (!read) return false;
        _value = std::move(*read);
        return true;
    }

private:
    T _value;
};

}  // namespace Tovric::Runtime
