/*
 * Checks the banner with the score and best score of an endless game, and the shake that a big
 * gain sets off. Scores reach it in two ways: it reads the save when a game starts, and it follows
 * score events while the game runs. In level mode it is hidden and must follow neither. The tests
 * therefore change the record directly or raise events, and then read the banner's texts, angle
 * and alpha.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

class UIRankBannerTest : public HudTestFixture {
protected:
    UIRankBannerTest()
        : view(HudPrefabs::MakeCameraViewport(Scene(), *canvas)),
          banner(HudPrefabs::MakeRankBanner(Scene(), view.gameObject())) {}

    std::string Score() const { return banner._scoreText->text; }
    std::string Best() const { return banner._highestScoreText->text; }
    float Alpha() const { return banner.GetComponent<engine::CanvasGroup>()->alpha; }
    // The largest tilt of the banner and offset of the view over the next second.
    std::pair<float, float> Shake() {
        // Takes the peaks, because a shake ends where it began and its last frame would show
        // nothing. The offset adds up the view's x and y, which assumes a view at rest at 0, 0.
        // Each call also moves the game on by 60 frames.
        float angle = 0, offset = 0;
        for (int i = 0; i < 60; ++i) {
            Frame();
            angle = std::max(angle, std::abs(banner.transform().LocalRotationZ()));
            offset = std::max(offset, std::abs(view.Rect().x) + std::abs(view.Rect().y));
        }
        return {angle, offset};
    }

    // Has to come before the banner, which is built as a child of the view's object.
    CameraViewport& view;
    UIRankBanner& banner;
};

}  // namespace

TEST_F(UIRankBannerTest, ScoresFollowThePlacementsOfAnEndlessGame) {
    Record().HighestScore = 100;
    Game().StartSudokuGame();
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(Best(), "100") << "a new game shows the saved best at once";
    Record().Score = 95;
    Saves().GetScore(8);  // no bonus below 9 points: 103 beats 100
    EXPECT_EQ(Score(), "103");
    EXPECT_EQ(Best(), "103");
}

// A resumed game writes nothing at its start, and the banner shows the saved score and best all the same,
// also after another game left other numbers on it.
TEST_F(UIRankBannerTest, AResumedGameShowsItsSavedScoreAndBestFromTheStart) {
    // With this flag off the start resumes the saved game instead of beginning a new one at 0.
    Record().IsSudokuNewGame = false;
    Record().Score = 77;
    Record().HighestScore = 120;
    int writes = 0;
    const auto token = Saves().OnSaveUpdated.Add([&] { ++writes; });
    Game().StartSudokuGame();
    Saves().OnSaveUpdated.Remove(token);
    EXPECT_EQ(writes, 0) << "the resumed start writes nothing";
    EXPECT_EQ(Score(), "77");
    EXPECT_EQ(Best(), "120");

    Game().ExitCurrentLevel(false);
    Game().StartLevel(1);
    Game().ExitCurrentLevel(false);
    // Set straight in the record with no event to announce them, so the banner has to read them
    // when the game starts.
    Record().Score = 5;
    Record().HighestScore = 130;
    Game().StartSudokuGame();
    EXPECT_EQ(Score(), "5");
    EXPECT_EQ(Best(), "130");
}

// A gain of the "+30" tier or more shakes the banner and jiggles the view; anything less leaves them.
TEST_F(UIRankBannerTest, BigGainsShakeTheBannerAndTheView) {
    Game().StartSudokuGame();
    struct Case {
        int points;
        int gained;
        bool shakes;
    };
    // Points are what the placement is worth, gained is what is credited with the bonus. So 17
    // points give 18 and stay below the limit of 30, while 18 points give exactly 30 and reach it.
    for (const Case c : {Case{8, 8, false}, Case{9, 10, false}, Case{17, 18, false}, Case{18, 30, true},
                         Case{27, 60, true}, Case{36, 100, true}}) {
        SCOPED_TRACE(c.points);
        // No gain is negative, so a value still at -1 means that the event never came.
        int gained = -1;
        const auto token = Saves().OnScoreUpdated.Add([&](int, int, int g) { gained = g; });
        Saves().GetScore(c.points);
        Saves().OnScoreUpdated.Remove(token);
        EXPECT_EQ(gained, c.gained);
        // The second that passes here also lets this shake end before the next case begins.
        const auto [angle, offset] = Shake();
        EXPECT_EQ(angle > 2.f, c.shakes) << angle;
        EXPECT_EQ(offset > 0.002f, c.shakes) << offset;
        EXPECT_FLOAT_EQ(banner.transform().LocalRotationZ(), 0.f) << "a shake ends where it started";
    }
}

TEST_F(UIRankBannerTest, LevelModeHidesTheBannerAndStopsItListening) {
    Game().StartSudokuGame();
    Game().StartSudokuGame();
    EXPECT_EQ(Saves().OnScoreUpdated.Count(), 1) << "one subscription however often endless games start";
    Game().ExitCurrentLevel(false);
    Game().StartLevel(1);
    EXPECT_EQ(Alpha(), 0.f);
    // The score is changed by a save and then by an event, with different numbers, so that either
    // way of still listening would show up: 777 for the save, 800 for the event.
    Record().Score = 777;
    Saves().SaveToDisk();
    Saves().OnScoreUpdated.Invoke(800, 900, 100);
    EXPECT_NE(Score(), "777");
    EXPECT_NE(Score(), "800");
    // A gain of 100 would shake a banner that was still listening.
    EXPECT_FLOAT_EQ(Shake().first, 0.f);
}
