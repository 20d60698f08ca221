#pragma once
// The behaviour on the local store's confirmation dialog: "Buy" answers yes, "Cancel" no. It answers exactly
// once, also when the dialog is destroyed from outside (then as no), and destroys its object when answered.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace sdk {

class PurchaseDialog final : public engine::Behaviour {
public:
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Button> _cancelButton;

    void Begin(std::function<void(bool confirmed)> onAnswer);
    void Answer(bool confirmed);

    void OnDestroy() override;

private:
    std::function<void(bool)> _onAnswer;
};

}  // namespace sdk
