#include "screens/UIRewardCoinEmitter.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

void UIRewardCoinEmitter::Start() {
    if (!_pool) return;
    _pool->_parent = &gameObject();
    _pool->Prewarm(PrewarmCount);
}

void UIRewardCoinEmitter::EmitCoin(int count, std::function<void()> callback) {
    _coins.clear();
    if (_pool) {
        for (int i = 0; i < count; ++i) _coins.emplace_back(&_pool->Get());
    }
    engine::Transform& own = transform();
    engine::GameObject* anchor = _targetAnchor.Get();
    engine::Sequence flights = engine::Tweens::NewSequence();
    // An empty burst still takes one flight's time, so every caller hears back the same way.
    flights.AppendInterval(FlightSeconds);
    float departure = 0;
    for (const engine::Handle<UIRewardCoin>& handle : _coins) {
        UIRewardCoin* coin = handle.Get();
        if (!coin) continue;
        engine::Transform& t = coin->transform();
        // Every coin starts on the emitter, wherever the emitter stands now, and flies in the anchor's frame.
        t.SetParent(&own, true);
        t.SetLocalPosition({0, 0, 0});
        if (anchor) t.SetParent(&anchor->transform(), true);
        t.SetLocalScale(1.f);
        const engine::Handle<UIRewardCoin> landed = handle;
        const engine::Vector3 target = anchor ? engine::Vector3{1, 1, 1} : t.LocalPosition();
        flights.Insert(departure, engine::DOLocalMove(t, target, FlightSeconds).OnComplete([landed] {
            if (UIRewardCoin* arrived = landed.Get()) arrived->PlayStarEffect();
        }));
        departure += DepartureStep;
    }
    const engine::Handle<UIRewardCoinEmitter> self(this);
    flights.OnComplete([self, callback = std::move(callback)] {
        if (UIRewardCoinEmitter* emitter = self.Get()) {
            emitter->CompleteBurst(callback);
        } else if (callback) {
            // The screen went away mid-burst; the coins it promised are still the caller's to credit.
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
    if (callback) callback();
}
