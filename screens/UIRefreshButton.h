#pragma once
// The face of the refresh booster button: the save record's RefreshCount, or the price icon once it is used
// up.
#include "screens/UIBoosterCountButton.h"

class UIRefreshButton : public UIBoosterCountButton {
protected:
    int Count(const Save& save) const override;
};
