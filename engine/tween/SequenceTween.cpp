#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

SequenceTween::SequenceTween() : Tween(0) {
    _ease = Ease::Linear;
}

SequenceTween::~SequenceTween() {
    // A child can only outlive its sequence while someone briefly holds it; it must not point back here.
    for (Entry& e : _entries) {
        if (!e.tween) continue;
        e.tween->EndQuietly();
        e.tween->_parent = nullptr;
    }
}

bool SequenceTween::CanBuild() const {
    if (!IsKilled() && !HasStarted() && Elapsed() == 0) return true;
    WarnMisuse("build-late",
               "a sequence can only be built before it first plays (and not once it is killed)");
    return false;
}

bool SequenceTween::Adopt(const std::shared_ptr<Tween>& child) {
    if (!child || child->IsKilled()) {
        WarnMisuse("adopt-dead", "a killed or empty tween cannot be added to a sequence");
        return false;
    }
    if (child->IsNested()) {
        WarnMisuse("adopt-nested", "a tween can belong to one sequence only");
        return false;
    }
    if (child->HasStarted() || child->Elapsed() > 0) {
        WarnMisuse("adopt-started", "add tweens to a sequence in the frame they are made, before they play");
        return false;
    }
    for (const Tween* p = this; p; p = p->_parent) {
        if (p == child.get()) {
            WarnMisuse("adopt-cycle", "a sequence cannot contain itself");
            return false;
        }
    }
    if (child->_loops < 0) {
        WarnMisuse("adopt-infinite", "a tween with infinite loops inside a sequence plays one loop");
        child->_loops = 1;
    }
    child->_parent = this;
    child->_playing = true;
    return true;
}

void SequenceTween::AddChild(float start, const std::shared_ptr<Tween>& child, bool atFront) {
    Entry e;
    e.start = start;
    e.end = start + static_cast<float>(child->FullDuration());
    e.tween = child;
    _duration = std::max(_duration, e.end);
    if (atFront) {
        _entries.insert(_entries.begin(), std::move(e));
    } else {
        _entries.push_back(std::move(e));
    }
    _lastStart = start;
}

void SequenceTween::Shift(float seconds) {
    for (Entry& e : _entries) {
        e.start += seconds;
        e.end += seconds;
    }
    _duration += seconds;
    _lastStart += seconds;
}

bool SequenceTween::Append(const std::shared_ptr<Tween>& child) {
    if (!CanBuild() || !Adopt(child)) return false;
    AddChild(_duration, child);
    return true;
}

bool SequenceTween::Join(const std::shared_ptr<Tween>& child) {
    if (!CanBuild() || !Adopt(child)) return false;
    AddChild(_lastStart, child);
    return true;
}

bool SequenceTween::Insert(float atTime, const std::shared_ptr<Tween>& child) {
    if (!CanBuild() || !Adopt(child)) return false;
    AddChild(std::max(0.f, atTime), child);
    return true;
}

bool SequenceTween::Prepend(const std::shared_ptr<Tween>& child) {
    if (!CanBuild() || !Adopt(child)) return false;
    Shift(static_cast<float>(child->FullDuration()));
    AddChild(0, child, true);
    return true;
}

bool SequenceTween::AppendInterval(float seconds) {
    if (!CanBuild()) return false;
    _lastStart = _duration;
    _duration += std::max(0.f, seconds);
    return true;
}

bool SequenceTween::PrependInterval(float seconds) {
    if (!CanBuild()) return false;
    Shift(std::max(0.f, seconds));
    _lastStart = 0;
    return true;
}

bool SequenceTween::AppendCallback(Callback callback) {
    return InsertCallback(_duration, std::move(callback));
}

bool SequenceTween::InsertCallback(float atTime, Callback callback) {
    if (!CanBuild()) return false;
    Entry e;
    e.start = e.end = std::max(0.f, atTime);
    e.callback = std::move(callback);
    _duration = std::max(_duration, e.end);
    _lastStart = e.start;
    _entries.push_back(std::move(e));
    return true;
}

bool SequenceTween::CanStillAnimate() const {
    if (!Tween::CanStillAnimate()) return false;
    // Kept only while something is left to animate: a sequence whose every tween lost its target is dead
    // weight. One of callbacks and intervals alone stays (its callbacks may still matter).
    bool anyTween = false;
    for (const Entry& e : _entries) {
        if (!e.tween) continue;
        anyTween = true;
        if (!e.tween->IsKilled() && e.tween->CanStillAnimate()) return true;
    }
    return !anyTween;
}

bool SequenceTween::Startup() {
    return Target().Alive();
}

void SequenceTween::ApplyLoop(int loop, float position, bool callbacks) {
    float local = position;
    if (GetLoopType() == LoopType::Yoyo && loop % 2 == 1) local = _duration - local;
    if (_ease != Ease::Linear && _duration > 0) {
        local = std::clamp(_duration * EvaluateEase(_ease, local / _duration, _overshoot), 0.f, _duration);
    }
    if (local >= _cursor) {
        SweepForward(local, callbacks);
    } else {
        SweepBackward(local);
    }
}

