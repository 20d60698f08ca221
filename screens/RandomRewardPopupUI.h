#pragma once
// The random reward offer: one view per rolled stack, a claim button that plays a rewarded ad and then
// gives every stack in list order (the score stack last), and a give-up button that starts the reward
// pacing's give-up cool-down, shows an interstitial and closes. An ad that is not ready or is skipped
// leaves the popup open with both buttons usable; with ads removed the ad manager answers at once.
//
// Each opening is a fresh copy from the popup manager; closing raises OnClose (the random reward event
// answers its caller there) and destroys the copy. Once a close has started the buttons do nothing, so a
// late ad answer or a second tap can neither give the stacks twice nor close twice.
#include <vector>

#include "data/ItemStack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "foundation/ManagedUI.h"
#include "screens/ItemUI.h"

class RandomRewardPopupUI : public ManagedUI {
public:
    static constexpr const char* RewardedScene = "RandomRewardPopupUI";
    static constexpr const char* RewardedPosition = "RandomRewardPopupUI";
    static constexpr const char* GiveUpScene = "GiveUpFixObj";
    static constexpr const char* GiveUpPosition = "GiveUpFixObj";

    using Stacks = std::vector<Tovric::InventorySystem::ItemStack>;

    // Editor values.
    engine::PrefabRegistry::Builder _itemTemplate;
    engine::Handle<engine::GameObject> _itemContainer;
    engine::Handle<engine::Button> _claimButton;
    engine::Handle<engine::Button> _giveupButton;

    // The first argument, when it is a list of stacks, fills the popup; anything else leaves it as it is.
    void SetUI(const PopupArgs& args) override;
    // Replaces the views of any earlier fill.
    void SetItemStacks(Stacks stacks);
    void ClearItems();

    // Buttons.
    void OnClaimClick();
    void OnGiveUpClick();

    const Stacks& ItemStacks() const { return _itemStacks; }
    const std::vector<engine::Handle<ItemUI>>& ItemViews() const { return _itemViews; }

    void Awake() override;

private:
    void OnClaimRewarded();
    void OnGiveUpAdClosed();

    std::vector<engine::Handle<ItemUI>> _itemViews;
    Stacks _itemStacks;
};
