/*
 * Carries the steps that the store's panels share, from the click to the icon animation. Buy opens
 * the loading overlay and passes the caller's callback to IAPManager; Conclude closes the overlay
 * again, so the callback has to reach it on success and on failure alike. CopyIcon makes copies of
 * the kind that PopIcons animates. The class keeps no state and works through the managers'
 * singletons.
 */
#include "screens/StoreFlow.h"

#include <utility>

#include "data/SaveManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/PointOutView.h"
#include "foundation/UIObjectCopier.h"
#include "screens/HudServices.h"
#include "services/AdManagerBase.h"
#include "services/IAPManager.h"
#include "services/PlayManStore.h"

void StoreFlow::Buy(const std::string& productId, Result result) {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    Orvo::UI::PointOutView::OpenLoadUI(
        Orvo::Language::LanguageManager::Instance().GetTextByKey(SubmittingText));
    IAPManager::Instance().Buy(productId, std::move(result), 1);
}

bool StoreFlow::Conclude(bool success) {
    Orvo::UI::PointOutView::CloseLoadUI();
    ShowTip(success ? PaySucceededText : PayErrorText);
    return success;
}

void StoreFlow::ShowTip(const std::string& text) {
    Orvo::UI::PointOutView::OpenTipsView(Orvo::Language::LanguageManager::Instance().GetTextByKey(text));
}

void StoreFlow::GrantAdRemoval() {
    PlayManStore::Instance().SetRemoveAd(true);
    // Without an ad manager there is nothing to hide, but the ownership marks before and after
    // this block are still set.
    if (AdManagerBase* ads = HudServices::Ads()) {
        ads->HideBanner(RemoveAdsAdLabel, RemoveAdsAdLabel);
        ads->HideMREC(RemoveAdsAdLabel, RemoveAdsAdLabel);
    }
    SaveManager::Instance().BuyRemoveAds();
}

engine::GameObject& StoreFlow::CopyIcon(const engine::GameObject& icon, engine::GameObject& parent) {
    engine::GameObject* home = icon.parent();
    // The copy starts beside the original; an icon without a parent is copied straight under
    // `parent`.
    engine::GameObject& copy = UIObjectCopier::Copy(icon, home ? *home : parent);
    engine::Transform& t = copy.transform();
    t.SetParent(&parent.transform(), true);
    t.SetPosition(icon.transform().Position());
    // Set after the move to the new parent, because keeping the world placement there can change
    // the local rotation and scale.
    t.SetRotationZ(0);
    t.SetLocalScale(1.f);
    return copy;
}

engine::Sequence StoreFlow::PopIcons(const std::vector<engine::GameObject*>& copies,
                                     const engine::GameObject* sounding) {
    engine::Sequence pop = engine::Tweens::NewSequence();
    // Nothing to pop still takes the pop's time, so what follows it comes at the same moment.
    if (copies.empty()) pop.AppendInterval(PopGrowSeconds + PopShrinkSeconds);
    bool first = true;
    for (engine::GameObject* copy : copies) {
        engine::TweenHandle grow = engine::DOScale(copy->transform(), PopScale, PopGrowSeconds);
        // When `sounding` is null or not among the copies, no sound is played.
        if (copy == sounding)
            grow.OnComplete([] { AudioManager::Instance().PlaySound(SoundId::StarCollected); });
        // The first tween is appended and the others join it, so all of them run from 0 to 0.6 s.
        if (first) {
            pop.Append(grow);
        } else {
            pop.Join(grow);
        }
        first = false;
    }
    first = true;
    for (engine::GameObject* copy : copies) {
        engine::TweenHandle shrink = engine::DOScale(copy->transform(), 0.f, PopShrinkSeconds);
        // Appending the first shrink makes it wait for the growing to end, so all shrink from 0.6
        // to 1.0 s. The copies are not destroyed here; they stay in the scene at scale 0.
        if (first) {
            pop.Append(shrink);
        } else {
            pop.Join(shrink);
        }
        first = false;
    }
    return pop;
}
