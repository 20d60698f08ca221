#pragma once
// The attribution service written to "attribution.log" in the data folder, one JSON line per report:
//   {"type":"start","environment":"production"}
//   {"type":"event","token":"k3f9qa","revenue":2.99,"currency":"USD","session":{"Velkar_USER_ID":"..."}}
//   {"type":"ad_revenue","source":"...","revenue":0.002,"currency":"USD","network":"LocalAds","unit":"...","placement":""}
//   {"type":"pause"} / {"type":"resume"}
// The app token is checked for presence only and never written. The attribution arrives a frame after Start
// (organic unless scripted).
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "sdk/attribution/IAttribution.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"
#include "sdk/common/JsonLineAppender.h"

namespace sdk {

class LocalAttribution final : public IAttribution {
public:
    static constexpr const char* kLogFileName = "attribution.log";

    explicit LocalAttribution(const std::filesystem::path& dataFolder);

    // What Start works out; set before Start.
    void SetAttribution(AttributionInfo info) { _scripted = std::move(info); }
    const CallRecorder& Recorded() const { return _calls; }
    const std::filesystem::path& LogFile() const { return _log.File(); }
    bool IsPaused() const { return _paused; }
    AttributionEnvironment Environment() const { return _environment; }

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return _started; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void OnPause() override;
    void OnResume() override;
    std::optional<AttributionInfo> Attribution() const override { return _attribution; }

private:
    void Write(nlohmann::ordered_json line);

    JsonLineAppender _log;
    CallRecorder _calls;
    AnswerQueue _answers;
    bool _started = false;
    bool _paused = false;
    AttributionEnvironment _environment = AttributionEnvironment::Sandbox;
    AttributionInfo _scripted{"local", "Organic", "Organic", "", "", ""};
    std::optional<AttributionInfo> _attribution;
    std::vector<std::pair<std::string, std::string>> _sessionParameters;
};

}  // namespace sdk
