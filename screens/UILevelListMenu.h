#pragma once
// The level list: pages of 12 level buttons side by side in `_content`, one dot per page, previous and next
// arrows and a swipe between pages. The pages are built once, on the first save update after the levels
// have loaded (the list's object is kept active, hidden, from start-up for that), and then follow the
// player's progress. The menus canvas opens the list and the back button hands back to it.
//
// The reached level is the last loaded level with `_isOpenAllLevel`, else the level after the last one
// passed. Once every level is passed that would be a level that does not exist, on a button that may not
// exist either, so the list stops at the last loaded level: it stays unlocked and keeps the marker.
#include <vector>

#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/events/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/IHasCanvasGroup.h"
#include "screens/UILevelPage.h"
#include "screens/UILevelPageDot.h"
#include "screens/UILevelSwitchPageButton.h"

class UICanvas;

class UILevelListMenu : public engine::Behaviour, public IHasCanvasGroup {
public:
    static constexpr int LevelsPerPage = 12;
    static constexpr float PageWidth = 1080;
    static constexpr float PageHeight = 1440;
    static constexpr float DotSpacing = 100;
    static constexpr float PageSlideSeconds = 0.5f;
    static constexpr float DotSlideSeconds = 0.4f;

    // Editor values.
    engine::Handle<UICanvas> _canvas;
    engine::Handle<engine::GameObject> _content;
    engine::Handle<engine::GameObject> _dotsContainer;
    engine::PrefabRegistry::Builder _pageTemplate;  // builds an object with a UILevelPage
    engine::PrefabRegistry::Builder _dotTemplate;   // builds an object with a UILevelPageDot
    engine::Handle<UILevelSwitchPageButton> _previousButton;
    engine::Handle<UILevelSwitchPageButton> _nextButton;
    bool _isOpenAllLevel = false;

    // Offered to listeners; the list itself raises neither.
    engine::Event<> OnPageUpdate;
    engine::Event<> OnSetNowChange;

    engine::CanvasGroup* CanvasGroup() const override { return _canvasGroup.Get(); }

    int CurrentPageIndex() const { return _currentPageIndex; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    UILevelPage* Page(int index) const;
    UILevelPageDot* Dot(int index) const;
    UILevelButton* CurrentLevelButton() const { return _currentLevelButton.Get(); }
    int ReachedLevelId() const;
    // The page a level lies on (0 for level 1 to 12).
    static int PageOfLevel(int levelId);

    // Buttons.
    void OnPreviousButtonClick();
    void OnNextButtonClick();
    void OnBackToMainMenuClick();

    void BuildPages();
    void RefreshPage(bool animated);
    // Handler of the save manager's level-progress event.
    void OnLevelProgressUpdate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSaveUpdated() { BuildPages(); }
    // The reached level's page, within the pages built.
    int ReachedPageIndex() const;

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Handle<UILevelPage>> _pages;
    std::vector<engine::Handle<UILevelPageDot>> _dots;
    engine::Handle<SaveManager> _saveManager;
    int _currentPageIndex = 0;
    engine::Handle<UILevelPageDot> _activeDot;
    engine::Handle<UILevelButton> _currentLevelButton;
};
