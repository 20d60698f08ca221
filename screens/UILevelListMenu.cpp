/*
 * Pages and dots are built in pairs, so one index serves both lists, and _currentPageIndex is the
 * single value that positions everything. Whoever changes that index calls RefreshPage afterwards,
 * which moves the content and dot strips, lights the dot and sets the two arrows. The reached
 * level, taken from the save or from the level count when all are open, decides the first page and
 * where the now marker goes.
 */
#include "screens/UILevelListMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "gameplay/DataManager.h"
#include "screens/UICanvas.h"

namespace {

template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
    // An index outside the list gives null, like an entry whose object is gone, so callers need
    // one test for both.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

void SetAnchoredX(engine::GameObject* object, float x) {
    engine::RectTransform* rect = object ? object->rectTransform() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void SetSize(engine::GameObject* object, engine::Vector2 size) {
    if (engine::RectTransform* rect = object ? object->rectTransform() : nullptr) rect->SetSize(size);
}

}  // namespace

void UILevelListMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UILevelListMenu::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UILevelListMenu::OnSaveUpdated);
    _saveManager->OnLevelProgressUpdate.Add(this, &UILevelListMenu::OnLevelProgressUpdate);
}

void UILevelListMenu::OnDisable() {
    if (SaveManager* save = _saveManager.Get()) {
        save->OnSaveUpdated.Remove(this, &UILevelListMenu::OnSaveUpdated);
        save->OnLevelProgressUpdate.Remove(this, &UILevelListMenu::OnLevelProgressUpdate);
    }
}

UILevelPage* UILevelListMenu::Page(int index) const {
    return At(_pages, index);
}

UILevelPageDot* UILevelListMenu::Dot(int index) const {
    return At(_dots, index);
}

// With 12 per page, id 12 gives 23 / 12 - 1 = 0 and id 13 gives 24 / 12 - 1 = 1. Id 0 gives -1,
// which Page answers with null.
int UILevelListMenu::PageOfLevel(int levelId) {
    // ceil(levelId / 12) - 1 for a positive id.
    return (levelId + LevelsPerPage - 1) / LevelsPerPage - 1;
}

int UILevelListMenu::ReachedLevelId() const {
    const int count = DataManager::Instance().LoadedLevelCount();
    int reached = count;
    if (!_isOpenAllLevel) {
        const SaveManager* save = _saveManager.Get();
        // Covers a call made before OnEnable has filled the handle.
        if (!save) save = &SaveManager::Instance();
        reached = save->Save().LastPassedLevelId + 1;
    }
    // After the last level, the saved id plus one would name a level that does not exist. With
    // nothing loaded the clamp is skipped, since its upper bound would be below its lower one.
    if (count > 0) reached = std::clamp(reached, 1, count);
    return reached;
}

int UILevelListMenu::ReachedPageIndex() const {
    // Kept at 0 or above, so that the clamp below has a valid range even with no pages.
    const int last = std::max(0, PageCount() - 1);
    return std::clamp(PageOfLevel(ReachedLevelId()), 0, last);
}

void UILevelListMenu::BuildPages() {
    const int count = DataManager::Instance().LoadedLevelCount();
    // Rounds up: 30 levels make 41 / 12 = 3 pages, the last one partly filled.
    const int pageCount = (count + LevelsPerPage - 1) / LevelsPerPage;
    if (pageCount == PageCount()) return;

    engine::GameObject* content = _content.Get();
    engine::GameObject* dots = _dotsContainer.Get();
    engine::Engine* engine = scene().engine();
    // Everything is checked before anything is made, so a missing piece cannot leave pages without
    // dots. The page count stays unchanged, and a later call tries again.
    if (!content || !dots || !_pageTemplate || !_dotTemplate || !engine) {
        engine::Log::WarningOnce(
            "UILevelListMenu.NoTemplates",
            "the level list needs its content, dots container and templates; no pages built");
        return;
    }
    const int reached = ReachedLevelId();
    SetSize(content, {static_cast<float>(pageCount) * PageWidth, PageHeight});
    SetSize(dots, {static_cast<float>(pageCount) * DotSpacing, DotSpacing});

    // Starts at the number already built, so existing pages are kept and only missing ones are
    // added.
    for (int i = PageCount(); i < pageCount; ++i) {
        engine::GameObject& pageObject = engine->Instantiate(_pageTemplate, content);
        pageObject.SetName("LevelPage_" + std::to_string(i));
        UILevelPage* page = pageObject.GetComponent<UILevelPage>();
        if (!page) {
            engine::Log::WarningOnce("UILevelListMenu.BadPage", "the page template lacks a UILevelPage");
            // The added component keeps the list index equal to the page number.
            page = &pageObject.AddComponent<UILevelPage>();
        }
        // Page 2 starts at level 25. A null result leaves the button found on another page in
        // place.
        if (UILevelButton* now = page->InitPageButtons(i * LevelsPerPage + 1, reached))
            _currentLevelButton = now;
        _pages.emplace_back(page);

        engine::GameObject& dotObject = engine->Instantiate(_dotTemplate, dots);
        dotObject.SetName("Dot_" + std::to_string(i));
        UILevelPageDot* dot = dotObject.GetComponent<UILevelPageDot>();
        if (!dot) {
            engine::Log::WarningOnce("UILevelListMenu.BadDot", "the dot template lacks a UILevelPageDot");
            dot = &dotObject.AddComponent<UILevelPageDot>();
        }
        // Every dot starts dark, so exactly one is lit once the page is chosen.
        dot->Off();
        _dots.emplace_back(dot);
    }

    // Chosen after the loop, because ReachedPageIndex clamps to the pages that exist by then.
    _currentPageIndex = ReachedPageIndex();
    RefreshPage(false);
}

