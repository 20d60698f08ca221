#pragma once
// The non-consumables this installation owns, kept in "purchases.json" in the data folder so that restore
// works across runs:
//   {"version": 1, "owned": ["remove_ads", "tools_pack_03"]}
// Written whole through WriteFileAtomic. A file that cannot be read as a ledger is moved aside, never
// overwritten, and the ledger starts empty; if it cannot even be moved, Save refuses to write over it.
// Identifiers the catalogue no longer lists are kept, so a catalogue change never loses a purchase.
#include <filesystem>
#include <set>
#include <string>

#include "engine/util/Result.h"

namespace sdk {

class PurchaseLedger {
public:
    static constexpr const char* kFileName = "purchases.json";

    explicit PurchaseLedger(std::filesystem::path dataFolder);

    // Reads the file (a missing file is an empty ledger).
    void Load();
    bool Owns(const std::string& productId) const { return _owned.count(productId) > 0; }
    const std::set<std::string>& Owned() const { return _owned; }

    // Adds the product and writes the file; on a failed write the product is not added.
    engine::Result<void> Add(const std::string& productId);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::set<std::string> _owned;
    bool _protectDamagedFile = false;
};

}  // namespace sdk
