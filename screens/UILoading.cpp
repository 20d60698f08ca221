/*
 * Drives the loading cover from two data manager events: progress reports move the bar, and a
 * report flagged done starts the fade. The final loaded event fades only when no report has done
 * so yet, which _done records between the two handlers.
 */
#include "screens/UILoading.h"

#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/DataManager.h"

void UILoading::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UILoading::OnEnable() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    // Re-arms the loaded event's fallback each time the screen is enabled and made visible again.
    _done = false;
    _dataManager = &DataManager::Instance();
    _dataManager->OnLevelDataLoading.Add(this, &UILoading::OnLevelDataProgress);
    _dataManager->OnLevelDataLoaded.Add(this, &UILoading::OnLevelDataLoaded);
}

void UILoading::OnDisable() {
    // The handle reads null once the manager is gone, and there is then nothing to unsubscribe
    // from.
    if (DataManager* data = _dataManager.Get()) {
        data->OnLevelDataLoading.Remove(this, &UILoading::OnLevelDataProgress);
        data->OnLevelDataLoaded.Remove(this, &UILoading::OnLevelDataLoaded);
    }
}

void UILoading::OnLevelDataProgress(float progress, bool done) {
    if (engine::Slider* bar = _progressBar.Get()) bar->SetValue(progress);
    if (done) FadeOut();
}

void UILoading::OnLevelDataLoaded() {
    // The loader always ends with this event; a load that never reported its last level still has to
    // uncover the game.
    if (!_done) FadeOut();
}

void UILoading::FadeOut() {
    _done = true;
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        CanvasGroupExtensions::FadeVisible(*group, false, FadeSeconds);
}
