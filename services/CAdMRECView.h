#pragma once
// Shows the medium rectangle instead of the banner while its panel is active; closing the panel brings the
// banner back, whether or not a banner view is active elsewhere.
#include "engine/core/Behaviour.h"

class CAdMRECView : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};