float SequenceTween::NextInstant(float to) const {
    float next = to;
    auto consider = [&](double t) {
        const auto f = static_cast<float>(t);
        if (f > _cursor && f < next) next = f;
    };
    for (const Entry& e : _entries) {
        consider(e.start);
        consider(e.end);
        // Boundaries inside a running nested sequence, so its callbacks keep their place in time too.
        if (e.tween && !e.done && e.start <= _cursor && _cursor < e.end) {
            consider(e.start + e.tween->NextEventAfter(static_cast<double>(_cursor) - e.start));
        }
    }
    return next;
}

bool SequenceTween::SweepForward(float to, bool callbacks) {
    const uint32_t id = PlayId();
    while (true) {
        const float next = NextInstant(to);
        // At each instant: first the tweens already running reach it (and may end), then the instant entries
        // (callbacks, tweens without length), then the tweens that start at it, so those start from the
        // values everything before them has left.
        for (size_t i = 0; i < _entries.size(); ++i) {
            Entry& e = _entries[i];
            if (e.done || !e.tween || e.end <= e.start || e.start >= next) continue;
            if (e.tween->IsKilled()) {
                e.done = true;  // its target died: the rest of the timeline goes on without it
                continue;
            }
            if (next >= e.end) {
                e.done = true;
                e.tween->GotoEnd(callbacks);
            } else {
                e.tween->GotoElapsed(static_cast<double>(next) - e.start, callbacks);
            }
            if (Interrupted(id)) return false;
        }
        for (size_t i = 0; i < _entries.size(); ++i) {
            Entry& e = _entries[i];
            if (e.done || e.end > e.start || e.start > next) continue;
            e.done = true;
            if (e.tween) {
                e.tween->GotoEnd(callbacks);
            } else if (callbacks) {
                Invoke(e.callback);
            }
            if (Interrupted(id)) return false;
        }
        for (size_t i = 0; i < _entries.size(); ++i) {
            Entry& e = _entries[i];
            if (e.done || !e.tween || e.end <= e.start || e.start != next || e.tween->IsKilled()) continue;
            e.tween->GotoElapsed(0, callbacks);
            if (Interrupted(id)) return false;
        }
        _cursor = next;
        if (next >= to) return true;
    }
}

double SequenceTween::NextEventAfter(double time) const {
    // Only a plain timeline maps straight onto its parent's; eased or yoyo ones report no inner boundaries.
    if (_duration <= 0 || _ease != Ease::Linear || GetLoopType() == LoopType::Yoyo) {
        return std::numeric_limits<double>::infinity();
    }
    const double within = time - Delay();
    int loop = 0;
    double local = within;
    if (within >= 0) {
        loop = static_cast<int>(std::floor(within / _duration));
        if (Loops() >= 0) loop = std::min(loop, Loops() - 1);
        local = within - static_cast<double>(loop) * _duration;
    }
    double best =
        _duration > local ? static_cast<double>(_duration) : std::numeric_limits<double>::infinity();
    for (const Entry& e : _entries) {
        if (e.start > local) best = std::min(best, static_cast<double>(e.start));
        if (e.end > local) best = std::min(best, static_cast<double>(e.end));
        if (e.tween && e.start <= local && local < e.end) {
            best = std::min(best, e.start + e.tween->NextEventAfter(local - e.start));
        }
    }
    return Delay() + static_cast<double>(loop) * _duration + best;
}

void SequenceTween::SweepBackward(float to) {
    while (_cursor > to) {
        float next = to;
        for (const Entry& e : _entries) {
            if (e.start < _cursor && e.start > next) next = e.start;
            if (e.end < _cursor && e.end > next) next = e.end;
        }
        // Latest first, so where two tweens share a target the earlier one's start value is left in place.
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& e = _entries[i];
            if (e.start >= next) e.done = false;
            if (!e.tween || e.tween->IsKilled() || e.start >= _cursor || e.end <= next) continue;
            const float local = std::clamp(next - e.start, 0.f, e.end - e.start);
            if (local <= 0) {
                e.tween->ResetToStart(true);
            } else {
                if (next < e.end) e.done = false;
                e.tween->GotoElapsed(local, false);
            }
        }
        _cursor = next;
    }
}

void SequenceTween::Rewind() {
    SweepBackward(0);
    // Whatever the sweep could not reach (entries at time 0 when the cursor never left it), latest first.
    for (size_t i = _entries.size(); i-- > 0;) {
        Entry& e = _entries[i];
        e.done = false;
        if (e.tween && !e.tween->IsKilled()) e.tween->ResetToStart(true);
    }
    _cursor = 0;
}

void SequenceTween::BeginLoop(int) {
    if (GetLoopType() != LoopType::Yoyo) Rewind();
}

void SequenceTween::EnterLoop(int loop, bool callbacks) {
    ApplyLoop(loop, 0, callbacks);
}

void SequenceTween::OnKilled() {
    for (Entry& e : _entries) {
        if (e.tween) e.tween->EndQuietly();
    }
}

}  // namespace engine
