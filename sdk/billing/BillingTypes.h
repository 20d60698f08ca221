#pragma once
// The purchases package's view of the store: products, and the status of each answer.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class ProductKind { Consumable, NonConsumable };

struct StoreProduct {
    std::string id;    // the store identifier, as the game names it
    std::string name;  // what the store calls it; the local catalogue uses the id
    ProductKind kind = ProductKind::Consumable;
    double price = 0;          // in the currency below
    std::string currencyCode;  // ISO 4217
    std::string priceString;   // localised, e.g. "$2.99"
    bool owned = false;        // a non-consumable this account has bought
    // In the answer to a completed purchase of a consumable: its order, which the game consumes once its
    // goods are delivered. Empty in every other answer.
    std::string orderId;
};

// A paid consumable whose goods the game has not yet confirmed as delivered.
struct PurchaseOrder {
    std::string orderId;
    std::string productId;

    friend bool operator==(const PurchaseOrder&, const PurchaseOrder&) = default;
};

enum class BillingStatus {
    Success,
    Failed,             // the store refused or failed (the message says why)
    Cancelled,          // the player said no
    AlreadyInProgress,  // another purchase has not been answered yet; this one was not started
    AlreadyOwned,       // a non-consumable that is already owned
    NotInitialized,
    UnknownProduct,
};

constexpr std::string_view NameOf(BillingStatus status) {
    switch (status) {
        case BillingStatus::Success:
            return "Success";
        case BillingStatus::Failed:
            return "Failed";
        case BillingStatus::Cancelled:
            return "Cancelled";
        case BillingStatus::AlreadyInProgress:
            return "AlreadyInProgress";
        case BillingStatus::AlreadyOwned:
            return "AlreadyOwned";
        case BillingStatus::NotInitialized:
            return "NotInitialized";
        case BillingStatus::UnknownProduct:
            return "UnknownProduct";
    }
    return "";
}

using BillingInitHandler = std::function<void(BillingStatus status, const std::string& message,
                                              const std::vector<StoreProduct>& products)>;
using PurchaseHandler =
    std::function<void(BillingStatus status, const std::string& message, const StoreProduct& product)>;

}  // namespace sdk
