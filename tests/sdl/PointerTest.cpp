/*
 * Follows pointer input from its sources to the samples that Poll returns. Letterbox converts
 * between window pixels, counted downwards, and reference units with y up; SdlPointerSource
 * applies it to SDL events, and PointerSampleQueue makes short clicks visible to a caller that
 * polls once a frame. PointerScript and ScriptedPointerSource produce the same kind of samples
 * from timed text. The expected positions are mostly worked out from a 1080x1920 canvas shown at
 * half size.
 */
#include <gtest/gtest.h>

#include "app/PointerScript.h"
#include "app/ScriptedPointerSource.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/PointerSampleQueue.h"
#include "engine/sdl/SdlPointerSource.h"

namespace engine::sdltest {
namespace {

using ornath::app::PointerScript;
using ornath::app::PointerScriptStep;
using ornath::app::ScriptedPointerSource;

// SDL_Event is a union, so the fields have to be written through the member that belongs to the
// type: motion for moves, button for presses and releases. A `which` of SDL_TOUCH_MOUSEID marks a
// mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The small tolerance absorbs float rounding in the mapping.
void ExpectAt(const PointerSample& s, bool pressed, Vector2 at) {
    EXPECT_EQ(s.pressed, pressed);
    EXPECT_NEAR(s.position.x, at.x, 0.01f);
    EXPECT_NEAR(s.position.y, at.y, 0.01f);
}

TEST(LetterboxTest, FitsTheCanvasCentredAndMapsBothWays) {
    const Letterbox exact = Letterbox::Fit(540, 960, {1080, 1920});
    EXPECT_FLOAT_EQ(exact.Scale(), 0.5f);
    EXPECT_EQ(exact.Viewport(), (PixelRect{0, 0, 540, 960}));
    // The smaller ratio wins: 960/1920 = 0.5 against 1000/1080. The canvas is then 540 wide, and
    // the 460 pixels left over split into 230 on either side.
    const Letterbox wide = Letterbox::Fit(1000, 960, {1080, 1920});  // bars left and right
    EXPECT_EQ(wide.Viewport(), (PixelRect{230, 0, 540, 960}));
    const Letterbox tall = Letterbox::Fit(540, 1200, {1080, 1920});  // bars above and below
    EXPECT_EQ(tall.Viewport(), (PixelRect{0, 120, 540, 960}));
    // The top-left pixel of the canvas is the reference top-left (y up), and the mapping inverts.
    const Vector2 topLeft = tall.ToReference({0, 120});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1920, 1e-3);
    // Pixel (333, 444) is reference (206, 1032): (333 - 230) / 0.5 and (960 - 444) / 0.5.
    const Vector2 back = wide.ToPixels(wide.ToReference({333, 444}));
    EXPECT_NEAR(back.x, 333, 1e-3);
    EXPECT_NEAR(back.y, 444, 1e-3);
    // A window without area gives scale 0.
    EXPECT_FLOAT_EQ(Letterbox::Fit(0, 0, {1080, 1920}).Scale(), 0.f);
}

TEST(PointerSampleQueueTest, AClickWithinOneFrameStillShowsPressThenRelease) {
    PointerSampleQueue q;
    q.Press({10, 20});
    q.Move({15, 25});
    q.Release({30, 40});
    // Press, move and release are all queued before the first Poll, yet the press comes out as a
    // sample of its own; the release follows in the next one and then repeats while nothing new
    // arrives.
    ExpectAt(q.Poll(), true, {10, 20});  // the press where it happened, not where the pointer went
    ExpectAt(q.Poll(), false, {30, 40});
    ExpectAt(q.Poll(), false, {30, 40});
    q.Release({50, 50});  // a release with nothing pressed only moves
    ExpectAt(q.Poll(), false, {50, 50});
    q.Press({1, 1});
    // Cancelling lets go of the pointer but does not swallow the press that was not yet polled.
    q.Cancel();
    EXPECT_TRUE(q.Poll().pressed);
    EXPECT_FALSE(q.Poll().pressed);
}

class SdlPointerSourceTest : public ::testing::Test {
protected:
    // The scale is 0.5 and the canvas takes 540 of the 800 pixels, from x = 130 to 670. The pair
    // {1, 1} is the number of pixels per window coordinate.
    void SetUp() override { source.SetMapping(Letterbox::Fit(800, 960, {1080, 1920}), {1, 1}); }
    SdlPointerSource source;
};

TEST_F(SdlPointerSourceTest, MouseMapsThroughTheLetterboxWithYUp) {
    // (400 - 130) / 0.5 = 540 and (960 - 480) / 0.5 = 960.
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 400, 480));  // the window's centre is the canvas centre
    ExpectAt(source.Poll(), true, {540, 960});
    source.HandleEvent(Mouse(SDL_MOUSEMOTION, 130, 0));  // the canvas's top-left corner
    ExpectAt(source.Poll(), true, {0, 1920});
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 670, 960));
    ExpectAt(source.Poll(), false, {1080, 0});
    // (0 - 130) / 0.5 = -260: positions in the bars are passed on as they are, not clamped to the
    // canvas edge.
    source.HandleEvent(Mouse(SDL_MOUSEMOTION, 0, 480));  // in the bar: outside the canvas, hits nothing
    EXPECT_LT(source.Poll().position.x, 0);
}

