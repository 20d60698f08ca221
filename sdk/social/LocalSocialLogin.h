#pragma once
// Social login without a network: Init completes a frame later, LogIn succeeds (unless scripted to fail or
// be cancelled) with a local user id, and the overlay can be raised by tests to see the game stand still.
#include <functional>
#include <string>

#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"
#include "sdk/social/ISocialLogin.h"

namespace sdk {

class LocalSocialLogin final : public ISocialLogin {
public:
    enum class LoginOutcome { Success, Cancelled, Error };

    // The app id only has to be present; it is never written anywhere.
    explicit LocalSocialLogin(std::string appId);

    void SetNextLoginOutcome(LoginOutcome outcome) { _nextOutcome = outcome; }
    // Tells the game, through the init handler given to Init, that an overlay now hides (false) or
    // shows (true) the game.
    void SimulateOverlay(bool isGameShown);
    const CallRecorder& Recorded() const { return _calls; }
    int ActivationsSent() const { return _activations; }

    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return _loggedIn; }
    void ActivateApp() override;
    void LogIn(const std::vector<std::string>& permissions,
               std::function<void(const SocialLoginResult&)> onResult) override;
    void LogOut() override;

private:
    std::string _appId;
    bool _initialized = false;
    bool _loggedIn = false;
    int _activations = 0;
    LoginOutcome _nextOutcome = LoginOutcome::Success;
    std::function<void(bool)> _onHideGame;
    CallRecorder _calls;
    AnswerQueue _answers;
};

}  // namespace sdk
