/*
 * Runs the demo scene offscreen with a scripted pointer and checks the button by its click count,
 * its drawn colour, its label and its sound. Start wires the renderer, the pointer and the event
 * system into a new engine before it builds the scene. The script and the engine share one clock,
 * so advancing the engine is what makes the scripted presses happen.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "app/PointerScript.h"
#include "app/ScriptedPointerSource.h"
#include "app/scene/DemoController.h"
#include "app/scene/DemoScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderSystem.h"

namespace engine::sdltest {
namespace {

using ornath::app::AppContext;
using ornath::app::AppOptions;
using ornath::app::DemoController;
using ornath::app::DemoScene;
using ornath::app::PointerScript;
using ornath::app::ScriptedPointerSource;

// The demonstration scene in an engine wired as the executable wires it, drawn offscreen, clicked by a
// script.
class DemoSceneTest : public OffscreenTest {
protected:
    void Start(const std::string& script) {
        // The clock function reads the engine member when it is called, not when it is created, so
        // the pointer can be made before the engine. The engine must exist by the first poll.
        pointer = std::make_unique<ScriptedPointerSource>(PointerScript::Parse(script).value(),
                                                          [this] { return engine->time().unscaledTime; });
        engine = std::make_unique<Engine>();
        engine->System<UIRenderSystem>().SetRenderer(renderer.get());
        engine->System<PointerInput>().SetSource(pointer.get());
        engine->System<EventSystem>();
        AppContext context{*engine, options, 7};
        DemoScene::Build(context);
    }
    void TearDown() override {
        // The engine holds plain pointers to the renderer and the pointer source, so it goes
        // before the base class cleans up.
        engine.reset();
        OffscreenTest::TearDown();
    }
    Color ButtonPixel() {
        // Left of the label, inside the button.
        return At(renderer->ReadFrame(),
                  DemoScene::kButtonCentre - Vector2{DemoScene::kButtonSize.x / 2 - 30, 0});
    }
    DemoController& Controller() { return *engine->scene().FindObjectOfType<DemoController>(); }

    AppOptions options;
    std::unique_ptr<ScriptedPointerSource> pointer;
    std::unique_ptr<Engine> engine;
};

TEST_F(DemoSceneTest, ClickingTheButtonChangesItsColourAndLabel) {
    Start("0.2 press 540 380\n0.25 release\n");
    // Time 0.1 is before the press at 0.2, so the button still has its first colour. The next step
    // ends at 0.6, after the release at 0.25.
    engine->Advance(0.1);
    EXPECT_TRUE(Near(ButtonPixel(), DemoScene::kButtonColour));
    engine->Advance(0.5);
    EXPECT_EQ(Controller().Clicks(), 1);
    EXPECT_TRUE(Near(ButtonPixel(), DemoScene::kClickedColour));
    EXPECT_EQ(Controller()._label->text, "Clicked 1 time");
    // The click sound went to the engine's audio backend (silent in tests).
    EXPECT_EQ(engine->System<AudioSystem>().NullBackend()->PlayCount(DemoScene::kClickSound), 1);
}

TEST_F(DemoSceneTest, APressDraggedOffTheButtonIsNoClick) {
    // The press lands on the button, but the pointer has moved from y 380 to 1000 by the release,
    // so the click must not count.
    Start("0.2 press 540 380\n0.3 move 540 1000\n0.4 release\n");
    engine->Advance(0.6);
    EXPECT_EQ(Controller().Clicks(), 0);
    EXPECT_TRUE(Near(ButtonPixel(), DemoScene::kButtonColour));
}

}  // namespace
}  // namespace engine::sdltest
