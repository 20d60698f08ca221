#pragma once
// The title screen: the endless game, the level list, the store, and the version label. The continue and
// settings buttons are wired to their own handlers (UILastLevelButton, UICanvas).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/IHasCanvasGroup.h"

class UICanvas;

class UIMainMenu : public engine::Behaviour, public IHasCanvasGroup {
public:
    static constexpr const char* VersionPrefix = "version:";
    // The version label's sheet key: the prefix, with the version in the star.
    static constexpr const char* VersionKey = "version:*";

    // Editor values.
    engine::Handle<UICanvas> _canvas;
    engine::Handle<engine::Text> versionTxt;

    engine::CanvasGroup* CanvasGroup() const override { return _canvasGroup.Get(); }

    // Buttons.
    void OnSudokuGameClick();
    void OnLevelListMenuClick();
    // Opens the store with the click every other button makes.
    void OnStoreClick();
    // Kept for a button bound to it; the settings button calls UICanvas::OnSettingMenuClick.
    void OnSettingPanelClick() {}

    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};
