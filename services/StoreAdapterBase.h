#pragma once
// The store's operations behind IAPManager. onInit carries the init result to its listeners, each time the
// store (re)delivers its products; the purchase callback gets (success, message).
#include <functional>
#include <string>

#include "engine/events/Event.h"

class StoreAdapterBase {
public:
    using BuyCallback = std::function<void(bool success, const std::string& message)>;

    explicit StoreAdapterBase(std::string logTag) : tag(std::move(logTag)) {}
    virtual ~StoreAdapterBase() = default;
    StoreAdapterBase(const StoreAdapterBase&) = delete;
    StoreAdapterBase& operator=(const StoreAdapterBase&) = delete;

    template <class O>
    void AddInitListener(O* owner, void (O::*method)(bool)) {
        LogInitListener("onInitEvent add");
        onInit.Add(owner, method);
    }
    engine::EventToken AddInitListener(std::function<void(bool)> listener) {
        LogInitListener("onInitEvent add");
        return onInit.Add(std::move(listener));
    }

    virtual void Init() = 0;
    virtual bool IsInitialized() = 0;
    virtual bool IsBought(const std::string& productId) = 0;
    virtual std::string GetPriceString(const std::string& productId) = 0;
    virtual void Buy(const std::string& productId, BuyCallback callback, int quantity) = 0;
    virtual void Restore(std::function<void()> done) = 0;

protected:
    void LogInitListener(const char* what) const;

    std::string tag;
    engine::Event<bool> onInit;
};
