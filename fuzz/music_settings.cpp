// The music player's stored switches and volumes ("Velkar-MusicInfo").
#include "foundation/MusicSettings.h"
#include "support/FuzzSupport.h"

using Orvo::UI::MusicSettings;

// Reads the input as music settings, checks both volumes, then writes the settings out and demands
// that they read back equal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto settings = MusicSettings::FromJson(ornath::fuzz::AsText(data, size));
    if (!settings) return 0;
    // A NaN volume fails here too, because it compares false with both bounds.
    FUZZ_CHECK(settings->bgVolume >= 0 && settings->bgVolume <= 1, "music volume outside 0 to 1");
    FUZZ_CHECK(settings->effectVolume >= 0 && settings->effectVolume <= 1, "effect volume outside 0 to 1");
    const auto again = MusicSettings::FromJson(settings->ToJson());
    FUZZ_CHECK(again && *again == *settings, settings->ToJson());
    return 0;
}