TEST_F(SdlPointerSourceTest, HighDensityWindowsScaleWindowCoordinatesToPixels) {
    // Twice as many pixels as window coordinates: (270, 480) becomes pixel (540, 960) before the
    // letterbox, here at scale 1, is applied.
    source.SetMapping(Letterbox::Fit(1080, 1920, {1080, 1920}), {2, 2});
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    ExpectAt(source.Poll(), true, {540, 960});
}

TEST_F(SdlPointerSourceTest, TouchDrivesThePointerOnceAndOnlyTheFirstFinger) {
    source.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // Were this copy followed as well, the pointer would jump from the middle to window position
    // (10, 10).
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
    ExpectAt(source.Poll(), true, {540, 960});
    source.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
    source.HandleEvent(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));
    ExpectAt(source.Poll(), true, {540, 960});
    // Lifting a finger that does not drive the pointer must not end the press of the one that
    // does.
    source.HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_TRUE(source.Poll().pressed);
    // 0.25 of 960 is pixel row 240, and (960 - 240) / 0.5 = 1440.
    source.HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
    source.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    ExpectAt(source.Poll(), false, {540, 1440});
}

TEST(PointerScriptTest, ParsesTimedStepsAndSkipsCommentsAndBlanks) {
    const auto parsed =
        PointerScript::Parse("# a click\n\n0.5 press 540 960\n  0.55 move 541.5 960\n0.6 release\n");
    ASSERT_TRUE(parsed) << parsed.error();
    ASSERT_EQ(parsed.value().size(), 3u);
    // The fields are time, action, whether a position was given, and the position.
    EXPECT_EQ(parsed.value()[0],
              (PointerScriptStep{0.5, PointerScriptStep::Action::Press, true, {540, 960}}));
    EXPECT_EQ(parsed.value()[1].position.x, 541.5f);
    EXPECT_FALSE(parsed.value()[2].hasPosition);
}

TEST(PointerScriptTest, ReadsWindowsLineEndsTabsAndEveryPlainNumberForm) {
    // Covers a plus sign, an exponent, a number ending or starting with its point, and a last line
    // without a line end.
    const auto parsed = PointerScript::Parse("0.5\tpress +540 9.6e2\r\n1 release\r\n2 move 1. .5");
    ASSERT_TRUE(parsed) << parsed.error();
    ASSERT_EQ(parsed.value().size(), 3u);
    EXPECT_EQ(parsed.value()[0].position, (engine::Vector2{540, 960}));
    EXPECT_FALSE(parsed.value()[1].hasPosition);
    EXPECT_EQ(parsed.value()[2].position, (engine::Vector2{1, 0.5f}));
    // Infinity, not-a-number, a decimal comma and a hexadecimal time are all refused.
    for (const char* bad : {"0 press inf 2\n", "0 press nan 2\n", "0 press 1,5 2\n", "0x1 press 1 2\n"})
        EXPECT_FALSE(PointerScript::Parse(bad)) << bad;
}

TEST(PointerScriptTest, ReportsTheFirstBadLineByNumber) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"0.5 press 1 2\nsoon press 1 2\n", "line 2:"},
        {"1 press 1 2\n0.5 release\n", "line 2: times must not go backwards"},
        {"0 tap 1 2\n", "line 1: unknown action 'tap'"},
        {"0 press 1\n", "line 1: press needs X Y"},
        {"0 move\n", "line 1: move needs X Y"},
        {"0 press x 2\n", "line 1: X and Y must be numbers"},
        {"-1 press 1 2\n", "line 1:"},
        {"0\n", "line 1: missing action"},
    };
    for (const auto& c : cases) {
        const auto parsed = PointerScript::Parse(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find(c.expected), std::string::npos) << parsed.error();
    }
    EXPECT_FALSE(PointerScript::Load("/nonexistent/script.txt"));
}

TEST(ScriptedPointerSourceTest, StepsApplyWhenTheirTimeComes) {
    // The source reads the clock through a reference to this variable, which therefore has to be
    // declared before the source.
    double now = 0;
    ScriptedPointerSource source(
        PointerScript::Parse("0.5 press 100 200\n0.5 release\n1 move 300 400\n").value(),
        [&] { return now; });
    now = 0.49;
    EXPECT_FALSE(source.Poll().pressed);
    now = 0.4999999;  // a float clock a hair short of the step still reaches it
    ExpectAt(source.Poll(), true, {100, 200});
    // Both steps are due at 0.5, but one Poll does not merge them: the press shows first and the
    // release on the next call.
    ExpectAt(source.Poll(), false, {100, 200});  // the release keeps the pointer where it was
    EXPECT_FALSE(source.Finished());
    now = 2;
    ExpectAt(source.Poll(), false, {300, 400});
    // Finished turns true once the last step has been played, while EndTime is that step's own
    // time, not the clock's.
    EXPECT_TRUE(source.Finished());
    EXPECT_DOUBLE_EQ(source.EndTime(), 1.0);
}

}  // namespace
}  // namespace engine::sdltest
