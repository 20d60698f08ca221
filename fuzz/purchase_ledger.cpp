// The purchase ledger ("purchases.json" in the data folder).
#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/FileIO.h"
#include "sdk/billing/PurchaseLedger.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;

// Writes the input as the ledger file, loads it, adds a product and reads the folder again through
// a second ledger, which must own the same products as the first plus the new one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const fs::path folder = ornath::fuzz::FreshDataFolder();
    ornath::fuzz::WriteFile(folder / sdk::PurchaseLedger::kFileName, text);

    sdk::PurchaseLedger ledger(folder);
    ledger.Load();
    // The file was written just above, so its absence now is taken to mean that Load set it aside.
    if (!engine::FileExists(ledger.File())) {
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (entry.path().filename().string().rfind("purchases.json.damaged-", 0) != 0) continue;
            const auto copy = engine::ReadTextFile(entry.path());
            kept = copy.ok() && copy.value() == text;
        }
        FUZZ_CHECK(kept, "a damaged ledger was not kept byte for byte");
    }
    std::set<std::string> owned = ledger.Owned();
    const auto added = ledger.Add("remove_ads");
    FUZZ_CHECK(added.ok(), added.error());
    // The set absorbs a duplicate: {a} becomes {a, remove_ads}, while a ledger that already held
    // remove_ads is expected back unchanged.
    owned.insert("remove_ads");

    // A purchase is never lost across a start.
    sdk::PurchaseLedger again(folder);
    again.Load();
    FUZZ_CHECK(engine::FileExists(again.File()), "the ledger just written was moved aside");
    FUZZ_CHECK(again.Owned() == owned, "owned products changed across a start");
    return 0;
}
