/*
 * Feeds scripted pointer samples through PointerInput and checks the action callbacks, the
 * per-frame press and release flags, and the parsing of action descriptions. The fixture loads an
 * asset and attaches handlers that turn callbacks into log strings; tests queue pointer steps, and
 * stepping the engine plays them. An action map has to be enabled before its callbacks arrive,
 * while the values behind it are tracked either way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PointerInput.h"
#include "support/ScriptedPointer.h"

using namespace engine;

namespace {

// The game's own action description, as shipped.
class GameInputTest : public ::testing::Test {
protected:
    Engine engine;
    ScriptedPointer pointer;
    std::unique_ptr<InputActionAsset> asset;
    // This and the two action pointers refer to objects owned by asset, so they are valid only as
    // long as asset is.
    InputActionMap* gameplay = nullptr;
    InputAction* touch = nullptr;
    InputAction* touchMove = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        engine.System<PointerInput>().SetSource(&pointer);
        auto loaded = InputActionAsset::Load("config/GameInput");
        // A fatal failure here makes the test framework skip the test body, so tests can use the
        // pointers below without checking them.
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        asset = std::move(loaded.value());
        gameplay = asset->FindActionMap("Gameplay");
        ASSERT_NE(gameplay, nullptr);
        touch = gameplay->FindAction("Touch");
        touchMove = asset->FindAction("Gameplay/TouchMove");
        ASSERT_NE(touch, nullptr);
        ASSERT_NE(touchMove, nullptr);
        touch->started.Add([this](const InputAction::CallbackContext&) { log.push_back("started"); });
        touch->performed.Add([this](const InputAction::CallbackContext& c) {
            // The position is read from the other action, which shows that the move was taken in
            // before the press was reported. The "?" makes a press whose button value reads false
            // spoil the log comparison.
            log.push_back("pressed@" + Where(touchMove->ReadValue<Vector2>()) +
                          (c.ReadValueAsButton() ? "" : "?"));
        });
        touch->canceled.Add([this](const InputAction::CallbackContext&) {
            log.push_back("released@" + Where(touchMove->ReadValue<Vector2>()));
        });
        touchMove->performed.Add([this](const InputAction::CallbackContext& c) {
            log.push_back("move@" + Where(c.ReadValue<Vector2>()));
        });
    }
    // Members are destroyed in reverse order, so pointer goes before engine; detaching it first
    // keeps the engine from holding a source that no longer exists.
    void TearDown() override { engine.System<PointerInput>().SetSource(nullptr); }

    static std::string Where(Vector2 p) {
        // The cast drops any fraction, which is harmless for the whole-number positions scripted
        // here.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    void Run() {
        // The count is read once, before the first step. The extra frame lets the engine run past
        // the end of the script, and still steps once when nothing is queued.
        for (int i = pointer.PollsLeft() + 1; i > 0; --i) engine.Step(1.0 / 60);
    }
};

TEST_F(GameInputTest, DescriptionNamesTheMapAndItsTwoActionsAndStartsDisabled) {
    EXPECT_EQ(asset->Name(), "GameInput");
    EXPECT_EQ(asset->ControlSchemes(), std::vector<std::string>{"TouchOrMouse"});
    EXPECT_EQ(gameplay->Actions().size(), 2u);
    EXPECT_EQ(touch->Control(), PointerControl::Press);
    EXPECT_EQ(touchMove->Control(), PointerControl::Position);
    EXPECT_EQ(touch->Type(), InputActionType::PassThrough);
    // Loading leaves the map off, so the drag below must produce no entry at all.
    EXPECT_FALSE(gameplay->enabled());
    pointer.Drag({10, 10}, {50, 10}, 2);
    Run();
    EXPECT_TRUE(log.empty());
}

TEST_F(GameInputTest, PressMovesAndReleaseArriveOnceEachInOrder) {
    gameplay->Enable();
    pointer.Press({100, 200}).Wait(1).MoveTo({150, 200}).MoveTo({150, 260}).ReleaseAt({170, 300}).Wait(2);
    Run();
    // Within a frame the move comes before the press or release, so the release at (170, 300) is
    // preceded by its own move. The Wait frames add nothing because the position does not change.
    EXPECT_EQ(log, (std::vector<std::string>{"move@100,200", "started", "pressed@100,200", "move@150,200",
                                             "move@150,260", "move@170,300", "released@170,300"}));
}

TEST_F(GameInputTest, DisabledMapDeliversNothingAndResumesOnTheNextPress) {
    gameplay->Enable();
    gameplay->Disable();
    pointer.Drag({100, 100}, {200, 100}, 3);
    Run();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(touchMove->ReadValue<Vector2>(), Vector2(200, 100)) << "values stay current while disabled";

    // Played in a Run of its own, so the press is already in the past when the map is enabled.
    pointer.Press({300, 300});
    Run();
    gameplay->Enable();  // enabled while held: that press is not delivered, nor its release
    pointer.Release();
    Run();
    EXPECT_TRUE(log.empty());
    pointer.Tap({10, 10});
    Run();
    // Only the new tap appears: enabling the map sent no late move for (300, 300), and the tap's
    // own move comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"move@10,10", "started", "pressed@10,10", "released@10,10"}));
}

TEST_F(GameInputTest, DisablingMidPressCancelsOnceAndNeverTwice) {
    gameplay->Enable();
    pointer.Press({100, 100}).Wait(3).Release();
    // A single frame delivers the press and leaves the Wait steps and the release still queued.
    engine.Step(1.0 / 60);
    gameplay->Disable();
    // Disable sends the cancel itself before it returns, so no further frame is needed to see it.
    EXPECT_EQ(log.back(), "released@100,100");
    Run();
    // By now the scripted release has been played too, and it must not cancel the same press a
    // second time.
    EXPECT_EQ(std::count(log.begin(), log.end(), "released@100,100"), 1);
}

TEST_F(GameInputTest, HandlersMayDisableOrDestroyTheMapWhileItDelivers) {
    gameplay->Enable();
    // A press handler that turns input off (as opening the store does) gets no "performed" afterwards.
    log.clear();
    // The fixture's handler was attached earlier and logs "started" first; then this one disables
    // the map in the middle of delivery.
    EventToken t = touch->started.Add([this](const InputAction::CallbackContext&) { gameplay->Disable(); });
    pointer.Tap({5, 5});
    Run();
    // The press was begun, so it still gets its cancel, although "performed" is dropped.
    EXPECT_EQ(log, (std::vector<std::string>{"move@5,5", "started", "released@5,5"}));
    // Removed so that the second half is not switched off by its own press.
    touch->started.Remove(t);

    // A handler that destroys the whole asset mid-frame.
    gameplay->Enable();
    // The handler deletes the very action whose event is being delivered. From then on the
    // fixture's map and action pointers are invalid, so the test looks at nothing but asset
    // afterwards.
    touchMove->performed.Add([this](const InputAction::CallbackContext&) { asset.reset(); });
    pointer.Tap({50, 50});
    Run();
    EXPECT_EQ(asset, nullptr);
}

TEST(InputActionAssetTest, ToleratesDamagedEntriesAndRejectsNonObjects) {
    EXPECT_FALSE(InputActionAsset::FromJson("[1, 2]").ok());
    EXPECT_FALSE(InputActionAsset::FromJson("{ broken").ok());
    EXPECT_FALSE(InputActionAsset::Load("config/NoSuchInput").ok());
    auto r = InputActionAsset::FromJson(R"({"maps": [
        {"actions": []},
        {"name": "M", "actions": [
            {"type": "Button"},
            {"name": "Tap", "type": "Sideways",
             "bindings": ["joystick/fire", "mouse/leftButton", "touch/position"]},
            {"name": "Where", "type": "Value", "bindings": ["POINTER/Position", 7]}]}]})");
    ASSERT_TRUE(r.ok());
    const auto& asset = *r.value();
    // Of the two maps, the one without a name is left out and the rest of the description is still
    // used.
    ASSERT_EQ(asset.ActionMaps().size(), 1u);
    InputAction* tap = asset.FindAction("M/Tap");
    ASSERT_NE(tap, nullptr);
    // The unknown type "Sideways" falls back to Button instead of failing the load.
    EXPECT_EQ(tap->Type(), InputActionType::Button);
    // Of the three bindings only the press control is kept: the joystick path is not accepted, and
    // a position does not belong to a button.
    EXPECT_EQ(tap->Bindings(), std::vector<std::string>{"mouse/leftButton"});
    // A name without a map prefix is searched for too. The binding works despite its mixed case,
    // and the number beside it does no harm.
    EXPECT_EQ(asset.FindAction("Where")->Control(), PointerControl::Position);
    EXPECT_EQ(asset.FindAction("M/Missing"), nullptr);
}

TEST(PointerInputTest, EdgesAndTakingTheSourceAwayWhilePressed) {
    Engine engine;
    ScriptedPointer pointer;
    PointerInput& input = engine.System<PointerInput>();
    input.SetSource(&pointer);
    pointer.Press({10, 20}).MoveTo({15, 20});
    engine.Step(1.0 / 60);
    EXPECT_TRUE(input.WasPressedThisFrame());
    EXPECT_TRUE(input.IsPressed());
    engine.Step(1.0 / 60);
    EXPECT_FALSE(input.WasPressedThisFrame());
    // The move from x = 10 to x = 15 shows up as a difference of 5 in the frame that polled it.
    EXPECT_EQ(input.Delta(), Vector2(5, 0));
    input.SetSource(nullptr);
    engine.Step(1.0 / 60);
    // Losing the source counts as letting go: the next frame reports a release, at the last known
    // position.
    EXPECT_TRUE(input.WasReleasedThisFrame());
    EXPECT_EQ(input.Position(), Vector2(15, 20));
    engine.Step(1.0 / 60);
    // The release flag lasts for one frame only.
    EXPECT_FALSE(input.WasReleasedThisFrame());
}

TEST(ScriptedPointerTest, TimeKeyedTapsAreNeverSwallowedByALongFrame) {
    Engine engine;
    // Given the engine's clock, the script plays its steps by time instead of one per poll.
    ScriptedPointer pointer(engine.time());
    PointerInput& input = engine.System<PointerInput>();
    input.SetSource(&pointer);
    pointer.At(0.5).Tap({1, 1});
    int presses = 0, releases = 0;
    for (int i = 0; i < 4; ++i) {
        // The clock reaches 0.3, 0.6, 0.9 and 1.2, so the tap due at 0.5 is first seen in the
        // second frame, and two more frames remain for its release. Taking press and release in
        // one poll would leave the pointer up as before and lose the tap.
        engine.Step(0.3);  // both steps of the tap fall into one of these frames
        presses += input.WasPressedThisFrame();
        releases += input.WasReleasedThisFrame();
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    // The pointer is destroyed before the engine, so it is detached first.
    input.SetSource(nullptr);
}

}  // namespace
