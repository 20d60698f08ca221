#pragma once
// The menus canvas: switches between the main menu, the level list, the store and the settings panel, and
// shows the two gameplay canvases while a game runs, following the game manager's state events. The menu
// on screen is the one whose group was shown last (`_lastShowCanvasGroup`). The level list lies over the
// main menu: opening it only stops the main menu taking touches.
//
// At its first frame it activates the level list, the store and the settings panel (so they subscribe to
// their events while hidden) and hides them and both gameplay canvases. Any menu or canvas left unset is
// skipped.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/GameMode.h"

class AudioManager;
class GameManager;
class UILevelListMenu;
class UIMainMenu;
class UISettingMenu;
class UIStoreMenu;

class UICanvas : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.2f;

    // Editor values.
    engine::Handle<UIMainMenu> _mainMenu;
    engine::Handle<UIStoreMenu> _storeMenu;
    engine::Handle<UILevelListMenu> _levelListMenu;
    engine::Handle<UISettingMenu> _settingMenu;
    engine::Handle<engine::CanvasGroup> _gameplayUICanvas;
    engine::Handle<engine::CanvasGroup> _gameplayCanvas;

    // The menu group shown last (null before the first one).
    engine::CanvasGroup* LastShowCanvasGroup() const { return _lastShowCanvasGroup.Get(); }

    // Buttons.
    void ShowLevelListMenu();
    void ShowMainMenu();
    void OnSettingMenuClick();
    // Hides both gameplay canvases (for a button or animation bound to it).
    void ShowMainUICanvas();
    void ShowRankMenu() {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void InitMenus();
    void OpenSettingMenu();
    void OnMainMenuShown();
    void OnStoreMenuShown();

    // Handlers of the game manager's events.
    void OnMainMenu();
    void OnStoreMenuOpen();
    void OnStoreMenuClose();
    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);

    engine::CanvasGroup* MainMenuGroup() const;
    engine::CanvasGroup* LevelListGroup() const;
    engine::CanvasGroup* StoreGroup() const;

    engine::Handle<GameManager> _gameManager;
    engine::Handle<AudioManager> _audioManager;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::CanvasGroup> _lastShowCanvasGroup;
};
