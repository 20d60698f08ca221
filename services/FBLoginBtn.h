#pragma once
// A one-time reward for a social login: the player taps, the login answers, 1000 coins are credited, a
// burst of 15 coins flies to the counter and the button is hidden for good. The claim is remembered in the
// settings store under "VERN_ODA_FBLoginBtn_20230227001" (value 1).
//
// The reward is paid only when its claim is stored with it: the claim goes into the save's claim list in
// the same write as the 1000 coins, and the settings key follows (a run that ends before it is written
// gets it when the button is next enabled). When that write fails nothing is paid, the tip "Error..." says
// so and the button stays for another try. A tap after the claim, during the burst included, does nothing.
// The burst is decoration only.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class SaveManager;

class FBLoginBtn : public engine::Behaviour {
public:
    static constexpr const char* ClaimedKey = "VERN_ODA_FBLoginBtn_20230227001";
    static constexpr const char* ErrorText = "Error...";
    static constexpr int BurstCoins = 15;

    // The reward coin burst: emits `count` coins showing `creditShown` coins landing on the counter, and
    // calls `onDone` when the last one arrives. Set by the scene to the screen's coin emitter; without one
    // the button hides at once.
    using CoinEmitter = std::function<void(int count, std::function<void()> onDone, int creditShown)>;
    CoinEmitter _coinEmitter;

    // Claimed in this installation: the settings key or the save's claim.
    static bool IsClaimed();

    void OnEnable() override;

    void onLgoinClick();
    void OnLoginResult(bool ok);
    void OnCoinsEmitted();

private:
    void ShowWhileUnclaimed();
    // The settings key follows the save's claim.
    static void StoreClaimedKey();

    engine::Handle<SaveManager> _saveManager;
};
