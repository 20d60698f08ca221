/*
 * Gives the booster button the rotate count from the save.
 */
#include "screens/UIRotateButton.h"

int UIRotateButton::Count(const Save& save) const {
    return save.RotateCount().Value();
}
