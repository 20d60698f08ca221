// The framework player's clip list (Audio/Clips).
#include "foundation/MusicUtil.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto clips = Orvo::UI::MusicUtil::ParseClips(ornath::fuzz::AsText(data, size));
    // An empty list passes; the rules hold for each clip that was accepted.
    for (const auto& [name, clip] : clips) {
        FUZZ_CHECK(!name.empty(), "a clip without a name");
        // Zero is allowed. A NaN fails here and in the volume check, because its comparisons are
        // false.
        FUZZ_CHECK(clip.length >= 0, "a negative clip length");
        FUZZ_CHECK(clip.volume >= 0 && clip.volume <= 1, "a volume outside 0 to 1");
    }
    return 0;
}
