/*
 * Flies a burst of pooled coins to the target anchor and reports back when all flights are over.
 * EmitCoin fills the coin list, asks the counter to hold back the credit and builds one sequence;
 * each landing plays the coin's effect and counts in its share. The end of the sequence leads to
 * CompleteBurst, which returns the coins, settles the counter and runs the callback. The list and
 * the counter handle are shared between these steps, so they describe a single burst.
 */
#include "screens/UIRewardCoinEmitter.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "screens/UICoinCounter.h"

void UIRewardCoinEmitter::Start() {
    if (!_pool) return;
    _pool->_parent = &gameObject();
    _pool->Prewarm(PrewarmCount);
}

UICoinCounter* UIRewardCoinEmitter::TargetCounter() const {
    const engine::GameObject* anchor = _targetAnchor.Get();
    return anchor ? anchor->GetComponentInParent<UICoinCounter>() : nullptr;
}

void UIRewardCoinEmitter::EmitCoin(int count, std::function<void()> callback, int creditShown) {
    _coins.clear();
    if (_pool) {
        for (int i = 0; i < count; ++i) _coins.emplace_back(&_pool->Get());
    }
    engine::Transform& own = transform();
    const engine::GameObject* anchor = _targetAnchor.Get();
    const engine::Vector3 target = anchor ? anchor->transform().Position() : own.Position();

    // With no credit to show the counter is left alone, and the landing callbacks find an empty
    // handle.
    if (UICoinCounter* counter = creditShown > 0 ? TargetCounter() : nullptr) {
        counter->HoldBack(*this, creditShown);
        _countingCounter = counter;
    }
    const engine::Handle<UIRewardCoinEmitter> self(this);
    const long long shown = std::max(0, creditShown);
    const long long coins = static_cast<long long>(_coins.size());

    engine::Sequence flights = engine::Tweens::NewSequence();
    // An empty burst still takes one flight's time, so every caller hears back the same way.
    flights.AppendInterval(FlightSeconds);
    float departure = 0;
    long long index = 0;
    for (const engine::Handle<UIRewardCoin>& handle : _coins) {
        UIRewardCoin* coin = handle.Get();
        // The index advances before the null check, so a missing coin's share is not passed on to
        // the next coin; CountInAll settles it at the end.
        ++index;
        if (!coin) continue;
        engine::Transform& t = coin->transform();
        // Every coin starts on the emitter, wherever the emitter stands now, and flies above its panel.
        t.SetParent(&own, true);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale(1.f);
        // This coin's share of the credit, so the shares add up to exactly what was credited.
        const int share = static_cast<int>(shown * index / coins - shown * (index - 1) / coins);
        const engine::Handle<UIRewardCoin> landed = handle;
        flights.Insert(departure, engine::DOMove(t, target, FlightSeconds).OnComplete([self, landed, share] {
            if (UIRewardCoin* arrived = landed.Get()) arrived->PlayStarEffect();
            UIRewardCoinEmitter* emitter = self.Get();
            UICoinCounter* counter = emitter ? emitter->_countingCounter.Get() : nullptr;
            if (counter) counter->CountIn(*emitter, share);
        }));
        departure += DepartureStep;
    }
    flights.OnComplete([self, callback = std::move(callback)] {
        if (UIRewardCoinEmitter* emitter = self.Get()) {
            emitter->CompleteBurst(callback);
        } else if (callback) {
            // The emitter may be destroyed during the burst; the caller still hears back, so it is
            // not left waiting.
            callback();
        }
    });
}

void UIRewardCoinEmitter::CompleteBurst(const std::function<void()>& callback) {
    engine::Transform& own = transform();
    for (const engine::Handle<UIRewardCoin>& handle : _coins) {
        UIRewardCoin* coin = handle.Get();
        if (!coin) continue;
        coin->transform().SetParent(&own, true);
        coin->transform().SetLocalPosition({0, 0, 0});
        if (_pool) _pool->Release(*coin);
    }
    _coins.clear();
    // Counts in whatever is still held back, such as the whole credit when the burst had no coins.
    if (UICoinCounter* counter = _countingCounter.Get()) counter->CountInAll(*this);
    _countingCounter.Reset();
    // Runs last, after the list and counter handle are cleared, so the callback may start the next
    // burst on this emitter.
    if (callback) callback();
}
