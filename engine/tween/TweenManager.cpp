#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

TweenManager::TweenManager(Engine&) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
    return Engine::Current().System<TweenManager>();
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return {};
    TweenHandle handle(tween);
    if (_shutDown) {
        // Made while the scene is torn down (an OnDisable fading something out): nothing will play it.
        tween->EndQuietly();
        return handle;
    }
    _tweens.push_back(std::move(tween));
    return handle;
}

Sequence TweenManager::NewSequence() {
    auto sequence = std::make_shared<SequenceTween>();
    Sequence handle(sequence);
    Add(std::move(sequence));
    return handle;
}

void TweenManager::Tick(FramePhase phase, const TimeState& time) {
    if (phase != FramePhase::Tweens) return;
    // Index loop over the tweens present when the phase began; callbacks may add more (they wait a frame).
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = _tweens[i];  // a copy: a callback may kill it while it runs
        if (tween->IsKilled() || tween->IsNested()) continue;
        if (!tween->IsPlaying()) {
            if (!tween->CanStillAnimate()) tween->EndQuietly();
            continue;
        }
        tween->Update(tween->IsUnscaled() ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->IsKilled() || t->IsNested(); });
}

void TweenManager::Shutdown() {
    _shutDown = true;
    std::vector<std::shared_ptr<Tween>> doomed;
    doomed.swap(_tweens);
    for (const auto& tween : doomed) tween->EndQuietly();
}

int TweenManager::KillTweensOf(const void* targetId, bool complete) {
    if (!targetId) return 0;
    int killed = 0;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->IsKilled() || tween->IsNested() || tween->Target().id != targetId) continue;
        if (tween->Target().Alive()) {
            tween->Kill(complete);
        } else {
            // A dead object's tween at a recycled address: it ends the quiet way, as it would have anyway.
            tween->EndQuietly();
        }
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->IsKilled() || tween->IsNested()) continue;
        if (tween->Target().Alive()) {
            tween->Kill(complete);
        } else {
            tween->EndQuietly();
        }
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const void* targetId) const {
    if (!targetId) return false;
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const std::shared_ptr<Tween>& t) {
        return !t->IsKilled() && !t->IsNested() && t->Target().id == targetId && t->Target().Alive();
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(),
                      [](const std::shared_ptr<Tween>& t) { return !t->IsKilled() && !t->IsNested(); }));
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(
        _tweens.begin(), _tweens.end(),
        [](const std::shared_ptr<Tween>& t) { return !t->IsKilled() && !t->IsNested() && t->IsPlaying(); }));
}

uint32_t TweenManager::NextShakeSeed() {
    // xorshift32: reproducible, and never zero from a non-zero start.
    uint32_t x = _shakeSeed ? _shakeSeed : 0x2545f491u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    _shakeSeed = x;
    return x;
}

}  // namespace engine
