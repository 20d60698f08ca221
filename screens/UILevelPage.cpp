/*
 * Turns a first level id into a page of numbered, locked or marked buttons, and passes a press on
 * to the game manager. The level behind a press is fixed when the page is set up.
 */
#include "screens/UILevelPage.h"

#include "gameplay/GameManager.h"

UILevelButton* UILevelPage::ButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_levelButtons.size())) return nullptr;
    return _levelButtons[static_cast<size_t>(index)].Get();
}

UILevelButton* UILevelPage::InitPageButtons(int firstLevelId, int reachedLevelId) {
    UILevelButton* now = nullptr;
    const engine::Handle<UILevelPage> self(this);
    for (int i = 0; i < static_cast<int>(_levelButtons.size()); ++i) {
        UILevelButton* button = ButtonAt(i);
        if (!button) continue;
        // With first level 13 and reached level 15, indexes 0 and 1 open as 13 and 14, index 2
        // gets the marker as 15, and the rest lock.
        const int level = firstLevelId + i;
        if (level > reachedLevelId) {
            button->Lock();
        } else {
            button->Unlock();
            button->SetLevelNumber(level);
            if (level == reachedLevelId) {
                button->SetNow();
                now = button;
            }
        }
        // Locked buttons get their listener here too, because UnlockIndex adds none.
        if (engine::Button* click = button->Button()) {
            click->onClick.Add(this, [self, level] {
                if (UILevelPage* page = self.Get()) page->OnLevelButtonClick(level);
            });
        }
    }
    return now;
}

// `levelId` must be the number InitPageButtons gave this index, since the press still starts that
// one.
UILevelButton* UILevelPage::UnlockIndex(int index, int levelId) {
    UILevelButton* button = ButtonAt(index);
    if (!button) return nullptr;
    button->Unlock();
    button->SetLevelNumber(levelId);
    button->SetNow();
    return button;
}

void UILevelPage::OnLevelButtonClick(int levelId) {
    GameManager::Instance().StartLevel(levelId);
}
