#pragma once
// The purchases package over the platform store's billing. Every answer arrives on the main thread, and
// every purchase call is answered on its own handler exactly once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/Result.h"
#include "sdk/billing/BillingTypes.h"

namespace sdk {

class IBilling {
public:
    virtual ~IBilling() = default;

    virtual void Initialize(BillingInitHandler onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    // The store's product for an identifier; none for an unknown one.
    virtual std::optional<StoreProduct> GetProduct(const std::string& productId) const = 0;
    // Owned by this account (non-consumables only); false before initialisation.
    virtual bool IsActive(const std::string& productId) const = 0;
    // The localised price; empty before initialisation or for an unknown product.
    virtual std::string GetLocalizedPriceString(const std::string& productId) const = 0;
    // One purchase at a time: a purchase started while another is unanswered is refused with
    // AlreadyInProgress on its own handler, and the first one still gets its own answer.
    virtual void Purchase(const std::string& productId, PurchaseHandler onResult) = 0;
    // onProduct for every owned product, then onComplete (also when nothing is owned or on failure).
    virtual void RestorePurchases(PurchaseHandler onProduct, std::function<void()> onComplete) = 0;
    // Consumables paid for whose goods have not been confirmed (this run's and earlier runs'); empty before
    // initialisation. A completed consumable purchase stays here until it is consumed.
    virtual std::vector<PurchaseOrder> UnconsumedPurchases() const = 0;
    // The goods of the order are delivered: it leaves the list for good. An unknown order is consumed
    // already.
    virtual engine::Result<void> ConsumePurchase(const std::string& orderId) = 0;
};

}  // namespace sdk
