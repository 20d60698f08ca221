// The sound table (config/SoundTable): the clip of each sound.
#include "foundation/AudioConfigSO.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = AudioConfigSO::Parse(ornath::fuzz::AsText(data, size));
    // Input that does not parse is an accepted outcome; the promises below are asked only of a
    // table that parsed.
    if (!parsed) return 0;
    for (const AudioItem& item : parsed.value().AudioItems()) {
        FUZZ_CHECK(item.AudioClip.IsValid(), "a row without a clip");
        FUZZ_CHECK(item.AudioClip.length >= 0, "a negative clip length");
        // Both ends are allowed, and a value that is not a number fails, since both comparisons
        // are false for it.
        FUZZ_CHECK(item.AudioClip.volume >= 0 && item.AudioClip.volume <= 1, "a volume outside 0 to 1");
    }
    return 0;
}
