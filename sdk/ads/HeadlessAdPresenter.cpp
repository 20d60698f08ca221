/*
 * Stands in for a screen: it remembers the one full-screen presentation in progress by its stored
 * callback and ends it by timer or by an outside call to Finish. Ad views are just entries in a
 * set.
 */
#include "sdk/ads/HeadlessAdPresenter.h"

#include "engine/util/Log.h"

namespace sdk {

void HeadlessAdPresenter::Present(const AdPresentation& presentation,
                                  std::function<void(PresentationResult)> onClosed) {
    if (IsPresenting()) {
        // The mediation never stacks full-screen ads; a second one closes at once rather than hiding the
        // first.
        engine::Log::Warning("sdk: a second advertisement was presented over one on screen; closed at once");
        // The refused ad enters no history and uses up no scripted result.
        if (onClosed) onClosed(PresentationResult::Skipped);
        return;
    }
    _history.push_back(presentation);
    _onClosed = std::move(onClosed);
    // Manual mode leaves the scripted results untouched, since Finish is given its result by the
    // caller.
    if (_mode == Mode::Manual) return;

    PresentationResult result = PresentationResult::Completed;
    if (!_scripted.empty()) {
        result = _scripted.front();
        _scripted.pop_front();
    }
    _answers.PostAfter(_autoSeconds.value_or(presentation.countdownSeconds),
                       [this, result] { Finish(result); });
}

void HeadlessAdPresenter::Finish(PresentationResult result) {
    if (!_onClosed) return;
    // The callback is moved out and cleared first, so it may present another ad from inside.
    // Cancelling the timer beforehand keeps the old countdown from closing that new ad.
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    _answers.CancelAll();
    onClosed(result);
}

bool HeadlessAdPresenter::IsViewVisible(AdFormat format, const std::string& adUnitId) const {
    return _visibleViews.count({format, adUnitId}) > 0;
}

bool HeadlessAdPresenter::IsAnyViewVisible(AdFormat format) const {
    for (const auto& view : _visibleViews) {
        if (view.first == format) return true;
    }
    return false;
}

void HeadlessAdPresenter::ShowAdView(AdFormat format, const std::string& adUnitId,
                                     AdViewPosition /*position*/) {
    _visibleViews.insert({format, adUnitId});
}

void HeadlessAdPresenter::HideAdView(AdFormat format, const std::string& adUnitId) {
    _visibleViews.erase({format, adUnitId});
}

}  // namespace sdk
