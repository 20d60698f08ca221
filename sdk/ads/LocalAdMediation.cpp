/*
 * Imitates an ad service in process: each call is recorded, changes the state of an ad unit and
 * posts its events to the answer queue, so handlers run later and not inside the call. A
 * full-screen unit goes from idle through loading and ready to showing, then back to idle, and
 * _showing lets one such ad be up at a time. Banners and medium rectangles keep separate loading,
 * loaded and visible flags instead. Scripted outcomes decide which loads and displays fail, and
 * the presenter does the drawing and reports how a full-screen ad closed.
 */
#include "sdk/ads/LocalAdMediation.h"

#include "engine/util/Log.h"
#include "sdk/ads/HeadlessAdPresenter.h"

namespace sdk {

namespace {
// The interface's method name for a verb and a kind of ad, as the call record shows it ("LoadRewardedAd").
std::string CallName(std::string_view verb, AdFormat format, std::string_view suffix = {}) {
    std::string_view noun;
    switch (format) {
        case AdFormat::Interstitial:
            noun = "Interstitial";
            break;
        case AdFormat::Rewarded:
            noun = "RewardedAd";
            break;
        case AdFormat::AppOpen:
            noun = "AppOpenAd";
            break;
        case AdFormat::Banner:
            noun = "Banner";
            break;
        case AdFormat::MRec:
            noun = "MRec";
            break;
    }
    // With a suffix, "Start", Banner and "AutoRefresh" give "StartBannerAutoRefresh".
    return std::string(verb).append(noun).append(suffix);
}
}  // namespace

LocalAdMediation::LocalAdMediation(AdSimulation simulation, std::shared_ptr<IAdPresenter> presenter)
    : _simulation(std::move(simulation)) {
    SetPresenter(std::move(presenter));
}

// The presenter is shared and may outlive this object. Clearing the flag makes a late close
// callback return before it touches any member.
LocalAdMediation::~LocalAdMediation() {
    *_alive = false;
}

void LocalAdMediation::SetPresenter(std::shared_ptr<IAdPresenter> presenter) {
    // A null presenter is replaced by a headless one, so the show and hide paths can use
    // _presenter without a check.
    _presenter = presenter ? std::move(presenter) : std::make_shared<HeadlessAdPresenter>();
}

// --- scripting ---------------------------------------------------------------------------------------

void LocalAdMediation::PushLoadOutcome(AdFormat format, LoadOutcome outcome) {
    // Outcomes queue up per format, not per ad unit: two interstitial units draw from the same
    // queue.
    _scriptedLoads[format].push_back(outcome);
}

void LocalAdMediation::SetDefaultLoadOutcome(AdFormat format, LoadOutcome outcome) {
    _defaultLoads[format] = outcome;
}

void LocalAdMediation::PushDisplayFailure(AdFormat format) {
    // Each push makes one more Show of this format fail; Show counts it down again.
    ++_scriptedDisplayFailures[format];
}

// A scripted outcome comes first, then the format's default, then Fill. With one NoFill pushed and
// no default, the first load to finish fails and the next one fills. The outcome is drawn when a
// load finishes, not when it is requested, so it can still be scripted while the load is running.
LocalAdMediation::LoadOutcome LocalAdMediation::NextLoadOutcome(AdFormat format) {
    std::deque<LoadOutcome>& scripted = _scriptedLoads[format];
    if (!scripted.empty()) {
        const LoadOutcome outcome = scripted.front();
        scripted.pop_front();
        return outcome;
    }
    const auto it = _defaultLoads.find(format);
    return it == _defaultLoads.end() ? LoadOutcome::Fill : it->second;
}

// --- start-up ----------------------------------------------------------------------------------------

void LocalAdMediation::SetSdkKey(const std::string& sdkKey) {
    _calls.Record("SetSdkKey");  // the key itself is never recorded
    _sdkKey = sdkKey;
}

void LocalAdMediation::SetUserId(const std::string& userId) {
    _calls.Record("SetUserId", {userId});
    _userId = userId;
}

void LocalAdMediation::InitializeSdk() {
    _calls.Record("InitializeSdk");
    // A repeated call is recorded but starts no second timer, so the initialised event is raised
    // once.
    if (_initializing || _initialized) return;
    if (_sdkKey.empty()) engine::Log::Warning("sdk: the ad mediation was initialised without an SDK key");
    _initializing = true;
    _answers.PostAfter(_simulation.initSeconds, [this] {
        // Both flags change before the event, so a handler already runs with start-up complete.
        _initializing = false;
        _initialized = true;
        SdkConfiguration configuration;
        configuration.countryCode = _simulation.countryCode;
        _onInitialized.Invoke(configuration);
    });
}

// --- full-screen ads ---------------------------------------------------------------------------------

FullscreenAdEvents& LocalAdMediation::FullscreenEventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return _rewardedEvents;
        case AdFormat::AppOpen:
            return _appOpenEvents;
        // Meant for full-screen formats; a view format would land on the interstitial events.
        // Rewarded ads come back as the base type, so the reward event has to be raised through
        // _rewardedEvents itself.
        default:
            return _interstitialEvents;
    }
}

