/*
 * Imitates a login service in memory. Init, LogIn and SimulateOverlay post their results to the
 * answer queue, so state and callbacks change when the queue runs, while ActivateApp and LogOut
 * act at once. Init has to be answered before activations count or a login can succeed.
 */
#include "sdk/social/LocalSocialLogin.h"

#include "engine/util/Log.h"

namespace sdk {

LocalSocialLogin::LocalSocialLogin(std::string appId) : _appId(std::move(appId)) {}

void LocalSocialLogin::Init(std::function<void()> onInitComplete,
                            std::function<void(bool isGameShown)> onHideGame) {
    _calls.Record("Init");
    _onHideGame = std::move(onHideGame);
    if (_appId.empty()) engine::Log::Warning("sdk: social login started without an app id in the settings");
    _answers.Post([this, onInitComplete = std::move(onInitComplete)] {
        // Set before the callback, which may check IsInitialized or send the activation event
        // straight away.
        _initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialLogin::SimulateOverlay(bool isGameShown) {
    _answers.Post([this, isGameShown] {
        // The handler is looked up when the answer runs, so it is the one from the latest Init.
        if (_onHideGame) _onHideGame(isGameShown);
    });
}

void LocalSocialLogin::ActivateApp() {
    _calls.Record("ActivateApp");
    if (!_initialized) {
        engine::Log::Warning("sdk: the app-activation event was sent before social login was initialised");
        // The early event is dropped, not kept for later; it appears in the recorded calls but not
        // in the activation count.
        return;
    }
    ++_activations;
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& permissions,
                             std::function<void(const SocialLoginResult&)> onResult) {
    _calls.Record("LogIn", permissions);
    const LoginOutcome outcome = _nextOutcome;
    // One scripted outcome serves one login, even one that then fails as not initialised.
    _nextOutcome = LoginOutcome::Success;
    _answers.Post([this, outcome, onResult = std::move(onResult)] {
        SocialLoginResult result;
        // Checked when the answer runs, so a login requested before the Init answer can still
        // succeed if that answer comes first.
        if (!_initialized) {
            result.error = "not initialised";
        } else if (outcome == LoginOutcome::Cancelled) {
            result.cancelled = true;
        } else if (outcome == LoginOutcome::Error) {
            result.error = "login failed";
        } else {
            result.userId = "local-player";
            _loggedIn = true;
        }
        if (onResult) onResult(result);
    });
}

void LocalSocialLogin::LogOut() {
    _calls.Record("LogOut");
    _loggedIn = false;
}

}  // namespace sdk
