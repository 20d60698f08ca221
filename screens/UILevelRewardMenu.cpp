/*
 * Carries a won level from the reward event to the next level. Show fills the menu, and a press
 * sets `_busy` and leads to Claim, directly or through the ad's answer. Claim saves the coins and
 * starts the burst, whose end runs OnClaimCoinsArrived, Close and StartNextLevel in turn. Each
 * later step is reached through a callback holding a handle to the menu, so an answer that arrives
 * after the menu is gone does nothing.
 */
#include "screens/UILevelRewardMenu.h"

#include <optional>
#include <string>

#include "data/SaveManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "foundation/LanguageLabel.h"
#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"
#include "screens/HudServices.h"
#include "screens/UICanvas.h"
#include "services/AdManagerBase.h"
#include "services/PlayManStore.h"

void UILevelRewardMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UILevelRewardMenu::OnEnable() {
    // Taken once: a menu disabled while shown would otherwise come back with its open place as its rest.
    engine::GameObject* container = _container.Get();
    if (container && !_startPositionTaken) {
        _containerStartPosition = container->transform().LocalPosition();
        _startPositionTaken = true;
    }
    // Hidden through the canvas group, which leaves the object active and able to hear
    // OnLevelReward.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
    _gameManager = &GameManager::Instance();
    _saveManager = &SaveManager::Instance();
    _gameManager->OnLevelReward.Add(this, &UILevelRewardMenu::Show);
}

void UILevelRewardMenu::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnLevelReward.Remove(this, &UILevelRewardMenu::Show);
}

bool UILevelRewardMenu::IsNewWin() const {
    const GameManager* game = _gameManager.Get();
    return game && game->IsNewWin();
}

int UILevelRewardMenu::LastPlayLevelId() const {
    const SaveManager* save = _saveManager.Get();
    return save ? save->Save().LastPlayLevelId : 1;
}

