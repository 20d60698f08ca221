#pragma once
// Makes the coins of the reward burst from a template (an editor asset; the screen builders supply the
// default coin).
#include "foundation/Factory.h"
#include "screens/UIRewardCoin.h"

class CoinFactorySO : public Factory<UIRewardCoin> {
public:
    using Factory<UIRewardCoin>::Factory;
};
