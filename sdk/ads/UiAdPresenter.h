#pragma once
// Draws the simulated advertisements with engine UI on a canvas of their own, above every game canvas:
// - full-screen ads: a dark panel that catches every touch, the ad's label, a countdown, then a close button
//   and a "learn more" button; a rewarded ad shows "Skip (no reward)" during the countdown;
// - banners and medium rectangles: a labelled panel where the mediation places them.
// Objects are built in the scene of the engine that is running when they are first needed, and rebuilt if
// that scene has destroyed them.
#include <map>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "sdk/ads/IAdPresenter.h"
#include "sdk/common/SdkTexts.h"

namespace sdk {

class UiAdPresenter final : public IAdPresenter {
public:
    static constexpr int kSortingOrder = 30000;

    void Present(const AdPresentation& presentation,
                 std::function<void(PresentationResult)> onClosed) override;
    void ShowAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) override;
    void HideAdView(AdFormat format, const std::string& adUnitId) override;

    // The words of the panels, English keys in the player's language; views built from now on use them.
    void SetTexts(SdkTexts texts) { _texts = std::move(texts); }

    // The objects on screen, for tests and tools; null when there is none.
    engine::GameObject* FullscreenPanel() const { return _fullscreen.Get(); }
    engine::GameObject* AdView(AdFormat format, const std::string& adUnitId) const;

private:
    engine::GameObject& Canvas();

    SdkTexts _texts;
    engine::Handle<engine::GameObject> _canvas;
    engine::Handle<engine::GameObject> _fullscreen;
    std::map<std::pair<AdFormat, std::string>, engine::Handle<engine::GameObject>> _views;
};

}  // namespace sdk
