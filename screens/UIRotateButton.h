#pragma once
// The face of the rotate booster button: the save record's RotateCount, or the price icon once it is used up.
#include "screens/UIBoosterCountButton.h"

class UIRotateButton : public UIBoosterCountButton {
protected:
    int Count(const Save& save) const override;
};