// Built afresh for every event from the current simulation values. With the defaults, a rewarded
// unit gets the placement "local_REWARDED" and a revenue of 0.012.
AdInfo LocalAdMediation::MakeInfo(AdFormat format, const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.format = format;
    info.networkName = _simulation.networkName;
    info.networkPlacement = "local_" + std::string(NameOf(format));
    info.revenue = _simulation.RevenueOf(format);
    info.revenuePrecision = "exact";
    return info;
}

std::string LocalAdMediation::LabelOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Rewarded:
            return "Simulated advertisement\nWatch to the end to earn the reward";
        case AdFormat::AppOpen:
            // The first of a run greets the launch (apps ask for one right after starting); only a later
            // one follows a return from the background.
            return _appOpensPresented == 0 ? "Simulated advertisement\nWelcome"
                                           : "Simulated advertisement\nWelcome back";
        default:
            return "Simulated advertisement";
    }
}

// Starts a load for an idle unit and settles it after loadSeconds: Fill makes it ready, either
// failure makes it idle again.
void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    _calls.Record(CallName("Load", format), {adUnitId});
    UnitState& state = _fullscreen[{format, adUnitId}];
    // A unit that is loading, ready or showing ignores the request, and no event answers it.
    if (state != UnitState::Idle) return;
    state = UnitState::Loading;
    _answers.PostAfter(_simulation.loadSeconds, [this, format, adUnitId] {
        // Looked up again by key because this runs later, from copies of the format and the
        // identifier.
        UnitState& unit = _fullscreen[{format, adUnitId}];
        if (unit != UnitState::Loading) return;
        FullscreenAdEvents& events = FullscreenEventsOf(format);
        switch (NextLoadOutcome(format)) {
            case LoadOutcome::Fill:
                unit = UnitState::Ready;
                events.OnAdLoadedEvent.Invoke(adUnitId, MakeInfo(format, adUnitId));
                return;
            case LoadOutcome::NoFill:
                // Idle is set before the event, so a handler that asks for a retry at once is not
                // turned away by the check in Load.
                unit = UnitState::Idle;
                events.OnAdLoadFailedEvent.Invoke(adUnitId, AdError{AdError::Code::NoFill, "no fill"});
                return;
            case LoadOutcome::NetworkError:
                unit = UnitState::Idle;
                events.OnAdLoadFailedEvent.Invoke(adUnitId,
                                                  AdError{AdError::Code::NetworkError, "no network"});
                return;
        }
    });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    // Searching with find, unlike indexing, adds no entry for a unit that was never loaded.
    const auto it = _fullscreen.find({format, adUnitId});
    return it != _fullscreen.end() && it->second == UnitState::Ready;
}

bool LocalAdMediation::IsLoading(AdFormat format, const std::string& adUnitId) const {
    // Views keep their loading flag in their own map, so the format decides where to look.
    if (format == AdFormat::Banner || format == AdFormat::MRec) {
        const auto it = _views.find({format, adUnitId});
        return it != _views.end() && it->second.loading;
    }
    const auto it = _fullscreen.find({format, adUnitId});
    return it != _fullscreen.end() && it->second == UnitState::Loading;
}

void LocalAdMediation::FailDisplay(AdFormat format, const std::string& adUnitId, AdError::Code code,
                                   std::string message) {
    // Posted rather than raised here, so Show has returned before the handler hears of the
    // failure. The unit's state is the caller's business.
    _answers.Post([this, format, adUnitId, code, message = std::move(message)] {
        FullscreenEventsOf(format).OnAdDisplayFailedEvent.Invoke(adUnitId, AdError{code, message},
                                                                 MakeInfo(format, adUnitId));
    });
}

