#pragma once
// The store adapter over the platform store's purchases package. A completed purchase is also reported to
// the attribution service (with its price, when the event table has a token for the product's name) and to
// the reward points, as a paid impression of 0.1 to 0.5. A completed consumable is delivered into the save
// (IAPManager::DeliverOrder) before its buyer is told.
//
// One purchase at a time: each purchase keeps its own callback, and a purchase started before the previous
// one has been answered is refused on its own callback (false, "another purchase is still in progress"),
// answered in a later frame; the first one still hears its own result.
#include <memory>
#include <string>
#include <vector>

#include "sdk/billing/BillingTypes.h"
#include "services/StoreAdapterBase.h"

class StoreAdapter final : public StoreAdapterBase {
public:
    static constexpr const char* BusyMessage = "another purchase is still in progress";

    StoreAdapter();
    ~StoreAdapter() override;

    void Init() override;
    bool IsInitialized() override;
    bool IsBought(const std::string& productId) override;
    std::string GetPriceString(const std::string& productId) override;
    void Buy(const std::string& productId, BuyCallback callback, int quantity) override;
    void Restore(std::function<void()> done) override;

    bool IsPurchasing() const { return _purchasing; }

private:
    void OnInitialized(sdk::BillingStatus status, const std::string& message,
                       const std::vector<sdk::StoreProduct>& products);
    void OnBuyResult(const BuyCallback& callback, sdk::BillingStatus status, const std::string& message,
                     const sdk::StoreProduct& product);
    void OnRestoreResult(sdk::BillingStatus status, const std::string& message,
                         const sdk::StoreProduct& product);

    bool _purchasing = false;
    // Lets an answer that arrives after this adapter has gone see it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
