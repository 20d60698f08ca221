// The key-value settings store ("settings.json" in the data folder): read, asked for every key in every
// type, changed, written and read again.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/FileIO.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/Json.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

// Writes the input as a settings file, opens a store on it, changes one key, saves, and compares a
// second store on the same file with the first. The keys to compare come from a separate parse of
// the input, not from the store under test. When the input is not a JSON object, that list stays
// empty and only the changed key is compared. IsCleanText decides which strings must return
// exactly: the JSON library's dump throws on text that is not valid UTF-8.
bool IsCleanText(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const fs::path folder = ornath::fuzz::FreshDataFolder();
    const fs::path file = folder / "settings.json";
    ornath::fuzz::WriteFile(file, text);

    const auto document = engine::json::Parse(text);
    std::vector<std::string> keys;
    if (document && document->is_object()) {
        for (const auto& [key, value] : document->items()) {
            // Keys after the 64th are passed over, which bounds the lookups below.
            if (keys.size() < 64) keys.push_back(key);
        }
    }
    {
        engine::SettingsStore store(file);
        if (!document || !document->is_object()) {
            // Unusable: moved aside byte for byte, and the store starts empty.
            FUZZ_CHECK(!engine::FileExists(file), "an unusable settings file left in place");
            bool kept = false;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.path().filename().string().rfind("settings.json.damaged-", 0) != 0) continue;
                const auto copy = engine::ReadTextFile(entry.path());
                kept = copy.ok() && copy.value() == text;
            }
            FUZZ_CHECK(kept, "the unusable settings file was not kept byte for byte");
        }
        for (const std::string& key : keys) {
            (void)store.GetInt(key);
            (void)store.GetFloat(key);
            (void)store.GetString(key);
        }
        // Gives the save something to write even when the input had no keys. If the input already
        // holds this key, both stores should still report 1.
        store.SetInt("fuzz.changed", 1);
        const auto saved = store.Save();
        FUZZ_CHECK(saved.ok(), saved.error());

        // Opened after the save while the first store is still alive, so the two can be asked the
        // same questions side by side.
        engine::SettingsStore again(file);
        FUZZ_CHECK(again.GetInt("fuzz.changed") == 1, "a change that did not reach the file");
        for (const std::string& key : keys) {
            FUZZ_CHECK(again.HasKey(key) == store.HasKey(key), key);
            // The unusual default makes a value that only one store can read stand out, unless
            // that value is itself -7.
            FUZZ_CHECK(again.GetInt(key, -7) == store.GetInt(key, -7), key);
            const float a = again.GetFloat(key, -7), b = store.GetFloat(key, -7);
            // NaN is the one value unequal to itself, so the second half accepts NaN on both
            // sides, which a plain comparison would report as a change.
            FUZZ_CHECK(a == b || (a != a && b != b), key);
            const std::string s = store.GetString(key, "-");
            // Other strings are not held to an exact return, since strict JSON output cannot carry
            // them as they are.
            if (IsCleanText(s)) FUZZ_CHECK(again.GetString(key, "-") == s, key);
        }
    }
    return 0;
}
