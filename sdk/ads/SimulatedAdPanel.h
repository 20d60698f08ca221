#pragma once
// The behaviour on a simulated full-screen advertisement: it counts down in real (unscaled) time, then offers
// the close button and a "learn more" button; a skippable ad also offers a skip button during the countdown.
// It reports how it ended exactly once, also when the panel is destroyed from outside (then as skipped), and
// destroys its own object when it ends.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/ads/IAdPresenter.h"
#include "sdk/common/SdkTexts.h"

namespace sdk {

class SimulatedAdPanel final : public engine::Behaviour {
public:
    engine::Handle<engine::Text> _countdownText;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Button> _learnMoreButton;
    engine::Handle<engine::Button> _skipButton;  // null when the ad cannot be skipped
    SdkTexts _texts;                             // the countdown's words in the player's language

    void Begin(const AdPresentation& presentation, std::function<void(PresentationResult)> onClosed);
    // Ends the ad; the close and learn-more answers are refused until the countdown is over.
    void End(PresentationResult result);

    double Remaining() const { return _remaining; }
    bool CanClose() const { return _remaining <= 0; }

    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    double _remaining = 0;
    bool _rewarded = false;
    bool _ended = false;
    std::function<void(PresentationResult)> _onClosed;
};

}  // namespace sdk
