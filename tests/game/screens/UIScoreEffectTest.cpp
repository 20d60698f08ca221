/*
 * Checks the praise shown for a gain in an endless game: a points label, from 30 points on also a
 * word picture and a sound, and the outlines drawn round the lettering. A score event picks the
 * tier and starts the timed animation; the outlines then copy text, place and fade from their
 * label. Tests raise the event themselves and step through the animation. Cases that need a clean
 * start first wait 3.1 s, since a praise lasts 3 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"
#include "screens/UIScoreEffectOutline.h"

using namespace hud_test;

namespace {

// The largest difference in any one colour channel: white against (1, 0.6, 0.2) gives 0.8. Alpha
// is left out, because fading must not count as another colour.
float FrameDistance(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

class UIScoreEffectTest : public HudTestFixture {
protected:
    // An endless game has to be running, because the effect ignores gains in level mode.
    UIScoreEffectTest() : effect(HudPrefabs::MakeScoreEffect(Scene(), *canvas)) { Game().StartSudokuGame(); }

    engine::Text& Label() const { return *effect._scoreText; }
    // Raises the event directly, past the scoring and its bonuses, so a test can use exact gains
    // such as 29 or 99. Score and best are passed as 0, since only the gain matters here.
    void Gain(int gained) { Saves().OnScoreUpdated.Invoke(0, 0, gained); }

    UIScoreEffect& effect;
};

}  // namespace

// Tiers are tested from the top down and a gain equal to a threshold reaches it; the label is the tier's,
// not the points. Thresholds 10 / 30 / 60 / 100.
TEST_F(UIScoreEffectTest, EachGainShowsItsTierWithItsPictureAndSound) {
    struct Case {
        int gained;
        const char* label;  // null: nothing shows
        // A pointer to the member, so one table can name the picture of each tier; null means that
        // the tier has none.
        engine::Handle<engine::Image> UIScoreEffect::*picture;
        SoundId sound;
    };
    const Case cases[] = {
        {9, nullptr, nullptr, SoundId::None},
        {10, "+10", nullptr, SoundId::None},
        {29, "+10", nullptr, SoundId::None},
        {30, "+30", &UIScoreEffect::_wowSprite, SoundId::GoodCleanup},
        {60, "+60", &UIScoreEffect::_coolSprite, SoundId::CoolCleanup},
        {99, "+60", &UIScoreEffect::_coolSprite, SoundId::CoolCleanup},
        {100, "+100", &UIScoreEffect::_amazingSprite, SoundId::GreatCleanup},
        {250, "+100", &UIScoreEffect::_amazingSprite, SoundId::GreatCleanup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        Run(3.1);  // the last praise is over
        // Cleared so that the text found later has to come from this gain and not from the case
        // before.
        Label().text = "";
        // The sum over all three sounds reveals a second or wrong one, which the count of the
        // expected sound alone would miss.
        const auto praiseSounds = [this] {
            return Sounds(SoundId::GoodCleanup) + Sounds(SoundId::CoolCleanup) +
                   Sounds(SoundId::GreatCleanup);
        };
        const int before = praiseSounds();
        // Sounds add up over the whole test and 60 and 99 share one, so only the increase can be
        // compared.
        const int tierBefore = c.sound == SoundId::None ? 0 : Sounds(c.sound);
        Gain(c.gained);
        const int played = praiseSounds() - before;
        // A gain of 9 is below the lowest tier: the label stays off and there is nothing more to
        // look at.
        if (!c.label) {
            EXPECT_FALSE(Label().gameObject().activeSelf());
            EXPECT_EQ(played, 0);
            continue;
        }
        EXPECT_TRUE(Label().gameObject().activeSelf());
        EXPECT_EQ(Label().text, c.label);
        EXPECT_EQ(played, c.sound == SoundId::None ? 0 : 1);
        if (c.sound != SoundId::None) {
            EXPECT_EQ(Sounds(c.sound), tierBefore + 1);
        }
        if (c.picture) {
            engine::Image& picture = *(effect.*c.picture);
            EXPECT_TRUE(picture.gameObject().activeSelf());
            // No frame has run since the gain, so the pop is still at its very start.
            EXPECT_FLOAT_EQ(picture.transform().LocalScale().x, 0.f) << "pops from nothing";
        }
    }
}

// With a picture: pop 0.5 s, label up 100 over 1 s, label fade 2 s from 1 s, picture fade and rise from
// 1.5 s; at 3 s the label is off and the picture stays on, invisible.
TEST_F(UIScoreEffectTest, APraiseRisesFadesAndSwitchesItsLabelOff) {
    Gain(60);
    engine::Image& cool = *effect._coolSprite;
    // Read before any frame runs, as the rise is measured from here.
    const engine::Vector3 start = Label().transform().LocalPosition();
    const engine::Rect area = effect.rectTransform()->GetRect();
    EXPECT_TRUE(area.Contains(start.xy())) << "placed inside the effect's own rectangle";
    Run(1.0);
    EXPECT_NEAR(Label().transform().LocalPosition().y, start.y + 100, 1.f);
    EXPECT_NEAR(Label().color.a, 1.f, 0.02f);
    EXPECT_NEAR(cool.transform().LocalScale().x, 1.f, 0.01f);
    EXPECT_NEAR(cool.color.a, 1.f, 0.01f);
    // At 2 s the label is halfway through the fade it began at 1 s, and the picture has been
    // fading and rising since 1.5 s.
    Run(1.0);
    EXPECT_LT(Label().color.a, 0.9f);
    EXPECT_LT(cool.color.a, 1.f);
    EXPECT_GT(cool.transform().LocalPosition().y, 0.f);
    Run(1.05);
    EXPECT_FALSE(Label().gameObject().activeSelf());
    EXPECT_TRUE(cool.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(cool.color.a, 0.f);

    // The label had faded out, so without a restored colour this praise would run unseen.
    Gain(10);  // the next praise starts from the label's own colour again
    EXPECT_TRUE(Label().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Label().color.a, 1.f);
    Run(3.05);
    EXPECT_FALSE(Label().gameObject().activeSelf());
}

TEST_F(UIScoreEffectTest, TwoEndlessStartsStillGiveOnePraisePerPlacementAndLevelsNone) {
    Game().ExitCurrentLevel(false);
    Game().StartSudokuGame();
    Gain(30);
    // A second subscription left over from the first game would play the sound twice.
    EXPECT_EQ(Sounds(SoundId::GoodCleanup), 1);
    Game().ExitCurrentLevel(false);
    Game().StartLevel(1);
    // Lets the earlier praise finish, so a label seen below could only come from the gain in level
    // mode.
    Run(3.1);
    Gain(100);
    EXPECT_EQ(Sounds(SoundId::GreatCleanup), 0);
    EXPECT_FALSE(Label().gameObject().activeSelf());
}

// Each praise picture is its word as lettering: a shade that carries its own colours (so the white the effect
// sets it to shows it as drawn), the word's label translated from its key, coloured, with an outline that
// follows it; the points label is drawn after all three and outlined too.
TEST_F(UIScoreEffectTest, ThePraisePicturesAreOutlinedWordsAndThePointsAreDrawnOverThem) {
    struct Case {
        engine::Handle<engine::Image> UIScoreEffect::*picture;
        const char* key;
        int gained;
    };
    // A higher sibling index is drawn later, so each picture has to come before the points label.
    const int pointsAt = Label().gameObject().SiblingIndex();
    for (const Case& c :
         {Case{&UIScoreEffect::_wowSprite, "Good!", 30}, Case{&UIScoreEffect::_coolSprite, "Cool!", 60},
          Case{&UIScoreEffect::_amazingSprite, "Amazing!", 100}}) {
        SCOPED_TRACE(c.key);
        engine::Image& picture = *(effect.*c.picture);
        EXPECT_NE(picture.sprite, "rounded_square") << "no plate behind the word";
        EXPECT_LT(picture.gameObject().SiblingIndex(), pointsAt);
        // The name holds the key between "Txt-" and a closing dash, as in "Txt-Good!-".
        engine::GameObject* label = picture.gameObject().FindChild(std::string("Txt-") + c.key + "-");
        ASSERT_NE(label, nullptr) << "named for the language tool";
        const engine::Text& word = *label->GetComponent<engine::Text>();
        EXPECT_EQ(word.text, c.key);
        EXPECT_TRUE(word.bold);
        EXPECT_GT(FrameDistance(word.color, engine::Color::White()), 0.3f) << "coloured lettering";
        const UIScoreEffectOutline* outline =
            picture.gameObject().GetComponentInChildren<UIScoreEffectOutline>(true);
        ASSERT_NE(outline, nullptr);
        EXPECT_LT(outline->gameObject().SiblingIndex(), label->SiblingIndex()) << "drawn under the word";

        Run(3.1);
        Gain(c.gained);
        // At 0.6 s the pop of 0.5 s is over and the picture's fade at 1.5 s has not begun, so the
        // lettering is fully shown.
        Run(0.6);
        // Uses the picture's own alpha on both sides, so only red, green and blue are compared
        // with white.
        EXPECT_EQ(picture.color, engine::Color::White().WithAlpha(picture.color.a));
        // The copies must match the word in text and alpha but differ clearly in colour, or no
        // outline could be seen.
        for (const auto& copy : outline->CopyTexts()) {
            ASSERT_TRUE(copy && copy->gameObject().activeInHierarchy());
            EXPECT_EQ(copy->text, word.text);
            EXPECT_FLOAT_EQ(copy->color.a, word.color.a);
            EXPECT_GT(FrameDistance(copy->color, word.color), 0.3f);
        }
    }
}

TEST_F(UIScoreEffectTest, ThePointsOutlineFollowsTheLabelsTextPlaceAndFade) {
    const UIScoreEffectOutline* outline = nullptr;
    // Looks only at direct children of the effect, which finds the outline of the points and
    // passes over those inside the pictures.
    for (int i = 0; i < effect.gameObject().ChildCount() && !outline; ++i)
        outline = effect.gameObject().GetChild(i)->GetComponent<UIScoreEffectOutline>();
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->CopyTexts().size(), static_cast<size_t>(UIScoreEffectOutline::Copies));
    // The outline needs a frame to take over the hidden state of its label.
    Frame();
    for (const auto& copy : outline->CopyTexts()) EXPECT_FALSE(copy->gameObject().activeSelf());

    Gain(10);
    Run(0.5);
    float alphaBefore = 1;
    for (const auto& copy : outline->CopyTexts()) {
        EXPECT_TRUE(copy->gameObject().activeSelf());
        EXPECT_EQ(copy->text, "+10");
        const engine::Vector3 d = copy->transform().LocalPosition() - Label().transform().LocalPosition();
        // Each copy may lie at most 8 units from the label, plus a little for rounding.
        EXPECT_LE(std::hypot(d.x, d.y), 2.f * 4 + 0.01f) << "round the label";
        // Keeps the alpha of the last copy only, which will do because all copies follow the same
        // label.
        alphaBefore = copy->color.a;
    }
    Run(1.5);  // fading
    for (const auto& copy : outline->CopyTexts()) EXPECT_LT(copy->color.a, alphaBefore);
    // The steps add up to 3.2 s, past the end of the praise, and the copies must go off together
    // with the label.
    Run(1.2);  // the label is switched off
    EXPECT_FALSE(Label().gameObject().activeSelf());
    for (const auto& copy : outline->CopyTexts()) EXPECT_FALSE(copy->gameObject().activeSelf());
}
