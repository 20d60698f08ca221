// IAPManager: delivering what was paid for. The save holds the goods and the order's claim in one write;
// the store's ledger holds the order until it is consumed. Every way a run can stop leaves one of three
// states, each finished once at the next start: order without claim (deliver), order with claim (consume),
// claim without order (forget the claim).
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "sdk/common/SdkServices.h"
#include "services/IAPManager.h"

namespace {

sdk::IBilling& Billing() {
    return engine::Engine::Current().System<sdk::SdkServices>().Billing();
}

}  // namespace

void IAPManager::SetProductContent(const std::string& productId, ProductContent content) {
    _contents[productId] = content;
    // A screen made after the store reported its products may be the first to know what an order owes.
    if (IsInitialized()) DeliverPendingOrders();
}

const IAPManager::ProductContent* IAPManager::FindProductContent(const std::string& productId) const {
    const auto found = _contents.find(productId);
    return found == _contents.end() ? nullptr : &found->second;
}

bool IAPManager::DeliverOrder(const std::string& orderId, const std::string& productId) {
    if (orderId.empty()) return false;
    SaveManager& save = SaveManager::Instance();
    const std::string claim = OrderClaimPrefix + orderId;
    if (!save.HasClaim(claim)) {
        const ProductContent* content = FindProductContent(productId);
        if (!content) {
            engine::Log::WarningOnce(
                "IAPManager.content." + productId,
                fmt::format("Nothing says what {} gives; its order stays with the store", productId));
            return false;
        }
        const ProductContent goods = *content;
        const bool delivered = save.GrantOnce(claim, [goods](::Save& record) {
            SaveManager::AddReward(record, RewardType::Coin, goods.coins);
            SaveManager::AddReward(record, RewardType::Refresh, goods.refreshes);
            SaveManager::AddReward(record, RewardType::Rotate, goods.rotations);
        });
        if (!delivered) {
            engine::Log::Warning(
                "The goods of order {} ({}) could not be saved; the order stays with the store", orderId,
                productId);
            return false;
        }
    }
    if (const engine::Result<void> consumed = Billing().ConsumePurchase(orderId); consumed) {
        save.ForgetClaim(claim);
    } else {
        // The claim keeps it from being delivered again; the consume is tried at the next start.
        engine::Log::Warning("Order {} is delivered but the store could not clear it: {}", orderId,
                             consumed.error());
    }
    return true;
}

void IAPManager::DeliverPendingOrders() {
    // Before the store has read its ledger it holds no orders, which must not read as "all consumed".
    if (!Billing().IsInitialized()) return;
    const std::vector<sdk::PurchaseOrder> orders = Billing().UnconsumedPurchases();
    for (const sdk::PurchaseOrder& order : orders) DeliverOrder(order.orderId, order.productId);

    // A claim whose order the store no longer holds was consumed in a run that stopped before forgetting it.
    SaveManager& save = SaveManager::Instance();
    std::vector<std::string> stale;
    const std::string prefix = OrderClaimPrefix;
    for (const std::string& claim : save.Save().Claims) {
        if (claim.rfind(prefix, 0) != 0) continue;
        const std::string orderId = claim.substr(prefix.size());
        const bool held = std::any_of(orders.begin(), orders.end(), [&](const sdk::PurchaseOrder& order) {
            return order.orderId == orderId;
        });
        if (!held) stale.push_back(claim);
    }
    for (const std::string& claim : stale) save.ForgetClaim(claim);
}
