#pragma once
// A presenter without pictures. In Auto mode every full-screen ad closes by itself after its countdown (or
// after a scripted time) with a scripted result (Completed unless told otherwise); in Manual mode it stays
// up until the test calls Finish. Banner and medium-rectangle panels are only remembered as visible.
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/IAdPresenter.h"
#include "sdk/common/AnswerQueue.h"

namespace sdk {

class HeadlessAdPresenter final : public IAdPresenter {
public:
    enum class Mode { Auto, Manual };

    void SetMode(Mode mode) { _mode = mode; }
    // Auto mode: how long a presentation stays up; nullopt means its own countdown.
    void SetAutoSeconds(std::optional<double> seconds) { _autoSeconds = seconds; }
    // Auto mode: how the next presentations end, in order; afterwards Completed.
    void PushResult(PresentationResult result) { _scripted.push_back(result); }

    bool IsPresenting() const { return _onClosed != nullptr; }
    // The presentation on screen, or null.
    const AdPresentation* Current() const { return IsPresenting() ? &_history.back() : nullptr; }
    // Ends the presentation on screen; does nothing when there is none.
    void Finish(PresentationResult result);

    const std::vector<AdPresentation>& History() const { return _history; }
    bool IsViewVisible(AdFormat format, const std::string& adUnitId) const;
    bool IsAnyViewVisible(AdFormat format) const;

    void Present(const AdPresentation& presentation,
                 std::function<void(PresentationResult)> onClosed) override;
    void ShowAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) override;
    void HideAdView(AdFormat format, const std::string& adUnitId) override;

private:
    Mode _mode = Mode::Auto;
    std::optional<double> _autoSeconds;
    std::deque<PresentationResult> _scripted;
    std::vector<AdPresentation> _history;
    std::function<void(PresentationResult)> _onClosed;
    std::set<std::pair<AdFormat, std::string>> _visibleViews;
    AnswerQueue _answers;
};

}  // namespace sdk