// Runs the checks, marks the unit as showing, posts the displayed event and hands the ad to the
// presenter, whose callback ends the showing.
void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    _calls.Record(CallName("Show", format), {adUnitId});
    // This check comes before the one for another ad. Showing the unit that is already up
    // therefore reports AdNotReady, since its state is Showing, while a different, loaded unit
    // reports AlreadyShowing and stays ready for later.
    if (!IsReady(format, adUnitId)) {
        FailDisplay(format, adUnitId, AdError::Code::AdNotReady, "ad not ready");
        return;
    }
    if (_showing) {
        FailDisplay(format, adUnitId, AdError::Code::AlreadyShowing, "another ad is on screen");
        return;
    }
    UnitState& state = _fullscreen[{format, adUnitId}];
    // Reached only by a ready unit with a free screen, so the refusals above do not use up a
    // scripted failure.
    if (int& failures = _scriptedDisplayFailures[format]; failures > 0) {
        --failures;
        state = UnitState::Idle;  // the ad is spent
        FailDisplay(format, adUnitId, AdError::Code::DisplayFailed, "display failed");
        return;
    }

    // Both marks are set before Present, because a presenter may close the ad inside that call.
    // Set afterwards, they would overwrite the close and leave the unit showing for good.
    state = UnitState::Showing;
    _showing = UnitKey{format, adUnitId};
    // Posted before presenting, so "displayed" comes first even if the presenter closes at once.
    _answers.Post([this, format, adUnitId] {
        FullscreenEventsOf(format).OnAdDisplayedEvent.Invoke(adUnitId, MakeInfo(format, adUnitId));
    });

    AdPresentation presentation;
    presentation.format = format;
    presentation.adUnitId = adUnitId;
    presentation.label = LabelOf(format);
    // Counted after the label is chosen, so the first app-open ad still sees 0 and says "Welcome";
    // the second sees 1.
    if (format == AdFormat::AppOpen) ++_appOpensPresented;
    presentation.countdownSeconds = _simulation.SecondsOf(format);
    presentation.skippable = format == AdFormat::Rewarded;

    auto closed = std::make_shared<bool>(false);
    // The callback holds the alive flag weakly and tests it before using this, since the presenter
    // may keep the callback longer than the service lives.
    _presenter->Present(presentation, [alive = std::weak_ptr<bool>(_alive), closed, this, format,
                                       adUnitId](PresentationResult result) {
        const std::shared_ptr<bool> live = alive.lock();
        if (!live || !*live || *closed) return;  // a presenter that reports twice is heard once
        *closed = true;
        OnPresentationClosed(format, adUnitId, result);
    });
}

void LocalAdMediation::OnPresentationClosed(AdFormat format, const std::string& adUnitId,
                                            PresentationResult result) {
    // The unit and the screen are freed at once, ahead of the events, so a handler of the hidden
    // event can load or show again straight away.
    _fullscreen[{format, adUnitId}] = UnitState::Idle;
    _showing.reset();
    // One answer, so the whole close sequence arrives in one frame and in this order.
    _answers.Post([this, format, adUnitId, result] {
        FullscreenAdEvents& events = FullscreenEventsOf(format);
        const AdInfo info = MakeInfo(format, adUnitId);
        // A clicked rewarded ad raises clicked, revenue paid, received reward, hidden. A completed
        // one leaves out clicked, and a skipped one raises hidden alone, with neither pay nor
        // reward.
        if (result == PresentationResult::Clicked) events.OnAdClickedEvent.Invoke(adUnitId, info);
        if (result != PresentationResult::Skipped) {
            events.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
            if (format == AdFormat::Rewarded)
                _rewardedEvents.OnAdReceivedRewardEvent.Invoke(adUnitId, AdReward{}, info);
        }
        events.OnAdHiddenEvent.Invoke(adUnitId, info);
    });
}

// --- banners and medium rectangles -------------------------------------------------------------------

AdViewEvents& LocalAdMediation::ViewEventsOf(AdFormat format) {
    return format == AdFormat::MRec ? _mrecEvents : _bannerEvents;
}

// Gives the view's entry, or null when it was never created. The warning's key joins the call and
// the unit, so each kind of call on a missing view is reported once.
LocalAdMediation::ViewUnit* LocalAdMediation::FindView(AdFormat format, const std::string& adUnitId,
                                                       const char* call) {
    const auto it = _views.find({format, adUnitId});
    if (it != _views.end()) return &it->second;
    engine::Log::WarningOnce(std::string("sdk.view.") + call + "." + adUnitId,
                             std::string("sdk: ") + call + " for an ad view that was never created");
    return nullptr;
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    _calls.Record("CreateBanner", {adUnitId, std::string(NameOf(position))});
    // The entry has to exist before the load, because LoadView gives up on a view it cannot find.
    CreateView(AdFormat::Banner, adUnitId, position);
    LoadView(AdFormat::Banner, adUnitId);  // banners load by themselves once created
}

void LocalAdMediation::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    _calls.Record("CreateMRec", {adUnitId, std::string(NameOf(position))});
    CreateView(AdFormat::MRec, adUnitId, position);
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
    // Creating a view again keeps its flags and extras and changes just the position, which
    // ShowView passes to the presenter.
    ViewUnit& view = _views[{format, adUnitId}];
    view.position = position;
}

