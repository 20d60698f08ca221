/*
 * Shows the rolled stacks and pays them out or lets them go. SetItemStacks keeps the stacks and
 * builds their views; the claim and give-up buttons then each go through an ad callback to a
 * private method that ends in CloseUI. The callbacks hold a handle to the popup, as they may come
 * after it is destroyed.
 */
#include "screens/RandomRewardPopupUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/util/Log.h"
#include "screens/HudServices.h"
#include "services/AdManagerBase.h"
#include "services/RewardPointsManager.h"

void RandomRewardPopupUI::Awake() {
    const engine::Handle<RandomRewardPopupUI> self(this);
    if (engine::Button* claim = _claimButton.Get()) {
        claim->onClick.Add(this, [self] {
            if (self) self->OnClaimClick();
        });
    }
    if (engine::Button* giveUp = _giveupButton.Get()) {
        giveUp->onClick.Add(this, [self] {
            if (self) self->OnGiveUpClick();
        });
    }
}

void RandomRewardPopupUI::SetUI(const PopupArgs& args) {
    if (const Stacks* stacks = args.Get<Stacks>(0)) SetItemStacks(*stacks);
}

void RandomRewardPopupUI::SetItemStacks(Stacks stacks) {
    // Stored before the template check, so a claim still pays stacks that could not be shown.
    _itemStacks = std::move(stacks);
    ClearItems();
    engine::GameObject* container = _itemContainer.Get();
    if (!container || !_itemTemplate) {
        if (!_itemStacks.empty()) engine::Log::Error("RandomRewardPopupUI: no item template or container");
        return;
    }
    engine::Engine* owner = scene().engine();
    if (!owner) return;
    for (const Tovric::InventorySystem::ItemStack& stack : _itemStacks) {
        engine::GameObject& copy = owner->Instantiate(_itemTemplate, container);
        ItemUI* view = copy.GetComponent<ItemUI>();
        if (!view) {
            engine::Log::Error("RandomRewardPopupUI: the item template builds no ItemUI");
            scene().Destroy(&copy);
            continue;
        }
        // A copy without an ItemUI is skipped, so this list can be shorter than _itemStacks and
        // the indexes need not match.
        _itemViews.emplace_back(view);
        view->SetItemStack(stack.Item(), stack.Amount());
    }
}

void RandomRewardPopupUI::ClearItems() {
    for (const engine::Handle<ItemUI>& view : _itemViews) {
        // A view may have been destroyed elsewhere; its handle then yields null and is passed
        // over.
        if (ItemUI* live = view.Get()) scene().Destroy(&live->gameObject());
    }
    _itemViews.clear();
}

void RandomRewardPopupUI::OnClaimClick() {
    if (IsClosing()) return;
    AdManagerBase* ads = HudServices::Ads();
    if (!ads) return;
    const engine::Handle<RandomRewardPopupUI> self(this);
    ads->ShowRewarded(RewardedScene, RewardedPosition,
                      [self] {
                          if (self) self->OnClaimRewarded();
                      },
                      {}, {});
}

void RandomRewardPopupUI::OnClaimRewarded() {
    if (IsClosing()) return;
    // A copy: a grant may refill or close the popup from a save handler.
    const Stacks stacks = _itemStacks;
    for (const Tovric::InventorySystem::ItemStack& stack : stacks) stack.Give();
    CloseUI();
}

void RandomRewardPopupUI::OnGiveUpClick() {
    if (IsClosing()) return;
    // Comes before the ad, so the cool-down runs even if the ad's answer never arrives.
    RewardPointsManager::Instance().StartGiveUpCooldown();
    AdManagerBase* ads = HudServices::Ads();
    // Giving up does not depend on an ad: without a manager it goes straight to the closing step.
    if (!ads) {
        OnGiveUpAdClosed();
        return;
    }
    const engine::Handle<RandomRewardPopupUI> self(this);
    ads->ShowInterstitial(GiveUpScene, GiveUpPosition, [self] {
        if (self) self->OnGiveUpAdClosed();
    });
}

void RandomRewardPopupUI::OnGiveUpAdClosed() {
    CloseUI();
}
