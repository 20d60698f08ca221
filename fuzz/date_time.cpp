// Stored dates ("yyyy-MM-dd HH:mm:ss" and the other forms the reader accepts).
#include <chrono>
#include <string>

#include "engine/time/DateTime.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = engine::ParseDateTime(ornath::fuzz::AsText(data, size));
    if (!parsed) return 0;
    // A date the reader accepts is one the game writes back and reads again as the same second.
    const std::string written = engine::FormatDateTime(*parsed);
    const auto again = engine::ParseDateTime(written);
    FUZZ_CHECK(again.has_value(), written);
    FUZZ_CHECK(std::chrono::floor<std::chrono::seconds>(*again) ==
                   std::chrono::floor<std::chrono::seconds>(*parsed),
               written);
    // The daily rules count days between a stored date and now, either way round.
    const auto now = std::chrono::system_clock::now();
    (void)engine::DaysBetween(*parsed, now);
    (void)engine::DaysBetween(now, *parsed);
    FUZZ_CHECK(engine::DaysBetween(*parsed, *parsed) == 0, written);
    return 0;
}
