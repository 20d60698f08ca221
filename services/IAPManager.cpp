/*
 * Passes store calls straight to the adapter and relays the adapter's init result to this class's
 * own listeners. The constructor subscribes OnAdapterInit, which delivers pending orders before it
 * tells anyone else.
 */
#include "services/IAPManager.h"

#include "foundation/DebugLogger.h"
#include "services/ServiceRuntime.h"
#include "services/StoreAdapter.h"

IAPManager& IAPManager::Instance() {
    return ServiceRuntime::Current().Purchases();
}

IAPManager::IAPManager() : adapter(std::make_unique<StoreAdapter>()) {
    // Subscribed in the constructor, before Init can be called, so the first init result is not
    // missed.
    adapter->AddInitListener(this, &IAPManager::OnAdapterInit);
}

IAPManager::~IAPManager() = default;

void IAPManager::Init() {
    adapter->Init();
}

bool IAPManager::IsInitialized() {
    return adapter->IsInitialized();
}

bool IAPManager::IsBought(const std::string& productId) {
    return adapter->IsBought(productId);
}

std::string IAPManager::GetPriceString(const std::string& productId) {
    return adapter->GetPriceString(productId);
}

void IAPManager::Buy(const std::string& productId, BuyCallback callback, int quantity) {
    adapter->Buy(productId, std::move(callback), quantity);
}

void IAPManager::Restore(std::function<void()> done) {
    adapter->Restore(std::move(done));
}

// A plain function cannot be compared with another, so the caller must keep the token to be able
// to remove it.
engine::EventToken IAPManager::AddInitListener(std::function<void(bool)> listener) {
    LogListener("onInitEvent add");
    return onInit.Add(std::move(listener));
}

void IAPManager::RemoveInitListener(engine::EventToken token) {
    LogListener("onInitEvent remove");
    onInit.Remove(token);
}

void IAPManager::OnAdapterInit(bool ok) {
    // Paid goods first, so every listener already sees them in the save.
    if (ok) DeliverPendingOrders();
    // Failures are passed on too; only the delivery above depends on success.
    onInit.Invoke(ok);
}

void IAPManager::LogListener(const char* what) const {
    Orvo::UI::DebugLogger::Instance().Log(what);
}
