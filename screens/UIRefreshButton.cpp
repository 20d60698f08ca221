/*
 * Gives the booster button the refresh count from the save.
 */
#include "screens/UIRefreshButton.h"

int UIRefreshButton::Count(const Save& save) const {
    return save.RefreshCount().Value();
}
