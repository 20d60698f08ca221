// The spawner's rule arrays (config/SpawnRules).
#include "gameplay/SpawnRulesSO.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

// The result is dropped: this input only has to get through Parse without a crash or a sanitizer
// report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)SpawnRulesSO::Parse(ornath::fuzz::AsText(data, size));
    return 0;
}
