// The random reward table (config/RandomReward/RandomRewardTableSO), parsed and rolled.
#include <climits>

#include "engine/util/Random.h"
#include "screens/RandomRewardTableSO.h"
#include "support/FuzzSupport.h"

using Tovric::GameEvent::Impls::RandomRewardTableSO;

// Parses the input as a reward table and rolls it at four point totals, checking that each stack
// rolled has an item.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = RandomRewardTableSO::Parse(ornath::fuzz::AsText(data, size));
    if (!parsed) return 0;
    // Seeded from the input's length, so a given input starts from the same seed each time.
    engine::Random random(static_cast<uint32_t>(size));
    // Both ends of int are included to push arithmetic on the points to its extremes.
    for (const int points : {0, 100, INT_MAX, INT_MIN}) {
        for (const auto& stack : parsed.value().Roll(random, [points] { return points; })) {
            FUZZ_CHECK(stack.Item() != nullptr, "a reward without an item");
        }
    }
    return 0;
}
