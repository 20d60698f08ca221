/*
 * Runs the continue offer from the loss event to one of its exits. OnLevelFail either confirms the
 * loss or swaps the ads and slides the panel in; the button handlers then continue the game and
 * call Close, or give it up and call HideImmediately. IsOpen reads the canvas group's interactable
 * flag and gates each button, while _showsMREC, set on opening and cleared by RestoreBanner,
 * decides whether store events touch the rectangle. The backdrop alpha and panel position taken in
 * OnEnable are the open shade and the closed place of the animations.
 */
#include "screens/UIGameFailMenu.h"

#include "data/SaveManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"
#include "gameplay/SpawnManager.h"
#include "screens/HudServices.h"
#include "services/AdManagerBase.h"

void UIGameFailMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIGameFailMenu::OnEnable() {
    // Hidden through the canvas group and not by deactivating the object, since OnDisable would
    // remove the OnLevelFail listener that opens the menu.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
    if (engine::Image* bg = _bg.Get()) _bgAlpha = bg->color.a;
    if (engine::GameObject* panel = _gameFailPanelContainer.Get()) {
        _containerStartPosition = panel->transform().LocalPosition();
    }
    _gameManager = &GameManager::Instance();
    _gameManager->OnLevelFail.Add(this, &UIGameFailMenu::OnLevelFail);
    _gameManager->OnStoreMenuOpen.Add(this, &UIGameFailMenu::OnStoreMenuOpen);
    _gameManager->OnStoreMenuClose.Add(this, &UIGameFailMenu::OnStoreMenuClose);
}

void UIGameFailMenu::OnDisable() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    game->OnLevelFail.Remove(this, &UIGameFailMenu::OnLevelFail);
    game->OnStoreMenuOpen.Remove(this, &UIGameFailMenu::OnStoreMenuOpen);
    game->OnStoreMenuClose.Remove(this, &UIGameFailMenu::OnStoreMenuClose);
}

