// The prize wheel's six rewards (config/RewardConfigSO).
#include "screens/RewardConfigSO.h"
#include "support/FuzzSupport.h"

// Parses the input as the wheel's rewards and checks that an accepted table has exactly
// SegmentCount entries, each with a count above zero; a refused one ends the run without a check.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = RewardConfigSO::Parse(ornath::fuzz::AsText(data, size));
    if (!parsed) return 0;
    const auto& rewards = parsed.value().Rewards();
    FUZZ_CHECK(static_cast<int>(rewards.size()) == RewardConfigSO::SegmentCount, "not six segments");
    for (const RewardSO& reward : rewards) FUZZ_CHECK(reward.Count() > 0, "a segment that grants nothing");
    return 0;
}
