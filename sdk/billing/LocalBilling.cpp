/*
 * Plays the platform store locally with a fixed catalogue, a confirmer in place of the payment
 * sheet and a ledger that remembers what was bought. Initialize loads the ledger, and purchases
 * are refused until that has happened. A purchase passes its checks in Purchase, waits in the
 * single pending slot while the confirmer asks, and is finished in OnConfirmed, which records it
 * before reporting success. Results reach the handlers through the answer queue, and products
 * handed out are snapshots whose ownership comes from the ledger.
 */
#include "sdk/billing/LocalBilling.h"

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "sdk/billing/ScriptedPurchaseConfirmer.h"

namespace sdk {

LocalBilling::LocalBilling(std::vector<StoreProduct> catalogue, std::filesystem::path dataFolder,
                           std::shared_ptr<IPurchaseConfirmer> confirmer)
    : _catalogue(std::move(catalogue)), _ledger(std::move(dataFolder)) {
    for (StoreProduct& product : _catalogue) {
        // Gaps in the catalogue are filled once here: the id serves as name, and the price text is
        // built from price and currency.
        if (product.name.empty()) product.name = product.id;
        if (product.priceString.empty())
            product.priceString = FormatPrice(product.price, product.currencyCode);
        // Ownership is not taken from the catalogue; Snapshot works it out from the ledger each
        // time.
        product.owned = false;
    }
    SetConfirmer(std::move(confirmer));
}

// The confirmer is shared and may outlive this object, still holding a callback to it. The flag
// makes that callback do nothing from the moment destruction begins, and once the members are gone
// its weak pointer no longer locks.
LocalBilling::~LocalBilling() {
    *_alive = false;
}

// Null selects the scripted confirmer, so _confirmer is never null and Purchase can call it
// without a check.
void LocalBilling::SetConfirmer(std::shared_ptr<IPurchaseConfirmer> confirmer) {
    _confirmer = confirmer ? std::move(confirmer) : std::make_shared<ScriptedPurchaseConfirmer>();
}

std::string LocalBilling::FormatPrice(double price, const std::string& currencyCode) {
    if (currencyCode == "USD" || currencyCode.empty()) return fmt::format("${:.2f}", price);
    if (currencyCode == "EUR") return fmt::format("\u20AC{:.2f}", price);
    if (currencyCode == "GBP") return fmt::format("\u00A3{:.2f}", price);
    return fmt::format("{:.2f} {}", price, currencyCode);
}

// Returns a pointer into the catalogue, or null for an unknown id; it stays valid only while the
// catalogue is not changed. If an id occurs twice, the first entry wins.
const StoreProduct* LocalBilling::Find(const std::string& productId) const {
    for (const StoreProduct& product : _catalogue) {
        if (product.id == productId) return &product;
    }
    return nullptr;
}

StoreProduct LocalBilling::Snapshot(const StoreProduct& product) const {
    StoreProduct copy = product;
    // A consumable never reads as owned, whatever the ledger holds for it.
    copy.owned = product.kind == ProductKind::NonConsumable && _ledger.Owns(product.id);
    return copy;
}

// Takes everything by value, because the answer runs after the calling method has returned and its
// locals are gone.
void LocalBilling::Answer(PurchaseHandler handler, BillingStatus status, std::string message,
                          StoreProduct product) {
    _answers.Post(
        [handler = std::move(handler), status, message = std::move(message), product = std::move(product)] {
            if (handler) handler(status, message, product);
        });
}

// --- initialisation ----------------------------------------------------------------------------------

void LocalBilling::Initialize(BillingInitHandler onInitialized) {
    _calls.Record("Initialize");
    _answers.PostAfter(_initSeconds, [this, onInitialized = std::move(onInitialized)] {
        // A scripted failure is used up by one attempt: this one answers Failed with no products
        // and loads nothing, and the next Initialize can succeed.
        if (_initFailure) {
            const std::string message = std::move(*_initFailure);
            _initFailure.reset();
            if (onInitialized) onInitialized(BillingStatus::Failed, message, {});
            return;
        }
        // Loaded once per object, so a repeated Initialize answers again with fresh snapshots
        // without reading the ledger a second time.
        if (!_ledgerLoaded) {
            _ledger.Load();
            _ledgerLoaded = true;
        }
        _initialized = true;
        std::vector<StoreProduct> products;
        for (const StoreProduct& product : _catalogue) products.push_back(Snapshot(product));
        if (onInitialized) onInitialized(BillingStatus::Success, "initialized", products);
    });
}

// Works before initialisation too, unlike IsActive and GetLocalizedPriceString.
std::optional<StoreProduct> LocalBilling::GetProduct(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    if (!product) return std::nullopt;
    return Snapshot(*product);
}

bool LocalBilling::IsActive(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    return _initialized && product && Snapshot(*product).owned;
}

std::string LocalBilling::GetLocalizedPriceString(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    return _initialized && product ? product->priceString : std::string();
}

// --- purchases ---------------------------------------------------------------------------------------

void LocalBilling::Purchase(const std::string& productId, PurchaseHandler onResult) {
    _calls.Record("Purchase", {productId});
    const StoreProduct* product = Find(productId);
    StoreProduct answered;
    if (product) {
        answered = Snapshot(*product);
    } else {
        // An unknown product has no catalogue entry, so its answer carries just the requested id,
        // also used as the name.
        answered.id = productId;
        answered.name = productId;
    }

    // The order of the checks decides the status when several apply: an unknown id gives
    // NotInitialized before initialisation, and UnknownProduct afterwards even while another
    // purchase is pending.
    if (!_initialized) {
        Answer(std::move(onResult), BillingStatus::NotInitialized, "the store is not initialised", answered);
        return;
    }
    if (!product) {
        Answer(std::move(onResult), BillingStatus::UnknownProduct, "unknown product " + productId, answered);
        return;
    }
    // The refusal goes to the new caller's handler; the pending purchase and its handler are left
    // untouched.
    if (_pending) {
        Answer(std::move(onResult), BillingStatus::AlreadyInProgress,
               "another purchase (" + _pending->productId + ") is still in progress", answered);
        return;
    }
    if (answered.owned) {
        Answer(std::move(onResult), BillingStatus::AlreadyOwned, "already owned", answered);
        return;
    }

    // Each accepted purchase gets its own number, so a late answer can be told from a current one:
    // if purchase 1 is done and purchase 2 is pending, an answer with ticket 1 is ignored.
    const uint64_t ticket = ++_lastTicket;
    // Filled before the confirmer is called, because a confirmer may answer inside Confirm, and
    // OnConfirmed would then find nothing pending and drop the answer.
    _pending = PendingPurchase{ticket, productId, std::move(onResult)};
    _confirmer->Confirm(answered, [alive = std::weak_ptr<bool>(_alive), this, ticket](bool confirmed) {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) OnConfirmed(ticket, confirmed);
    });
}

