#pragma once
// One running animation, owned by the TweenManager (or by the sequence it was added to). Game code never
// holds a Tween itself: the factories hand out a TweenHandle or a Sequence, weak references that read
// inactive once the tween has been killed.
//
// Time model. A tween waits `delay` seconds, then captures its start value (so a tween started later animates
// from wherever the value is by then), then plays `loops` loops of `duration` seconds each (-1 loops:
// forever). Restart loops play from the start value each time, Yoyo loops play every second loop backwards,
// Incremental loops carry on from where the last loop ended. A tween made before the tween phase of a frame
// advances by that frame's delta. Completion runs OnUpdate, OnStepComplete, OnComplete, and then (auto-kill,
// the default) kills the tween, running OnKill. Kill() runs only OnKill; a tween whose guarded target has
// been destroyed ends at once and runs no callback at all.
//
// A tween added to a sequence is driven by the sequence only: its own Kill/Complete/Restart/Pause/Play are
// refused (logged once) and its delay and loops are fixed from then on.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class SequenceTween;

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // odd loops play backwards (0-based), so two loops go there and back
    Incremental,  // each loop starts where the previous one ended (the change is added once per loop)
};

class Tween {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // Configuration. Safe at any time on a top-level tween; delay and loops are fixed once nested.
    void SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetTarget(TweenTarget target) { _target = std::move(target); }
    // Changes only the identity that kill-by-target matches; the guard stays.
    void SetTargetId(const void* id) { _target.id = id; }
    // The end value is an offset from the start value (value tweens only).
    virtual void SetRelative(bool relative);
    // Swap the ends: animate from the given end value back to the current one, jumping there at once (value
    // tweens only, before the tween has started).
    virtual void MakeFrom();
    void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
    void SetOnUpdate(Callback callback) { _onUpdate = std::move(callback); }
    void SetOnKill(Callback callback) { _onKill = std::move(callback); }
    void SetOnStepComplete(Callback callback) { _onStepComplete = std::move(callback); }

    // Control (top-level tweens only).
    // complete = true first completes the tween (a tween with infinite loops has no end and is just killed).
    void Kill(bool complete = false);
    // Jumps to the end as one long frame: every entry and callback crossed on the way runs once, in time
    // order, then OnComplete. No effect on infinite loops.
    void Complete();
    // Back to the start values (no callbacks) and plays again from the beginning, the delay included unless
    // includeDelay is false. Start values are those captured at the first start, as the usual libraries do.
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();

    // State.
    bool IsKilled() const { return _killed; }
    // Playing: active, not paused and not complete (a nested tween plays while its sequence does).
    bool IsPlaying() const;
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsUnscaled() const { return _unscaled; }
    bool HasStarted() const { return _started; }
    float Delay() const { return _delay; }
    float Duration() const { return _duration; }  // one loop
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    int CompletedLoops() const { return _completedLoops; }
    Ease GetEase() const { return _ease; }
    // Delay plus all loops; infinity for infinite loops.
    double FullDuration() const;
    // Time played so far, delay and finished loops included.
    double Elapsed() const;
    const TweenTarget& Target() const { return _target; }

    // Engine internals (the manager drives top-level tweens).
    void Update(float deltaTime);
    // Ends at once without running any callback (target gone, engine shutting down, owning sequence killed).
    void EndQuietly();
    // False once nothing this tween animates is left (the manager drops idle tweens for which this holds).
    virtual bool CanStillAnimate() const { return _target.Alive(); }

protected:
    explicit Tween(float duration);

    // Captures the start values. False when the target is gone (the tween then ends quietly).
    virtual bool Startup() = 0;
    // Writes the state at `position` seconds into loop `loop` (0-based). Sequences fire their entries'
    // callbacks when `callbacks` is set.
    virtual void ApplyLoop(int loop, float position, bool callbacks) = 0;
    // Back to the start values, without callbacks (only called once the tween has started).
    virtual void Rewind() = 0;
    // A loop after the first is about to begin.
    virtual void BeginLoop(int /*loop*/) {}
    // Loop `loop` has begun (the first one right after Startup): sequences run what sits at its very start.
    // Value tweens write nothing here; the frame's advance writes their value once.
    virtual void EnterLoop(int /*loop*/, bool /*callbacks*/) {}
    virtual void OnKilled() {}
    // The first moment after `time` (on this tween's own timeline, delay included) at which something happens
    // inside it that a parent sequence must stop at: an inner entry's start or end. Infinity when none.
    virtual double NextEventAfter(double /*time*/) const;

    // Normalised, eased progress through `loop` at `position` (mirrored on the backward loops of a yoyo).
    float EasedProgress(int loop, float position) const;
    uint32_t PlayId() const { return _playId; }
    // True when a callback has killed, restarted or moved this tween since `playId` was read.
    bool Interrupted(uint32_t playId) const { return _killed || _playId != playId; }
    static void Invoke(const Callback& callback);
    static void WarnMisuse(const char* key, const char* text);

    float _duration;  // sequences grow it while they are built
    Ease _ease = kDefaultEase;
    float _overshoot = kDefaultOvershoot;

private:
    friend class SequenceTween;

    // Forward by dt seconds (delay first, then loops); the one place that completes loops and the tween.
    void AdvanceBy(double dt, bool callbacks);
    void Finish(uint32_t playId, bool callbacks);
    // Parent-driven moves to a position on this tween's own timeline (delay included).
    void GotoElapsed(double elapsed, bool callbacks);
    void GotoEnd(bool callbacks);
    // Back to the very beginning (start values applied when it had started), ready to start again.
    void ResetToStart(bool includeDelay);
    bool RefuseNested(const char* operation) const;

    TweenTarget _target;
    Callback _onComplete, _onUpdate, _onKill, _onStepComplete;
    SequenceTween* _parent = nullptr;  // the sequence that owns this tween, if any
    float _delay = 0;
    double _elapsedDelay = 0;
    double _position = 0;  // seconds into the current loop
    int _loops = 1;
    int _completedLoops = 0;
    LoopType _loopType = LoopType::Restart;
    uint32_t _playId = 0;
    bool _unscaled = false;
    bool _autoKill = true;
    bool _playing = true;
    bool _started = false;      // start values captured
    bool _enterPending = true;  // the start of the first loop is still to be applied
    bool _complete = false;
    bool _killed = false;
};

}  // namespace engine
