#pragma once
// Asks the player to confirm a purchase (the platform store's payment sheet, played locally by a simple
// dialog the app shows). `onAnswer` must be called exactly once, on the main thread.
#include <functional>

#include "sdk/billing/BillingTypes.h"

namespace sdk {

class IPurchaseConfirmer {
public:
    virtual ~IPurchaseConfirmer() = default;
    virtual void Confirm(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) = 0;
};

}  // namespace sdk
