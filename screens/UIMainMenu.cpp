#include "screens/UIMainMenu.h"

#include <string>

#include "foundation/ApplicationVersion.h"
#include "foundation/AudioManager.h"
#include "gameplay/GameManager.h"
#include "screens/UICanvas.h"

void UIMainMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIMainMenu::OnEnable() {
    if (engine::Text* label = versionTxt.Get())
        label->text = std::string(VersionPrefix) + ApplicationVersion::Version;
}

void UIMainMenu::OnSudokuGameClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().StartSudokuGame();
}

void UIMainMenu::OnLevelListMenuClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    if (UICanvas* canvas = _canvas.Get()) canvas->ShowLevelListMenu();
}

void UIMainMenu::OnStoreClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().CallStoreMenu();
}
