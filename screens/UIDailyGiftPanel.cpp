/*
 * Runs a visit to the login gift panel. Open refreshes the days and slides the content in;
 * OnClaimClick credits the gift and flies its coins, and OnGiftCoinsArrived updates the day's
 * picture when they land. Close slides the content out, asks for an interstitial and hides the
 * panel when the slide ends. The open and close sequences are kept and replayed on later visits;
 * both move the same objects, so each is stopped before the other starts.
 */
#include "screens/UIDailyGiftPanel.h"

#include "data/SaveManager.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "screens/HudServices.h"
#include "services/AdManagerBase.h"

void UIDailyGiftPanel::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // Without a config from the editor a default one is used, so amounts can still be looked up.
    if (!_dailyGiftConfig) _dailyGiftConfig = std::make_shared<DailyGiftConfigSO>();
}

void UIDailyGiftPanel::OnEnable() {
    // Taken at the first enabling only, and before the background is set to the hidden colour
    // below. Read again later, `_shownColor` would pick up the hidden colour and the background
    // would no longer fade in.
    if (!_restingStateTaken) {
        if (engine::Image* bg = _bg.Get()) _shownColor = bg->color;
        if (engine::GameObject* content = _content.Get()) {
            _contentStartPosition = content->transform().LocalPosition();
        }
        _restingStateTaken = true;
    }
    if (engine::Image* bg = _bg.Get()) bg->color = _hiddenColor;
    _saveManager = &SaveManager::Instance();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
}

void UIDailyGiftPanel::OnDailyGiftClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    Open();
}

void UIDailyGiftPanel::Open() {
    RefreshItems();
    _claimedThisVisit = false;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    // A close still under way would hide the panel when it ends.
    _closeSequence.Pause();
    // Auto-kill is off, so a finished sequence is still active and the next visit replays it
    // instead of building a new one.
    if (_openSequence.IsActive()) {
        _openSequence.Restart(true);
        return;
    }
    _openSequence = engine::Tweens::NewSequence();
    if (engine::Image* bg = _bg.Get()) _openSequence.Append(engine::DOColor(*bg, _shownColor, OpenSeconds));
    if (engine::GameObject* content = _content.Get()) {
        _openSequence.Join(engine::DOLocalMove(content->transform(), {0, 0, 0}, OpenSeconds)
                               .SetEase(engine::Ease::OutBack, ContentOvershoot));
    }
    _openSequence.SetAutoKill(false);
}

// Days already claimed get the mark, and at most one other day gets the highlight: the first
// unclaimed one, if nothing was claimed today. With flags true, true, false, false, days 1 and 2
// are marked and day 3 is highlighted; had today's gift been taken, day 3 would be plain like day
// 4.
void UIDailyGiftPanel::RefreshItems() {
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    const std::vector<bool> flags = save->GetDailyLoginSituation();
    // While this is true no day is highlighted. It starts true when today's gift is taken, and
    // turns true after the first unclaimed day.
    bool pending = save->IsGotDailyGiftToday();
    for (size_t i = 0; i < _dailyGiftItems.size(); ++i) {
        UIDailyGiftItem* item = _dailyGiftItems[i].Get();
        if (!item) continue;
        // A day beyond the end of the flags counts as unclaimed.
        if (i < flags.size() && flags[i]) {
            item->SetFinished();
            item->UnsetHighlight();
            continue;
        }
        item->SetUnfinished();
        if (pending) {
            item->UnsetHighlight();
        } else {
            item->SetHighlight();
        }
        pending = true;
    }
    if (engine::Button* claim = _claimButton.Get()) claim->interactable = !save->IsGotDailyGiftToday();
}

