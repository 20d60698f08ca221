#pragma once
// A one-time reward for a social login: the player taps, the login answers, 1000 coins are credited, a
// burst of 15 coins flies to the counter and the button is hidden for good. The claim is remembered in the
// settings store under "VERN_ODA_FBLoginBtn_20230227001" (value 1).
//
// The reward is granted once: the coins are credited when the claim is stored, not when the burst ends (so
// an interruption during the burst loses nothing), and a tap after the claim, during the burst included,
// does nothing. The burst is decoration only.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class SaveManager;

class FBLoginBtn : public engine::Behaviour {
public:
    static constexpr const char* ClaimedKey = "VERN_ODA_FBLoginBtn_20230227001";
    static constexpr int BurstCoins = 15;

    // The reward coin burst: emits `count` coins and calls `onDone` when the last one arrives. Set by the
    // scene to the screen's coin emitter; without one the button hides at once.
    using CoinEmitter = std::function<void(int count, std::function<void()> onDone)>;
    CoinEmitter _coinEmitter;

    static bool IsClaimed();

    void OnEnable() override;

    void onLgoinClick();
    void OnLoginResult(bool ok);
    void OnCoinsEmitted();

private:
    void ShowWhileUnclaimed();

    engine::Handle<SaveManager> _saveManager;
};
