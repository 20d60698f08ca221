// The seven-day login gift amounts (config/DailyGiftConfigSO).
#include "screens/DailyGiftConfigSO.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = DailyGiftConfigSO::Parse(ornath::fuzz::AsText(data, size));
    // Refused input is a normal outcome; the checks below bind only a config that parsed.
    if (!parsed) return 0;
    const DailyGiftConfigSO& gifts = parsed.value();
    FUZZ_CHECK(static_cast<int>(gifts.GiftsCount().size()) == DailyGiftConfigSO::DayCount, "not seven days");
    // Runs one day past the count and also asks for day 0, so the lookup must cope with days
    // outside the table.
    for (int day = 0; day <= DailyGiftConfigSO::DayCount + 1; ++day)
        FUZZ_CHECK(gifts.AmountOfDay(day) >= 0, "a negative gift");
    return 0;
}
