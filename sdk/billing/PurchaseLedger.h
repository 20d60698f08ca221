#pragma once
// What this installation has bought, kept in "purchases.json" in the data folder so that it survives runs:
//   {"version": 1, "owned": ["remove_ads"], "lastOrder": 3,
//    "unconsumed": [{"order": "order-3", "product": "coins_pack_01"}]}
// "owned" holds the non-consumables (restore works from it). "unconsumed" holds the consumables paid for
// whose goods the game has not yet confirmed as delivered: an order stays there until the game consumes
// it, so a run that ends between the payment and the delivery finishes the delivery at the next start.
// "lastOrder" numbers the orders, so an order name is never used twice by one ledger.
//
// Written whole (compact) through WriteFileAtomic. A file that cannot be read as a ledger is moved aside,
// never overwritten, and the ledger starts empty; if it cannot even be moved, nothing writes over it. Ids
// the catalogue no longer lists are kept, so a catalogue change never loses a purchase. Lists read from the
// file are cut to MaxEntries.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/util/Result.h"
#include "sdk/billing/BillingTypes.h"

namespace sdk {

class PurchaseLedger {
public:
    static constexpr const char* kFileName = "purchases.json";
    static constexpr size_t MaxEntries = 256;
    static constexpr size_t MaxIdLength = 128;

    explicit PurchaseLedger(std::filesystem::path dataFolder);

    // Reads the file (a missing file is an empty ledger).
    void Load();
    bool Owns(const std::string& productId) const { return _owned.count(productId) > 0; }
    const std::set<std::string>& Owned() const { return _owned; }
    const std::vector<PurchaseOrder>& Unconsumed() const { return _unconsumed; }

    // Adds the product and writes the file; on a failed write the product is not added.
    engine::Result<void> Add(const std::string& productId);
    // A new order for a paid consumable, written before it is reported; on a failed write nothing is kept.
    engine::Result<PurchaseOrder> AddUnconsumed(const std::string& productId);
    // The game has the order's goods: the order leaves the ledger. An order the ledger does not hold is
    // consumed already.
    engine::Result<void> Consume(const std::string& orderId);

    const std::filesystem::path& File() const { return _file; }

private:
    engine::Result<void> Write(const std::set<std::string>& owned,
                               const std::vector<PurchaseOrder>& unconsumed, uint64_t lastOrder);

    std::filesystem::path _file;
    std::set<std::string> _owned;
    std::vector<PurchaseOrder> _unconsumed;
    uint64_t _lastOrder = 0;
    bool _protectDamagedFile = false;
};

}  // namespace sdk
