/*
 * Runs one simulated ad from its countdown to a single result. Begin keeps the callback and wires
 * the buttons, Update lowers the time left and redraws, and End or OnDestroy hands over the
 * result. Both of these check and set _ended, so the first to run reports and the other does
 * nothing.
 */
#include "sdk/ads/SimulatedAdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace sdk {

void SimulatedAdPanel::Begin(const AdPresentation& presentation,
                             std::function<void(PresentationResult)> onClosed) {
    _remaining = presentation.countdownSeconds;
    _rewarded = presentation.format == AdFormat::Rewarded;
    _onClosed = std::move(onClosed);
    if (_closeButton) _closeButton->onClick.Add(this, [this] { End(PresentationResult::Completed); });
    if (_learnMoreButton) _learnMoreButton->onClick.Add(this, [this] { End(PresentationResult::Clicked); });
    if (_skipButton) _skipButton->onClick.Add(this, [this] { End(PresentationResult::Skipped); });
    Refresh();
}

void SimulatedAdPanel::End(PresentationResult result) {
    if (_ended) return;
    if (result != PresentationResult::Skipped && !CanClose()) return;
    _ended = true;
    // The flag is set and the callback moved out before the call, so a callback that leads back
    // into End or OnDestroy cannot report twice.
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (onClosed) onClosed(result);
    gameObject().scene().Destroy(&gameObject());
}

void SimulatedAdPanel::Update() {
    if (_ended) return;
    // Refreshed also once the countdown is over: its words follow a change of language.
    if (_remaining > 0) _remaining -= engine::Time::UnscaledDeltaTime();
    Refresh();
}

void SimulatedAdPanel::Refresh() {
    const bool over = CanClose();
    if (_closeButton) _closeButton->gameObject().SetActive(over);
    if (_learnMoreButton) _learnMoreButton->gameObject().SetActive(over);
    if (_skipButton) _skipButton->gameObject().SetActive(!over);
    if (_countdownText) {
        if (over) {
            _countdownText->text = _rewarded ? _texts.Text("Reward earned") : "";
        } else {
            // Rounded up: 2.3 s left reads 3, and 0.2 s still reads 1, so the text does not show 0
            // while closing is still refused.
            const int seconds = static_cast<int>(std::ceil(_remaining));
            _countdownText->text =
                _texts.Text(_rewarded ? "Reward in * s" : "Close in * s", std::to_string(seconds));
        }
    }
}

void SimulatedAdPanel::OnDestroy() {
    if (_ended) return;
    _ended = true;
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (onClosed) onClosed(PresentationResult::Skipped);
}

}  // namespace sdk
