#pragma once
// The loading screen: covers everything from start-up with a progress bar that follows the level data as
// it loads, and fades out when the last level is in. It also fades out when the loading ends without a
// last level (no level files, or a damaged one that ends the list early), so the game is never left
// behind it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

class DataManager;

class UILoading : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.2f;

    // Editor value.
    engine::Handle<engine::Slider> _progressBar;

    void OnLevelDataProgress(float progress, bool done);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelDataLoaded();
    void FadeOut();

    engine::Handle<DataManager> _dataManager;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    bool _done = false;
};
