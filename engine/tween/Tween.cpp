/*
 * Moves a tween along its timeline of a delay followed by loops. Update drives top-level tweens
 * and a parent sequence uses GotoElapsed and GotoEnd, but forward movement from either ends up in
 * AdvanceBy, which captures the start values, steps through the loops and hands over to Finish.
 * User callbacks may kill, restart or move the tween while it is advancing. For that reason resets
 * and backward jumps change _playId, and the advancing code compares it with the id it began with
 * after calls that can run callbacks, returning at once when it differs.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/SequenceTween.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
// A loop this many times shorter than the frame is skipped arithmetically instead of one loop at a time.
constexpr double kMaxLoopsStepped = 64;
// Frame deltas are floats: a boundary this close counts as reached, so a 1 s tween at 60 Hz ends in frame 60
// whichever way the deltas round.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Tween::Tween(float duration) : _duration(std::max(0.f, duration)) {}

Tween::~Tween() = default;

void Tween::WarnMisuse(const char* key, const char* text) {
    Log::WarningOnce(std::string("tween.") + key, text);
}

void Tween::Invoke(const Callback& callback) {
    if (!callback) return;
    // A copy, so a callback may replace itself (or its tween's other callbacks) while it runs.
    const Callback copy = callback;
    copy();
}

bool Tween::RefuseNested(const char* operation) const {
    if (!_parent) return false;
    WarnMisuse(operation,
               "a tween inside a sequence is driven by its sequence: control the sequence instead");
    return true;
}

void Tween::SetEase(Ease ease, float overshoot) {
    _ease = ease;
    _overshoot = overshoot;
}

void Tween::SetDelay(float seconds) {
    if (RefuseNested("nested-delay")) return;
    _delay = std::max(0.f, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
    if (RefuseNested("nested-loops")) return;
    // Any negative count becomes -1 (endless) and 0 becomes 1, so the rest of the code never meets
    // a tween with zero loops.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
}

void Tween::SetRelative(bool) {
    WarnMisuse("relative", "SetRelative applies to value tweens only");
}

void Tween::MakeFrom() {
    WarnMisuse("from", "From applies to value tweens only");
}

bool Tween::IsPlaying() const {
    if (_killed || _complete) return false;
    // A nested tween's own _playing flag is ignored; the answer comes from the outermost sequence,
    // provided nothing on the way up is killed or complete.
    return _parent ? _parent->IsPlaying() : _playing;
}

double Tween::FullDuration() const {
    if (_loops < 0) return kForever;
    return static_cast<double>(_delay) + static_cast<double>(_loops) * _duration;
}

double Tween::Elapsed() const {
    // After the last loop _completedLoops already counts it while _position still holds its full
    // length, so the sum below would count that loop twice.
    if (_complete) return FullDuration();
    return _elapsedDelay + static_cast<double>(_completedLoops) * _duration + _position;
}

double Tween::NextEventAfter(double) const {
    return kForever;
}

float Tween::EasedProgress(int loop, float position) const {
    float t = _duration > 0 ? position / _duration : 1.f;
    // Mirrored before easing, so a backward loop retraces the same curve: 0.25 s into loop 1 of a
    // 1 s yoyo evaluates the ease at 0.75.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.f - t;
    return EvaluateEase(_ease, t, _overshoot);
}

void Tween::Update(float deltaTime) {
    if (_killed || _parent || !_playing || _complete) return;
    if (!_target.Alive()) {
        EndQuietly();
        return;
    }
    AdvanceBy(deltaTime, true);
}

void Tween::AdvanceBy(double dt, bool callbacks) {
    if (_killed || _complete) return;
    // An infinite step means "go to the end", which an endless tween does not have; the loop below
    // could not finish.
    if (std::isinf(dt) && _loops < 0) return;
    const uint32_t id = _playId;

    if (_elapsedDelay < _delay) {
        const double left = static_cast<double>(_delay) - _elapsedDelay;
        if (dt < left - kTimeEpsilon) {
            _elapsedDelay += dt;
            return;
        }
        // What is left of the step goes into the first loop: with 0.01 s of delay remaining, a
        // 0.016 s step plays 0.006 s.
        dt -= left;
        _elapsedDelay = _delay;
    }
    if (_enterPending) {
        _enterPending = false;
        // Start values are captured once, after the delay. _started survives a restart, so later
        // passes reuse them.
        if (!_started) {
            if (!Startup()) {
                EndQuietly();
                return;
            }
            _started = true;
        }
        EnterLoop(_completedLoops, callbacks);
        if (Interrupted(id)) return;
    }

    if (_duration <= 0) {
        // A loop without length ends as soon as it begins: all of them at once, or one per frame when
        // endless.
        if (_loops < 0) {
            ApplyLoop(_completedLoops, 0, callbacks);
            if (Interrupted(id)) return;
            ++_completedLoops;
            if (callbacks) Invoke(_onStepComplete);
            if (Interrupted(id)) return;
            BeginLoop(_completedLoops);
            return;
        }
        // Goes straight to the last loop so that its direction decides the final value: 4 yoyo
        // loops end on loop 3, a backward one, at progress 0.
        _completedLoops = _loops - 1;
        ApplyLoop(_completedLoops, 0, callbacks);
        if (Interrupted(id)) return;
        _completedLoops = _loops;
        Finish(id, callbacks);
        return;
    }

    while (true) {
        const double toEnd = static_cast<double>(_duration) - _position;
        if (dt < toEnd - kTimeEpsilon) {
            _position += dt;
            ApplyLoop(_completedLoops, static_cast<float>(_position), callbacks);
            if (Interrupted(id)) return;
            if (callbacks) Invoke(_onUpdate);
            return;
        }
        dt -= toEnd;
        _position = _duration;
        ApplyLoop(_completedLoops, _duration, callbacks);
        if (Interrupted(id)) return;
        // Compared with >= because a callback may lower the loop count below what has already been
        // played.
        if (_loops >= 0 && _completedLoops + 1 >= _loops) {
            _completedLoops = _loops;
            Finish(id, callbacks);
            return;
        }
        ++_completedLoops;
        if (callbacks) Invoke(_onStepComplete);
        if (Interrupted(id)) return;
        if (dt > kMaxLoopsStepped * _duration) {
            // One whole loop is held back to be stepped normally: 20 s left over 0.25 s loops
            // gives 80 - 1 = 79 skipped and 0.25 s remaining. The min keeps the last loop for
            // Finish: with 10 loops and 1 completed, 8 are skipped. Skipped loops get neither
            // ApplyLoop nor OnStepComplete.
            double whole = std::floor(dt / _duration) - 1;
            if (_loops >= 0) whole = std::min(whole, static_cast<double>(_loops - 1 - _completedLoops));
            if (whole > 0) {
                _completedLoops += static_cast<int>(whole);
                dt -= whole * _duration;
            }
        }
        _position = 0;
        BeginLoop(_completedLoops);
        if (Interrupted(id)) return;
        EnterLoop(_completedLoops, callbacks);
        if (Interrupted(id)) return;
    }
}

void Tween::Finish(uint32_t playId, bool callbacks) {
    // Set before the callbacks, so they see a completed tween. If one of them calls Restart, the
    // play id changes and the auto-kill below is not reached.
    _complete = true;
    if (!_parent) _playing = false;
    if (callbacks) {
        Invoke(_onUpdate);
        if (Interrupted(playId)) return;
        Invoke(_onStepComplete);
        if (Interrupted(playId)) return;
        Invoke(_onComplete);
        if (Interrupted(playId)) return;
    }
    // A nested tween stays alive, since its sequence may rewind and play it again.
    if (_autoKill && !_parent) Kill(false);
}

void Tween::GotoElapsed(double elapsed, bool callbacks) {
    if (_killed) return;
    const double current = Elapsed();
    if (elapsed >= current) {
        if (elapsed >= FullDuration()) {
            // An infinite step rather than the exact difference, so rounding cannot leave the
            // tween just short of its end.
            GotoEnd(callbacks);
        } else {
            AdvanceBy(elapsed - current, callbacks);
        }
        return;
    }
    // Backwards: a jump, no callbacks.
    if (elapsed <= 0) {
        ResetToStart(true);
        return;
    }
    // Makes an AdvanceBy that is still running further up the call stack stop instead of carrying
    // on from the old position.
    ++_playId;
    _complete = false;
    if (elapsed <= _delay) {
        _elapsedDelay = elapsed;
        _completedLoops = 0;
        _position = 0;
        _enterPending = true;
        if (_started) Rewind();
        return;
    }
    _elapsedDelay = _delay;
    const double inLoops = elapsed - _delay;
    // With delay 0.5, duration 2 and 3 loops, elapsed 3 gives 2.5 s in the loops: loop 1, position
    // 0.5. The clamp keeps the index on an existing loop.
    int loop = _duration > 0 ? static_cast<int>(std::floor(inLoops / _duration)) : 0;
    loop = std::clamp(loop, 0, std::max(0, _loops - 1));
    _completedLoops = loop;
    _position =
        std::clamp(inLoops - static_cast<double>(loop) * _duration, 0.0, static_cast<double>(_duration));
    if (!_started) {
        if (!Startup()) {
            EndQuietly();
            return;
        }
        _started = true;
    }
    _enterPending = false;
    ApplyLoop(_completedLoops, static_cast<float>(_position), false);
}

void Tween::GotoEnd(bool callbacks) {
    if (_killed || _complete) return;
    AdvanceBy(kForever, callbacks);
}

void Tween::ResetToStart(bool includeDelay) {
    // Already at its very beginning: applying the start value again could overwrite an earlier tween's.
    const bool untouched = _enterPending && !_complete && Elapsed() == 0;
    ++_playId;
    if (_started && !untouched) Rewind();
    // Rewind may have ended the tween, as ShakeTween does when its target is gone.
    if (_killed) return;
    _completedLoops = 0;
    _position = 0;
    // Leaving the delay out means marking it as already waited.
    _elapsedDelay = includeDelay ? 0.0 : static_cast<double>(_delay);
    _complete = false;
    _enterPending = true;
}

void Tween::EndQuietly() {
    if (_killed) return;
    _killed = true;
    _playing = false;
    OnKilled();
}

void Tween::Kill(bool complete) {
    if (_killed || RefuseNested("nested-kill")) return;
    if (complete && !_complete && _loops >= 0) {
        Complete();
        // Completing may already have killed the tween through auto-kill or a callback; going on
        // would run OnKill a second time.
        if (_killed) return;
    }
    _killed = true;
    _playing = false;
    OnKilled();
    Invoke(_onKill);
}

void Tween::Complete() {
    if (_killed || _complete || RefuseNested("nested-complete")) return;
    if (_loops < 0) return;
    if (!_target.Alive()) {
        EndQuietly();
        return;
    }
    AdvanceBy(kForever, true);
}

void Tween::Restart(bool includeDelay) {
    if (_killed || RefuseNested("nested-restart")) return;
    if (!_target.Alive()) {
        EndQuietly();
        return;
    }
    ResetToStart(includeDelay);
    // Finish clears _playing, so a completed tween that was kept alive needs it set again to run.
    if (!_killed) _playing = true;
}

void Tween::Pause() {
    if (RefuseNested("nested-pause")) return;
    _playing = false;
}

void Tween::Play() {
    if (_killed || _complete || RefuseNested("nested-play")) return;
    _playing = true;
}

}  // namespace engine
