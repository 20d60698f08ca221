#pragma once
// The local store's payment sheet drawn with engine UI: a dialog over everything naming the product and its
// price, with "Buy" and "Cancel". Only one is open at a time; a new question declines the open one.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "sdk/billing/IPurchaseConfirmer.h"

namespace sdk {

class UiPurchaseConfirmer final : public IPurchaseConfirmer {
public:
    static constexpr int kSortingOrder = 30010;

    void Confirm(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) override;

    // The open dialog, or null.
    engine::GameObject* Dialog() const { return _dialog.Get(); }

private:
    engine::Handle<engine::GameObject> _canvas;
    engine::Handle<engine::GameObject> _dialog;
};

}  // namespace sdk
