#pragma once
// The social-login library: initialised at start-up with two handlers, it also sends the app-activation
// event. Its overlay (a login dialog drawn over the game) reports when it hides or shows the game.
#include <functional>
#include <string>
#include <vector>

namespace sdk {

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // empty on success
    std::string userId;
    bool Succeeded() const { return !cancelled && error.empty(); }
};

class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;

    // onInitComplete: the library has finished starting (check IsInitialized). onHideGame: false while the
    // overlay covers the game, true when the game is shown again. Both run on the main thread.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(const std::vector<std::string>& permissions,
                       std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual void LogOut() = 0;
};

}  // namespace sdk
