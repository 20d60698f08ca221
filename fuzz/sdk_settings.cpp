// The outside services' identifiers and the store catalogue (config/sdk).
#include "engine/util/Json.h"
#include "sdk/common/SdkSettings.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // As Load does: a text that is not JSON gives empty settings.
    const auto document = engine::json::Parse(ornath::fuzz::AsText(data, size));
    (void)sdk::SdkSettings::FromJson(document ? *document : nlohmann::json());
    return 0;
}
