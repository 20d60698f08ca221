#pragma once
// The platform store's billing, played locally over a product catalogue (from the SDK settings). A purchase
// asks an IPurchaseConfirmer (the app's dialog; headless: confirm) and then succeeds, or fails when the
// player declines. Owned non-consumables are kept in a PurchaseLedger in the data folder, read when the store
// initialises, so a new instance over the same folder (the next run) owns and restores them. A paid
// consumable is an order in the same ledger, written before the success is reported and kept until the game
// consumes it, so goods that were paid for but not yet delivered are still owed at the next start.
//
// One purchase at a time: a purchase started before the previous one has been answered is refused with
// AlreadyInProgress on its own handler; the first purchase keeps its own handler and result.
// Scripted outcomes: initialisation failure, a failing purchase, a failing restore.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/billing/IBilling.h"
#include "sdk/billing/IPurchaseConfirmer.h"
#include "sdk/billing/PurchaseLedger.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"

namespace sdk {

class LocalBilling final : public IBilling {
public:
    LocalBilling(std::vector<StoreProduct> catalogue, std::filesystem::path dataFolder,
                 std::shared_ptr<IPurchaseConfirmer> confirmer = nullptr);
    ~LocalBilling() override;

    // Null goes back to confirming every purchase.
    void SetConfirmer(std::shared_ptr<IPurchaseConfirmer> confirmer);

    // --- scripting -------------------------------------------------------------------------------
    void SetInitSeconds(double seconds) { _initSeconds = seconds; }
    void FailNextInitialize(std::string message = "store unavailable") { _initFailure = std::move(message); }
    // The next confirmed purchase fails with this message.
    void FailNextPurchase(std::string message = "payment declined") { _purchaseFailure = std::move(message); }
    // Every product of the next restore is reported as failed.
    void FailNextRestore(std::string message = "restore failed") { _restoreFailure = std::move(message); }

    // --- inspection ------------------------------------------------------------------------------
    bool HasPendingPurchase() const { return _pending.has_value(); }
    std::string PendingProductId() const { return _pending ? _pending->productId : std::string(); }
    const PurchaseLedger& Ledger() const { return _ledger; }
    const CallRecorder& Recorded() const { return _calls; }

    // --- IBilling --------------------------------------------------------------------------------
    void Initialize(BillingInitHandler onInitialized) override;
    bool IsInitialized() const override { return _initialized; }
    std::optional<StoreProduct> GetProduct(const std::string& productId) const override;
    bool IsActive(const std::string& productId) const override;
    std::string GetLocalizedPriceString(const std::string& productId) const override;
    void Purchase(const std::string& productId, PurchaseHandler onResult) override;
    void RestorePurchases(PurchaseHandler onProduct, std::function<void()> onComplete) override;
    std::vector<PurchaseOrder> UnconsumedPurchases() const override;
    engine::Result<void> ConsumePurchase(const std::string& orderId) override;

    // "$2.99", "€1.99", "£0.99"; other currencies as "2.99 CHF".
    static std::string FormatPrice(double price, const std::string& currencyCode);

private:
    struct PendingPurchase {
        uint64_t ticket = 0;
        std::string productId;
        PurchaseHandler onResult;
    };

    const StoreProduct* Find(const std::string& productId) const;
    StoreProduct Snapshot(const StoreProduct& product) const;
    void Answer(PurchaseHandler handler, BillingStatus status, std::string message, StoreProduct product);
    void OnConfirmed(uint64_t ticket, bool confirmed);

    std::vector<StoreProduct> _catalogue;
    PurchaseLedger _ledger;
    std::shared_ptr<IPurchaseConfirmer> _confirmer;
    CallRecorder _calls;
    AnswerQueue _answers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    double _initSeconds = 0.3;
    bool _initialized = false;
    bool _ledgerLoaded = false;
    std::optional<std::string> _initFailure;
    std::optional<std::string> _purchaseFailure;
    std::optional<std::string> _restoreFailure;
    std::optional<PendingPurchase> _pending;
    uint64_t _lastTicket = 0;
};

}  // namespace sdk
