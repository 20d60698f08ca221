// The command line: the input is split at NUL bytes into arguments after the program name.
#include <string>
#include <variant>
#include <vector>

#include "app/AppOptions.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    std::vector<std::string> args{"ornath-blocks"};
    size_t start = 0;
    // The <= lets a trailing NUL add a last empty argument: "a" and a NUL give "a" and "", and
    // empty input gives one empty argument. The cap of 64 counts the program name.
    while (start <= text.size() && args.size() < 64) {
        const size_t end = text.find('\0', start);
        args.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::vector<const char*> argv;
    // The pointers are taken once args is complete, since a growing vector could move its strings.
    for (const std::string& a : args) argv.push_back(a.c_str());
    // Ends the list with null as a real argv does; args.size() does not count it.
    argv.push_back(nullptr);
    const auto parsed = ornath::app::AppOptions::Parse(static_cast<int>(args.size()), argv.data());
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        FUZZ_CHECK(!error->empty(), "a refusal without a reason");
        return 0;
    }
    const auto& options = std::get<ornath::app::AppOptions>(parsed);
    // Limits apply only to options that were actually given.
    if (options.level) FUZZ_CHECK(*options.level >= 1, "a level below 1");
    if (options.frames) FUZZ_CHECK(*options.frames >= 0, "negative frames");
    return 0;
}
