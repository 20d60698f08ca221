#pragma once
// The local store's payment sheet drawn with engine UI: a dialog over everything naming the product and its
// price, with "Buy" and "Cancel". Only one is open at a time; a new question declines the open one.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "sdk/billing/IPurchaseConfirmer.h"
#include "sdk/common/SdkTexts.h"

namespace sdk {

class UiPurchaseConfirmer final : public IPurchaseConfirmer {
public:
    static constexpr int kSortingOrder = 30010;

    void Confirm(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) override;

    // The words of the dialog, English keys in the player's language; dialogs opened from now on use them.
    void SetTexts(SdkTexts texts) { _texts = std::move(texts); }

    // The open dialog, or null.
    engine::GameObject* Dialog() const { return _dialog.Get(); }

private:
    SdkTexts _texts;
    engine::Handle<engine::GameObject> _canvas;
    engine::Handle<engine::GameObject> _dialog;
};

}  // namespace sdk