void UILevelRewardMenu::Show() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    if (engine::GameObject* container = _container.Get()) {
        engine::Transform& t = container->transform();
        // Stops a slide still running on the container, so that two tweens do not pull at the same
        // position.
        engine::DOKill(t);
        engine::DOLocalMove(t, {0, 0, 0}, ShowSeconds);
    }
    const int levelId = LastPlayLevelId();
    if (engine::Text* label = _levelId.Get())
        Orvo::Language::LanguageLabel::Show(*label, "Level *", std::to_string(levelId));
    // OnClaimClick works the amount out again from the same flag, so the two choices must stay
    // alike or the label will promise something other than what is credited.
    if (engine::Text* coins = _coinCount.Get())
        coins->text = std::to_string(IsNewWin() ? FirstWinCoins : ReplayWinCoins);

    AdManagerBase* ads = HudServices::Ads();
    // Ends Show when there is no ad service, so steps that do not concern ads belong above this
    // line.
    if (!ads) return;
    ads->HideBanner(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
    ads->ShowMREC(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
    // A brand-new player finishing the very first level is spared the interstitial.
    const bool firstSteps = levelId <= 1 && PlayManStore::Instance().GetLoginDay() <= 1;
    // Both conditions must hold to skip it: level 2 on day 1 asks for the interstitial, and so
    // does level 1 on day 2.
    if (!firstSteps) ads->ShowInterstitial(AdScene, InterstitialPosition, {});
}

bool UILevelRewardMenu::Claim(int coins, int flying) {
    SaveManager* save = _saveManager.Get();
    // Nothing flies and nothing closes until the grant has succeeded; the callers clear `_busy` on
    // false.
    if (!save || !save->GrantCoins(coins)) return false;
    UIRewardCoinEmitter* emitter = _rewardCoinEmitter.Get();
    // Without an emitter no burst would ever report its end, so the next step is called directly.
    if (!emitter) {
        OnClaimCoinsArrived();
        return true;
    }
    const engine::Handle<UILevelRewardMenu> self(this);
    emitter->EmitCoin(
        flying,
        [self] {
            if (UILevelRewardMenu* menu = self.Get()) menu->OnClaimCoinsArrived();
        },
        coins);
    return true;
}

void UILevelRewardMenu::OnClaimClick() {
    if (_busy) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    // Set before Claim, not after: with neither emitter nor canvas group, Claim runs right through
    // to StartNextLevel, which clears the flag, and setting it afterwards would block every later
    // press.
    _busy = true;
    const bool newWin = IsNewWin();
    if (!Claim(newWin ? FirstWinCoins : ReplayWinCoins, newWin ? FirstWinFlyingCoins : ReplayFlyingCoins))
        _busy = false;
}

void UILevelRewardMenu::OnClaimCoinsArrived() {
    const engine::Handle<UILevelRewardMenu> self(this);
    Close([self] {
        if (UILevelRewardMenu* menu = self.Get()) menu->StartNextLevel();
    });
}

void UILevelRewardMenu::OnAdClaimClick() {
    if (_busy) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    AdManagerBase* ads = HudServices::Ads();
    // Leaves before `_busy` is set, as no answer would come to clear it.
    if (!ads) return;
    _busy = true;
    const engine::Handle<UILevelRewardMenu> self(this);
    // Wraps a member function as a callback without arguments, so the three ad answers share one
    // check that the menu still exists.
    auto call = [self](void (UILevelRewardMenu::*answer)()) {
        return [self, answer] {
            if (UILevelRewardMenu* menu = self.Get()) (menu->*answer)();
        };
    };
    ads->ShowRewarded(AdScene, RewardedPosition, call(&UILevelRewardMenu::OnAdRewarded),
                      call(&UILevelRewardMenu::OnAdNotReady), call(&UILevelRewardMenu::OnAdSkipped));
}

// Does not test `_busy`, which is already true from the press that asked for the ad; it stays true
// through the burst unless the save fails.
void UILevelRewardMenu::OnAdRewarded() {
    if (!Claim(AdWinCoins, AdFlyingCoins)) _busy = false;
}

void UILevelRewardMenu::OnAdNotReady() {
    _busy = false;
    HudServices::ShowTip(AdNotReadyText);
}

void UILevelRewardMenu::OnAdSkipped() {
    _busy = false;
    HudServices::ShowTip(AdSkippedText);
}

void UILevelRewardMenu::Close(std::function<void()> callback) {
    const engine::Handle<UILevelRewardMenu> self(this);
    // Runs after the fade, so the container's jump back to its rest place is not seen. The
    // callback comes last and is dropped if the menu is gone.
    auto closed = [self, callback = std::move(callback)] {
        UILevelRewardMenu* menu = self.Get();
        if (!menu) return;
        if (engine::GameObject* container = menu->_container.Get()) {
            engine::DOKill(container->transform());
            container->transform().SetLocalPosition(menu->_containerStartPosition);
        }
        if (callback) callback();
    };
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        CanvasGroupExtensions::FadeVisible(*group, false, CloseSeconds, std::move(closed));
    } else {
        closed();
    }
    // Does not wait for the fade: the banner is asked for as soon as the fade has been started.
    if (AdManagerBase* ads = HudServices::Ads()) {
        ads->ShowBanner(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
        ads->HideMREC(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
    }
}

void UILevelRewardMenu::StartNextLevel() {
    _busy = false;
    const int next = LastPlayLevelId() + 1;
    // Only tells whether the next level can be loaded; its content is not used, and StartLevel
    // gets just the id. After level 7 this tries 8.
    std::optional<Ornath::Data::Level> level;
    if (!DataManager::Instance().LoadLevel(next, level)) {
        ShowLevelList();
        return;
    }
    if (GameManager* game = _gameManager.Get()) game->StartLevel(next);
}

// Leaves the finished level before opening the list; without a menus canvas in the scene only the
// exit happens.
void UILevelRewardMenu::ShowLevelList() {
    engine::Log::Info("Level {} was the last one; back to the level list", LastPlayLevelId());
    if (GameManager* game = _gameManager.Get()) game->ExitCurrentLevel(false);
    if (UICanvas* menus = scene().FindObjectOfType<UICanvas>()) menus->ShowLevelListMenu();
}
