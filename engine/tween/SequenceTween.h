#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween. Children are placed at fixed start
// times when the sequence is built (Append after everything, Join at the start of the previous item, Insert
// at a given time) and the sequence may only be built before it first plays.
//
// Playing forward, the sequence advances in steps from one entry boundary (a start or an end) to the next, so
// a single long frame that crosses several entries gives each crossed tween its end value, starts each later
// tween from the values left by the earlier ones, and runs every crossed callback exactly once, in time order
// (entries at the same instant in the order they were added). Going back (Restart, the backward loops of a
// yoyo) restores start values without running callbacks. Incremental loops restart a sequence like Restart.
// An ease on the sequence reshapes its whole timeline (default Linear).
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceTween final : public Tween {
public:
    SequenceTween();
    ~SequenceTween() override;

    // Building. Each answers false, logging once, when refused (the sequence has started or been killed; the
    // child is null, dead, already playing or already in a sequence; the child would contain this sequence).
    // A child with infinite loops is given one loop: a sequence needs an end.
    bool Append(const std::shared_ptr<Tween>& child);
    bool Join(const std::shared_ptr<Tween>& child);
    bool Insert(float atTime, const std::shared_ptr<Tween>& child);
    bool Prepend(const std::shared_ptr<Tween>& child);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(float atTime, Callback callback);

    size_t EntryCount() const { return _entries.size(); }
    bool CanStillAnimate() const override;

protected:
    bool Startup() override;
    void ApplyLoop(int loop, float position, bool callbacks) override;
    void Rewind() override;
    void BeginLoop(int loop) override;
    void EnterLoop(int loop, bool callbacks) override;
    void OnKilled() override;
    double NextEventAfter(double time) const override;

private:
    struct Entry {
        float start = 0;
        float end = 0;
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
        bool done = false;  // reached its end in the current forward pass
    };

    bool CanBuild() const;
    bool Adopt(const std::shared_ptr<Tween>& child);
    void AddChild(float start, const std::shared_ptr<Tween>& child, bool atFront = false);
    void Shift(float seconds);
    // Moves the cursor to `to` (>= cursor) one entry boundary at a time; false when a callback interrupted.
    bool SweepForward(float to, bool callbacks);
    float NextInstant(float to) const;
    void SweepBackward(float to);

    std::vector<Entry> _entries;  // in the order they were added
    float _cursor = 0;            // the timeline position last applied
    float _lastStart = 0;         // where Join places its child
};

}  // namespace engine
