/*
 * Follows level goals from the opening tip to the icons that count them down. Starting a level
 * fills the plain list at once and shows the tip; when the tip closes, the banner gets its icons
 * and input is enabled. A collected block then sends a copy of its picture across the effect
 * layer, and the banner's icon counts down when the copy lands. The tests step time in known
 * amounts around these moments, and also cover leaving mid-flight, endless mode and the timer
 * bomb.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;
using Ornath::Data::BlockColor;
using Ornath::Data::Goal;
using Ornath::Data::GoalType;

namespace {

// Together 2.0 s from the level start until the banner fills.
constexpr double kTipSeconds = 1.5 + 0.5;  // the tip's timeline and its fade
// Together 1.6 s from collection to landing, which is 96 frames at 60 per second. By the end of
// the first 0.5 s the copy has grown to about three times its size.
constexpr double kFlightSeconds = 0.5 + 0.1 + 1.0;
constexpr double kPopSeconds = 0.3;

// The goal screens as the gameplay HUD places them: the tip, the banner on a layer of its own with the
// flights' layer above it, and the plain list; a collected block's picture on the board below them.
class UIGoalBannerTest : public HudTestFixture {
protected:
    // The slot and the anchor must be declared before the banner, which is built from both. Both
    // are stretched over the view before the first frame.
    UIGoalBannerTest()
        : view(HudPrefabs::MakeCameraViewport(Scene(), *canvas)),
          slot(Scene().CreateUIObject("GoalBannerSlot", &view.gameObject())),
          anchor(Scene().CreateUIObject("GoalEffectAnchor", &view.gameObject())),
          banner(HudPrefabs::MakeGoalBanner(Scene(), slot, &anchor)),
          list(HudPrefabs::MakeGoalContainer(Scene(), view.gameObject())),
          tip(HudPrefabs::MakeGoalTip(Scene(), view.gameObject())) {
        slot.rectTransform()->Stretch();
        anchor.rectTransform()->Stretch();
        Game().OnGoalTipHide.Add([this] { ++tipsHidden; });
        Game().OnEnableGameplayInput.Add([this] { ++inputsEnabled; });
        Frame();
    }

    // Starts a level and lets its tip run out.
    void PlayLevel(int id) {
        // The extra 0.05 s steps past the tip's end, so the icons exist on return. Their opening
        // pop is still running, and tests that read counts wait kPopSeconds more.
        Game().StartLevel(id);
        Run(kTipSeconds + 0.05);
    }
    std::vector<std::string> Counts(const std::vector<engine::Handle<UIGoalIcon>>& icons) const {
        std::vector<std::string> out;
        for (const auto& icon : icons) out.push_back(icon->_goalCount->text);
        return out;
    }
    static float Alpha(engine::Component& c) { return c.GetComponent<engine::CanvasGroup>()->alpha; }
    // A goal block at a place on the board, and its type picture (centred on it, as a block's pictures
    // are), which is what the board reports as the source of a collection.
    engine::GameObject& BoardPicture(engine::Vector2 at) {
        // The picture hangs under a block of its own, so a test can move or destroy the whole
        // block through picture.parent().
        engine::GameObject& block = Scene().CreateUIObject("Block", canvas);
        block.rectTransform()->SetAnchoredPosition(at);
        block.rectTransform()->SetSize({94, 94});
        engine::GameObject& picture = Scene().CreateUIObject("StarImg", &block);
        picture.rectTransform()->SetSize({94, 94});
        picture.AddComponent<engine::Image>().sprite = "star";
        return picture;
    }
    // Fills in just the kind and colour and leaves the counts at their defaults.
    static Goal Collected(GoalType type, BlockColor color = BlockColor::None) {
        Goal goal;
        goal.Type = type;
        goal.BlockColor = color;
        return goal;
    }
    // Counts direct children by name, because a plain search by name would not reveal a second
    // copy flying along with the first.
    int Copies(const char* name) const {
        int n = 0;
        for (int i = 0; i < anchor.ChildCount(); ++i) n += anchor.GetChild(i)->Name() == name ? 1 : 0;
        return n;
    }

    CameraViewport& view;
    engine::GameObject& slot;
    engine::GameObject& anchor;
    UIGoalBanner& banner;
    UIGoalContainer& list;
    UIGoalTip& tip;
    int tipsHidden = 0;
    int inputsEnabled = 0;
};

}  // namespace

TEST_F(UIGoalBannerTest, TheBannerFillsWhenTheTipClosesWithASoundAndBurstPerGoal) {
    EXPECT_EQ(Alpha(banner), 0.f) << "hidden from the start";
    Game().StartLevel(30);  // star 4, magnet 3, ice 6
    EXPECT_EQ(Alpha(banner), 1.f) << "shown, still empty, at the level start";
    EXPECT_TRUE(banner.Icons().empty());
    EXPECT_EQ(Alpha(tip), 1.f);
    EXPECT_EQ(list.Icons().size(), 3u) << "the list fills as soon as the goals load, silently";
    EXPECT_EQ(Sounds(SoundId::StarCollected), 0);

    Run(1.5);
    EXPECT_EQ(tipsHidden, 0) << "the tip still fades";
    // 1.5 + 0.55 = 2.05 s, just beyond the 2.0 s at which the tip has finished fading.
    Run(0.55);
    EXPECT_EQ(tipsHidden, 1);
    EXPECT_EQ(inputsEnabled, 1);
    EXPECT_EQ(Alpha(tip), 0.f);
    ASSERT_EQ(banner.Icons().size(), 3u);
    EXPECT_EQ(Sounds(SoundId::StarCollected), 3);
    for (const auto& icon : banner.Icons()) EXPECT_EQ(icon->_starEffect->PlayCount(), 1);
    Run(kPopSeconds + 0.05);
    EXPECT_EQ(Counts(banner.Icons()), (std::vector<std::string>{"4", "3", "6"}));
    EXPECT_EQ(Counts(list.Icons()), (std::vector<std::string>{"4", "3", "6"}));
}

// The game manager ignores a stale "done" callback, so every level's tip must answer with its own: the
// second level's goals and input arrive too, and the tip's timeline replays from its first frame.
TEST_F(UIGoalBannerTest, EveryLevelStartReplaysTheTipAndGetsItsGoalsAndInput) {
    PlayLevel(30);
    Run(kPopSeconds);
    engine::Transform& panel = tip._container->transform();
    // Read after the first tip has closed, so the check at the end compares the panel in the same
    // closed state on two different levels.
    const float restY = panel.LocalPosition().y;
    Game().ExitCurrentLevel(false);
    EXPECT_TRUE(banner.Icons().empty()) << "leaving drops the icons";

    Game().StartLevel(29);  // red 3, green 3
    Frame();
    EXPECT_GT(panel.LocalPosition().y, restY * 0.5f) << "the slide starts again from the top";
    Run(kTipSeconds + 0.05);
    EXPECT_EQ(tipsHidden, 2);
    EXPECT_EQ(inputsEnabled, 2);
    ASSERT_EQ(banner.Icons().size(), 2u);
    EXPECT_EQ(banner.Icons()[0]->BlockColor(), BlockColor::Red);
    EXPECT_EQ(banner.Icons()[1]->BlockColor(), BlockColor::Green);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, restY) << "the panel is back at rest for the next level";
}

TEST_F(UIGoalBannerTest, ACollectedBlockFliesIntoItsIconWhichCountsDownOnlyWhenItLands) {
    PlayLevel(30);
    Run(kPopSeconds);
    UIGoalIcon& star = *banner.Icons()[0];
    engine::GameObject& picture = BoardPicture({-200, -300});
    GoalSystem::Instance().CollectGoal(Collected(GoalType::Star), &picture);

    EXPECT_EQ(Copies("StarImg"), 1) << "a copy of the picture flies on the effect layer";
    EXPECT_EQ(banner.gameObject().parent(), &anchor) << "the banner flies with it, above the board";
    // Destroys the collected picture together with its block, which proves that the flight holds
    // nothing belonging to the source.
    Scene().Destroy(picture.parent());  // the block leaves the board at once; its copy flies on
    Run(0.5);
    EXPECT_NEAR(anchor.FindChild("StarImg")->transform().LocalScale().x, 3.f, 0.05f);
    // Brings the flight to 0.5 + 1.05 = 1.55 s, 0.05 s before landing. The next 0.1 s carries it
    // to 1.65 s, just past it.
    Run(kFlightSeconds - 0.5 - 0.05);
    EXPECT_EQ(star._goalCount->text, "4") << "still the old count in flight";
    Run(0.1);
    EXPECT_EQ(Copies("StarImg"), 0);
    EXPECT_EQ(banner.gameObject().parent(), &slot);
    // Three sounds came from filling the banner, one for each goal, and the fourth from the
    // landing.
    EXPECT_EQ(Sounds(SoundId::StarCollected), 3 + 1);
    Run(kPopSeconds);
    EXPECT_EQ(star._goalCount->text, "3");
    EXPECT_EQ(list.Icons()[0]->_goalCount->text, "3") << "the list counts at once, without a flight";
}

TEST_F(UIGoalBannerTest, UpdatesWithoutASourceOrWithoutAMatchingIcon) {
    PlayLevel(29);  // red 3, green 3
    Run(kPopSeconds);
    struct Case {
        const char* name;
        bool goal;  // false: the collected block matched no goal
        Goal collected;
        std::vector<std::string> counts;
    };
    // The counts carry over from row to row, so the one row that changes a count has to come last.
    const Case cases[] = {
        {"no goal changes nothing", false, Collected(GoalType::Star), {"3", "3"}},
        {"a kind without an icon changes nothing", true, Collected(GoalType::Star), {"3", "3"}},
        {"a colour without an icon changes nothing",
         true,
         Collected(GoalType::ColorChange, BlockColor::Blue),
         {"3", "3"}},
        {"no source counts at once", true, Collected(GoalType::ColorChange, BlockColor::Green), {"3", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Goal goal = c.collected;
        // One of three collected leaves 3 - 1 = 2, the number expected on the green icon in the
        // last row.
        goal.Total = 3;
        goal.CurrentCount = 1;
        // Raises the event directly, so the test can pass no goal at all, and passes no source
        // picture, so no copy may appear on the layer.
        GoalSystem::Instance().OnGoalUpdated.Invoke(c.goal ? &goal : nullptr, nullptr);
        EXPECT_EQ(anchor.ChildCount(), 0);
        Run(kPopSeconds + 0.05);
        EXPECT_EQ(Counts(banner.Icons()), c.counts);
    }
}

TEST_F(UIGoalBannerTest, AGreenBlockFliesToTheGreenIconOnly) {
    PlayLevel(29);
    Run(kPopSeconds);
    UIGoalIcon& red = *banner.Icons()[0];
    UIGoalIcon& green = *banner.Icons()[1];
    // Straight below the green icon, so the whole flight keeps its x.
    engine::GameObject& picture = BoardPicture({0, 0});
    // Moves the parent block and the picture follows it. A flight towards the red icon would soon
    // leave this x.
    picture.parent()->transform().SetPosition(green.transform().Position() - engine::Vector3(0, 1000, 0));
    GoalSystem::Instance().CollectGoal(Collected(GoalType::ColorChange, BlockColor::Green), &picture);
    // The handle turns false once the copy is destroyed, and that is how the loop below notices
    // the landing.
    const engine::Handle<engine::GameObject> copy(anchor.FindChild("StarImg"));
    ASSERT_TRUE(copy);
    int frames = 0;
    // The limit of 200 frames, about 3.3 s, ends the test even if the copy does not land.
    for (; copy && frames < 200; ++frames) {
        EXPECT_NEAR(copy->transform().Position().x, green.transform().Position().x, 0.5f);
        Frame();
    }
    // About 96 frames are expected; the tolerance of 0.05 s allows three frames either way.
    EXPECT_NEAR(frames / 60.0, kFlightSeconds, 0.05);
    Run(0.05 + kPopSeconds);
    EXPECT_EQ(green._goalCount->text, "2");
    EXPECT_EQ(red._goalCount->text, "3");
}

// However many levels start and tips close, the banner holds one subscription: one copy per block.
TEST_F(UIGoalBannerTest, SeveralLevelsInARowStillFlyOneCopyPerBlock) {
    // Repeats a level start on purpose: a subscription added for each level without removing the
    // last would show up as extra copies and a higher listener count.
    for (int id : {30, 1, 30}) {
        Game().ExitCurrentLevel(true);
        PlayLevel(id);
    }
    Run(kPopSeconds);
    GoalSystem::Instance().CollectGoal(Collected(GoalType::Star), &BoardPicture({0, -300}));
    EXPECT_EQ(Copies("StarImg"), 1);
    EXPECT_EQ(GoalSystem::Instance().OnGoalUpdated.Count(), 2) << "the banner and the list, once each";
}

TEST_F(UIGoalBannerTest, LeavingTheLevelMidFlightLetsTheFlightLandQuietly) {
    PlayLevel(30);
    Run(kPopSeconds);
    GoalSystem::Instance().CollectGoal(Collected(GoalType::Star), &BoardPicture({0, -300}));
    // Half of the 1.6 s flight. The 1.0 s run after leaving brings the total to 1.8 s, so the
    // landing falls after the icons are gone.
    Run(0.8);
    Game().ExitCurrentLevel(false);
    EXPECT_TRUE(banner.Icons().empty());
    const int sounds = Sounds(SoundId::StarCollected);
    Run(1.0);
    EXPECT_EQ(Copies("StarImg"), 0);
    EXPECT_EQ(banner.gameObject().parent(), &slot);
    EXPECT_EQ(Sounds(SoundId::StarCollected), sounds) << "no icon, no pop";
}

TEST_F(UIGoalBannerTest, TheEndlessModeHidesTheGoalsAndDropsTheirIcons) {
    PlayLevel(30);
    Game().ExitCurrentLevel(false);
    Game().StartSudokuGame();
    EXPECT_EQ(Alpha(banner), 0.f);
    EXPECT_EQ(Alpha(list), 0.f);
    EXPECT_TRUE(banner.Icons().empty());
    EXPECT_TRUE(list.Icons().empty());
    EXPECT_EQ(GoalSystem::Instance().OnGoalUpdated.Count(), 0) << "both stop listening";
}

TEST_F(UIGoalBannerTest, ATimerBombShakesTheBannerAndJigglesTheView) {
    PlayLevel(5);
    Run(kPopSeconds);
    Game().OnTimerBombFail.Invoke();
    EXPECT_EQ(Sounds(SoundId::Bomb), 1);
    // The movement swings around its rest position, so a single sample could fall near zero. The
    // largest deflection over 30 frames, 0.5 s, is kept instead, and that span also outlasts the
    // 0.4 s jiggle.
    float maxAngle = 0;
    float maxOffset = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        maxAngle = std::max(maxAngle, std::abs(banner.transform().LocalRotationZ()));
        maxOffset = std::max(maxOffset, std::abs(view.Rect().x));
    }
    EXPECT_GT(maxAngle, 3.f);
    EXPECT_GT(maxOffset, 0.002f);
    const engine::Rect rest = view.Rect();
    EXPECT_FLOAT_EQ(rest.x, 0.f) << "the jiggle (0.4 s) is over";
    EXPECT_FLOAT_EQ(rest.y, 0.f);
    EXPECT_FLOAT_EQ(rest.width, 1.f);
    EXPECT_FLOAT_EQ(rest.height, 1.f);
    // The banner swings longer than the view: it is checked at 0.5 + 0.6 = 1.1 s after the bomb.
    Run(0.6);
    EXPECT_NEAR(banner.transform().LocalRotationZ(), 0.f, 0.01f);
}
