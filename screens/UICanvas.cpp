/*
 * Switches between the menus' canvas groups and the gameplay canvases in answer to game events and
 * menu calls. The shared state is _lastShowCanvasGroup, the group the next transition will block
 * or hide, so a new transition must keep it up to date. The game events are heard only while the
 * canvas is enabled, and Start puts the menus into their first state. The helpers accept null, so
 * a menu that is not assigned is skipped.
 */
#include "screens/UICanvas.h"

#include <functional>
#include <utility>

#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"
#include "screens/UILevelListMenu.h"
#include "screens/UIMainMenu.h"
#include "screens/UISettingMenu.h"
#include "screens/UIStoreMenu.h"

namespace {

void SetVisible(engine::CanvasGroup* group, bool visible) {
    if (group) CanvasGroupExtensions::SetVisible(*group, visible);
}

void FadeVisible(engine::CanvasGroup* group, bool visible, std::function<void()> then = {}) {
    if (group) {
        CanvasGroupExtensions::FadeVisible(*group, visible, UICanvas::FadeSeconds, std::move(then));
    } else if (then) {
        // With no group to fade, the follow-up still runs, at once, so a transition's bookkeeping
        // is completed; ShowMainMenu relies on this when nothing was shown before.
        then();
    }
}

void Activate(engine::Component* component) {
    if (component) component->gameObject().SetActive(true);
}

}  // namespace

void UICanvas::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UICanvas::OnEnable() {
    _gameManager = &GameManager::Instance();
    _audioManager = &AudioManager::Instance();
    _gameManager->OnMainMenu.Add(this, &UICanvas::OnMainMenu);
    _gameManager->OnStoreMenuOpen.Add(this, &UICanvas::OnStoreMenuOpen);
    _gameManager->OnStoreMenuClose.Add(this, &UICanvas::OnStoreMenuClose);
    _gameManager->OnLevelStart.Add(this, &UICanvas::OnLevelStart);
}

void UICanvas::OnDisable() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    game->OnMainMenu.Remove(this, &UICanvas::OnMainMenu);
    game->OnStoreMenuOpen.Remove(this, &UICanvas::OnStoreMenuOpen);
    game->OnStoreMenuClose.Remove(this, &UICanvas::OnStoreMenuClose);
    game->OnLevelStart.Remove(this, &UICanvas::OnLevelStart);
}

void UICanvas::Start() {
    InitMenus();
}

void UICanvas::InitMenus() {
    // The object is switched on but its group hidden: from here on the group alone decides whether
    // the menu is seen.
    Activate(_levelListMenu.Get());
    SetVisible(LevelListGroup(), false);
    Activate(_storeMenu.Get());
    SetVisible(StoreGroup(), false);
    Activate(_settingMenu.Get());
    SetVisible(_gameplayUICanvas.Get(), false);
    SetVisible(_gameplayCanvas.Get(), false);
}

engine::CanvasGroup* UICanvas::MainMenuGroup() const {
    const UIMainMenu* menu = _mainMenu.Get();
    return menu ? menu->CanvasGroup() : nullptr;
}

engine::CanvasGroup* UICanvas::LevelListGroup() const {
    const UILevelListMenu* menu = _levelListMenu.Get();
    return menu ? menu->CanvasGroup() : nullptr;
}

engine::CanvasGroup* UICanvas::StoreGroup() const {
    const UIStoreMenu* menu = _storeMenu.Get();
    return menu ? menu->CanvasGroup() : nullptr;
}

void UICanvas::ShowLevelListMenu() {
    // The main menu is not hidden, it only stops taking input under the list; OnMainMenuShown
    // turns its input back on.
    if (engine::CanvasGroup* main = MainMenuGroup()) main->interactable = false;
    Activate(_levelListMenu.Get());
    // Set before the fade ends, so a ShowMainMenu called meanwhile already fades out the list.
    _lastShowCanvasGroup = LevelListGroup();
    FadeVisible(LevelListGroup(), true);
}

void UICanvas::ShowMainMenu() {
    const engine::Handle<UICanvas> self(this);
    // The main menu takes input again only once the other group has faded; the handle covers a
    // canvas destroyed during the fade.
    FadeVisible(_lastShowCanvasGroup.Get(), false, [self] {
        if (UICanvas* canvas = self.Get()) canvas->OnMainMenuShown();
    });
}

void UICanvas::OnMainMenuShown() {
    engine::CanvasGroup* main = MainMenuGroup();
    if (main) main->interactable = true;
    _lastShowCanvasGroup = main;
}

void UICanvas::OnSettingMenuClick() {
    if (AudioManager* audio = _audioManager.Get()) audio->PlaySound(SoundId::ButtonClickOpen);
    OpenSettingMenu();
}

void UICanvas::OpenSettingMenu() {
    UISettingMenu* settings = _settingMenu.Get();
    if (!settings) return;
    settings->gameObject().SetActive(true);
    settings->ShowSettingMenu();
}

void UICanvas::ShowMainUICanvas() {
    SetVisible(_gameplayCanvas.Get(), false);
    SetVisible(_gameplayUICanvas.Get(), false);
}

void UICanvas::OnMainMenu() {
    if (AudioManager* audio = _audioManager.Get()) audio->PlayMusic(SoundId::MainMenuBg);
    FadeVisible(MainMenuGroup(), true);
    _lastShowCanvasGroup = MainMenuGroup();
}

void UICanvas::OnStoreMenuOpen() {
    // Without a store nothing would ever close it again, so the menu on screen is left as it is.
    UIStoreMenu* store = _storeMenu.Get();
    if (!store) return;
    // Input to the menu below stops right away, while its picture stays until the store has fully
    // covered it.
    if (engine::CanvasGroup* last = _lastShowCanvasGroup.Get()) last->interactable = false;
    store->gameObject().SetActive(true);
    store->UpdateContent();
    const engine::Handle<UICanvas> self(this);
    FadeVisible(store->CanvasGroup(), true, [self] {
        if (UICanvas* canvas = self.Get()) canvas->OnStoreMenuShown();
    });
}

void UICanvas::OnStoreMenuShown() {
    engine::CanvasGroup* store = StoreGroup();
    engine::CanvasGroup* last = _lastShowCanvasGroup.Get();
    // If the store was already the last group shown, hiding it here would hide the menu that has
    // just opened.
    if (last && last != store) SetVisible(last, false);
    _lastShowCanvasGroup = store;
}

void UICanvas::OnStoreMenuClose() {
    // _lastShowCanvasGroup is left on the store until another transition replaces it.
    FadeVisible(StoreGroup(), false);
}

void UICanvas::OnLevelStart(int /*levelId*/, ::GameMode /*mode*/, bool /*isNew*/) {
    FadeVisible(_lastShowCanvasGroup.Get(), false);
    // Both groups are faded because the level list opens over a main menu that is still visible;
    // hiding only the last one would leave the main menu over the level.
    FadeVisible(MainMenuGroup(), false);
    // The gameplay canvases are never recorded here, so a store opened during a level blocks and
    // hides the main menu's group and leaves them alone.
    _lastShowCanvasGroup = MainMenuGroup();
    SetVisible(_gameplayUICanvas.Get(), true);
    SetVisible(_gameplayCanvas.Get(), true);
}
