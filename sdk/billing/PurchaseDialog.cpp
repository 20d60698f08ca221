#include "sdk/billing/PurchaseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace sdk {

void PurchaseDialog::Begin(std::function<void(bool confirmed)> onAnswer) {
    _onAnswer = std::move(onAnswer);
    if (_buyButton) _buyButton->onClick.Add(this, [this] { Answer(true); });
    if (_cancelButton) _cancelButton->onClick.Add(this, [this] { Answer(false); });
}

void PurchaseDialog::Answer(bool confirmed) {
    if (!_onAnswer) return;
    auto onAnswer = std::move(_onAnswer);
    _onAnswer = nullptr;
    onAnswer(confirmed);
    gameObject().scene().Destroy(&gameObject());
}

void PurchaseDialog::OnDestroy() {
    if (!_onAnswer) return;
    auto onAnswer = std::move(_onAnswer);
    _onAnswer = nullptr;
    onAnswer(false);
}

}  // namespace sdk