void LocalAdMediation::LoadView(AdFormat format, const std::string& adUnitId) {
    // Only the medium rectangle has a load call in the interface; a banner's load follows from
    // CreateBanner, which has already been recorded.
    if (format == AdFormat::MRec) _calls.Record(CallName("Load", format), {adUnitId});
    ViewUnit* view = FindView(format, adUnitId, "load");
    // A request during a load is dropped, but a loaded view may load again, which serves as a
    // reload.
    if (!view || view->loading) return;
    view->loading = true;
    _answers.PostAfter(_simulation.loadSeconds, [this, format, adUnitId] {
        ViewUnit* unit = FindView(format, adUnitId, "load");
        if (!unit || !unit->loading) return;
        // Cleared before the events, so a handler may ask for the next load.
        unit->loading = false;
        AdViewEvents& events = ViewEventsOf(format);
        const LoadOutcome outcome = NextLoadOutcome(format);
        if (outcome != LoadOutcome::Fill) {
            // A failed reload keeps whatever creative was on show.
            events.OnAdLoadFailedEvent.Invoke(adUnitId,
                                              outcome == LoadOutcome::NoFill
                                                  ? AdError{AdError::Code::NoFill, "no fill"}
                                                  : AdError{AdError::Code::NetworkError, "no network"});
            return;
        }
        unit->loaded = true;
        events.OnAdLoadedEvent.Invoke(adUnitId, MakeInfo(format, adUnitId));
        // A view that was shown before its load finished is paid for here; one loaded first is
        // paid for in ShowView. A reload while visible counts as a further impression: two fills
        // on a visible medium rectangle pay 0.001 twice.
        if (unit->visible) PayViewImpression(format, adUnitId);
    });
}

void LocalAdMediation::ShowView(AdFormat format, const std::string& adUnitId) {
    _calls.Record(CallName("Show", format), {adUnitId});
    ViewUnit* view = FindView(format, adUnitId, "show");
    // Showing a visible view stops here, so it neither reaches the presenter again nor pays twice.
    if (!view || view->visible) return;
    view->visible = true;
    _presenter->ShowAdView(format, adUnitId, view->position);
    if (view->loaded) PayViewImpression(format, adUnitId);
}

void LocalAdMediation::HideView(AdFormat format, const std::string& adUnitId) {
    _calls.Record(CallName("Hide", format), {adUnitId});
    ViewUnit* view = FindView(format, adUnitId, "hide");
    if (!view || !view->visible) return;
    // The loaded flag stays, so showing the view again needs no new load and pays another
    // impression.
    view->visible = false;
    _presenter->HideAdView(format, adUnitId);
}

void LocalAdMediation::SetAutoRefresh(AdFormat format, const std::string& adUnitId, bool on) {
    _calls.Record(CallName(on ? "Start" : "Stop", format, "AutoRefresh"), {adUnitId});
    // The switch is kept as a flag on the view; no load is started here.
    if (ViewUnit* view = FindView(format, adUnitId, "auto-refresh")) view->autoRefresh = on;
}

void LocalAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    _calls.Record("SetBannerExtraParameter", {adUnitId, key, value});
    // The call is recorded even when the banner does not exist. A later value for the same key
    // replaces the earlier one.
    if (ViewUnit* view = FindView(AdFormat::Banner, adUnitId, "extra parameter")) view->extras[key] = value;
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    // The record holds the unit alone; the colour is kept on the view.
    _calls.Record("SetBannerBackgroundColor", {adUnitId});
    if (ViewUnit* view = FindView(AdFormat::Banner, adUnitId, "background colour")) view->background = color;
}

void LocalAdMediation::PayViewImpression(AdFormat format, const std::string& adUnitId) {
    // Posted, so the payment arrives after the loaded event or the Show call that earned it. The
    // amount is read when the event is raised.
    _answers.Post([this, format, adUnitId] {
        ViewEventsOf(format).OnAdRevenuePaidEvent.Invoke(adUnitId, MakeInfo(format, adUnitId));
    });
}

// These queries treat a view that was never created as false and, unlike FindView, log no warning.
bool LocalAdMediation::IsViewVisible(AdFormat format, const std::string& adUnitId) const {
    const auto it = _views.find({format, adUnitId});
    return it != _views.end() && it->second.visible;
}

bool LocalAdMediation::IsViewLoaded(AdFormat format, const std::string& adUnitId) const {
    const auto it = _views.find({format, adUnitId});
    return it != _views.end() && it->second.loaded;
}

bool LocalAdMediation::IsAutoRefreshing(AdFormat format, const std::string& adUnitId) const {
    const auto it = _views.find({format, adUnitId});
    return it != _views.end() && it->second.autoRefresh;
}

std::string LocalAdMediation::BannerExtraParameter(const std::string& adUnitId,
                                                   const std::string& key) const {
    const auto it = _views.find({AdFormat::Banner, adUnitId});
    if (it == _views.end()) return {};
    const auto found = it->second.extras.find(key);
    // A key that was never set and a banner that was never created both give empty text, so the
    // caller cannot tell them apart.
    return found == it->second.extras.end() ? std::string() : found->second;
}

}  // namespace sdk
