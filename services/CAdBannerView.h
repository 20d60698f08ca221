#pragma once
// Shows the banner while its panel is active. The ad manager's own rule for players without ads applies:
// showing then does nothing, hiding still hides.
#include "engine/core/Behaviour.h"

class CAdBannerView : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};
