#pragma once
// A tween of one value read and written through a getter and a setter (float, Vector2, Vector3, Color, Rect).
// The getter runs once, when the tween starts (after its delay); the setter runs every frame the tween plays.
// Both run only while the tween's guarded target is alive.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T to, float duration)
        : Tween(duration), _get(std::move(getter)), _set(std::move(setter)), _to(to) {}

    // A start value fixed in advance instead of read when the tween starts.
    void SetStartValue(T from) {
        _from = from;
        _fromSet = true;
    }
    // Angles in degrees: turn the short way round (at most 180 degrees) instead of straight to the value.
    void SetShortestAngle(bool shortest) { _shortestAngle = shortest; }

    void SetRelative(bool relative) override {
        if (HasStarted()) {
            WarnMisuse("relative-started", "SetRelative must come before the tween starts");
            return;
        }
        _relative = relative;
    }

    void MakeFrom() override {
        if (HasStarted()) {
            WarnMisuse("from-started", "From must come before the tween starts");
            return;
        }
        if (!Target().Alive() || !_get) return;
        const T current = _get();
        const T start = _relative ? tween_value::Add(current, _to) : _to;
        _to = current;
        _relative = false;
        SetStartValue(start);
        if (_set) _set(_from);
    }

protected:
    bool Startup() override {
        if (!Target().Alive()) return false;
        if (!_fromSet && _get) _from = _get();
        if (_relative) {
            _to = tween_value::Add(_from, _to);
            _relative = false;
        }
        if constexpr (std::is_same_v<T, float>) {
            if (_shortestAngle) _to = _from + std::remainder(_to - _from, 360.f);
        }
        return true;
    }

    void ApplyLoop(int loop, float position, bool) override {
        if (!Target().Alive()) {
            EndQuietly();
            return;
        }
        float k = EasedProgress(loop, position);
        if (GetLoopType() == LoopType::Incremental) k += static_cast<float>(loop);
        if (_set) _set(tween_value::Lerp(_from, _to, k));
    }

    void Rewind() override {
        if (!Target().Alive()) {
            EndQuietly();
            return;
        }
        if (_set) _set(_from);
    }

private:
    Getter _get;
    Setter _set;
    T _from{};
    T _to;
    bool _fromSet = false;
    bool _relative = false;
    bool _shortestAngle = false;
};

}  // namespace engine
