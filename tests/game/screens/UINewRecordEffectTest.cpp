#include <gtest/gtest.h>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

class UINewRecordEffectTest : public HudTestFixture {
protected:
    UINewRecordEffectTest()
        : rank(HudPrefabs::MakeRankBanner(Scene(), *canvas)),
          best(*rank.gameObject().FindChild("BestScore")),
          effect(HudPrefabs::MakeNewRecordEffect(Scene(), *canvas, &best)) {
        Record().HighestScore = 50;
        Game().StartSudokuGame();
    }

    engine::Image& Badge() const { return *effect._newRecordImage; }
    engine::Image& Cup() const { return *effect._rewardCupImage; }
    // A placement that beats the best score (every gain does once it is passed).
    void BeatTheRecord() {
        Record().Score = Record().HighestScore;
        Saves().GetScore(9);
    }

    UIRankBanner& rank;
    engine::GameObject& best;
    UINewRecordEffect& effect;
};

}  // namespace

// Grows for 1 s at its spawn point, then flies 1 s to the best score while it shrinks and fades; the cup
// shows up when it lands.
TEST_F(UINewRecordEffectTest, TheFirstRecordOfAGameFliesTheBadgeToTheBestScore) {
    EXPECT_FALSE(Badge().gameObject().activeSelf());
    BeatTheRecord();
    EXPECT_TRUE(Badge().gameObject().activeSelf());
    EXPECT_EQ(Badge().gameObject().parent(), effect._spawnRoot.Get());
    Run(1.0);
    EXPECT_NEAR(Badge().transform().LocalScale().x, 1.5f, 0.05f);
    Run(1.05);
    EXPECT_TRUE(effect.HasPlayed());
    EXPECT_EQ(Badge().gameObject().parent(), &best);
    EXPECT_NEAR(engine::Vector3::Distance(Badge().transform().Position(), best.transform().Position()), 0.f,
                1.f);
    EXPECT_FLOAT_EQ(Badge().color.a, 0.f);
    EXPECT_TRUE(Cup().gameObject().activeSelf());

    BeatTheRecord();  // later records of the same game do nothing
    EXPECT_EQ(Badge().gameObject().parent(), &best);
    EXPECT_FLOAT_EQ(Badge().transform().LocalScale().x, UINewRecordEffect::RestScale);
}

TEST_F(UINewRecordEffectTest, ARecordBeatenAgainInFlightStartsTheFlightOver) {
    BeatTheRecord();
    Run(1.5);
    BeatTheRecord();
    EXPECT_EQ(Badge().gameObject().parent(), effect._spawnRoot.Get());
    EXPECT_FLOAT_EQ(Badge().transform().LocalScale().x, UINewRecordEffect::RestScale);
    Run(0.6);  // the first flight lands ...
    EXPECT_TRUE(effect.HasPlayed());
    Run(1.5);  // ... and so does the second
    EXPECT_EQ(Badge().gameObject().parent(), &best);
    EXPECT_TRUE(Cup().gameObject().activeSelf());
}

TEST_F(UINewRecordEffectTest, LeavingAGameResetsTheBadgeSoTheNextGameFliesItAgain) {
    BeatTheRecord();
    Run(2.1);
    Game().ExitCurrentLevel(false);
    EXPECT_FALSE(effect.HasPlayed());
    EXPECT_FALSE(Badge().gameObject().activeSelf());
    EXPECT_FALSE(Cup().gameObject().activeSelf());
    EXPECT_EQ(Badge().gameObject().parent(), &effect.gameObject());
    EXPECT_EQ(Badge().color, engine::Color::White());

    Game().StartSudokuGame();
    BeatTheRecord();
    Run(2.1);
    EXPECT_TRUE(effect.HasPlayed());
    EXPECT_TRUE(Cup().gameObject().activeSelf());
}

// Two flights in the air when the game is left: neither may land afterwards and mark the next game.
TEST_F(UINewRecordEffectTest, LeavingStopsEveryFlightStillInTheAir) {
    BeatTheRecord();
    Run(0.8);
    BeatTheRecord();
    Run(0.5);
    Game().ExitCurrentLevel(false);
    Run(3.0);
    EXPECT_FALSE(effect.HasPlayed());
    EXPECT_FALSE(Cup().gameObject().activeSelf());
    EXPECT_EQ(Badge().gameObject().parent(), &effect.gameObject());
}

TEST_F(UINewRecordEffectTest, LevelModeHidesTheBadgeAndIgnoresRecords) {
    Game().ExitCurrentLevel(false);
    Game().StartLevel(1);
    EXPECT_EQ(effect.GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    Saves().OnNewRecordGot.Invoke();
    EXPECT_FALSE(Badge().gameObject().activeSelf());
}
