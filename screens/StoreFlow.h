#pragma once
// What the store's panels share: the purchase steps every offer goes through (click sound, the loading
// overlay while the store answers, the outcome tip), granting ad removal, and the icon copies that pop over
// the fade mask when something is granted. The texts below are sheet keys, shown in the current language.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

class StoreFlow {
public:
    static constexpr const char* SubmittingText = "Submitting order...";
    static constexpr const char* PaySucceededText = "Pay Succed";
    static constexpr const char* PayErrorText = "Pay Error, please try again later.";
    static constexpr const char* LoadingText = "Loading...";
    static constexpr const char* RestoredText = "OK.";
    static constexpr const char* AdsRestoredText = "Remove Ads Restore Purchases.";
    static constexpr const char* AlreadyNoAdsText = "All Ways No Ads.";
    static constexpr const char* AdNotReadyText = "Ad is not ready yet, please try again later.";
    static constexpr const char* AdSkippedText = "Skip ads, lose rewards.";
    // The scene and position the store passes when it takes the ads off the screen.
    static constexpr const char* RemoveAdsAdLabel = "removeads";

    static constexpr float PopScale = 1.3f;
    static constexpr float PopGrowSeconds = 0.6f;
    static constexpr float PopShrinkSeconds = 0.4f;

    using Result = std::function<void(bool success, const std::string& message)>;

    // The click sound, the loading overlay, and one unit of the product bought; `result` hears the answer.
    static void Buy(const std::string& productId, Result result);
    // Closes the loading overlay and shows the outcome; true when the purchase went through and its content
    // is to be granted. The store's message is not shown.
    static bool Conclude(bool success);

    // The tip of a sheet key, in the current language.
    static void ShowTip(const std::string& text);

    // Ad removal owned: the player record's flag, the banner and the medium rectangle off, the save's mark.
    static void GrantAdRemoval();

    // A picture-only copy of `icon` under `parent`, at the icon's world position, upright, at scale 1.
    static engine::GameObject& CopyIcon(const engine::GameObject& icon, engine::GameObject& parent);
    // The copies grow to 1.3 in 0.6 s together (the star sound when the one given as `sounding` has grown),
    // then shrink to nothing in 0.4 s; the sequence is returned for its end.
    static engine::Sequence PopIcons(const std::vector<engine::GameObject*>& copies,
                                     const engine::GameObject* sounding);
};
