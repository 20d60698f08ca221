/*
 * Plays the attribution service locally by turning reports into JSON lines and recording each
 * call. All lines pass through Write, which adds the session parameters known at that moment.
 * Start also queues the attribution answer, and until that answer runs Attribution() returns
 * nothing.
 */
#include "sdk/attribution/LocalAttribution.h"

#include "engine/util/Log.h"

namespace sdk {

LocalAttribution::LocalAttribution(const std::filesystem::path& dataFolder)
    : _log(dataFolder / kLogFileName) {}

// Taken by value because the session object is added to the line before it is appended. Without
// parameters the "session" key is left out.
void LocalAttribution::Write(nlohmann::ordered_json line) {
    if (!_sessionParameters.empty()) {
        nlohmann::ordered_json session = nlohmann::ordered_json::object();
        for (const auto& [key, value] : _sessionParameters) session[key] = value;
        line["session"] = std::move(session);
    }
    (void)_log.Append(line);
}

void LocalAttribution::Start(const AttributionConfig& config) {
    _calls.Record("Start", {std::string(NameOf(config.environment))});  // not the app token
    // A second start writes no line, keeps the first environment and never calls its own handler.
    if (_started) {
        engine::Log::Warning("sdk: the attribution service was started twice; the second start is ignored");
        return;
    }
    // A missing token is only warned about, and the start goes on.
    if (config.appToken.empty())
        engine::Log::Warning("sdk: the attribution service started without an app token");
    _started = true;
    _environment = config.environment;
    Write({{"type", "start"}, {"environment", NameOf(config.environment)}});
    // The handler is copied out of the configuration because the caller's object may be gone when
    // the answer runs.
    _answers.Post([this, onChanged = config.onAttributionChanged] {
        // Stored before the handler is called, so a handler that asks Attribution() already sees
        // the value.
        _attribution = _scripted;
        if (onChanged) onChanged(*_attribution);
    });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    // The recorder gets text with six decimals, so 2.99 becomes "2.990000"; an event without
    // revenue gets an empty string there. The log line keeps the number itself.
    _calls.Record("TrackEvent",
                  {event.token, event.revenue ? std::to_string(*event.revenue) : "", event.currency});
    nlohmann::ordered_json line{{"type", "event"}, {"token", event.token}};
    // This tests whether a revenue was set, not its size: a revenue of 0 is still written. The
    // currency is written only along with a revenue.
    if (event.revenue) {
        line["revenue"] = *event.revenue;
        line["currency"] = event.currency;
    }
    Write(std::move(line));
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    _calls.Record("TrackAdRevenue",
                  {adRevenue.source, std::to_string(adRevenue.revenue), adRevenue.currency,
                   adRevenue.adRevenueNetwork, adRevenue.adRevenueUnit, adRevenue.adRevenuePlacement});
    Write({{"type", "ad_revenue"},
           {"source", adRevenue.source},
           {"revenue", adRevenue.revenue},
           {"currency", adRevenue.currency},
           {"network", adRevenue.adRevenueNetwork},
           {"unit", adRevenue.adRevenueUnit},
           {"placement", adRevenue.adRevenuePlacement}});
}

// Writes no line of its own. The value shows up in lines written from now on, pause and resume
// included, while earlier lines keep what they had.
void LocalAttribution::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    _calls.Record("AddSessionCallbackParameter", {key, value});
    for (auto& parameter : _sessionParameters) {
        // A known key keeps its place and takes the new value, so each key is held once.
        if (parameter.first == key) {
            parameter.second = value;
            return;
        }
    }
    _sessionParameters.emplace_back(key, value);
}

void LocalAttribution::OnPause() {
    _calls.Record("OnPause");
    _paused = true;
    Write({{"type", "pause"}});
}

void LocalAttribution::OnResume() {
    _calls.Record("OnResume");
    _paused = false;
    Write({{"type", "resume"}});
}

}  // namespace sdk
