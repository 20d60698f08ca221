#include "sdk/billing/UiPurchaseConfirmer.h"

#include "engine/core/Engine.h"
#include "sdk/billing/PurchaseDialog.h"
#include "sdk/common/SdkUiBuilder.h"

namespace sdk {

void UiPurchaseConfirmer::Confirm(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) {
    if (engine::GameObject* open = _dialog.Get()) open->GetComponent<PurchaseDialog>()->Answer(false);
    if (!_canvas) {
        _canvas =
            &SdkUiBuilder::MakeCanvas(engine::Engine::Current().scene(), "LocalStoreCanvas", kSortingOrder);
    }

    engine::GameObject& dialog = SdkUiBuilder::MakeFill(*_canvas, "PurchaseDialog");
    dialog.SetActive(false);
    SdkUiBuilder::AddPanel(dialog, {0, 0, 0, 0.7f});  // keeps touches from the game behind
    engine::GameObject& card = SdkUiBuilder::MakeRect(dialog, "Card", {0.5f, 0.5f}, {0, 0}, {900, 700});
    SdkUiBuilder::AddPanel(card, {0.97f, 0.97f, 0.98f, 1});
    const engine::Color ink{0.1f, 0.1f, 0.12f, 1};
    SdkUiBuilder::AddTranslatedLabel(SdkUiBuilder::MakeRect(card, "Title", {0.5f, 1}, {0, -90}, {820, 90}),
                                     _texts, "Confirm purchase (local store)", 48, ink)
        .bold = true;
    SdkUiBuilder::AddLabel(SdkUiBuilder::MakeRect(card, "Product", {0.5f, 0.5f}, {0, 90}, {820, 90}),
                           product.name, 52, ink);
    SdkUiBuilder::AddLabel(SdkUiBuilder::MakeRect(card, "Price", {0.5f, 0.5f}, {0, -10}, {820, 80}),
                           product.priceString, 52, ink);
    SdkUiBuilder::AddTranslatedLabel(SdkUiBuilder::MakeRect(card, "Note", {0.5f, 0.5f}, {0, -90}, {820, 60}),
                                     _texts, "No money is charged", 32, {0.4f, 0.4f, 0.45f, 1});

    PurchaseDialog& behaviour = dialog.AddComponent<PurchaseDialog>();
    behaviour._cancelButton = &SdkUiBuilder::MakeButton(
        card, "CancelButton", "Cancel", {0.5f, 0}, {-210, 110}, {360, 130}, {0.55f, 0.55f, 0.6f, 1}, _texts);
    behaviour._buyButton = &SdkUiBuilder::MakeButton(card, "BuyButton", "Buy", {0.5f, 0}, {210, 110},
                                                     {360, 130}, {0.15f, 0.65f, 0.3f, 1}, _texts);
    _dialog = &dialog;
    dialog.SetActive(true);
    behaviour.Begin(std::move(onAnswer));
}

}  // namespace sdk
