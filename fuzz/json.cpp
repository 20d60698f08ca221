// The one JSON reader every stored and shipped file goes through, and its typed member readers.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/Json.h"
#include "support/FuzzSupport.h"

namespace js = engine::json;

namespace {

// Reads every member the way the records do, in every kind, and checks the conversions' promises.
void ReadMembers(const nlohmann::json& object) {
    for (const auto& [key, value] : object.items()) {
        if (const auto i = js::As<int>(value)) {
            FUZZ_CHECK(value.is_number(), key);
            FUZZ_CHECK(static_cast<double>(*i) == value.get<double>(), key);
        }
        if (const auto l = js::As<int64_t>(value)) FUZZ_CHECK(value.is_number(), key);
        if (const auto f = js::As<float>(value)) FUZZ_CHECK(std::isfinite(*f), key);
        (void)js::As<double>(value);
        (void)js::As<bool>(value);
        (void)js::As<std::string>(value);
        int i = 7;
        std::string s;
        std::vector<int> list;
        std::vector<std::string> names;
        (void)js::Read(object, key, i);
        (void)js::Read(object, key, s);
        (void)js::Read(object, key, list);
        (void)js::Read(object, key, names);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<nlohmann::json> parsed = js::Parse(ornath::fuzz::AsText(data, size));
    if (!parsed) return 0;
    if (parsed->is_object()) ReadMembers(*parsed);
    if (parsed->is_array()) {
        for (const nlohmann::json& element : *parsed) {
            if (element.is_object()) ReadMembers(element);
        }
    }
    // What the writers do with a parsed document: compact text that reads back as the same document.
    const std::string text = parsed->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::optional<nlohmann::json> again = js::Parse(text);
    FUZZ_CHECK(again.has_value(), text.substr(0, 200));
    return 0;
}
