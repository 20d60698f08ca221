/*
 * Builds the ad objects under one shared canvas and finds them again through handles. Present
 * assembles a full-screen panel while it is inactive, then activates it and gives its
 * SimulatedAdPanel the callback; from there the panel runs and removes itself. Banners and medium
 * rectangles have no such behaviour: ShowAdView builds them and HideAdView destroys them, with
 * _views keyed by format and ad unit. The handles, not separate flags, tell whether an object
 * still exists.
 */
#include "sdk/ads/UiAdPresenter.h"

#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "sdk/ads/SimulatedAdPanel.h"
#include "sdk/common/SdkUiBuilder.h"

namespace sdk {

namespace {
using engine::Color;
using engine::Vector2;

const Color kShade{0.06f, 0.07f, 0.1f, 0.96f};
const Color kCard{0.18f, 0.2f, 0.28f, 1};
const Color kBadge{1, 0.8f, 0.1f, 1};
const Color kClose{0.85f, 0.85f, 0.9f, 1};
const Color kAction{0.2f, 0.55f, 0.95f, 1};
const Color kSkip{0.45f, 0.45f, 0.5f, 1};
const Color kDark{0.1f, 0.1f, 0.12f, 1};

// Where a banner or medium rectangle sits, as an anchor and the offset of its centre from it.
std::pair<Vector2, Vector2> Placement(AdViewPosition position, Vector2 size) {
    // The offset moves the centre inwards by half the size, so the view's edge meets the edge it
    // is anchored to. A 1080 x 170 banner at BottomCenter gets anchor (0.5, 0) and offset (0, 85);
    // a 900 x 750 rectangle at TopLeft gets (0, 1) and (450, -375).
    const float halfW = size.x / 2, halfH = size.y / 2;
    switch (position) {
        case AdViewPosition::TopLeft:
            return {{0, 1}, {halfW, -halfH}};
        case AdViewPosition::TopCenter:
            return {{0.5f, 1}, {0, -halfH}};
        case AdViewPosition::TopRight:
            return {{1, 1}, {-halfW, -halfH}};
        case AdViewPosition::Centered:
            return {{0.5f, 0.5f}, {0, 0}};
        case AdViewPosition::CenterLeft:
            return {{0, 0.5f}, {halfW, 0}};
        case AdViewPosition::CenterRight:
            return {{1, 0.5f}, {-halfW, 0}};
        case AdViewPosition::BottomLeft:
            return {{0, 0}, {halfW, halfH}};
        case AdViewPosition::BottomCenter:
            return {{0.5f, 0}, {0, halfH}};
        case AdViewPosition::BottomRight:
            return {{1, 0}, {-halfW, halfH}};
    }
    // Reached only by a value outside the enumerators, which is then placed like BottomCenter.
    return {{0.5f, 0}, {0, halfH}};
}
}  // namespace

engine::GameObject& UiAdPresenter::Canvas() {
    // Tested on each call, so the canvas is made at first use and again once its scene has
    // destroyed it.
    if (!_canvas) {
        _canvas =
            &SdkUiBuilder::MakeCanvas(engine::Engine::Current().scene(), "SimulatedAdsCanvas", kSortingOrder);
    }
    return *_canvas;
}

void UiAdPresenter::Present(const AdPresentation& presentation,
                            std::function<void(PresentationResult)> onClosed) {
    // Nothing here resets _fullscreen; the next ad is accepted because the handle turns null when
    // the old panel is destroyed.
    if (_fullscreen) {
        engine::Log::Warning("sdk: a second advertisement was presented over one on screen; closed at once");
        // The refused caller still gets its answer, and gets it before Present returns.
        if (onClosed) onClosed(PresentationResult::Skipped);
        return;
    }
    engine::GameObject& panel = SdkUiBuilder::MakeFill(Canvas(), "SimulatedAd");
    panel.SetActive(false);                 // the panel's behaviour wakes once it is complete
    SdkUiBuilder::AddPanel(panel, kShade);  // also keeps every touch from reaching the game

    SdkUiBuilder::AddPanel(SdkUiBuilder::MakeRect(panel, "Badge", {0, 1}, {130, -80}, {180, 80}), kBadge);
    SdkUiBuilder::AddTranslatedLabel(
        SdkUiBuilder::MakeRect(panel, "BadgeText", {0, 1}, {130, -80}, {180, 80}), _texts, "AD", 48, kDark)
        .bold = true;

    engine::GameObject& card = SdkUiBuilder::MakeRect(panel, "Card", {0.5f, 0.5f}, {0, 120}, {900, 900});
    SdkUiBuilder::AddPanel(card, kCard);
    SdkUiBuilder::AddTranslatedLabel(SdkUiBuilder::MakeRect(card, "Label", {0.5f, 0.5f}, {0, 80}, {820, 500}),
                                     _texts, presentation.label, 60);
    SdkUiBuilder::AddTranslatedLabel(SdkUiBuilder::MakeRect(card, "Unit", {0.5f, 0}, {0, 80}, {820, 60}),
                                     _texts, "This is not a real advertisement", 32, kClose);

    SimulatedAdPanel& behaviour = panel.AddComponent<SimulatedAdPanel>();
    // Must be set before Begin, whose first Refresh already reads these words.
    behaviour._texts = _texts;
    behaviour._countdownText = &SdkUiBuilder::AddLabel(
        SdkUiBuilder::MakeRect(panel, "Countdown", {0.5f, 1}, {0, -80}, {600, 80}), "", 44);
    behaviour._closeButton = &SdkUiBuilder::MakeButton(panel, "CloseButton", "Close", {1, 1}, {-130, -80},
                                                       {200, 100}, kClose, _texts);
    // Dark words for the pale button. This relies on MakeButton naming the child Caption and
    // giving it a Text.
    behaviour._closeButton->gameObject().FindChild("Caption")->GetComponent<engine::Text>()->color = kDark;
    behaviour._learnMoreButton = &SdkUiBuilder::MakeButton(panel, "LearnMoreButton", "Learn more", {0.5f, 0},
                                                           {0, 360}, {600, 140}, kAction, _texts);
    // Otherwise _skipButton stays null, which the panel checks before each use.
    if (presentation.skippable) {
        behaviour._skipButton = &SdkUiBuilder::MakeButton(panel, "SkipButton", "Skip (no reward)", {0.5f, 0},
                                                          {0, 180}, {600, 120}, kSkip, _texts);
    }

    _fullscreen = &panel;
    panel.SetActive(true);
    // Comes last because Begin wires the buttons assigned above and at once hides those that do
    // not apply yet.
    behaviour.Begin(presentation, std::move(onClosed));
}

void UiAdPresenter::ShowAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
    // A view that already exists keeps its place, even if another position is passed. If its
    // object was destroyed, AdView gives null and a new one replaces the stale entry below.
    if (AdView(format, adUnitId)) return;
    const bool banner = format == AdFormat::Banner;
    const Vector2 size = banner ? Vector2{1080, 170} : Vector2{900, 750};
    const auto [anchor, offset] = Placement(position, size);
    engine::GameObject& view =
        SdkUiBuilder::MakeRect(Canvas(), banner ? "SimulatedBanner" : "SimulatedMRec", anchor, offset, size);
    SdkUiBuilder::AddPanel(view, kCard);
    SdkUiBuilder::AddTranslatedLabel(
        SdkUiBuilder::MakeFill(view, "Label"), _texts,
        banner ? "Simulated banner advertisement" : "Simulated advertisement\n(medium rectangle)",
        banner ? 40 : 56);
    _views[{format, adUnitId}] = &view;
}

void UiAdPresenter::HideAdView(AdFormat format, const std::string& adUnitId) {
    const auto it = _views.find({format, adUnitId});
    if (it == _views.end()) return;
    // The scene may have destroyed the view already; the entry is erased either way.
    if (engine::GameObject* view = it->second.Get()) view->scene().Destroy(view);
    _views.erase(it);
}

engine::GameObject* UiAdPresenter::AdView(AdFormat format, const std::string& adUnitId) const {
    const auto it = _views.find({format, adUnitId});
    // Null means either an unknown unit or one whose object is gone.
    return it == _views.end() ? nullptr : it->second.Get();
}

}  // namespace sdk
