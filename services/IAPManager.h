#pragma once
// The game's one entry to the store: starts the purchases package, answers whether a product is owned and
// what it costs, runs purchases and restores, and tells its listeners (the service facade, the remove-ads
// state) each time the store has (again) delivered the owned products: at initialisation, with false when it
// failed, and once with true for every product a restore reports. One instance per run (see ServiceRuntime).
//
// What a product grants is decided by the store screens, which tell it here (SetProductContent) for the
// consumables they sell; ad removal by the remove-ads state and the facade.
//
// A consumable is delivered when its purchase completes: its goods and the order's claim go into the save
// in one write, and only then is the order consumed in the store's ledger and the buyer told of the
// success. An order still in the ledger at the next start (the run ended in between, or the save could
// not be written) is delivered when the store reports its products; the claim in the save makes sure an
// order is delivered once, whichever step a run stopped at.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "services/StoreAdapterBase.h"

class IAPManager {
public:
    using BuyCallback = StoreAdapterBase::BuyCallback;

    // What one unit of a consumable puts into the save.
    struct ProductContent {
        int coins = 0;
        int refreshes = 0;
        int rotations = 0;
    };
    // The save's claim of an order that is delivered but perhaps not yet consumed.
    static constexpr const char* OrderClaimPrefix = "order:";
    static constexpr const char* NotDeliveredMessage = "paid; the goods are kept for the next start";

    static IAPManager& Instance();

    IAPManager();
    ~IAPManager();
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    void Init();
    bool IsInitialized();
    bool IsBought(const std::string& productId);
    std::string GetPriceString(const std::string& productId);
    // The quantity is not used: one unit is bought.
    void Buy(const std::string& productId, BuyCallback callback, int quantity = 1);
    // `done` runs when the store has finished restoring.
    void Restore(std::function<void()> done);

    // Listeners of the init result, by owner and method (removed with the same pair, or with the owner) or
    // by function (removed with the token).
    template <class O>
    void AddInitListener(O* owner, void (O::*method)(bool)) {
        LogListener("onInitEvent add");
        onInit.Add(owner, method);
    }
    template <class O>
    void RemoveInitListener(O* owner, void (O::*method)(bool)) {
        LogListener("onInitEvent remove");
        onInit.Remove(owner, method);
    }
    engine::EventToken AddInitListener(std::function<void(bool)> listener);
    void RemoveInitListener(engine::EventToken token);
    int InitListenerCount() const { return onInit.Count(); }

    void OnAdapterInit(bool ok);

    StoreAdapterBase& Adapter() { return *adapter; }

    // ---- Delivery (IAPManagerGrants.cpp) ----
    void SetProductContent(const std::string& productId, ProductContent content);
    const ProductContent* FindProductContent(const std::string& productId) const;
    // Puts the goods of a paid order into the save (once) and consumes it; true when they are in the save.
    bool DeliverOrder(const std::string& orderId, const std::string& productId);
    // Delivers every order the store still holds, and drops order claims the store no longer holds.
    void DeliverPendingOrders();

private:
    void LogListener(const char* what) const;

    std::map<std::string, ProductContent> _contents;

    engine::Event<bool> onInit;
    std::unique_ptr<StoreAdapterBase> adapter;
};