void LocalBilling::OnConfirmed(uint64_t ticket, bool confirmed) {
    // A confirmer answering twice, or late for a purchase already answered, is not heard again.
    if (!_pending || _pending->ticket != ticket) return;
    // Moved out and cleared first, so every path below leaves the slot free for the next purchase.
    PendingPurchase purchase = std::move(*_pending);
    _pending.reset();
    const StoreProduct* product = Find(purchase.productId);
    if (!product) return;  // the catalogue does not change while running

    if (!confirmed) {
        Answer(std::move(purchase.onResult), BillingStatus::Cancelled, "cancelled by the player",
               Snapshot(*product));
        return;
    }
    // Looked at only after the player confirmed, so a cancelled purchase leaves the scripted
    // failure for the next confirmed one.
    if (_purchaseFailure) {
        std::string message = std::move(*_purchaseFailure);
        _purchaseFailure.reset();
        Answer(std::move(purchase.onResult), BillingStatus::Failed, std::move(message), Snapshot(*product));
        return;
    }
    // Reporting success without a record would sell something the next run does not know was bought.
    std::string failure;
    std::string orderId;
    // A non-consumable is recorded as owned for good. A consumable becomes an open order, whose id
    // the game later passes to ConsumePurchase.
    if (product->kind == ProductKind::NonConsumable) {
        if (const engine::Result<void> kept = _ledger.Add(product->id); !kept.ok()) failure = kept.error();
    } else if (engine::Result<PurchaseOrder> order = _ledger.AddUnconsumed(product->id); order.ok()) {
        orderId = order.value().orderId;
    } else {
        failure = order.error();
    }
    if (!failure.empty()) {
        engine::Log::Error("sdk: the purchase of {} could not be recorded: {}", product->id, failure);
        Answer(std::move(purchase.onResult), BillingStatus::Failed, "the purchase could not be recorded",
               Snapshot(*product));
        return;
    }
    // Taken after the ledger was updated, so a non-consumable bought just now already reads as
    // owned. The order id stays empty for it.
    StoreProduct answered = Snapshot(*product);
    answered.orderId = std::move(orderId);
    Answer(std::move(purchase.onResult), BillingStatus::Success, "completed", std::move(answered));
}

std::vector<PurchaseOrder> LocalBilling::UnconsumedPurchases() const {
    if (!_initialized) return {};
    return _ledger.Unconsumed();
}

engine::Result<void> LocalBilling::ConsumePurchase(const std::string& orderId) {
    _calls.Record("ConsumePurchase", {orderId});
    // Refused before initialisation, since the open orders have not been loaded from the ledger
    // yet.
    if (!_initialized) return engine::Result<void>::Error("the store is not initialised");
    return _ledger.Consume(orderId);
}

void LocalBilling::RestorePurchases(PurchaseHandler onProduct, std::function<void()> onComplete) {
    _calls.Record("RestorePurchases");
    std::optional<std::string> failure = std::move(_restoreFailure);
    // Moving from an optional leaves it holding a value, so without the reset later restores would
    // fail too. The failure is used up even if the store is not initialised or nothing is owned.
    _restoreFailure.reset();
    if (!_initialized) engine::Log::Warning("sdk: purchases were restored before the store was initialised");

    if (_initialized) {
        for (const StoreProduct& product : _catalogue) {
            const StoreProduct snapshot = Snapshot(product);
            if (!snapshot.owned) continue;
            if (failure) {
                // The handler is copied, not moved, because each owned product needs it again.
                // With two owned products and a scripted failure it gets two Failed answers, and
                // onComplete still follows.
                Answer(onProduct, BillingStatus::Failed, *failure, snapshot);
            } else {
                Answer(onProduct, BillingStatus::Success, "restored", snapshot);
            }
        }
    }
    // Posted after the product answers so that completion comes last; it is also posted when
    // nothing is owned or the store is not initialised.
    _answers.Post([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace sdk
