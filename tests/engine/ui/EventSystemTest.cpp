/*
 * Drives an EventSystem with a scripted pointer and checks which objects get presses, clicks and
 * drags, and how buttons, toggles and sliders react. A test builds its objects on the fixture's
 * canvas, queues pointer steps and then advances frames, which is when the steps are polled and
 * events reach the handlers. The recording components append to the fixture's log, so the order of
 * events can be compared as a list of strings. Checks in the middle of a gesture depend on how
 * many frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/ScriptedPointer.h"

using namespace engine;

namespace {

// Writes every pointer event it gets as "<object>.<event>".
struct PointerRecorder : Behaviour,
                         IPointerDownHandler,
                         IPointerUpHandler,
                         IPointerClickHandler,
                         IBeginDragHandler,
                         IDragHandler,
                         IEndDragHandler {
    // Has to be set before the first event arrives, because Note dereferences it without a null
    // check; MakeRecorder points it at the fixture's log.
    std::vector<std::string>* log = nullptr;
    // Copies of the begin, drag and end data in order of arrival, so the first entry belongs to
    // beginDrag and, after a finished drag, the last to endDrag. Down, up and click leave nothing
    // here.
    std::vector<PointerEventData> drags;
    void Note(const char* e) { log->push_back(gameObject().Name() + "." + e); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData& d) override {
        Note("beginDrag");
        drags.push_back(d);
    }
    void OnDrag(const PointerEventData& d) override {
        Note("drag");
        drags.push_back(d);
    }
    void OnEndDrag(const PointerEventData& d) override {
        Note("endDrag");
        drags.push_back(d);
    }
};

// Only knows drags, like a swipe area.
struct SwipeArea : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    Vector2 start, end;
    void OnBeginDrag(const PointerEventData& d) override {
        log->push_back("swipe.begin");
        // Takes the press position, because by the time a drag begins the pointer has already
        // moved past the threshold. A press at x = 540 that moves in steps of 60 begins its drag
        // at 480, yet start is still 540.
        start = d.pressPosition;
    }
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& d) override {
        log->push_back("swipe.end");
        end = d.position;
    }
};

class EventSystemTest : public ::testing::Test, public uitest::UITestScene {
protected:
    std::vector<std::string> log;
    ScriptedPointer pointer;
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;

    void SetUp() override {
        events = &engine.System<EventSystem>();
        engine.System<PointerInput>().SetSource(&pointer);
        canvas = &MakeCanvas("canvas");
    }
    // Detaches the script while it still exists: pointer is a member of this fixture and is
    // destroyed before the UITestScene base, so the input system would otherwise be left with a
    // dangling source.
    void TearDown() override { engine.System<PointerInput>().SetSource(nullptr); }

    Button& MakeButton(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                       int* clicks) {
        Image& img = MakeImage(name, parent, center, size);
        Button& b = img.gameObject().AddComponent<Button>();
        // Captures the address of the counter, a local in the tests here, so a click must not be
        // delivered after that local is gone.
        b.onClick.Add([clicks] { ++*clicks; });
        return b;
    }
    PointerRecorder& MakeRecorder(const std::string& name, Vector2 center, Vector2 size) {
        Image& img = MakeImage(name, *canvas, center, size);
        return img.gameObject().AddComponentWith<PointerRecorder>(
            [this](PointerRecorder& r) { r.log = &log; });
    }
    // Runs the script to its end, plus a frame to show its last state.
    void Play() { Frames(pointer.PollsLeft() + 1); }
};

TEST_F(EventSystemTest, ButtonClicksOnReleaseOverItselfOnly) {
    int clicks = 0;
    MakeButton("button", *canvas, {540, 960}, {300, 100}, &clicks);
    pointer.Press({540, 960}).Wait(3);
    Frames(3);
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    // The release point (600, 980) is about 63 away from the press, but still within the button,
    // which spans 390 to 690 by 910 to 1010. Nothing here handles drags, so the move doesn't take
    // the click away.
    pointer.MoveTo({600, 980}, 3).Release();
    Play();
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released beside it.
    pointer.Press({540, 960}).MoveTo({540, 1200}, 2).Release();
    Play();
    // Pressed beside it, released on it.
    pointer.Press({100, 100}).MoveTo({540, 960}, 2).Release();
    Play();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pointer.Finished());
}

TEST_F(EventSystemTest, ClickBubblesFromAChildGraphicAndIsStoppedByWhatLiesOnTop) {
    int clicks = 0;
    Button& button = MakeButton("button", *canvas, {540, 960}, {300, 100}, &clicks);
    // Child positions count from the parent's corner: the button starts at (390, 910), so (50, 50)
    // puts the icon's centre at (440, 960), which is where the tap below lands.
    MakeImage("icon", button.gameObject(), {50, 50}, {40, 40});  // a target without handlers of its own
    pointer.Tap({540 - 100, 960});
    Play();
    EXPECT_EQ(clicks, 1);

    // A transparent full-screen layer over the button takes the pointer.
    GameObject& blocker =
        MakeImage("blocker", *canvas, {540, 960}, {1080, 1920}, Color::Clear()).gameObject();
    pointer.Tap({540, 960});
    Play();
    EXPECT_EQ(clicks, 1);
    blocker.SetActive(false);
    pointer.Tap({540, 960});
    Play();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, CountsThePressesThatReachAHandler) {
    int clicks = 0;
    MakeButton("button", *canvas, {300, 960}, {200, 100}, &clicks);
    MakeImage("picture", *canvas, {800, 960}, {200, 100});  // catches hits, handles nothing
    GameObject& swipe = MakeImage("swipe", *canvas, {540, 300}, {600, 200}).gameObject();
    swipe.AddComponentWith<SwipeArea>([this](SwipeArea& a) { a.log = &log; });

    pointer.Tap({800, 960}).Tap({540, 1700});  // the picture, then nothing at all
    Play();
    EXPECT_EQ(events->PressesHandled(), 0u);
    pointer.Tap({300, 960});
    Play();
    EXPECT_EQ(events->PressesHandled(), 1u);
    pointer.Press({540, 300}).MoveTo({700, 300}, 3).Release();  // a drag handler takes a press too
    Play();
    EXPECT_EQ(events->PressesHandled(), 2u);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsSwallowClicks) {
    int clicks = 0;
    GameObject& panel = MakeBox("panel", *canvas, {540, 960}, {1080, 1920});
    CanvasGroup& group = AddGroup(panel, 1);
    Button& button = MakeButton("button", panel, {540, 960}, {300, 100}, &clicks);
    // Created last, so it would lie on top of the panel; moving it to sibling index 0 below puts
    // it underneath.
    MakeImage("under", *canvas, {540, 960}, {1080, 1920});
    int underClicks = 0;
    // Something clickable underneath must not get the click the locked button swallowed.
    scene().Find("canvas/under")->SetSiblingIndex(0);
    scene().Find("canvas/under")->AddComponent<Button>().onClick.Add([&] { ++underClicks; });

    button.interactable = false;
    pointer.Tap({540, 960});
    Play();
    EXPECT_EQ(clicks, 0);
    Frames(1);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(button.GetComponent<Image>()->tint, button.colors.disabledColor);

    button.interactable = true;
    // The button's own flag is on again here, so the blocked tap and the false IsInteractable()
    // both come from the group above it.
    group.interactable = false;
    pointer.Tap({540, 960});
    Play();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(underClicks, 0);
    EXPECT_FALSE(button.IsInteractable());

    group.interactable = true;
    pointer.Tap({540, 960});
    Play();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetComponent<Image>()->tint, button.colors.normalColor);
}

TEST_F(EventSystemTest, ButtonLooksPressedOnlyWhileHeldOverIt) {
    int clicks = 0;
    Button& button = MakeButton("button", *canvas, {540, 960}, {300, 100}, &clicks);
    Image& img = *button.GetComponent<Image>();
    img.color = Color(1, 0, 0, 1);
    // The frame counts follow the script: two frames for the press and the wait, two for the move
    // off the button and its wait, two for the release and what follows. Adding a step shifts what
    // the checks below see.
    pointer.Press({540, 960}).Wait(1).MoveTo({540, 1500}).Wait(1).Release();
    Frames(2);
    EXPECT_EQ(img.tint, button.colors.pressedColor);
    Frames(2);
    EXPECT_EQ(img.tint, button.colors.normalColor) << "dragged off: no longer pressed";
    Frames(2);
    EXPECT_EQ(img.tint, button.colors.normalColor);
    EXPECT_EQ(img.color, Color(1, 0, 0, 1)) << "the transition never touches the graphic's colour";
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    PointerRecorder& rec = MakeRecorder("target", {300, 300}, {200, 200});
    // (304, 303) is 5 away from the press and starts nothing; (320, 300) is 20 away and brings
    // both beginDrag and the first drag. The two later moves give one drag each, and the release
    // sends up before endDrag.
    pointer.Press({300, 300})
        .MoveTo({304, 303})
        .MoveTo({320, 300})
        .MoveTo({400, 300})
        .MoveTo({900, 300})
        .Release();
    Play();
    EXPECT_EQ(log, (std::vector<std::string>{"target.down", "target.beginDrag", "target.drag", "target.drag",
                                             "target.drag", "target.up", "target.endDrag"}));
    ASSERT_EQ(rec.drags.size(), 5u);
    EXPECT_EQ(rec.drags[0].pressPosition, Vector2(300, 300));
    EXPECT_TRUE(rec.drags[0].dragging);
    // Measured from the previous pointer position, not from the press: (320, 300) minus (304, 303)
    // is (16, -3). In the same way entry 3 is 900 - 400 = 500.
    EXPECT_EQ(rec.drags[1].delta, Vector2(16, -3));
    EXPECT_EQ(rec.drags[3].delta, Vector2(500, 0));
    EXPECT_EQ(rec.drags[4].position, Vector2(900, 300));
    EXPECT_EQ(rec.drags[4].pointerDrag.Get(), &rec.gameObject());

    // Small jitter stays a click.
    log.clear();
    pointer.Press({300, 300}).MoveTo({306, 305}).Release();
    Play();
    EXPECT_EQ(log, (std::vector<std::string>{"target.down", "target.up", "target.click"}));
}

TEST_F(EventSystemTest, DragOverAChildButtonGoesToTheSwipeAreaAndCancelsTheClick) {
    GameObject& area = MakeImage("area", *canvas, {540, 960}, {1080, 800}).gameObject();
    SwipeArea& swipe = area.AddComponentWith<SwipeArea>([this](SwipeArea& s) { s.log = &log; });
    int clicks = 0;
    Button& button = MakeButton("button", area, {540, 400}, {300, 300}, &clicks);

    // Goes out to x = 300, left of the button's edge at 390, and back to the press point. The
    // distance at release is zero, so a drag once begun must keep the click cancelled even when
    // the pointer returns.
    pointer.Press({540, 960}).MoveTo({300, 960}, 4).MoveTo({540, 960}, 4).Release();
    Play();
    EXPECT_EQ(clicks, 0) << "a swipe that ends on the button is no click";
    EXPECT_EQ(log, (std::vector<std::string>{"swipe.begin", "swipe.end"}));
    EXPECT_EQ(swipe.start, Vector2(540, 960));
    EXPECT_EQ(swipe.end, Vector2(540, 960));
    EXPECT_FALSE(button.IsPointerDown()) << "the button got its pointer-up when the drag took over";
}

TEST_F(EventSystemTest, ReportsWhatIsUnderThePointerAndCanBeSwitchedOff) {
    PointerRecorder& rec = MakeRecorder("target", {300, 300}, {200, 200});
    pointer.Press({300, 300}).Wait(2).Release().MoveTo({800, 800}).Press({300, 300}).Release();
    // One frame plays just the press, so switching off below happens while the target is still
    // held. The remaining steps, a second press on the target among them, run while the system is
    // off.
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_EQ(events->CurrentHit(), &rec.gameObject());
    events->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"target.down", "target.up"})) << "switching off ends the press";
    Play();
    EXPECT_FALSE(events->IsPointerOverGameObject());
    EXPECT_EQ(log.size(), 2u) << "nothing arrives while switched off";

    events->SetEnabled(true);
    pointer.MoveTo({900, 900}).Tap({300, 300});
    Play();
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log.back(), "target.click");
    EXPECT_TRUE(events->IsPointerOverGameObject()) << "the pointer rests where it was lifted";
}

TEST_F(EventSystemTest, HandlerDestroyingItsObjectMidPressIsSafe) {
    PointerRecorder& rec = MakeRecorder("target", {300, 300}, {200, 200});
    GameObject& go = rec.gameObject();
    pointer.Press({300, 300}).MoveTo({500, 300}, 3).Release();
    // Plays the press and the first of three steps of about 67, enough to begin the drag. The
    // object is then destroyed while press and drag are both open, so the remaining moves and the
    // release must log nothing.
    Frames(2);
    scene().Destroy(&go);
    Play();
    EXPECT_EQ(log, (std::vector<std::string>{"target.down", "target.beginDrag", "target.drag"}));
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndSliderFollowsThePointer) {
    Image& box = MakeImage("toggle", *canvas, {200, 200}, {100, 100});
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    Image& mark = MakeImage("mark", box.gameObject(), {50, 50}, {60, 60});
    toggle.graphic = &mark;
    // Sets the starting state without a notification and before the listener is added, so changes
    // holds just the two taps.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> changes;
    toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
    pointer.Tap({200, 200});
    Play();
    pointer.Tap({200, 200});
    Play();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(mark.tint.a, 0.f);

    Image& track = MakeImage("slider", *canvas, {540, 1000}, {400, 40});
    Slider& slider = track.gameObject().AddComponentWith<Slider>([](Slider& s) {
        s.minValue = 0;
        s.maxValue = 10;
    });
    std::vector<float> values;
    slider.onValueChanged.Add([&](float v) { values.push_back(v); });
    // The track spans 340 to 740, so the press at 440 is 100 / 400 = 25% and gives 2.5 at once,
    // without waiting for a move. The two steps reach 540 and 640, and 2000 is clamped to the end
    // at 10.
    pointer.Press({440, 1000})
        .MoveTo({640, 1000}, 2)
        .MoveTo({2000, 1000})
        .Release();  // 25%, 50%, 75%, past the end
    Play();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 2.5f, 1e-4);
    EXPECT_NEAR(values[2], 7.5f, 1e-4);
    EXPECT_NEAR(slider.value(), 10.f, 1e-4);
    slider.wholeNumbers = true;
    // 0.26 of the range 0 to 10 is 2.6, which whole numbers round to 3.
    slider.SetNormalizedValue(0.26f);
    EXPECT_EQ(slider.value(), 3.f);
}

}  // namespace
