/*
 * Opens confirmation popups through a PopupManager and checks which parts show, what an answer
 * reports and when the popup goes away. The fixture builds a small scene with a manager in it, and
 * tests call the button handlers directly, then step the engine frame by frame so hides and
 * routines can advance. The basic and rich variants share a base class but differ: a tap closes
 * the basic one by itself, while the rich one stays open unless its answer is awaited.
 * AwaitConfirmation hands out a task that outlives the popup and resolves to false when the popup
 * ends without a button. Two item popups built on the same parts add a sprite as fourth argument.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/ConfirmationPopupUI_BasicText.h"
#include "foundation/ConfirmationPopupUI_RichText.h"
#include "foundation/FrameworkPrefabs.h"
#include "foundation/FreeObtainItemPopupUI.h"
#include "foundation/ObtainItemPopupUI.h"
#include "foundation/PopupManager.h"
#include "support/LogCapture.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Enough frames for a closing popup to finish its hide and be destroyed: 8 / 60 is about 0.13 s.
// Tests step this many before they expect a handle to the popup to read null.
constexpr int kHideFrames = 8;

// Popups need a canvas above them, so the container is a child of one and stretches over it. The
// manager receives its popup names and the container inside the AddComponentWith callback; the
// names listed there match the classes the tests open.
class ConfirmationPopupTest : public ::testing::Test {
protected:
    ConfirmationPopupTest() {
        FrameworkPrefabs::Register(engine.prefabs());
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& container = scene.CreateUIObject("Popups", &canvas);
        container.rectTransform()->Stretch();
        manager =
            &scene.CreateGameObject("PopupManager").AddComponentWith<PopupManager>([&](PopupManager& m) {
                m._popups = {"ConfirmationPopupUI_BasicText", "ConfirmationPopupUI_RichText",
                             "ObtainItemPopupUI", "FreeObtainItemPopupUI"};
                m._popupsContainer = &container;
            });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Calls the click handler itself instead of sending a pointer through the scene, so whatever
    // covers the button or blocks raycasts has no say in the result.
    static void Tap(const engine::Handle<engine::Button>& button) {
        button->OnPointerClick(engine::PointerEventData{});
    }
    // Question, confirm button, cancel button: which are showing.
    static std::vector<bool> Showing(const ConfirmationPopupBase& popup) {
        // activeSelf reads the object's own flag and ignores its parents, so the result tells what
        // the fill switched on or off, whatever the state of the popup around it.
        return {popup._questionText->gameObject().activeSelf(),
                popup._confirmButton->gameObject().activeSelf(),
                popup._cancelButton->gameObject().activeSelf()};
    }

    engine::Engine engine;
    PopupManager* manager = nullptr;
};

// One row of the fill test: how many texts are passed, and the expected flags in the order of
// Showing(): question, confirm, cancel.
struct Fill {
    size_t count;
    std::vector<bool> showing;
};

class ConfirmationFillTest : public ConfirmationPopupTest, public ::testing::WithParamInterface<Fill> {};

TEST_P(ConfirmationFillTest, ShowsOnlyThePartsWhoseTextsAreGiven) {
    const Fill f = GetParam();
    const std::vector<std::string> texts{"Leave the level?", "Leave", "Stay"};
    // With a count of 0 none of the branches below runs and the popup is filled from empty
    // arguments, which must hide all three parts.
    PopupArgs args;
    if (f.count == 1) args = PopupArgs::Make(texts[0]);
    if (f.count == 2) args = PopupArgs::Make(texts[0], texts[1]);
    if (f.count == 3) args = PopupArgs::Make(texts[0], texts[1], texts[2]);

    auto* basic = manager->OpenPopupWith<ConfirmationPopupUI_BasicText>(args);
    auto* rich = manager->OpenPopupWith<ConfirmationPopupUI_RichText>(args);
    ASSERT_TRUE(basic && rich);
    for (const ConfirmationPopupBase* popup :
         {static_cast<ConfirmationPopupBase*>(basic), static_cast<ConfirmationPopupBase*>(rich)}) {
        EXPECT_EQ(Showing(*popup), f.showing);
        // Texts are compared just for the parts that were given one. With a count of 2 the
        // question and confirm texts are checked, and what the hidden cancel label holds is left
        // open.
        if (f.count >= 1) {
            EXPECT_EQ(popup->_questionText->text, texts[0]);
        }
        if (f.count >= 2) {
            EXPECT_EQ(popup->_confirmText->text, texts[1]);
        }
        if (f.count >= 3) {
            EXPECT_EQ(popup->_cancelText->text, texts[2]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ArgumentCounts, ConfirmationFillTest,
                         ::testing::Values(Fill{0, {false, false, false}}, Fill{1, {true, false, false}},
                                           Fill{2, {true, true, false}}, Fill{3, {true, true, true}}));

TEST_F(ConfirmationPopupTest, OnlyTheBasicVariantResetsBeforeRefilling) {
    auto* basic = manager->OpenPopup<ConfirmationPopupUI_BasicText>("Q", "Yes", "No");
    auto* rich = manager->OpenPopup<ConfirmationPopupUI_RichText>("Q", "Yes", "No");
    // The second fill has one text after a first fill with three. The basic variant hides
    // everything before filling, which leaves {true, false, false}; the rich one only switches
    // parts on, so both buttons of the first fill remain.
    basic->SetUI(PopupArgs::Make("Only a question"));
    rich->SetUI(PopupArgs::Make("Only a question"));
    EXPECT_EQ(Showing(*basic), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Showing(*rich), (std::vector<bool>{true, true, true}));
}

TEST_F(ConfirmationPopupTest, TheRichVariantLogsExtraArgumentsAndIgnoresThem) {
    // The capture must exist before the popup opens, because the error is logged during the fill
    // that OpenPopup performs.
    engine::LogCapture log;
    // Four arguments for three parts: the error is logged, yet the first three still fill the
    // popup.
    auto* rich = manager->OpenPopup<ConfirmationPopupUI_RichText>("Q", "Yes", "No", "extra");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[ConfirmationPopupUI_RichText] >>> Parameters count not match."));
    EXPECT_EQ(Showing(*rich), (std::vector<bool>{true, true, true}));
}

TEST_F(ConfirmationPopupTest, ANonTextArgumentIsLoggedAndItsPartStaysHidden) {
    engine::LogCapture log;
    // Arguments are numbered from zero, so 42 is argument 1, the confirm text. A bad argument does
    // not stop the fill: "No" at index 2 still shows the cancel button.
    auto* basic = manager->OpenPopup<ConfirmationPopupUI_BasicText>("Q", 42, "No");
    EXPECT_EQ(Showing(*basic), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "argument 1"));
}

TEST_F(ConfirmationPopupTest, TheRichVariantAnswersAndStaysOpen) {
    auto* rich = manager->OpenPopup<ConfirmationPopupUI_RichText>("Q", "Yes", "No");
    std::vector<bool> answers;
    rich->OnConfirmation.Add([&answers](ManagedUI&, bool confirmed) { answers.push_back(confirmed); });
    Tap(rich->_confirmButton);
    Tap(rich->_cancelButton);
    // Thirty frames are well beyond kHideFrames, so a hide started by either tap would have run
    // its course by now.
    Frames(30);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(rich->IsClosing());
}

TEST_F(ConfirmationPopupTest, TheBasicVariantAnswersOnceAndClosesItself) {
    auto* basic = manager->OpenPopup<ConfirmationPopupUI_BasicText>("Q", "Yes", "No");
    // The raw pointer dangles once the popup is destroyed; the handle turns null instead, which
    // makes the last check possible.
    engine::Handle<ConfirmationPopupUI_BasicText> alive(basic);
    std::vector<bool> answers;
    int closes = 0;
    basic->OnConfirmation.Add([&answers](ManagedUI&, bool confirmed) { answers.push_back(confirmed); });
    basic->OnClose.Add([&closes](ManagedUI&) { ++closes; });
    Frames(20);
    Tap(basic->_cancelButton);
    // Two frames into the hide the popup still exists, so the next two taps reach live buttons.
    // They must add neither an answer nor a second close.
    Frames(2);
    Tap(basic->_confirmButton);
    Tap(basic->_cancelButton);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(closes, 1);
    Frames(kHideFrames);
    EXPECT_TRUE(alive.IsNull());
}

// Ways to end a wait. The first three go through the buttons; the other three take the popup away
// without an answer, which counts as false.
enum class Ending { ConfirmButton, CancelButton, DoubleConfirm, ClosePopup, CloseUI, Destroy };

// The name becomes the suffix of the generated test, so GoogleTest needs it unique and free of
// spaces and punctuation. The answer is the value the task must resolve to.
struct Await {
    const char* name;
    bool rich;
    Ending ending;
    bool answer;
};

class ConfirmationAwaitTest : public ConfirmationPopupTest, public ::testing::WithParamInterface<Await> {};

TEST_P(ConfirmationAwaitTest, ResolvesExactlyOnceAndTheAnswerClosesThePopup) {
    const Await a = GetParam();
    // Opened without texts, since AwaitConfirmation fills them in later. The cast on one branch
    // gives the conditional operator a common type; the two variants are unrelated pointer types
    // otherwise.
    ConfirmationPopupBase* popup =
        a.rich ? static_cast<ConfirmationPopupBase*>(manager->OpenPopup<ConfirmationPopupUI_RichText>())
               : manager->OpenPopup<ConfirmationPopupUI_BasicText>();
    ASSERT_TRUE(popup);
    engine::Handle<ConfirmationPopupBase> alive(popup);
    ConfirmationTask task = popup->AwaitConfirmation("Spend 100 coins?", "Spend", "Keep");
    EXPECT_EQ(Showing(*popup), (std::vector<bool>{true, true, true}));
    // A list rather than a single bool, so that a second resolution would show up as a second
    // element.
    std::vector<bool> resolved;
    task.Then([&resolved](bool answer) { resolved.push_back(answer); });
    Frames(20);
    EXPECT_FALSE(task.IsDone());

    switch (a.ending) {
        case Ending::ConfirmButton:
            Tap(popup->_confirmButton);
            break;
        case Ending::CancelButton:
            Tap(popup->_cancelButton);
            break;
        case Ending::DoubleConfirm:
            Tap(popup->_confirmButton);
            // The second round of taps lands while the popup is still hiding. The closing cancel
            // tap would turn the answer into false if later taps counted.
            Frames(2);
            Tap(popup->_confirmButton);
            Tap(popup->_cancelButton);
            break;
        case Ending::ClosePopup:
            manager->ClosePopup(popup);
            break;
        case Ending::CloseUI:
            popup->CloseUI();
            break;
        case Ending::Destroy:
            // Destroying the object skips the hide altogether, so the wait has to be settled by
            // the destruction itself.
            engine.scene().Destroy(&popup->gameObject());
            break;
    }
    Frames(kHideFrames + 2);
    EXPECT_TRUE(alive.IsNull()) << "the popup is gone after its hide";
    EXPECT_EQ(resolved, std::vector<bool>{a.answer});
    // Read after the popup is gone: the result has to live with the task and not in the popup.
    EXPECT_EQ(task.Result(), a.answer);
}

INSTANTIATE_TEST_SUITE_P(Endings, ConfirmationAwaitTest,
                         ::testing::Values(Await{"BasicConfirm", false, Ending::ConfirmButton, true},
                                           Await{"BasicCancel", false, Ending::CancelButton, false},
                                           Await{"BasicDoubleTap", false, Ending::DoubleConfirm, true},
                                           Await{"BasicClosedByTheManager", false, Ending::ClosePopup, false},
                                           Await{"BasicClosedByItself", false, Ending::CloseUI, false},
                                           Await{"BasicDestroyed", false, Ending::Destroy, false},
                                           Await{"RichConfirm", true, Ending::ConfirmButton, true},
                                           Await{"RichCancel", true, Ending::CancelButton, false},
                                           Await{"RichDoubleTap", true, Ending::DoubleConfirm, true},
                                           Await{"RichClosedByTheManager", true, Ending::ClosePopup, false},
                                           Await{"RichDestroyed", true, Ending::Destroy, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A caller that waits for the answer inside a routine, as a screen would.
class Asker : public engine::Behaviour {
public:
    // Empty until the routine has resumed, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<bool> heard;
    // Static and given a handle, because the routine may outlast its object while it is suspended.
    // Both parameters are taken by value and so live in the coroutine frame; after the wait the
    // handle is checked before anything is written.
    static engine::Routine Ask(engine::Handle<Asker> self, ConfirmationTask task) {
        co_await task.Wait();
        if (Asker* asker = self.Get()) asker->heard = task.Result();
    }
};

TEST_F(ConfirmationPopupTest, ARoutineCanAwaitTheAnswer) {
    auto* popup = manager->OpenPopup<ConfirmationPopupUI_BasicText>();
    Asker& asker = engine.scene().CreateGameObject("Asker").AddComponent<Asker>();
    asker.StartCoroutine(Asker::Ask(&asker, popup->AwaitConfirmation("Q", "Yes")));
    Frames(5);
    // Tests that the optional is empty, not that the answer was false.
    EXPECT_FALSE(asker.heard);
    Tap(popup->_confirmButton);
    // The tap resolves the task, and this frame lets the waiting routine resume and store the
    // answer.
    Frames(1);
    EXPECT_EQ(asker.heard, true);
}

TEST_F(ConfirmationPopupTest, AnAwaitOnAClosingPopupAnswersNoAtOnce) {
    auto* popup = manager->OpenPopup<ConfirmationPopupUI_BasicText>();
    popup->CloseUI();
    // No frame is stepped between the close and this read, so the task must already be resolved
    // when AwaitConfirmation returns it.
    EXPECT_EQ(popup->AwaitConfirmation("Q", "Yes").Result(), false);
}

TEST_F(ConfirmationPopupTest, ItemPopupsShowTheSpriteOfTheFourthArgument) {
    auto* obtain = manager->OpenPopup<ObtainItemPopupUI>("Get 3 rotations?", "Get", "No", "rotate");
    auto* free = manager->OpenPopup<FreeObtainItemPopupUI>("Free gift!", "Claim", "Later", "coin");
    // Two arguments leave both the cancel text and the sprite out, so the icon keeps the picture
    // it was built with.
    auto* plain = manager->OpenPopup<ObtainItemPopupUI>("Get it?", "Get");
    ASSERT_TRUE(obtain && free && plain);
    EXPECT_EQ(obtain->_itemIcon->sprite, "rotate");
    EXPECT_EQ(free->_itemIcon->sprite, "coin");
    EXPECT_EQ(plain->_itemIcon->sprite, "coin") << "the template's picture stays without a fourth argument";
    EXPECT_EQ(Showing(*obtain), (std::vector<bool>{true, true, true}));
    Tap(obtain->_confirmButton);
    EXPECT_TRUE(obtain->IsClosing());
}

}  // namespace
