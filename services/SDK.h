#pragma once
// The service facade, placed in the first scene. When it is created it starts the outside services once
// per run, in this order: the attribution event table, the player record, the ad mediation (with the
// player's id), the store, the cloud suite's dependency check, the social login; on its first frame the
// second analytics service (after the tracking-consent question where there is one).
//
// Only after the dependency check succeeds does it set up the cloud suite (analytics, the remote defaults,
// push messages), fetch the remote configuration and mark analytics ready; only after a successful fetch
// and activation do the remote values reach the ad manager (the two gaps and "ads_random") and the reward
// points (the three JSON texts). Remote integers are clamped into the 32-bit range (the gaps to 0 or more);
// a value that is not a whole number leaves its field alone.
//
// It keeps the record's ad-removal flag equal to what the store says is owned ("remove_ads" or
// "tools_pack_03") each time the store reports, and asks for an app-open ad when the player comes back
// after 45 s or more in the background (the time is kept to whole seconds). While the social login's
// overlay hides the game, time stands still.
//
// A second facade (the first scene loaded again) removes itself before doing anything.
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/analytics/DependencyStatus.h"
#include "sdk/common/TaskResult.h"
#include "sdk/push/PushMessage.h"

namespace Orvo {

class SDK : public engine::Behaviour {
public:
    static constexpr const char* TAG = "Velkar ";
    static constexpr int ComeBackSeconds = 45;

    // Set by the first facade of the run.
    static bool IsSDK();

    SDK();

    // Asks the tracking-consent question before starting the second analytics service (iOS does).
    bool _askTrackingConsent = false;

    const std::string& ComeBackTime() const { return comeBackTime; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void InitializeCloudServices();
    void DisplayData();

private:
    void OnDependencyCheck(sdk::DependencyStatus status);
    void OnDefaultsSet(const sdk::TaskResult& result);
    void FetchRemoteConfig();
    void OnFetchComplete(const sdk::TaskResult& result);
    void OnRemoteActivated(const sdk::TaskResult& result, bool activated);
    void OnIapCallback(bool ok);
    void OnSocialInit();
    void OnSocialOverlay(bool isGameShown);
    void OnMessageReceived(const sdk::PushMessage& message);
    void OnTokenReceived(const std::string& token);
    static void LogTaskCompletion(const sdk::TaskResult& result, const char* operation);
    void Log(const std::string& text) const;

    std::string comeBackTime;
    bool _startedServices = false;
};

}  // namespace Orvo
