#pragma once
// The second analytics service written to "analytics2.log" in the data folder, one JSON line per ad event:
//   {"event":"ad","action":"Show","adType":"RewardedVideo","adSdkName":"local","placement":"game_fail_UIGameFailMenu"}
// Events that arrive before Initialize are written too (the real service queues them until it starts).
#include <filesystem>

#include "sdk/analytics/ISecondaryAnalytics.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"
#include "sdk/common/JsonLineAppender.h"

namespace sdk {

class LocalSecondaryAnalytics final : public ISecondaryAnalytics {
public:
    static constexpr const char* kLogFileName = "analytics2.log";

    // The keys only have to be present; they are never written anywhere.
    LocalSecondaryAnalytics(const std::filesystem::path& dataFolder, std::string gameKey,
                            std::string secretKey);

    void SetTrackingAnswer(TrackingAuthorization answer) { _trackingAnswer = answer; }
    const CallRecorder& Recorded() const { return _calls; }
    const std::filesystem::path& LogFile() const { return _log.File(); }
    const std::string& CustomUserId() const { return _userId; }

    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) override;
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void SetCustomUserId(const std::string& userId) override;
    void AdEvent(AdAction action, AdEventType type, const std::string& adSdkName,
                 const std::string& placement) override;

private:
    JsonLineAppender _log;
    std::string _gameKey;
    std::string _secretKey;
    TrackingAuthorization _trackingAnswer = TrackingAuthorization::Authorized;
    bool _initialized = false;
    std::string _userId;
    CallRecorder _calls;
    AnswerQueue _answers;
};

}  // namespace sdk
