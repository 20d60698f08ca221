/*
 * Drives the paged level list from the saved record to what the player sees: which buttons are
 * open, which one carries the marker, which page and dot are current and how far the two rows have
 * moved. Tests write the record first and then call UseLevels, because the pages are filled from
 * the record as it stands at that moment. After that they change pages by winning, pressing arrows
 * or swiping, and compare the page index, the dots and the row offsets. The index changes at once
 * while the rows may still be sliding, so offsets after a turn are read once enough time has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusTestFixture.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/EventSystem.h"
#include "screens/UILevelPageScrollRect.h"
#include "support/ScriptedPointer.h"

using namespace menus_test;

namespace {

class UILevelListMenuTest : public MenusTestFixture {
protected:
    UILevelListMenu& List() { return *menus.levelList; }
    // A missing page is reported before a button is asked of it, so the failure message names the
    // index that was wrong. The checks are EXPECT because gtest's ASSERT macros need a function
    // that returns void.
    UILevelButton& Button(int page, int index) {
        UILevelPage* p = List().Page(page);
        EXPECT_NE(p, nullptr) << "page " << page;
        UILevelButton* b = p ? p->ButtonAt(index) : nullptr;
        EXPECT_NE(b, nullptr) << "button " << index << " of page " << page;
        return *b;
    }
    // The level a button shows, or "" when its number is hidden.
    static std::string Shows(const UILevelButton& b) {
        const engine::Text* label = b._levelNumber.Get();
        // The text alone is not enough: a label whose object is switched off counts as hidden even
        // if it still holds a number.
        return label && label->gameObject().activeSelf() ? label->text : "";
    }
    static bool LockShown(const UILevelButton& b) { return b._lockedIcon->activeSelf(); }
    // Counts over all pages, so a marker left behind on an earlier page gives 2 instead of passing
    // unnoticed.
    int NowMarkers() {
        int n = 0;
        for (int p = 0; p < List().PageCount(); ++p)
            for (int i = 0; i < UILevelListMenu::LevelsPerPage; ++i) n += Button(p, i).IsNow() ? 1 : 0;
        return n;
    }
    // Gives page numbers in rising order, so comparing with {1} checks both that dot 1 is on and
    // that the others are off.
    std::vector<int> LitDots() {
        std::vector<int> lit;
        for (int i = 0; i < List().PageCount(); ++i)
            if (List().Dot(i)->IsOn()) lit.push_back(i);
        return lit;
    }
    // The content moves left by one page width of 1080: page 1 rests at -1080 and page 2 at -2160.
    float ContentX() { return List()._content->rectTransform()->AnchoredPosition().x; }
    // The dot row is moved so that the current dot's centre is at zero. Dots are 100 wide, so the
    // offset is -(100 * page + 50): -50, -150 and -250 for pages 0 to 2.
    float DotsX() { return List()._dotsContainer->rectTransform()->AnchoredPosition().x; }
    bool PreviousValid() { return List()._previousButton->IsValid(); }
    bool NextValid() { return List()._nextButton->IsValid(); }
    UILevelPageScrollRect& Swipe() {
        return *List().gameObject().FindDescendant("PageViewport")->GetComponent<UILevelPageScrollRect>();
    }
    // Calls the drag handlers directly, without the event system, and changes x alone between
    // begin and end. A negative dx asks for the next page, a positive one for the previous page.
    // No frame runs in here, so the slide has not moved yet when this returns.
    void SwipeBy(float dx) {
        engine::PointerEventData data;
        data.position = {540, 900};
        Swipe().OnBeginDrag(data);
        data.position.x += dx;
        Swipe().OnEndDrag(data);
    }
    // Shows the list as the main menu's levels button does, and lets the fades end.
    void OpenList() {
        menus.canvas->ShowLevelListMenu();
        Run(0.3);
    }
    // Passes a level as winning it does.
    void Pass(int levelId) {
        // The win handler is given no level, so the level to be passed has to be in the record
        // before the call.
        Record().LastPlayLevelId = levelId;
        Saves().HandleLevelWin();
    }
    // From now on, every level start lands in `started`.
    void RecordStarts() {
        // Call it once in a test: a second listener would record each start twice. Starts that
        // happened earlier are not in the list.
        Game().OnLevelStart.Add([this](int id, GameMode, bool) { started.push_back(id); });
    }

    std::vector<int> started;
};

}  // namespace

TEST_F(UILevelListMenuTest, TwentyFiveLevelsWithNonePassedMakeThreePagesWithOnlyTheFirstLevelOpen) {
    // 25 levels at 12 a page fill two pages and put one level on a third.
    UseLevels(25);
    ASSERT_EQ(List().PageCount(), 3);
    engine::GameObject& content = *List()._content;
    engine::GameObject& dots = *List()._dotsContainer;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(content.GetChild(i)->Name(), "LevelPage_" + std::to_string(i));
        EXPECT_EQ(dots.GetChild(i)->Name(), "Dot_" + std::to_string(i));
    }
    // Three pages of 1080 make 3240, and three dots of 100 make 300.
    EXPECT_EQ(content.rectTransform()->Size(), engine::Vector2(3240, 1440));
    EXPECT_EQ(dots.rectTransform()->Size(), engine::Vector2(300, 100));

    UILevelButton& first = Button(0, 0);
    EXPECT_FALSE(first.IsLocked());
    EXPECT_FALSE(LockShown(first));
    EXPECT_EQ(Shows(first), "1");
    EXPECT_TRUE(first.IsNow());
    EXPECT_EQ(List().CurrentLevelButton(), &first);
    for (int p = 0; p < 3; ++p) {
        // Skips the one open button, then covers all other slots. That includes buttons 1 to 11 of
        // page 2, which exist although there are no levels 26 to 36 behind them.
        for (int i = p == 0 ? 1 : 0; i < 12; ++i) {
            const UILevelButton& b = Button(p, i);
            EXPECT_TRUE(b.IsLocked() && LockShown(b) && Shows(b).empty() && !b.IsNow())
                << "page " << p << " button " << i;
        }
    }
    EXPECT_EQ(List().CurrentPageIndex(), 0);
    EXPECT_FALSE(PreviousValid());
    EXPECT_TRUE(NextValid());
    EXPECT_EQ(LitDots(), (std::vector<int>{0}));
    EXPECT_EQ(ContentX(), 0.f);
    EXPECT_EQ(DotsX(), -50.f);
}

TEST_F(UILevelListMenuTest, PagesAreBuiltOnceOnTheFirstSaveUpdateAfterLoading) {
    // The sixty shipped levels loaded before the list was made, so nothing is built until the save speaks.
    EXPECT_EQ(List().PageCount(), 0);
    // This save raises the first update the list hears, and 60 levels at 12 a page make 5 pages.
    Saves().SaveToDisk();
    EXPECT_EQ(List().PageCount(), 5);
    // A second update has to refresh the existing pages. Children are counted, not just pages, so
    // that duplicates left in the rows would show.
    Saves().SaveToDisk();
    EXPECT_EQ(List()._content->ChildCount(), 5);
    EXPECT_EQ(List()._dotsContainer->ChildCount(), 5);

    Frame();  // the rows lay their pages and dots out side by side
    // Positions are centres, hence the half width: page 1 is at 1080 + 540 = 1620, and dot 2 at 2
    // * 100 + 50 = 250.
    EXPECT_EQ(List().Page(1)->transform().LocalPosition().x, 1080.f + 540.f);
    EXPECT_EQ(List().Dot(2)->transform().LocalPosition().x, 250.f);
}

TEST_F(UILevelListMenuTest, AnUnlockedButtonStartsItsLevelAndALockedOneCannotBePressed) {
    UseLevels(25);
    OpenList();
    RecordStarts();
    engine::GameObject& page = List().Page(0)->gameObject();
    // The locked button is tried first, with the recorder already listening, so a start caused by
    // it would appear in the list compared below.
    EXPECT_FALSE(Press(page, "LevelButton_1"));
    ASSERT_TRUE(Press(page, "LevelButton_0"));
    EXPECT_EQ(started, (std::vector<int>{1}));
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
}

TEST_F(UILevelListMenuTest, PassingLevelTwelveMovesTheMarkerToPageOneAndJumpsThereAtOnce) {
    // With 11 passed, the level to play is 12, the last button of page 0. Passing it moves on to
    // 13, where (13 - 1) / 12 gives page 1 and (13 - 1) % 12 gives button 0.
    Record().LastPassedLevelId = 11;
    UseLevels(25);
    ASSERT_TRUE(Button(0, 11).IsNow());
    Pass(12);

    EXPECT_FALSE(Button(0, 11).IsNow());
    EXPECT_EQ(Shows(Button(0, 11)), "12") << "a passed level stays open";
    UILevelButton& thirteen = Button(1, 0);
    EXPECT_FALSE(thirteen.IsLocked());
    EXPECT_EQ(Shows(thirteen), "13");
    EXPECT_TRUE(thirteen.IsNow());
    EXPECT_EQ(List().CurrentLevelButton(), &thirteen);
    EXPECT_EQ(List().CurrentPageIndex(), 1);
    // No frame has run since the win, so the offset can be right only if it was set directly.
    EXPECT_EQ(ContentX(), -1080.f) << "no slide";
    EXPECT_EQ(DotsX(), -150.f);
    EXPECT_EQ(LitDots(), (std::vector<int>{1}));
    EXPECT_TRUE(PreviousValid());
    EXPECT_TRUE(NextValid());
    EXPECT_TRUE(Button(1, 1).IsLocked());
    // The page changed because of the win and not by the player's hand, so no click is heard.
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 0);
}

TEST_F(UILevelListMenuTest, WithEveryLevelOpenTheLastLoadedLevelCarriesTheMarker) {
    // Set before UseLevels, since the buttons get their state while the pages are filled.
    List()._isOpenAllLevel = true;
    Record().LastPassedLevelId = 3;
    UseLevels(25);
    for (int level = 1; level <= 25; ++level) {
        // Level numbers start at 1 and slots at 0: level 25 gives 24 / 12 = page 2 and 24 % 12 =
        // button 0.
        const UILevelButton& b = Button((level - 1) / 12, (level - 1) % 12);
        EXPECT_FALSE(b.IsLocked()) << level;
        EXPECT_EQ(Shows(b), std::to_string(level));
    }
    EXPECT_TRUE(Button(2, 0).IsNow());
    EXPECT_EQ(NowMarkers(), 1);
    for (int i = 1; i < 12; ++i) EXPECT_TRUE(Button(2, i).IsLocked()) << "no level " << 25 + i;
    EXPECT_EQ(List().CurrentPageIndex(), 2);
    EXPECT_TRUE(PreviousValid());
    EXPECT_FALSE(NextValid());

    // The continue button goes by the save alone.
    Run(0.3);
    // Three levels are passed in the save, so this button offers 4 while the list's marker is on
    // 25.
    EXPECT_EQ(menus.continueButton->_levelId->text, "4");
    RecordStarts();
    ASSERT_TRUE(Press(*menus.root, "UILastLevelButton"));
    EXPECT_EQ(started, (std::vector<int>{4}));
}

TEST_F(UILevelListMenuTest, TheContinueButtonFollowsTheSaveAndStartsOnlyTheLatestLevel) {
    UseLevels(25);
    EXPECT_EQ(menus.continueButton->_levelId->text, "1");
    Record().LastPassedLevelId = 4;
    // Changing the record does not refresh the label by itself; the save does.
    Saves().SaveToDisk();
    EXPECT_EQ(menus.continueButton->_levelId->text, "5");
    Run(0.3);
    RecordStarts();
    ASSERT_TRUE(Press(*menus.root, "UILastLevelButton"));
    // The first refresh bound level 1 and the second level 5. If listeners piled up, one press
    // would record both.
    EXPECT_EQ(started, (std::vector<int>{5})) << "the listener of the earlier refresh is gone";
}

// Once every level is passed, the level after the last is no level: the list and the continue button stay
// on the last one, whether or not the count fills its last page.
class UILevelListEndTest : public UILevelListMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(UILevelListEndTest, PassingTheLastLevelKeepsTheMarkerOnIt) {
    const int count = GetParam();
    // For 24 levels the last one is page 1, button 11; for 25 it is page 2, button 0.
    const int lastPage = (count - 1) / 12;
    Record().LastPassedLevelId = count - 1;
    UseLevels(count);
    UILevelButton& last = Button(lastPage, (count - 1) % 12);
    ASSERT_TRUE(last.IsNow());

    Pass(count);
    EXPECT_TRUE(last.IsNow());
    EXPECT_FALSE(last.IsLocked());
    EXPECT_EQ(NowMarkers(), 1);
    // 24 levels leave no slot after the last one, so there is nothing to look at. With 25, button
    // 1 of page 2 is the slot that a level 26 would take.
    if (count % 12 != 0) {
        EXPECT_TRUE(Button(lastPage, count % 12).IsLocked()) << "no button for a level past the end";
    }
    EXPECT_EQ(List().CurrentPageIndex(), lastPage);
    EXPECT_EQ(LitDots(), (std::vector<int>{lastPage}));
    EXPECT_EQ(menus.continueButton->_levelId->text, std::to_string(count));

    // Going back chooses the page anew from the reached level. With 24 levels a level 25 would
    // point to page 2, which was not built.
    List().OnBackToMainMenuClick();
    EXPECT_EQ(List().CurrentPageIndex(), lastPage);
}

// 24 fills its last page exactly, and 25 begins a new page with a single level.
INSTANTIATE_TEST_SUITE_P(LevelCounts, UILevelListEndTest, ::testing::Values(24, 25));

TEST_F(UILevelListMenuTest, ASwipeOfAnyLengthTurnsOnePageButNeverPastAnEnd) {
    List()._isOpenAllLevel = true;
    UseLevels(25);
    ASSERT_EQ(List().CurrentPageIndex(), 2);

    SwipeBy(-1);  // towards the next page, on the last one
    EXPECT_EQ(List().CurrentPageIndex(), 2);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 0);
    SwipeBy(0);
    EXPECT_EQ(List().CurrentPageIndex(), 2);

    SwipeBy(1);
    EXPECT_EQ(List().CurrentPageIndex(), 1);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    EXPECT_EQ(LitDots(), (std::vector<int>{1}));
    // Partway through the slide the offset lies strictly between the two pages, which tells a
    // slide from a jump.
    Run(0.25);
    EXPECT_GT(ContentX(), -2160.f);
    EXPECT_LT(ContentX(), -1080.f);
    Run(0.3);
    EXPECT_FLOAT_EQ(ContentX(), -1080.f);
    EXPECT_FLOAT_EQ(DotsX(), -150.f);

    SwipeBy(-1);  // one pixel on a page that is not the last
    EXPECT_EQ(List().CurrentPageIndex(), 2);
    Run(0.25);
    EXPECT_LT(ContentX(), -1080.f);
    EXPECT_GT(ContentX(), -2160.f);
    Run(0.3);
    EXPECT_FLOAT_EQ(ContentX(), -2160.f);

    // Three swipes from page 2 with no frames between them: the first two turn to pages 1 and 0
    // while a slide is still running, and the third meets the end. With the two earlier turns that
    // makes four clicks.
    SwipeBy(300);
    SwipeBy(300);
    SwipeBy(300);
    EXPECT_EQ(List().CurrentPageIndex(), 0);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 4) << "the turn past the first page is silent";
}

TEST_F(UILevelListMenuTest, ArrowsStayPressableAtTheEndsButDoNothingThere) {
    UseLevels(25);
    OpenList();
    ASSERT_TRUE(Press(List().gameObject(), "PreviousButton"));
    EXPECT_EQ(List().CurrentPageIndex(), 0);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 0);
    ASSERT_TRUE(Press(List().gameObject(), "NextButton"));
    ASSERT_TRUE(Press(List().gameObject(), "NextButton"));
    EXPECT_EQ(List().CurrentPageIndex(), 2);
    EXPECT_FALSE(NextValid());
    ASSERT_TRUE(Press(List().gameObject(), "NextButton"));
    EXPECT_EQ(List().CurrentPageIndex(), 2);
    // Four presses but two turns: the click belongs to the turn and not to the press.
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 2);
    Run(0.6);
    EXPECT_FLOAT_EQ(ContentX(), -2160.f);
    EXPECT_FLOAT_EQ(DotsX(), -250.f);
}

TEST_F(UILevelListMenuTest, GoingBackReturnsToTheMainMenuAndReopensOnTheReachedPage) {
    // Two passed levels put the marker on level 3, so page 0 is where the list must return.
    Record().LastPassedLevelId = 2;
    UseLevels(25);
    Run(0.3);
    OpenList();
    ASSERT_TRUE(Shown(ListGroup()));
    EXPECT_FALSE(MainGroup()->interactable);

    ASSERT_TRUE(Press(List().gameObject(), "NextButton"));
    Run(0.1);  // mid slide
    ASSERT_TRUE(Press(List().gameObject(), "BackButton"));
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    EXPECT_EQ(List().CurrentPageIndex(), 0);
    EXPECT_EQ(ContentX(), 0.f);
    // Runs past the time a slide needs, so a slide still alive would have reached -1080 by now.
    Run(0.6);
    EXPECT_EQ(ContentX(), 0.f) << "the slide that was running does not carry the list off";
    EXPECT_EQ(LitDots(), (std::vector<int>{0}));
    EXPECT_TRUE(Hidden(ListGroup()));
    EXPECT_TRUE(Shown(MainGroup()));
    EXPECT_EQ(menus.canvas->LastShowCanvasGroup(), MainGroup());
}

// Through the event system: a drag that starts on a level button turns the page and does not start the level.
TEST_F(UILevelListMenuTest, AFingerSwipeOverTheButtonsTurnsThePage) {
    engine::ScriptedPointer pointer;
    Engine().System<engine::PointerInput>().SetSource(&pointer);
    Engine().System<engine::EventSystem>();
    UseLevels(25);
    OpenList();
    RecordStarts();

    // Level 1's button is at (-300, 480) from the centre.
    pointer.Press({240, 1440}).MoveTo({60, 1440}, 6).Release();
    // The script plays out over frames, so there must be enough of them for the press, the six
    // moves and the release. The start point is level 1's button: 540 - 300 = 240 and 960 + 480 =
    // 1440.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(List().CurrentPageIndex(), 1);
    EXPECT_TRUE(started.empty());

    pointer.Wait(2).Tap({240, 1440});  // level 13's place on page 1, still locked
    Run(0.6);
    pointer.Wait(2).Press({500, 1100}).MoveTo({900, 1100}, 6).Release();
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(List().CurrentPageIndex(), 0);
    Run(0.6);
    // The same spot that the first swipe started from now starts level 1. This shows that the
    // swipe did begin on a live button and that the drag was what held the start back.
    pointer.Wait(2).Tap({240, 1440});
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(started, (std::vector<int>{1}));
    // The pointer is a local handed over by address, so it is detached before it goes out of
    // scope.
    Engine().System<engine::PointerInput>().SetSource(nullptr);
}
