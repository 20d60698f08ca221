/*
 * Passes the store operations on to the billing service and turns its answers into init events and
 * purchase callbacks. Answers come through lambdas that first check that the adapter still exists,
 * then enter the matching On... method. A purchase sets _purchasing, which its answer clears; a
 * successful one goes through delivery, the buyer's callback, attribution and reward points, in
 * that order.
 */
#include "services/StoreAdapter.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "foundation/DebugLogger.h"
#include "sdk/common/SdkServices.h"
#include "services/AttributionEventTable.h"
#include "services/IAPManager.h"
#include "services/RewardPointsManager.h"
#include "services/ServiceRuntime.h"

namespace {

sdk::SdkServices& Services() {
    return engine::Engine::Current().System<sdk::SdkServices>();
}

// Looked up anew on each call, so the adapter keeps no reference to the billing of an engine that
// has gone.
sdk::IBilling& Billing() {
    return Services().Billing();
}

const Orvo::UI::DebugLogger& Diagnostics() {
    return Orvo::UI::DebugLogger::Instance();
}

}  // namespace

StoreAdapter::StoreAdapter() : StoreAdapterBase("Velkar IAP ") {}

// Callbacks hold only a weak pointer to this flag. It expires with the adapter, and the flag
// already reads false while the members are being destroyed.
StoreAdapter::~StoreAdapter() {
    *_alive = false;
}

void StoreAdapter::Init() {
    Billing().Initialize(
        [this, alive = std::weak_ptr<bool>(_alive)](sdk::BillingStatus status, const std::string& message,
                                                    const std::vector<sdk::StoreProduct>& products) {
            if (const auto live = alive.lock(); live && *live) OnInitialized(status, message, products);
        });
}

void StoreAdapter::OnInitialized(sdk::BillingStatus status, const std::string& message,
                                 const std::vector<sdk::StoreProduct>& products) {
    if (status != sdk::BillingStatus::Success) {
        Diagnostics().LogWarning(fmt::format("{}init failed: {}", tag, message));
        onInit.Invoke(false);
        return;
    }
    // The products are only logged, not kept: ownership and prices are asked of the billing
    // whenever a caller wants them.
    for (const sdk::StoreProduct& product : products) {
        Diagnostics().Log(
            fmt::format("{}{} owned {} price {}", tag, product.name, product.owned, product.price));
    }
    onInit.Invoke(true);
}

bool StoreAdapter::IsInitialized() {
    return Billing().IsInitialized();
}

bool StoreAdapter::IsBought(const std::string& productId) {
    return Billing().IsActive(productId);
}

std::string StoreAdapter::GetPriceString(const std::string& productId) {
    return Billing().GetLocalizedPriceString(productId);
}

void StoreAdapter::Buy(const std::string& productId, BuyCallback callback, int /*quantity*/) {
    // The refusal captures the callback but not this adapter, so it needs no alive check and is
    // still delivered if the adapter goes first.
    if (_purchasing) {
        // Answered on its own, in a later frame like every store answer; the pending purchase is untouched.
        engine::Engine::Current().mainThread().Post([callback = std::move(callback)] {
            if (callback) callback(false, BusyMessage);
        });
        return;
    }
    // Set before the call, so that an answer arriving inside Purchase() clears it. Set afterwards,
    // it would stay true and block later purchases.
    _purchasing = true;
    Billing().Purchase(productId, [this, alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)](
                                      sdk::BillingStatus status, const std::string& message,
                                      const sdk::StoreProduct& product) {
        if (const auto live = alive.lock(); live && *live) OnBuyResult(callback, status, message, product);
    });
}

// The busy flag is cleared before the callback runs, so a callback may start the next purchase at
// once without being refused.
void StoreAdapter::OnBuyResult(const BuyCallback& callback, sdk::BillingStatus status,
                               const std::string& message, const sdk::StoreProduct& product) {
    // Only one purchase of this adapter reaches the billing at a time, so any answer ends it.
    _purchasing = false;
    if (status != sdk::BillingStatus::Success) {
        if (callback) callback(false, message);
        return;
    }
    // A consumable's goods are in the save before anyone hears of the success; when they cannot be saved
    // the order stays with the store for the next start and the buyer hears of no success now.
    bool delivered = true;
    // Other kinds skip this and keep delivered true. A consumable for which DeliverOrder returns
    // false reaches its buyer as (false, NotDeliveredMessage).
    if (product.kind == sdk::ProductKind::Consumable)
        delivered = ServiceRuntime::Current().Purchases().DeliverOrder(product.orderId, product.id);
    if (callback) callback(delivered, delivered ? "completed" : IAPManager::NotDeliveredMessage);
    // The table is searched by the product's name, not its id; a name without a token sends no
    // event.
    if (const std::optional<std::string> token =
            AttributionEventTable::Instance().GetContentByKey(product.name)) {
        sdk::AttributionEvent event(*token);
        event.SetRevenue(product.price, product.currencyCode);
        Services().Attribution().TrackEvent(event);
    }
    // A purchase counts like a paid impression for the reward pacing.
    const double revenue = 0.1 + 0.4 * static_cast<double>(ServiceRuntime::Current().Random().Value());
    // A draw of 0.5, for example, gives 0.1 + 0.4 * 0.5 = 0.3.
    RewardPointsManager::Instance().SetPaid(1, revenue);
}

void StoreAdapter::Restore(std::function<void()> done) {
    Billing().RestorePurchases(
        [this, alive = std::weak_ptr<bool>(_alive)](sdk::BillingStatus status, const std::string& message,
                                                    const sdk::StoreProduct& product) {
            if (const auto live = alive.lock(); live && *live) OnRestoreResult(status, message, product);
        },
        std::move(done));
}

void StoreAdapter::OnRestoreResult(sdk::BillingStatus status, const std::string& message,
                                   const sdk::StoreProduct& /*product*/) {
    if (status != sdk::BillingStatus::Success) {
        Diagnostics().Log("Buy product failed: " + message);
        return;
    }
    // A restored product is announced as another successful init, so init listeners must cope with
    // hearing true more than once.
    onInit.Invoke(true);
}
