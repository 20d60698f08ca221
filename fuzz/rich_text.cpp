// The label markup of translated texts (colour, size, bold and italic tags).
#include <string>

#include "engine/ui/RichText.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const auto runs = engine::RichText::Parse(text);
    const std::string stripped = engine::RichText::StripTags(text);
    // Runs hold what a reader sees: together they are the stripped text, none of them empty.
    std::string joined;
    for (const auto& run : runs) {
        FUZZ_CHECK(!run.text.empty(), "an empty run");
        joined += run.text;
    }
    FUZZ_CHECK(joined == stripped, stripped.substr(0, 200));
    FUZZ_CHECK(stripped.size() <= text.size(), "stripping made the text longer");
    (void)engine::RichText::ParseColor(text);
    return 0;
}
