// Remote configuration overrides ("remote_config.json" in the data folder), fetched and activated through
// the stand-in service, then read as the game reads its keys.
#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/util/Json.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "services/RewardPointsJson.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const fs::path folder = ornath::fuzz::FreshDataFolder();
    ornath::fuzz::WriteFile(folder / sdk::LocalRemoteConfig::kOverrideFileName, text);

    engine::Engine engine;
    sdk::LocalRemoteConfig remote(folder);
    remote.SetFetchSeconds(0);
    remote.SetDefaultsAsync({}, {});
    bool fetched = false, activated = false;
    remote.FetchAsync(std::chrono::seconds(0), [&](const sdk::TaskResult&) { fetched = true; });
    engine.Advance(0.1);
    remote.ActivateAsync([&](const sdk::TaskResult&, bool) { activated = true; });
    engine.Advance(0.1);
    FUZZ_CHECK(fetched && activated, "the fetch or the activation never answered");

    // The game's keys, each read in the types it uses them in.
    for (const char* key : {"ads_gap", "ads_gap_reward", "ads_time", "ads_random", "ads_fix_time_second",
                            "ads_level_pass", "xxxs_fixTmpTime", "xxxs_minRdm", "xxxx", "xxxx_Lim", "xxxx_XBane"}) {
        const sdk::RemoteValue value = remote.GetValue(key);
        (void)value.LongValue();
        (void)value.DoubleValue();
        (void)value.BooleanValue();
    }
    (void)RewardPointsJson::ReadTakeTable(remote.GetValue("xxxx").StringValue());
    (void)RewardPointsJson::ReadLimitTable(remote.GetValue("xxxx_Lim").StringValue());
    (void)RewardPointsJson::ReadConfig(remote.GetValue("xxxx_XBane").StringValue());

    // Every member of a readable file is served, texts as they are.
    const auto document = engine::json::Parse(text);
    if (document && document->is_object()) {
        int checked = 0;
        for (const auto& [key, value] : document->items()) {
            if (++checked > 32) break;
            if (value.is_string())
                FUZZ_CHECK(remote.GetValue(key).StringValue() == value.get<std::string>(), key);
        }
    }
    return 0;
}
