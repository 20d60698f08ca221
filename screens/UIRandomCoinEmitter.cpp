/*
 * Credits a number of coins, then plays their flight from a world position to the target anchor.
 * Emit takes the coins from the pool and puts every flight on one tween sequence, whose landing
 * callbacks call OnCoinArrived. That starts the coin's own effect, and the coin's completion event
 * leads to OnCoinEffectCompleted, which gives the coin back to the pool. The count text runs on a
 * separate sequence. Callbacks hold handles and check them, because the objects may be gone when a
 * tween ends.
 */
#include "screens/UIRandomCoinEmitter.h"

#include <string>
#include <vector>

#include "data/SaveManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "screens/UICoinCounter.h"

void UIRandomCoinEmitter::Start() {
    if (!_pool) return;
    _pool->_parent = &gameObject();
    _pool->Prewarm(PrewarmCount);
}

void UIRandomCoinEmitter::OnEnable() {
    engine::Text* text = _countText.Get();
    if (!text) return;
    text->gameObject().SetActive(true);
    _countTextColor = text->color;
    // The fade target keeps the text's own red, green and blue, so only its opacity changes;
    // HideCountText puts the full colour back for the next burst.
    _countTextFadeColor = text->color.WithAlpha(0);
    text->gameObject().SetActive(false);
}

float UIRandomCoinEmitter::Emit(engine::Vector3 worldPosition, int count) {
    float time = FirstDeparture;
    // Adds up the same float steps as the flight loop below, so both returns give the same answer:
    // a count of 3 gives about 1.3 s.
    for (int i = 0; i < count; ++i) time += DepartureStep;
    // The grant comes before a coin leaves the pool, so a failed one leaves nothing to undo. A
    // count of 0 skips the grant and still shows "+0".
    if (count > 0 && !SaveManager::Instance().GrantCoins(count)) return time;
    std::vector<engine::Handle<UIRandomCoin>> coins;
    if (_pool) {
        for (int i = 0; i < count; ++i) {
            UIRandomCoin& coin = _pool->Get();
            coin.transform().SetLocalScale(1.f);
            coins.emplace_back(&coin);
        }
    }
    // The counter shows each flying coin when it lands.
    UICoinCounter* counter = nullptr;
    if (const engine::GameObject* anchor = _targetAnchor.Get())
        counter = anchor->GetComponentInParent<UICoinCounter>();
    // Holds back the number of coins taken, not the count asked for, because each landing counts
    // in exactly one. Without a pool this is 0.
    if (counter) counter->HoldBack(*this, static_cast<int>(coins.size()));
    const engine::Handle<UICoinCounter> counting(counter);
    ShowCountText(worldPosition, count);

    const engine::Vector3 target = _targetAnchor ? _targetAnchor->transform().Position() : worldPosition;
    const engine::Handle<UIRandomCoinEmitter> self(this);
    engine::Sequence flights = engine::Tweens::NewSequence();
    time = FirstDeparture;
    // The time advances in the loop header, so a skipped coin still uses up its step. Coin 2
    // leaves at about 1.2 s and lands at about 1.7 s.
    for (int i = 0; i < count; ++i, time += DepartureStep) {
        if (static_cast<size_t>(i) >= coins.size()) continue;
        const engine::Handle<UIRandomCoin> handle = coins[static_cast<size_t>(i)];
        UIRandomCoin* coin = handle.Get();
        if (!coin) continue;
        coin->transform().SetPosition(worldPosition);
        flights.Insert(time, engine::DOMove(coin->transform(), target, FlightSeconds));
        flights.InsertCallback(time + FlightSeconds, [self, handle, counting] {
            UIRandomCoinEmitter* emitter = self.Get();
            UIRandomCoin* landed = handle.Get();
            if (emitter && landed) emitter->OnCoinArrived(*landed);
            // This does not depend on the coin still existing, so a lost coin is counted in all
            // the same.
            if (UICoinCounter* counter = counting.Get(); counter && emitter) counter->CountIn(*emitter, 1);
        });
    }
    return time;
}

void UIRandomCoinEmitter::OnCoinArrived(UIRandomCoin& coin) {
    coin.OnEffectCompleted.Add(this, &UIRandomCoinEmitter::OnCoinEffectCompleted);
    coin.PlayStarEffect();
    AudioManager::Instance().PlaySound(SoundId::CoinCollect);
}

void UIRandomCoinEmitter::OnCoinEffectCompleted(UIRandomCoin* coin) {
    if (!coin) return;
    // OnCoinArrived subscribes at each landing, so the subscription must end here; otherwise a
    // reused coin would report its completion more than once.
    coin->OnEffectCompleted.Remove(this, &UIRandomCoinEmitter::OnCoinEffectCompleted);
    // The effect left the icon transparent, and a coin must be visible again before the pool hands
    // it out.
    coin->ResetIcon();
    if (_pool) _pool->Release(*coin);
}

void UIRandomCoinEmitter::ShowCountText(engine::Vector3 worldPosition, int count) {
    engine::Text* text = _countText.Get();
    if (!text) return;
    text->gameObject().SetActive(true);
    engine::Transform& t = text->transform();
    t.SetPosition(worldPosition);
    text->text = "+" + std::to_string(count);
    const engine::Handle<UIRandomCoinEmitter> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalMoveY(t, t.LocalPosition().y + TextRise, TextRiseSeconds))
        .Append(engine::DOColor(*text, _countTextFadeColor, TextFadeSeconds))
        .OnComplete([self] {
            if (self) self->HideCountText();
        });
}

void UIRandomCoinEmitter::HideCountText() {
    engine::Text* text = _countText.Get();
    if (!text) return;
    text->color = _countTextColor;
    text->gameObject().SetActive(false);
}