void UILevelListMenu::RefreshPage(bool animated) {
    // The lit dot is remembered by handle, so it can be put out although the index has already
    // moved on.
    if (UILevelPageDot* dot = _activeDot.Get()) dot->Off();
    _activeDot.Reset();
    if (UILevelPageDot* dot = Dot(_currentPageIndex)) {
        dot->On();
        _activeDot = dot;
    }

    const float contentX = -(static_cast<float>(_currentPageIndex) * PageWidth);
    // For page 2 the dot strip goes to -2.5 spacings, half a step further than a plain multiple.
    const float dotsX = -(static_cast<float>(_currentPageIndex) * DotSpacing) - DotSpacing / 2;
    engine::GameObject* content = _content.Get();
    engine::GameObject* dots = _dotsContainer.Get();
    if (animated) {
        if (content) {
            // A second click during a slide replaces the running tween, so two targets do not
            // compete for x.
            engine::DOKill(content->transform());
            engine::DOLocalMoveX(content->transform(), contentX, PageSlideSeconds);
        }
        if (dots) engine::DOLocalMoveX(dots->transform(), dotsX, DotSlideSeconds);
    } else {
        // A slide still running would carry the list off the page it jumps to.
        if (content) engine::DOKill(content->transform());
        if (dots) engine::DOKill(dots->transform());
        SetAnchoredX(content, contentX);
        SetAnchoredX(dots, dotsX);
    }

    // On the first page the previous arrow is invalid, on the last the next one; with a single
    // page or none, both are.
    if (UILevelSwitchPageButton* previous = _previousButton.Get()) {
        if (_currentPageIndex <= 0) {
            previous->SwitchToInvalid();
        } else {
            previous->SwitchToValid();
        }
    }
    if (UILevelSwitchPageButton* next = _nextButton.Get()) {
        if (_currentPageIndex < PageCount() - 1) {
            next->SwitchToValid();
        } else {
            next->SwitchToInvalid();
        }
    }
}

void UILevelListMenu::OnLevelProgressUpdate() {
    const int reached = ReachedLevelId();
    const int index = PageOfLevel(reached);
    UILevelPage* page = Page(index);
    if (!page) return;  // no pages yet: they are built from the progress as it is then
    // The old marker goes first: if the reached level is still the same button, clearing it
    // afterwards would wipe the new marker.
    if (UILevelButton* previous = _currentLevelButton.Get()) previous->UnsetNow();
    // The page wants a position counted from 0: level 14 on page 1 gives 14 - 1 - 12 = 1, its
    // second button.
    _currentLevelButton = page->UnlockIndex(reached - 1 - LevelsPerPage * index, reached);
    _currentPageIndex = index;
    RefreshPage(false);
}

void UILevelListMenu::OnPreviousButtonClick() {
    // Checked here as well as through the arrow's state, so the index cannot drop below 0, and a
    // refused click makes no sound.
    if (_currentPageIndex <= 0) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    --_currentPageIndex;
    RefreshPage(true);
}

void UILevelListMenu::OnNextButtonClick() {
    // The upper bound is the last built page; with no pages it is -1, and the click is ignored.
    if (_currentPageIndex >= PageCount() - 1) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    ++_currentPageIndex;
    RefreshPage(true);
}

void UILevelListMenu::OnBackToMainMenuClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    if (UICanvas* canvas = _canvas.Get()) canvas->ShowMainMenu();
    // Browsing is forgotten on leaving: the list jumps, without a slide, to the reached level's
    // page, ready for the next opening.
    _currentPageIndex = ReachedPageIndex();
    RefreshPage(false);
}
