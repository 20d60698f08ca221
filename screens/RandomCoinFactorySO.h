#pragma once
// Makes the coins of the bonus coin burst from a template (an editor asset; the HUD builders supply the
// default coin).
#include "foundation/Factory.h"
#include "screens/UIRandomCoin.h"

class RandomCoinFactorySO : public Factory<UIRandomCoin> {
public:
    using Factory<UIRandomCoin>::Factory;
};
