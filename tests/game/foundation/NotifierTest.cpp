/*
 * Checks how on-screen notifications are made, timed and removed, and how callers reach the
 * notifier. Notify has a template function build a card in a container; the card then fades in,
 * stays for a time worked out from its message, fades out and is removed. The tests step a real
 * engine by frames and read the card's alpha and height, or count the container's children to see
 * when it is gone. The last test goes through the locator and the proxy, which look for a notifier
 * in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationUI_BasicText.h"
#include "foundation/NotificationUI_RichText.h"
#include "foundation/NotifierBehavior.h"
#include "foundation/NotifierLocator.h"
#include "foundation/NotifierProxy.h"

namespace {

std::string Repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

// Serves as the notifier's template: it builds a card under the given parent and returns its root.
// The group and the label are made first so that the card component can be given both while it is
// being added.
engine::GameObject& BuildCard(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& card = scene.CreateUIObject("Card", &parent);
    engine::GameObject& label = scene.CreateUIObject("Message", &card);
    engine::CanvasGroup& group = card.AddComponent<engine::CanvasGroup>();
    engine::Text& text = label.AddComponent<engine::Text>();
    card.AddComponentWith<NotificationUI_RichText>([&](NotificationUI_RichText& ui) {
        ui._canvasGroup = &group;
        ui._messageText = &text;
    });
    return card;
}

class NotifierTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    NotifierTest() {
        engine::GameObject& object = engine.scene().CreateUIObject("Notifier");
        notifier = &object.AddComponentWith<NotifierBehavior>([&](NotifierBehavior& n) {
            n._notificationUITemplate = BuildCard;
            n._notificationUIsContainer = &container;
        });
    }
    // Gives null past the last card. Alpha and Y do not test for that, so they need a card at the
    // index.
    NotificationUI_RichText* Card(int index = 0) const {
        return index < container.ChildCount()
                   ? container.GetChild(index)->GetComponent<NotificationUI_RichText>()
                   : nullptr;
    }
    float Alpha(int index = 0) const { return Card(index)->_canvasGroup->alpha; }
    float Y(int index = 0) const { return Card(index)->transform().LocalPosition().y; }
    // Frames until the container is empty again.
    int FramesUntilGone() {
        int frames = 0;
        // The frame limit turns a card that never leaves into a failed check instead of an endless
        // loop.
        while (container.ChildCount() > 0 && frames < 100000) {
            engine.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    engine::Engine engine;
    // Must stay below the engine, since members are initialised in order of declaration and this
    // one is created in the engine's scene. The constructor body then finds it ready.
    engine::GameObject& container = engine.scene().CreateUIObject("Cards");
    NotifierBehavior* notifier = nullptr;
};

// Seconds are the length divided by 30, rounded up. The non-ASCII rows rule out counting bytes or
// characters: 31 three-byte characters are 93 bytes but 31 units, hence 2 s, and 16 characters of
// two units each make 32 units, also 2 s.
TEST(NotifierShowTimeTest, ShowTimeIsTheLengthInUtf16UnitsOverThirtyRoundedUpAndAtLeastOneSecond) {
    struct Case {
        std::string message;
        float seconds;
    };
    const Case cases[] = {
        {"a", 1},
        {Repeat("a", 30), 1},
        {Repeat("a", 31), 2},
        {Repeat("a", 60), 2},
        {Repeat("a", 61), 3},
        {Repeat("\xC3\xA9", 30), 1},          // two bytes, one unit each
        {Repeat("\xE4\xB8\xAD", 31), 2},      // three bytes, one unit each
        {Repeat("\xF0\x9F\x98\x80", 16), 2},  // beyond the basic plane: two units each
        {Repeat("\xFF", 31), 2},              // broken bytes count one unit each
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(NotifierBehavior::ShowTimeFor(c.message), c.seconds) << c.message.size() << " bytes";
    }
}

TEST_F(NotifierTest, ACardFadesAndSlidesInStaysItsShowTimeThenFadesOutAndIsGone) {
    notifier->Notify("Ad is not ready yet, please try again later.",
                     9.f);  // 44 units: 2 s, the duration unused
    ASSERT_EQ(container.ChildCount(), 1);
    EXPECT_EQ(Card()->_messageText->text, "Ad is not ready yet, please try again later.");

    // Half of the 0.5 s fade-in: the card is half visible and still about 25 units below its
    // resting place.
    engine.Advance(0.25);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(Y(), -25.f, 2.5f);
    engine.Advance(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    // The clock is now at 0.25 + 0.3 + 2.0 = 2.55 s, just past the 2.5 s at which the fade-out
    // begins, so the card is fading and moving upwards.
    engine.Advance(2.0);
    EXPECT_LT(Alpha(), 1.f);
    EXPECT_GT(Y(), 0.f);

    const int frames = FramesUntilGone();
    // 0.5 s in, 2 s shown, 0.5 s out: 3 s in all, give or take a frame per stage.
    const double total = 2.55 + frames * kFrame;
    EXPECT_NEAR(total, 3.0, 4 * kFrame);
}

// With a time scale of 0 the card must run on unscaled time or it would never leave. Eight units
// give the minimum of 1 s, and with two fades of 0.5 s that makes 2 s.
TEST_F(NotifierTest, CardsKeepAnimatingWhileTheGameTimeIsFrozen) {
    engine::Time::SetTimeScale(0);
    notifier->Notify("No Coin.", 0);
    const int frames = FramesUntilGone();
    EXPECT_NEAR(frames * kFrame, 2.0, 4 * kFrame);
}

TEST_F(NotifierTest, AnEmptyMessageMakesNoCardAndSeveralMessagesOverlap) {
    notifier->Notify("", 1);
    EXPECT_EQ(container.ChildCount(), 0);
    notifier->Notify("one", 1);
    // Long enough for the first card to finish fading in, so the two cards are at different stages
    // when both are on show. The older one is child 0.
    engine.Advance(0.5);
    notifier->Notify("two", 1);
    EXPECT_EQ(container.ChildCount(), 2);
    EXPECT_FLOAT_EQ(Alpha(0), 1.f);
    EXPECT_LT(Alpha(1), 0.1f);
}

TEST_F(NotifierTest, ThePlainTextCardShowsTagsAsTyped) {
    // The template is read at each Notify, so it can be swapped on a live notifier. The return
    // type is written out because a lambda would otherwise deduce a value, not a reference.
    notifier->_notificationUITemplate = [](engine::Scene& scene,
                                           engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& card = scene.CreateUIObject("Card", &parent);
        engine::Text& text = card.AddComponent<engine::Text>();
        card.AddComponentWith<NotificationUI_BasicText>(
            [&](NotificationUI_BasicText& ui) { ui._messageText = &text; });
        return card;
    };
    notifier->Notify("<b>hi</b>", 1);
    // In this template the text sits on the card itself, not on a child as in BuildCard.
    engine::Text* text = container.GetChild(0)->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "<b>hi</b>");
    EXPECT_FALSE(text->richText);
    // Without a canvas group the fades still end.
    EXPECT_GT(FramesUntilGone(), 0);
    EXPECT_EQ(container.ChildCount(), 0);
}

TEST_F(NotifierTest, TheLocatorAndProxyReachTheSceneNotifierAndFindANewOneWhenItIsGone) {
    EXPECT_EQ(NotifierLocator::GetNotifier(), notifier);
    NotifierProxy proxy;
    proxy.Notify("via proxy", 1);
    EXPECT_EQ(container.ChildCount(), 1);

    // The cards live in a separate container object, so the card already shown survives its
    // notifier and the count stays at 1. The locator reports null at once, without a frame in
    // between.
    engine.scene().Destroy(&notifier->gameObject());
    EXPECT_EQ(NotifierLocator::GetNotifier(), nullptr);
    proxy.Notify("nobody listens", 1);  // no target: nothing happens
    EXPECT_EQ(container.ChildCount(), 1);

    engine::GameObject& other = engine.scene().CreateUIObject("Other");
    NotifierBehavior& replacement = other.AddComponent<NotifierBehavior>();
    // Nothing registers the replacement by hand; adding the component is enough for the locator to
    // find it.
    EXPECT_EQ(NotifierLocator::GetNotifier(), &replacement);
}

}  // namespace
