#pragma once
// The game's one entry to the store: starts the purchases package, answers whether a product is owned and
// what it costs, runs purchases and restores, and tells its listeners (the service facade, the remove-ads
// state) each time the store has (again) delivered the owned products: at initialisation, with false when it
// failed, and once with true for every product a restore reports. One instance per run (see ServiceRuntime).
//
// What a product grants is decided by the store screens; ad removal by the remove-ads state and the facade.
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "services/StoreAdapterBase.h"

class IAPManager {
public:
    using BuyCallback = StoreAdapterBase::BuyCallback;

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

private:
    void LogListener(const char* what) const;

    engine::Event<bool> onInit;
    std::unique_ptr<StoreAdapterBase> adapter;
};