void UIDailyGiftPanel::OnClaimClick() {
    _claimedThisVisit = true;
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    const std::shared_ptr<DailyGiftConfigSO> config = _dailyGiftConfig;
    int day = -1;
    // The save manager picks the day, asks the callback for its amount and reports the day back
    // through `day`. The callback holds its own shared pointer, so the config outlives the panel
    // if need be.
    const bool claimed = save->GrantDailyGift(day, [config](int claimedDay) {
        const int amount = config ? config->AmountOfDay(claimedDay) : 0;
        if (amount == 0) engine::Log::Warning("The daily gift has no amount for day {}", claimedDay);
        return amount;
    });
    if (!claimed) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    // The grant returns only success or failure, so the amount is looked up again for the burst.
    const int amount = config ? config->AmountOfDay(day) : 0;

    // Days count from 1 and items from 0, so day 3 is item 2. A day of 0 or less wraps to a huge
    // index and fails the bounds check, as does a day past the last item.
    const size_t index = static_cast<size_t>(day - 1);
    UIDailyGiftItem* item = index < _dailyGiftItems.size() ? _dailyGiftItems[index].Get() : nullptr;
    UIRewardCoinEmitter* emitter = _coinEmitter.Get();
    if (emitter && item) {
        if (engine::Transform* from = item->CoinTransform())
            emitter->transform().SetPosition(from->Position());
    }
    // Disabled now and not at the landing, because the gift is already credited while the coins
    // are still flying.
    if (engine::Button* claim = _claimButton.Get()) claim->interactable = false;
    // Without an emitter the day's picture is updated at once.
    if (!emitter) {
        OnGiftCoinsArrived(day);
        return;
    }
    const engine::Handle<UIDailyGiftPanel> self(this);
    // The division rounds down, which affects only how many coins are drawn; the full amount is
    // passed separately.
    emitter->EmitCoin(
        amount / CoinsPerFlyingCoin,
        [self, day] {
            if (self) self->OnGiftCoinsArrived(day);
        },
        amount);
}

void UIDailyGiftPanel::OnGiftCoinsArrived(int day) {
    const size_t index = static_cast<size_t>(day - 1);
    if (index >= _dailyGiftItems.size()) return;
    if (UIDailyGiftItem* item = _dailyGiftItems[index].Get()) {
        // The mark grows while the highlight shrinks, ending in the state RefreshItems gives a
        // claimed day.
        item->PlayFinishAnimation();
        item->PlayHideHighlightAnimation();
    }
}

void UIDailyGiftPanel::OnExitClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    Close();
}

void UIDailyGiftPanel::Close() {
    // No press reaches the panel once it starts to leave, so a double tap asks for one interstitial.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->interactable = false;
    // Finishing the open first gives the close its proper starting point.
    if (_openSequence.IsPlaying()) _openSequence.Complete();
    // Replayed like the open sequence; its completion handler was set when it was built and serves
    // each replay.
    if (_closeSequence.IsActive()) {
        _closeSequence.Restart(true);
    } else {
        const engine::Handle<UIDailyGiftPanel> self(this);
        _closeSequence = engine::Tweens::NewSequence();
        if (engine::Image* bg = _bg.Get()) {
            _closeSequence.Append(engine::DOColor(*bg, _hiddenColor, CloseSeconds));
        }
        if (engine::GameObject* content = _content.Get()) {
            _closeSequence.Join(engine::DOLocalMove(content->transform(), _contentStartPosition, CloseSeconds)
                                    .SetEase(engine::Ease::InBack, ContentOvershoot));
        }
        // The group is hidden only at the end, since hiding it earlier would cut off the slide.
        _closeSequence.SetAutoKill(false).OnComplete([self] {
            if (self) self->OnCloseAnimationComplete();
        });
    }
    if (AdManagerBase* ads = HudServices::Ads()) {
        // The label depends on whether the claim button was pressed since the last Open, which
        // clears the flag.
        const char* label = _claimedThisVisit ? ClaimedAdLabel : HudServices::DefaultAdLabel;
        // Requested as the slide starts, with an empty callback: closing does not wait for the ad,
        // and goes ahead even with no ads manager.
        ads->ShowInterstitial(label, label, [] {});
    }
}

void UIDailyGiftPanel::OnCloseAnimationComplete() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
}
