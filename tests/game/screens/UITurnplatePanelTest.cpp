/*
 * Spins the prize wheel by coins, by the daily free draw and by a watched ad, and checks the
 * record, the save file and the board against each other. A tap takes the stake, picks the prize
 * and saves both before the board moves; the turning afterwards only brings the planned segment
 * under the pointer. Numbered rewards let the tests read the winner from the counters. Time comes
 * from stepped frames and a settable clock, and Restart() followed by Rebuild() stands for
 * quitting and starting again. The closing test covers parsing of the reward list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HudTestFixture.h"
#include "engine/storage/WriteFaultInjector.h"
#include "engine/time/DateTime.h"
#include "screens/GiftPrefabs.h"
#include "screens/RewardConfigSO.h"

using namespace hud_test;
using namespace std::chrono_literals;

namespace {

// Counts 1 to 6, so what a spin granted tells which segment won.
RewardConfigSO NumberedRewards() {
    // Segment i pays i + 1, and no two counts are equal, so a rise in the summed counters names
    // one segment: a rise of 4, for example, means segment 3.
    return RewardConfigSO({{RewardType::Coin, 1},
                           {RewardType::Rotate, 2},
                           {RewardType::Coin, 3},
                           {RewardType::Refresh, 4},
                           {RewardType::Coin, 5},
                           {RewardType::Rotate, 6}});
}

// An angle as -180 to 180.
float Signed(float degrees) {
    // fmod keeps the sign and stays within one turn, so one correction is enough: 345 gives -15,
    // -300 gives 60, and -180 gives 180.
    float a = std::fmod(degrees, 360.f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

class UITurnplatePanelTest : public HudTestFixture {
protected:
    UITurnplatePanelTest()
        : panel(&GiftPrefabs::MakeTurnplatePanel(Scene(), *canvas)), wheel(panel->_turnplate.Get()) {
        // The rewards must be in place before the first frame, because the segments take their
        // icons and counts from them in that frame.
        wheel->_rewardConfig = std::make_shared<RewardConfigSO>(NumberedRewards());
        Frame();  // the wheel lays its segments out
    }

    void Open() {
        panel->OnOpenClick();
        Run(0.55);
    }
    // This one-argument form hides the fixture's own Press(), so the call inside has to name the
    // base class. The result is false when the button does not take the press.
    bool Press(const char* button) { return HudTestFixture::Press(panel->gameObject(), button); }
    // i must lie in 0 to 5; the cast would turn a negative index into a huge one.
    UITurnplateReward& Segment(int i) const { return *wheel->_turnplateRewards[static_cast<size_t>(i)]; }
    UIFreeButton& FreeFace() const {
        return *panel->gameObject().FindDescendant("FreeDrawButton")->GetComponent<UIFreeButton>();
    }
    int Coins() { return Record().CoinCount().Value(); }
    // Every counter a reward can raise, summed: the count of the segment that won.
    int Granted() { return Coins() + Record().RotateCount().Value() + Record().RefreshCount().Value(); }
    // The segment whose widget stands under the pointer (straight up), by the widgets' own rotation.
    int SegmentUnderPointer() const {
        // A segment is 60 degrees wide, so the one under the pointer is at most 30 degrees from
        // upright. On a shared edge the lower index is found first, as GetRewardAtAngle() does; -1
        // means that none is upright.
        for (int i = 0; i < 6; ++i) {
            if (std::fabs(Signed(Segment(i).transform().RotationZ())) <= 30.f) return i;
        }
        return -1;
    }
    struct SpinRecord {
        double seconds = 0;
        double turns = 0;
        double stillSeconds = 0;  // at the end, with the board at rest
    };
    // Runs frames until the spin ends, following the board.
    SpinRecord SpinToEnd() {
        SpinRecord r;
        float last = wheel->BoardAngle();
        // The guard ends the loop after 3000 frames, so a spin that does not finish fails the
        // later checks instead of hanging the run. If nothing spins, the record comes back with
        // zeros.
        for (int guard = 0; wheel->IsSpinning() && guard < 3000; ++guard) {
            Frame();
            r.seconds += kFrame;
            const float now = wheel->BoardAngle();
            // Adding 360 before the remainder carries the step over the wrap: from 350 to 5 the
            // difference is -345, which becomes 15. This holds as long as the board turns forward
            // by less than a full turn in a frame.
            const float step = std::fmod(now - last + 360.f, 360.f);
            r.turns += step / 360.0;
            // Any movement sets this back to zero, so a pause in the middle of the spin does not
            // count, just the rest at its end.
            r.stillSeconds = step == 0 ? r.stillSeconds + kFrame : 0;
            last = now;
        }
        return r;
    }

    // Parsed afresh from the file on every call, so it shows what was written and not what the
    // record holds in memory.
    nlohmann::json SavedFile() const { return nlohmann::json::parse(ReadData(SaveManager::SaveFileName)); }
    // The scene again after a restart, as the fixture first built it.
    void Rebuild() {
        // The test clock goes in before the panel is built, so that the free draw is judged by the
        // same time as before the restart. The canvas, panel and wheel pointers must be replaced
        // here before a test uses them again.
        SaveManager::Instance().SetWallClock(clock);
        GameManager::Instance();
        canvas = &Scene().CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        InstallKit(Engine());
        panel = &GiftPrefabs::MakeTurnplatePanel(Scene(), *canvas);
        wheel = panel->_turnplate.Get();
        wheel->_rewardConfig = std::make_shared<RewardConfigSO>(NumberedRewards());
        Frame();
    }

    // Neither pointer owns its object. panel has to be declared before wheel, because members are
    // initialised in this order and wheel is read out of panel.
    UITurnplatePanel* panel;
    UITurnplate* wheel;
};

}  // namespace

TEST_F(UITurnplatePanelTest, SegmentsAreLaidOutClockwiseWithTheirRewards) {
    const engine::Vector3 top = Segment(0).transform().LocalPosition();
    ASSERT_GT(top.y, 0);
    EXPECT_EQ(top.x, 0);
    const char* iconOf[] = {"CoinIcon", "RotateIcon", "CoinIcon", "RefreshIcon", "CoinIcon", "RotateIcon"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        UITurnplateReward& segment = Segment(i);
        // A positive rotation about z turns anticlockwise, so the clockwise layout gives negative
        // angles: segment 2 is turned by -120 degrees.
        EXPECT_FLOAT_EQ(segment.transform().LocalRotationZ(), -60.f * static_cast<float>(i));
        const engine::Vector3 p = segment.transform().LocalPosition();
        // With x as the first argument, atan2 measures clockwise from straight up: a point
        // directly above gives 0 and one directly to the right gives 90.
        const float clockwise = std::atan2(p.x, p.y) * 180.f / 3.14159265f;
        EXPECT_NEAR(Signed(clockwise - 60.f * static_cast<float>(i)), 0.f, 0.01f);
        EXPECT_NEAR(std::hypot(p.x, p.y), top.y, 0.01f);
        EXPECT_EQ(segment.CurrentIcon()->Name(), iconOf[i]);
        // CurrentIcon() alone would not reveal a second icon left on, so the active ones are
        // counted and there must be exactly one.
        int shown = 0;
        for (const char* icon : {"CoinIcon", "RotateIcon", "RefreshIcon"})
            shown += segment.gameObject().FindChild(icon)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(segment._countText->text, "+" + std::to_string(i + 1));
    }
}

TEST_F(UITurnplatePanelTest, TheAngleUnderThePointerPicksTheSegmentAndTheLowerOneOnABoundary) {
    struct Case {
        float angle;
        int index;
    };
    // The edge at 30 belongs to segment 0 and the one at 90 to segment 1. Segment 0 also takes the
    // edge at 330, so it is the lower index on both of its sides. 360 still counts as segment 0,
    // while 360.5 is out of range.
    const Case cases[] = {{0, 0},     {29.9f, 0}, {30, 0},      {30.1f, 1}, {60, 1},     {90, 1},
                          {90.1f, 2}, {150, 2},   {210, 3},     {270, 4},   {300, 5},    {329.9f, 5},
                          {330, 0},   {345, 0},   {359.99f, 0}, {360, 0},   {360.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // 99 is neither a segment nor the -1 for no match, so a call that leaves the output
        // untouched fails.
        int index = 99;
        const RewardSO* reward = wheel->GetRewardAtAngle(c.angle, index);
        EXPECT_EQ(index, c.index);
        if (c.index < 0) {
            EXPECT_EQ(reward, nullptr);
        } else {
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->Count(), c.index + 1);
        }
    }
    // An empty list must give null and -1 even for an angle that lies in segment 0 of the full
    // list.
    wheel->_rewardConfig = std::make_shared<RewardConfigSO>(std::vector<RewardSO>{});
    int index = 99;
    EXPECT_EQ(wheel->GetRewardAtAngle(10, index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(UITurnplatePanelTest, OpeningGrowsTheContentAndClosingShrinksItAndAsksForAnInterstitial) {
    engine::Transform& content = panel->_content->transform();
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    panel->OnOpenClick();
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    // Read with no frame in between: the content starts its growth from a tenth of its size,
    // already visible.
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.1f);
    Run(0.55);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.f);
    EXPECT_NEAR(panel->_bg->color.a, 0.7f, 0.01f);

    // Cleared so that the list compared below holds nothing but the calls made by closing.
    ads->calls.clear();
    ASSERT_TRUE(Press("ExitButton"));
    EXPECT_FALSE(Press("CoinDrawButton")) << "no presses while it closes";
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(defult,defult)"}));
    Run(0.35);
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    EXPECT_NEAR(content.LocalScale().x, 0.f, 1e-4f);
    // Closing left the content at scale 0, so opening again has to bring back both the full size
    // and the darkness of the backdrop.
    Open();
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.f);
    EXPECT_NEAR(panel->_bg->color.a, 0.7f, 0.01f);
}

// The screen switched off and on before the panel was ever opened (a game played first).
TEST_F(UITurnplatePanelTest, ThePanelKeepsItsBackdropColourWhenTheScreenIsSwitchedOffAndOn) {
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    Open();
    EXPECT_NEAR(panel->_bg->color.a, 0.7f, 0.01f);
}

TEST_F(UITurnplatePanelTest, APaidSpinCostsEightyCoinsAndIsRefusedWithSeventyNine) {
    Open();
    Saves().GetCoin(79);
    ASSERT_TRUE(Press("CoinDrawButton"));
    // One sound from opening and one from this press: the button clicks even when the spin is
    // refused.
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 2);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No Coin."}));
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Coins(), 79);
    EXPECT_TRUE(ads->calls.empty());

    Saves().GetCoin(1);
    ASSERT_TRUE(Press("CoinDrawButton"));
    EXPECT_TRUE(wheel->IsSpinning());
    // 79 + 1 - 80 leaves no coins, so the summed counters equal the prize alone, for instance 3
    // when segment 2 is planned.
    EXPECT_EQ(Granted(), wheel->PlannedIndex() + 1) << "the 80 coins gone, the prize in, at the tap";
}

// While the board turns no button starts another spin or charges anything, and the panel cannot close.
TEST_F(UITurnplatePanelTest, TapsDuringASpinDoNothingAndCostNothing) {
    Open();
    Saves().GetCoin(200);
    ASSERT_TRUE(Press("CoinDrawButton"));
    ASSERT_TRUE(wheel->IsSpinning());
    const int granted = Granted();
    // 200 - 80 leaves 120, and the prize comes on top at once.
    EXPECT_EQ(granted, 120 + wheel->PlannedIndex() + 1);
    Run(1.0);
    // The draw buttons still take the press, so it is the wheel that has to ignore it. The exit
    // button below does not take it at all.
    EXPECT_TRUE(Press("CoinDrawButton"));
    EXPECT_TRUE(Press("FreeDrawButton"));
    // These two calls go round the buttons, which shows that the wheel itself holds the lock
    // during a spin.
    wheel->StartSpin();
    wheel->DrawUseCoin();
    EXPECT_EQ(Granted(), granted);
    EXPECT_FALSE(Saves().IsGotDailyFreeDrawToday()) << "the free spin is still there";
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_FALSE(Press("ExitButton"));
    SpinToEnd();
    EXPECT_EQ(Granted(), granted) << "the end of the spin grants nothing more";
    EXPECT_EQ(SegmentUnderPointer(), wheel->PlannedIndex());
    EXPECT_EQ(Sounds(SoundId::CollectReward), 1);
}

// The prize is decided and saved at the tap; the board stops with exactly that segment under the pointer,
// which then pulses until the exit.
TEST_F(UITurnplatePanelTest, TheBoardStopsOnThePrizeDecidedAndSavedAtTheTap) {
    Open();
    engine::Transform& go = wheel->_goIcon->transform();
    for (int spin = 0; spin < 4; ++spin) {
        SCOPED_TRACE(spin);
        Saves().GetCoin(80);
        // Taken after the 80 coins are added, so the tap changes the sum by the prize less the
        // stake: with segment 4 planned, 5 - 80 = -75.
        const int before = Granted();
        ASSERT_TRUE(Press("CoinDrawButton"));
        const int planned = wheel->PlannedIndex();
        ASSERT_GE(planned, 0);
        EXPECT_EQ(Granted() - before, planned + 1 - 80);
        // Read before any frame runs, so the file can hold nothing but what the tap itself wrote.
        const nlohmann::json file = SavedFile();
        EXPECT_EQ(file["CoinCount"]["value"].get<int>() + file["RotateCount"]["value"].get<int>() +
                      file["RefreshCount"]["value"].get<int>(),
                  Granted())
            << "stake and prize in one write";
        Run(0.6);
        EXPECT_FLOAT_EQ(go.LocalScale().x, 0.f) << "the centre icon hides";
        // The first spin has no earlier winner, so there is nothing to ask before the second one.
        if (spin > 0) {
            EXPECT_FALSE(wheel->LastReward()->IsPulsing()) << "the last win stops pulsing";
        }
        SpinToEnd();
        EXPECT_EQ(SegmentUnderPointer(), planned);
        // The result is checked in independent ways: by the widgets' rotation above, by the board
        // angle here, and by the last reward below.
        int index = -1;
        wheel->GetRewardAtAngle(wheel->BoardAngle(), index);
        EXPECT_EQ(index, planned);
        EXPECT_EQ(Granted() - before, planned + 1 - 80);
        EXPECT_EQ(wheel->LastReward(), &Segment(planned));
        EXPECT_TRUE(Segment(planned).IsPulsing());
        EXPECT_EQ(Sounds(SoundId::CollectReward), spin + 1);
        // The centre icon and the exit button come back a moment after the stop, so they are
        // checked 0.6 s later.
        Run(0.6);
        EXPECT_FLOAT_EQ(go.LocalScale().x, 1.f);
        EXPECT_TRUE(wheel->_exitButton->IsInteractable());
    }
    ASSERT_TRUE(Press("ExitButton"));
    // Leaving stops the pulse and must also put the icon back to its normal size, since the pulse
    // may be cut off at any scale.
    EXPECT_FALSE(wheel->LastReward()->IsPulsing());
    EXPECT_FLOAT_EQ(wheel->LastReward()->CurrentIcon()->transform().LocalScale().x, 1.f);
}

// T = sqrt(720 R / a) each way: uncapped, R turns each way; capped, fewer turns in the same time and the
// board stands still for the rest of the slow-down.
TEST_F(UITurnplatePanelTest, ASpinLastsTwoPhasesOfTAndCoversTwoRTurnsUnlessTheTopSpeedCapsIt) {
    Open();
    // With 720 a phase lasts sqrt(R) seconds. For an R of 4 that is 2 s, in which the board covers
    // 0.5 * 720 * 2 * 2 = 1440 degrees, or 4 turns; both phases together take 4 s and cover 8
    // turns.
    const float a = 720;
    wheel->_angleAcceleration = a;
    // The first cap is far beyond any speed reached here and so has no effect. The second is
    // reached after 600 / 720 = 0.83 s, which cuts the distance and lets the slow-down come to
    // zero early.
    for (const float cap : {1e6f, 600.f}) {
        wheel->_maxAngleSpeed = cap;
        for (int spin = 0; spin < 3; ++spin) {
            SCOPED_TRACE(::testing::Message() << "cap " << cap << " spin " << spin);
            Saves().GetCoin(80);
            ASSERT_TRUE(Press("CoinDrawButton"));
            const SpinRecord r = SpinToEnd();
            int turnsEachWay = 0;
            // R is drawn inside the wheel, so it is worked back from the measured time, allowing
            // three frames either way. Zero left over means that no permitted R fits the time.
            for (int R = UITurnplate::MinTurns; R <= UITurnplate::MaxTurns; ++R) {
                if (std::fabs(r.seconds - 2 * std::sqrt(720.0 * R / a)) < 3 * kFrame) turnsEachWay = R;
            }
            ASSERT_NE(turnsEachWay, 0) << r.seconds << " s";
            if (cap > 1e5f) {
                EXPECT_NEAR(r.turns, 2 * turnsEachWay, 0.15);
                EXPECT_LT(r.stillSeconds, 2 * kFrame);
                // Steps are whole frames, so an uncapped spin may end with a little speed left,
                // but less than one frame of slowing down takes away.
                EXPECT_LT(wheel->AngleSpeed(), a * kFrame);
            } else {
                EXPECT_LT(r.turns, 2 * turnsEachWay - 1);
                EXPECT_GT(r.stillSeconds, 1.0);
                EXPECT_EQ(wheel->AngleSpeed(), 0.f);
            }
        }
    }
}

// Neither the acceleration nor the top speed is set here, so the bounds apply to the values the
// wheel comes with.
TEST_F(UITurnplatePanelTest, TheShippedWheelSpinsForAFewSeconds) {
    Open();
    Saves().GetCoin(80);
    ASSERT_TRUE(Press("CoinDrawButton"));
    const SpinRecord r = SpinToEnd();
    EXPECT_GT(r.seconds, 3.0);
    EXPECT_LT(r.seconds, 6.0);
    EXPECT_GT(r.turns, 5.0);
}

// The free spin comes back 24 hours after the last one, whatever the calendar day.
TEST_F(UITurnplatePanelTest, TheFreeSpinReturnsTwentyFourHoursAfterTheLastNotAtMidnight) {
    clock->Set(At("2024-03-10 22:00:00"));
    Open();
    EXPECT_TRUE(FreeFace()._freeIcon->activeSelf());
    ASSERT_TRUE(Press("FreeDrawButton"));
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_TRUE(ads->calls.empty()) << "free: no ad";
    EXPECT_FALSE(FreeFace()._freeIcon->activeSelf());
    EXPECT_TRUE(FreeFace()._videoIcon->activeSelf());
    SpinToEnd();

    struct Step {
        std::chrono::minutes later;
        bool free;
    };
    // From 22:00, three hours later is 01:00 on the next day and 23 h 59 min later is 21:59, both
    // still refused although the date has changed. At exactly 24 h the spin is free again.
    for (const Step& s : {Step{0min, false}, Step{3h, false}, Step{23h + 59min, false}, Step{24h, true}}) {
        SCOPED_TRACE(s.later.count());
        clock->Set(At("2024-03-10 22:00:00") + s.later);
        ads->calls.clear();
        ASSERT_TRUE(Press("FreeDrawButton"));
        EXPECT_EQ(wheel->IsSpinning(), s.free);
        EXPECT_EQ(ads->calls.empty(), s.free);
        if (!s.free) {
            EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded(daily_free_draw,UITurnplate)"}));
            // Answering the request ends it, since a spin waiting for its ad would block the press
            // of the next step.
            ads->AnswerRewarded(RecordingAds::Answer::Failed);
        }
        // Returns at once when the step started no spin.
        SpinToEnd();
    }
}

TEST_F(UITurnplatePanelTest, AnAdSpinHangsOnTheAdsAnswer) {
    Open();
    // Used up directly through the save manager, so the button's next press has to go to the ad
    // without a spin being run first.
    ASSERT_TRUE(Saves().GetDailyFreeDraw());  // today's free spin is gone
    Saves().GetCoin(50);
    struct Case {
        const char* name;
        RecordingAds::Answer answer;
        std::vector<std::string> tips;
        bool spins;
    };
    const Case cases[] = {
        {"not ready", RecordingAds::Answer::Failed, {"Ad is not ready yet, please try again later."}, false},
        {"skipped", RecordingAds::Answer::Skipped, {"Skip ads, lose rewards."}, false},
        {"watched", RecordingAds::Answer::Rewarded, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(2.5);  // earlier tips are gone
        ads->calls.clear();
        ASSERT_TRUE(Press("FreeDrawButton"));
        EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded(daily_free_draw,UITurnplate)"}));
        EXPECT_FALSE(wheel->IsSpinning()) << "not before the answer";
        ads->AnswerRewarded(c.answer);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(wheel->IsSpinning(), c.spins);
        EXPECT_EQ(Coins(), 50) << "an ad spin costs no coins";
        SpinToEnd();
    }
}

// After a restart the save is read before the screens exist, so the face looks for itself when enabled.
TEST_F(UITurnplatePanelTest, TheFreeButtonShowsTheVideoFaceWhenTheFreeSpinIsAlreadyUsed) {
    EXPECT_TRUE(FreeFace()._freeIcon->activeSelf());
    ASSERT_TRUE(Saves().GetDailyFreeDraw());
    // This panel is created after the free draw was used and no save follows, so no update can
    // tell its face about it.
    UITurnplatePanel& later = GiftPrefabs::MakeTurnplatePanel(Scene(), *canvas);
    const auto& face = *later.gameObject().FindDescendant("FreeDrawButton")->GetComponent<UIFreeButton>();
    EXPECT_FALSE(face._freeIcon->activeSelf());
    EXPECT_TRUE(face._videoIcon->activeSelf());
}

// Switched off mid-spin, the wheel grants nothing more: the board only jumps to the prize, usable again.
TEST_F(UITurnplatePanelTest, AWheelSwitchedOffMidSpinShowsItsPrizeAndUnlocks) {
    Open();
    // Two stakes: one for the spin that is cut short and one for the spin that proves the wheel
    // usable afterwards.
    Saves().GetCoin(160);
    ASSERT_TRUE(Press("CoinDrawButton"));
    const int planned = wheel->PlannedIndex();
    Run(1.0);
    const int granted = Granted();
    wheel->gameObject().SetActive(false);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Granted(), granted);
    int index = -1;
    wheel->GetRewardAtAngle(wheel->BoardAngle(), index);
    EXPECT_EQ(index, planned) << "the prize stands under the pointer";
    // Half a second with no movement shows that switching the object off ended the turning and did
    // not just hide it.
    const float angle = wheel->BoardAngle();
    Run(0.5);
    EXPECT_EQ(wheel->BoardAngle(), angle) << "the routine is gone";
    EXPECT_EQ(Granted(), granted);

    // The spin had locked the exit button and hidden the centre icon, and no normal end came to
    // undo that, so both must be right once the wheel is back.
    wheel->gameObject().SetActive(true);
    EXPECT_TRUE(wheel->_exitButton->IsInteractable());
    EXPECT_FLOAT_EQ(wheel->_goIcon->transform().LocalScale().x, 1.f);
    ASSERT_TRUE(Press("CoinDrawButton"));
    EXPECT_TRUE(wheel->IsSpinning());
}

// Quitting right after the tap used to pay whatever stood under the pointer; now each start-and-quit pays
// exactly the prize decided at the tap, once, and costs exactly its stake.
TEST_F(UITurnplatePanelTest, AGameStoppedAtAnyFrameOfTheSpinHasItsStakeAndPrizeOnce) {
    // 0 stops straight after the tap, before any frame. The counters survive each restart, so
    // before already includes the prizes of the earlier rounds and just the change is compared.
    for (const int frames : {0, 1, 20, 120, 200}) {
        SCOPED_TRACE(frames);
        Open();
        Saves().GetCoin(80);
        const int before = Granted();
        ASSERT_TRUE(Press("CoinDrawButton"));
        // Read before Restart(), because the wheel that knows the planned index goes away there.
        const int prize = wheel->PlannedIndex() + 1;
        for (int f = 0; f < frames; ++f) Frame();
        const nlohmann::json file = SavedFile();
        const int saved = file["CoinCount"]["value"].get<int>() + file["RotateCount"]["value"].get<int>() +
                          file["RefreshCount"]["value"].get<int>();
        EXPECT_EQ(saved, before - 80 + prize) << "what a crash here leaves";
        Restart();  // a close: the wheel goes away mid-spin
        EXPECT_EQ(Granted(), before - 80 + prize) << "what the next start reads";
        Rebuild();
    }
}

TEST_F(UITurnplatePanelTest, AFreeSpinIsUsedWithItsPrizeInOneWriteAndKeptAfterAStop) {
    Open();
    ASSERT_TRUE(Press("FreeDrawButton"));
    ASSERT_TRUE(wheel->IsSpinning());
    const int prize = wheel->PlannedIndex() + 1;
    const nlohmann::json file = SavedFile();
    // The time of use and the prize are read from the same file, so neither can have been saved
    // without the other. The counters start at zero, hence their sum is the prize itself.
    EXPECT_EQ(file["LastFreeDrawTime"], engine::FormatDateTime(clock->Now()));
    EXPECT_EQ(file["CoinCount"]["value"].get<int>() + file["RotateCount"]["value"].get<int>() +
                  file["RefreshCount"]["value"].get<int>(),
              prize);
    Run(0.5);
    Restart();
    Rebuild();
    EXPECT_EQ(Granted(), prize);
    EXPECT_TRUE(Saves().IsGotDailyFreeDrawToday());
    Open();
    ads->calls.clear();
    ASSERT_TRUE(Press("FreeDrawButton"));
    EXPECT_FALSE(wheel->IsSpinning()) << "today's free spin is gone: the next one asks for an ad";
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded(daily_free_draw,UITurnplate)"}));
}

// The save holds the free spin's time before the stored setting does: a run that ended between the two
// still counts the spin as used.
TEST_F(UITurnplatePanelTest, AFreeSpinSavedButNotYetInTheSettingCountsAsUsed) {
    Record().LastFreeDrawTime = engine::FormatDateTime(clock->Now());
    Saves().SaveToDisk();
    // Confirms the split state: the time is in the save, but the setting that this call reads does
    // not have it yet.
    ASSERT_FALSE(Saves().IsGotDailyFreeDrawToday());
    Open();
    ASSERT_TRUE(Press("FreeDrawButton"));
    // The press finds the time in the save, turns to an ad and brings the setting into line, so
    // the same question is answered with true below.
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded(daily_free_draw,UITurnplate)"}));
    EXPECT_TRUE(Saves().IsGotDailyFreeDrawToday());
    ads->AnswerRewarded(RecordingAds::Answer::Failed);
}

TEST_F(UITurnplatePanelTest, ASpinThatCannotBeSavedCostsNothingGrantsNothingAndDoesNotTurn) {
    Open();
    Saves().GetCoin(80);
    for (const char* button : {"CoinDrawButton", "FreeDrawButton"}) {
        SCOPED_TRACE(button);
        const float angle = wheel->BoardAngle();
        {
            // The fault lasts for this block. It has to be gone before the next button and the
            // final press, which needs a working save.
            engine::ScopedWriteFault fault(engine::WriteFault::Rename);
            ASSERT_TRUE(Press(button));
        }
        EXPECT_FALSE(wheel->IsSpinning());
        EXPECT_EQ(Coins(), 80);
        // Record and board must be left as they were: a stake taken in memory but not on disk
        // would show as a sum other than 80.
        EXPECT_EQ(Granted(), 80);
        EXPECT_FALSE(Saves().IsGotDailyFreeDrawToday()) << "the free spin is still there";
        EXPECT_TRUE(ads->calls.empty()) << "a failed free spin does not fall back to an ad";
        Run(0.5);
        EXPECT_EQ(wheel->BoardAngle(), angle);
    }
    // Works because the failed attempt did not use up the free draw; the 80 coins remain and the
    // prize is added to them.
    ASSERT_TRUE(Press("FreeDrawButton"));
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(Granted(), 80 + wheel->PlannedIndex() + 1);
}

TEST_F(UITurnplatePanelTest, FastTapsStartOneSpinAndPayOneStake) {
    Open();
    // 400 is exactly five stakes, so the later taps are not stopped by a lack of coins. The paid
    // call comes first and wins, which leaves 400 - 80 = 320 and the free draw unused.
    Saves().GetCoin(400);
    for (int tap = 0; tap < 5; ++tap) {
        wheel->DrawUseCoin();
        wheel->FreeDraw();
        wheel->StartSpin();
    }
    EXPECT_EQ(Granted(), 320 + wheel->PlannedIndex() + 1);
    EXPECT_FALSE(Saves().IsGotDailyFreeDrawToday());
    SpinToEnd();
    EXPECT_EQ(Granted(), 320 + wheel->PlannedIndex() + 1);
}

// While the ad of a spin plays, no other spin starts, so the watched ad always gets its own spin.
TEST_F(UITurnplatePanelTest, NoOtherSpinStartsWhileTheAdOfOneIsShowing) {
    Open();
    ASSERT_TRUE(Saves().GetDailyFreeDraw());
    Saves().GetCoin(80);
    ASSERT_TRUE(Press("FreeDrawButton"));
    // The button takes the press, but the wheel must neither charge nor turn while an answer is
    // outstanding. There are enough coins, so it is the pending ad that holds it back.
    ASSERT_TRUE(Press("CoinDrawButton"));
    EXPECT_EQ(Coins(), 80) << "the paid spin waits for the ad";
    EXPECT_FALSE(wheel->IsSpinning());
    ads->AnswerRewarded(RecordingAds::Answer::Rewarded);
    EXPECT_TRUE(wheel->IsSpinning());
    // All 80 coins are still there and the prize is on top, so this is the ad's spin and not the
    // paid one tapped in between.
    EXPECT_EQ(Granted(), 80 + wheel->PlannedIndex() + 1);
    SpinToEnd();
}

TEST(RewardConfigSOTest, TheShippedWheelHasSixRewardsAndABadAssetFallsBackToTheBuiltInOnes) {
    const auto shipped = RewardConfigSO::Load();
    ASSERT_TRUE(shipped.ok()) << shipped.error();
    EXPECT_EQ(shipped.value().Rewards().size(), 6u);

    // A type may be given as a number or as a name in either case: 2 reads as Refresh, and the
    // lower-case "coin" reads as Coin.
    const auto byNumber = RewardConfigSO::Parse(R"({"_rewards": [
        {"_rewardType": 0, "_count": 10}, {"_rewardType": 1, "_count": 1}, {"_rewardType": 2, "_count": 1},
        {"_rewardType": "coin", "_count": 20}, {"_rewardType": "Rotate", "_count": 2},
        {"_rewardType": "Refresh", "_count": 2}]})");
    ASSERT_TRUE(byNumber.ok()) << byNumber.error();
    EXPECT_EQ(byNumber.value().Rewards()[2].RewardType(), RewardType::Refresh);
    EXPECT_EQ(byNumber.value().Rewards()[3].RewardType(), RewardType::Coin);

    // Holds a single entry with its trailing comma. Four copies and a closing entry make five
    // rewards, one too few. Five copies and a closing entry make the required six, so those two
    // texts fail for the unknown type and for the count of 0.
    const std::string five = R"({"_rewardType": "Coin", "_count": 1}, )";
    for (const std::string& text :
         {std::string(""), std::string("[]"), std::string(R"({"_rewards": {}})"),
          R"({"_rewards": [)" + five + five + five + five + R"({"_rewardType": "Coin", "_count": 1}]})",
          R"({"_rewards": [)" + five + five + five + five + five + R"({"_rewardType": "Gem", "_count": 1}]})",
          R"({"_rewards": [)" + five + five + five + five + five +
              R"({"_rewardType": "Coin", "_count": 0}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RewardConfigSO::Parse(text).ok());
    }
    // An asset that cannot be found must still give a full wheel of six rewards, not an empty
    // list.
    EXPECT_EQ(RewardConfigSO::LoadOrDefault("config/NoSuchAsset").Rewards().size(), 6u);
}
