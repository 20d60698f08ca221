#pragma once
// Shakes a Vector3 value (a position, a scale, Euler angles) around the value it had when the shake started,
// and puts it back there at the end. The path is `vibrato` swings per second, each to the opposite side of
// the last one give or take `randomness` degrees, each `strength` wide (shrinking to nothing over the shake
// when fadeOut is set). It is drawn from a seed, so a seed gives the same shake every time. x follows the
// cosine and y the sine of the swing direction; z swings like x but measured from the first swing, so a shake
// of z alone (a 2D rotation) always swings with full strength. Default ease: Linear.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTween final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
               bool fadeOut, uint32_t seed);

    // The offset from the resting value at normalised time t (0 and 1 give no offset).
    Vector3 OffsetAt(float t) const;
    const std::vector<Vector3>& Points() const { return _points; }

protected:
    bool Startup() override;
    void ApplyLoop(int loop, float position, bool callbacks) override;
    void Rewind() override;

private:
    void BuildPath();

    Getter _get;
    Setter _set;
    Vector3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    uint32_t _seed;
    Vector3 _origin;
    std::vector<Vector3> _points;  // swing offsets; the last is zero
};

}  // namespace engine