// The rectangle is drawn above every screen of the game, so it would cover the store's offers.
void UIGameFailMenu::OnStoreMenuOpen() {
    if (!_showsMREC) return;
    if (AdManagerBase* ads = HudServices::Ads())
        ads->HideMREC(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
}

void UIGameFailMenu::OnStoreMenuClose() {
    // A store closed while no offer is up must not bring the rectangle onto another screen.
    if (!_showsMREC) return;
    if (AdManagerBase* ads = HudServices::Ads())
        ads->ShowMREC(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
}

void UIGameFailMenu::OnLevelFail(GameOverType type) {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    // Leaves before _showsMREC is set, the ads are swapped or the music is stopped, so nothing has
    // to be undone.
    if (type == GameOverType::TimerBomb) {
        game->ConfirmGameFail();
        return;
    }
    _showsMREC = true;
    if (AdManagerBase* ads = HudServices::Ads()) {
        ads->HideBanner(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
        ads->ShowMREC(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
    }
    AudioManager& audio = AudioManager::Instance();
    audio.StopMusic();
    audio.PlaySound(SoundId::OutOfMoves);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    if (engine::Image* bg = _bg.Get()) {
        engine::DOKill(*bg);
        bg->color = engine::Color::Black().WithAlpha(0);
        engine::DOFade(*bg, _bgAlpha, OpenSeconds);
    }
    if (engine::GameObject* panel = _gameFailPanelContainer.Get()) {
        engine::Transform& t = panel->transform();
        // A closing move left running would pull the panel away again and, at its end, hide the
        // group that was just shown.
        engine::DOKill(t);
        t.SetLocalPosition(_containerStartPosition);
        engine::DOLocalMove(t, {0, 0, 0}, OpenSeconds);
    }
}

// With no canvas group the menu counts as open, so its buttons still work.
bool UIGameFailMenu::IsOpen() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    return !group || group->interactable;
}

void UIGameFailMenu::OnUseCoinToContinueClick() {
    if (!IsOpen()) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    SaveManager& save = SaveManager::Instance();
    // With too few coins the offer stays open under the store, so the player can come back and
    // press again. Nothing is restarted or charged on this path.
    if (!save.CheckEnoughCoinToUse(ContinueCoinPrice)) {
        if (GameManager* game = _gameManager.Get()) game->CallStoreMenu();
        HudServices::ShowTip(NoCoinText);
        return;
    }
    if (GameManager* game = _gameManager.Get()) game->RestartFromFail();
    save.UseCoin(ContinueCoinPrice);
    SpawnPlaceablePuzzles();
    Close();
}

void UIGameFailMenu::OnAdContinueClick() {
    if (!IsOpen()) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    AdManagerBase* ads = HudServices::Ads();
    if (!ads) return;
    // The reward may arrive after this call has returned and the menu is gone; the handle then
    // turns it into nothing instead of a call on a dead object.
    const engine::Handle<UIGameFailMenu> self(this);
    ads->ShowRewarded(
        RewardedScene, RewardedPosition,
        [self] {
            if (self) self->ContinueAfterAd();
        },
        [] { HudServices::ShowTip(AdNotReadyText); }, [] { HudServices::ShowTip(AdSkippedText); });
}

// Takes the steps of the coin continue without the price: the game leaves its failed state, a new
// tray is dealt, and the menu closes.
void UIGameFailMenu::ContinueAfterAd() {
    if (GameManager* game = _gameManager.Get()) game->RestartFromFail();
    SpawnPlaceablePuzzles();
    Close();
}

void UIGameFailMenu::SpawnPlaceablePuzzles() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    SpawnManager& spawner = SpawnManager::Instance();
    spawner.SpawnPuzzles(game->GameMode(), spawner.SpawnModePlaceable());
}

void UIGameFailMenu::OnExitLevelClick() {
    if (!IsOpen()) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    ExitLevel();
    HideImmediately();
}

void UIGameFailMenu::ExitLevel() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    // No level is being played in this mode, so the game is left directly; otherwise the loss is
    // confirmed, which leads on to the replay menu.
    if (game->GameMode() == ::GameMode::Sudoku) {
        game->ExitCurrentLevel(true);
    } else {
        game->ConfirmGameFail();
    }
}

void UIGameFailMenu::RestoreBanner() {
    // Cleared here so that a store closing after the offer has ended does not show the rectangle
    // again.
    _showsMREC = false;
    if (AdManagerBase* ads = HudServices::Ads()) {
        ads->ShowBanner(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
        ads->HideMREC(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
    }
}

void UIGameFailMenu::Close() {
    RestoreBanner();
    engine::CanvasGroup* group = _canvasGroup.Get();
    // Only the presses stop here. The group stays visible for the 0.5 second slide-out, while
    // IsOpen is already false.
    if (group) group->interactable = false;
    if (engine::Image* bg = _bg.Get()) {
        engine::DOKill(*bg);
        bg->color = engine::Color::Black().WithAlpha(_bgAlpha);
        engine::DOFade(*bg, 0, CloseSeconds);
    }
    // The move may end after the group is gone, so the callback holds a handle and checks it.
    const engine::Handle<engine::CanvasGroup> hide(group);
    auto hidden = [hide] {
        if (hide) CanvasGroupExtensions::SetVisible(*hide, false);
    };
    engine::GameObject* panel = _gameFailPanelContainer.Get();
    // Without a panel there is no move whose end could hide the group, so it is hidden now.
    if (!panel) {
        hidden();
        return;
    }
    engine::Transform& t = panel->transform();
    engine::DOKill(t);
    // Starting from the open place gives a full slide even when the close cuts the opening short.
    t.SetLocalPosition({0, 0, 0});
    engine::DOLocalMove(t, _containerStartPosition, CloseSeconds).OnComplete(hidden);
}

// Puts the closed look in place without an animation, for the exit where the level has already
// been left or its loss confirmed.
void UIGameFailMenu::HideImmediately() {
    RestoreBanner();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
    if (engine::Image* bg = _bg.Get()) bg->color = engine::Color::Black().WithAlpha(0);
    if (engine::GameObject* panel = _gameFailPanelContainer.Get()) {
        panel->transform().SetLocalPosition(_containerStartPosition);
    }
}
