/*
 * Feeds hand-made SDL events to the event pump and checks which pauses reach the game, what
 * happens to a held pointer, and when a quit is requested. The pump tracks lost focus and
 * minimising separately and reports a pause only when the combined state changes. A component in
 * the scene records each report, so a test can compare the whole sequence.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlEventPump.h"

namespace engine::sdltest {
namespace {

class PauseRecorder : public Behaviour {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

class EventPumpTest : public ::testing::Test {
protected:
    // The order of these members matters: the recorder and the pump are both initialised from the
    // engine, and the pump also takes the pointer's address.
    Engine engine;
    PauseRecorder& recorder = engine.scene().CreateGameObject("Recorder").AddComponent<PauseRecorder>();
    SdlPointerSource pointer;
    SdlEventPump pump{engine, &pointer};
};

TEST_F(EventPumpTest, FocusAndMinimiseDeliverOnePausePerChange) {
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // still paused: nothing new
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));   // still without focus
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    // Losing focus gives true and regaining it gives false, with minimise and restore silent in
    // between. The second minimise and restore happen with focus held, so they give the last two.
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(pump.QuitRequested());
}

TEST_F(EventPumpTest, LosingFocusReleasesAHeldPointer) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    pump.Handle(down);
    EXPECT_TRUE(pointer.Poll().pressed);
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(pointer.Poll().pressed);
}

TEST_F(EventPumpTest, ClosingEndsTheRunAndThePauseForQuitComesOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.Handle(quit);
    EXPECT_TRUE(pump.QuitRequested());
    pump.PauseForQuit();
    pump.PauseForQuit();
    // The second PauseForQuit adds nothing, and no false follows, because the game does not
    // resume.
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true}));

    // A game already paused (minimised) when it quits is not paused a second time.
    SdlEventPump minimised(engine, nullptr);
    // This pump starts unpaused but shares the engine, so the recorder already holds one true.
    // Minimising adds the second, and PauseForQuit adds none.
    minimised.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    minimised.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(minimised.QuitRequested());
    minimised.PauseForQuit();
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace engine::sdltest
