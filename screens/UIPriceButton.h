#pragma once
// One purchase button of the store: it carries its product's identifier and shows the store's price text
// for it, refreshed each time the store reports its products (and at once when enabled with the store
// already up). The panel that owns the button decides what a click does.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UIPriceButton : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<engine::Text> _priceText;
    std::string _productkey;

    engine::Button* Button() const { return _button.Get(); }
    const std::string& ProductKey() const { return _productkey; }

    void RefreshPrice();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<engine::Button> _button;
};
