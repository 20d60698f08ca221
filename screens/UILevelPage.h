#pragma once
// One page of the level list: a fixed grid of level buttons (normally 12). The list hands it the first level
// id of the page and the reached level once, when the pages are built, and later unlocks single buttons as
// the player goes on. Every button starts its level when pressed (a locked one cannot be pressed).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/UILevelButton.h"

class UILevelPage : public engine::Behaviour {
public:
    // Editor value, in grid order.
    std::vector<engine::Handle<UILevelButton>> _levelButtons;

    // Locks the buttons past `reachedLevelId`, numbers the others and marks the reached one; answers the
    // button that got the marker, or null when the reached level is not on this page. Gives every button
    // its click listener, so call it once per page.
    UILevelButton* InitPageButtons(int firstLevelId, int reachedLevelId);
    // Unlocks, numbers and marks the button at `index`; null when there is none there.
    UILevelButton* UnlockIndex(int index, int levelId);
    void OnLevelButtonClick(int levelId);

    UILevelButton* ButtonAt(int index) const;
};
