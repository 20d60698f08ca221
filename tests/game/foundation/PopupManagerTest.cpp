/*
 * Checks how popups are registered, opened, filled and closed. The fixture registers small builder
 * functions as prefabs, hands some of their names to a manager, and the manager then opens popups
 * by class under one container. Every popup writes to the fixture's single Record, so its counts
 * can still be read after the popup is gone. Closing goes either through the popup's own CloseUI
 * or through the manager's ClosePopup, and the tests pin down where these two differ and how long
 * an animated popup lives on while it hides.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroupChain.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/AnimatableUI.h"
#include "foundation/ManagedUI.h"
#include "foundation/PopupManager.h"
#include "support/LogCapture.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// 0.125 s is 7.5 frames of 1/60 s, so the hide ends during the eighth.
constexpr int kHideFrames = 8;  // 0.125 s

// What the test popups report back to the test.
struct Record {
    int shows = 0;
    std::vector<size_t> setUIs;  // argument counts
    // Gets an entry only when the first argument is a text, so it can be shorter than setUIs.
    std::vector<std::string> firstTexts;
    int grants = 0;
    int destroyed = 0;
};

// Popup with one button that counts a grant and closes itself. The callbacks use record unchecked,
// so it must be set before the popup wakes.
class GrantPopup : public ManagedUI {
public:
    Record* record = nullptr;
    engine::Handle<engine::Button> _grantButton;

    void Awake() override {
        // The button is looked up once, on waking. A handle filled in later would leave the button
        // without a listener.
        if (engine::Button* b = _grantButton.Get()) b->onClick.Add(this, &GrantPopup::OnGrantClicked);
    }
    void OnShow(std::function<void()> /*onComplete*/) override { ++record->shows; }
    void SetUI(const PopupArgs& args) override {
        record->setUIs.push_back(args.size());
        // Text(0) is null when there is no first argument, and then only the count is recorded.
        if (const std::string* text = args.Text(0)) record->firstTexts.push_back(*text);
    }
    void OnDestroy() override { ++record->destroyed; }
    void OnGrantClicked() {
        // Counted before closing and without any guard, so a second tap that got through would
        // show up as 2.
        ++record->grants;
        CloseUI();
    }
};

// Adds nothing but a class of its own, which is what the manager registers and opens by.
class PlainPopup : public GrantPopup {};
// Has no prefab at all, so no manager here can open it.
class OtherPopup : public GrantPopup {};

class PopupManagerTest : public ::testing::Test {
protected:
    // The builders capture this and run later, whenever the manager probes or opens a prefab, so
    // they use the fixture's record as it is then.
    PopupManagerTest() {
        auto& prefabs = engine.prefabs();
        prefabs.Register("GrantPopup",
                         [this](engine::Scene& s, engine::GameObject& p) -> engine::GameObject& {
                             return Build<GrantPopup>(s, p, true);
                         });
        // Builds the same class as the entry above under another name, which makes it the
        // duplicate in the registration test.
        prefabs.Register("GrantPopupAgain",
                         [this](engine::Scene& s, engine::GameObject& p) -> engine::GameObject& {
                             return Build<GrantPopup>(s, p, true);
                         });
        prefabs.Register("PlainPopup",
                         [this](engine::Scene& s, engine::GameObject& p) -> engine::GameObject& {
                             return Build<PlainPopup>(s, p, false);
                         });
        // A prefab that exists but carries no popup component, unlike a name that has no prefab at
        // all.
        prefabs.Register("NoPopupHere", [](engine::Scene& s, engine::GameObject& p) -> engine::GameObject& {
            return s.CreateUIObject("Nothing", &p);
        });
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        container = &scene.CreateUIObject("Popups", &canvas);
        container->rectTransform()->Stretch();
    }

    // Builds a root with a Backdrop and a Container that holds the Grant button, and puts T on the
    // root. Tests find Container and Grant by name, so renaming either breaks them.
    template <class T>
    engine::GameObject& Build(engine::Scene& scene, engine::GameObject& parent, bool animated) {
        engine::GameObject& root = scene.CreateUIObject("Popup", &parent);
        root.rectTransform()->Stretch();
        engine::GameObject& backdrop = scene.CreateUIObject("Backdrop", &root);
        backdrop.rectTransform()->Stretch();
        engine::Image& backdropImage = backdrop.AddComponent<engine::Image>();
        engine::GameObject& box = scene.CreateUIObject("Container", &root);
        engine::GameObject& grant = scene.CreateUIObject("Grant", &box);
        grant.AddComponent<engine::Image>();
        engine::Button& button = grant.AddComponent<engine::Button>();
        // The fields are filled in by the callback, not after the call returns, because Awake
        // already needs _grantButton.
        root.AddComponentWith<T>([&](T& popup) {
            popup.record = &record;
            popup._grantButton = &button;
        });
        // Without AnimatableUI there is no hide to wait for, and closing destroys the popup at
        // once.
        if (animated) {
            root.AddComponentWith<AnimatableUI>([&](AnimatableUI& a) {
                a._container = &box;
                a._image = &backdropImage;
            });
        }
        return root;
    }

    PopupManager& MakeManager(std::vector<std::string> popups) {
        engine::GameObject& object = engine.scene().CreateGameObject("PopupManager");
        // The names and the container are set in the callback so that the manager has both when it
        // wakes and registers its popups.
        return object.AddComponentWith<PopupManager>([&](PopupManager& m) {
            m._popups = std::move(popups);
            m._popupsContainer = container;
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Calls the click handler directly, so no raycast can stop the tap; only the button itself can
    // refuse it.
    static void Tap(engine::Button& button) { button.OnPointerClick(engine::PointerEventData{}); }
    static engine::Button& GrantButton(const ManagedUI& popup) {
        // Neither lookup is checked, so the popup must come from Build and still be alive.
        return *popup.gameObject().FindDescendant("Grant")->GetComponent<engine::Button>();
    }

    engine::Engine engine;
    engine::GameObject* container = nullptr;
    Record record;
};

TEST_F(PopupManagerTest, RegistersByConcreteClassKeepingTheFirstOfADuplicate) {
    engine::LogCapture log;
    // Two of the five entries register. NoPopupHere has no popup component, Missing has no prefab,
    // and GrantPopupAgain repeats the class of the first entry; each of the three leaves a warning
    // with its name.
    PopupManager& manager =
        MakeManager({"GrantPopup", "NoPopupHere", "Missing", "GrantPopupAgain", "PlainPopup"});
    EXPECT_EQ(PopupManager::Singleton(), &manager);
    EXPECT_TRUE(manager.IsRegistered("GrantPopup"));
    EXPECT_TRUE(manager.IsRegistered("PlainPopup")) << "registration goes on after a bad entry";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GrantPopupAgain"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Missing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoPopupHere"));
    EXPECT_EQ(record.destroyed, 0) << "probing a template wakes nothing";
    EXPECT_EQ(container->ChildCount(), 0);
}

TEST_F(PopupManagerTest, OpensOnlyARegisteredClassByItsOwnName) {
    PopupManager& manager = MakeManager({"GrantPopup"});
    EXPECT_EQ(manager.OpenPopup<OtherPopup>(), nullptr);
    // PlainPopup derives from GrantPopup, but a registered base class does not stand in for it.
    EXPECT_EQ(manager.OpenPopup<PlainPopup>(), nullptr);
    EXPECT_EQ(container->ChildCount(), 0);
    EXPECT_TRUE(record.setUIs.empty());
}

TEST_F(PopupManagerTest, EveryOpeningIsAFreshCopyShownAndFilled) {
    PopupManager& manager = MakeManager({"GrantPopup"});
    GrantPopup* first = manager.OpenPopup<GrantPopup>();
    // Three arguments of different types arrive as a list of three, and the string literal can be
    // read back as a text.
    GrantPopup* second = manager.OpenPopup<GrantPopup>("Take this?", 3, std::string("more"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(container->GetChild(0), &first->gameObject());
    EXPECT_EQ(container->GetChild(1), &second->gameObject());
    EXPECT_EQ(record.shows, 2);
    EXPECT_EQ(record.setUIs, (std::vector<size_t>{0, 3})) << "an empty list still reaches SetUI";
    EXPECT_EQ(record.firstTexts, std::vector<std::string>{"Take this?"});
    // Read with no frame stepped since opening, so the small scale must be set within OpenPopup
    // itself.
    EXPECT_FLOAT_EQ(first->gameObject().FindChild("Container")->transform().LocalScale().x, 0.1f)
        << "the show animation starts at once";
}

// One way of closing a popup. framesToGone of 0 means it is gone when the closing call returns;
// closeEvents shows that CloseUI raises OnClose while ClosePopup does not.
struct LifeCycle {
    const char* name;
    bool animated;
    bool throughCloseUI;
    int framesToGone;
    int closeEvents;
};

class PopupLifeCycleTest : public PopupManagerTest, public ::testing::WithParamInterface<LifeCycle> {};

TEST_P(PopupLifeCycleTest, LivesThroughItsHideAndIsDestroyedOnce) {
    const LifeCycle c = GetParam();
    PopupManager& manager = MakeManager({"GrantPopup", "PlainPopup"});
    GrantPopup* popup = c.animated ? manager.OpenPopup<GrantPopup>() : manager.OpenPopup<PlainPopup>();
    ASSERT_TRUE(popup);
    // The handle turns null when the popup is destroyed, where the raw pointer would dangle.
    engine::Handle<GrantPopup> alive(popup);
    int closes = 0;
    popup->OnClose.Add([&closes](ManagedUI&) { ++closes; });
    Frames(20);

    auto close = [&] { c.throughCloseUI ? alive->CloseUI() : manager.ClosePopup(alive.Get()); };
    close();
    if (c.framesToGone > 0) {
        // Asked again a frame apart while hiding: the first close runs to its end, the others change nothing.
        for (int frame = 1; frame < c.framesToGone; ++frame) {
            Frames(1);
            ASSERT_FALSE(alive.IsNull()) << "still hiding at frame " << frame;
            // Closes again after frames 1 and 2. If the second repeat restarted the hide, the
            // popup would last until frame 10 instead of 8.
            if (frame < 3) close();
        }
        Frames(1);
    }
    EXPECT_TRUE(alive.IsNull()) << "gone when the first hide ends";
    // Extra frames give a wrongly queued second destruction the chance to show in the count.
    Frames(2);
    EXPECT_EQ(record.destroyed, 1);
    EXPECT_EQ(closes, c.closeEvents);
}

INSTANTIATE_TEST_SUITE_P(Closes, PopupLifeCycleTest,
                         ::testing::Values(LifeCycle{"AnimatedCloseUI", true, true, kHideFrames, 1},
                                           LifeCycle{"AnimatedClosePopup", true, false, kHideFrames, 0},
                                           LifeCycle{"PlainCloseUI", false, true, 0, 1},
                                           LifeCycle{"PlainClosePopup", false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupManagerTest, ASecondTapDuringTheHideNeverActsAgain) {
    PopupManager& manager = MakeManager({"GrantPopup"});
    GrantPopup* popup = manager.OpenPopup<GrantPopup>();
    engine::Handle<GrantPopup> alive(popup);
    int closes = 0;
    popup->OnClose.Add([&closes](ManagedUI&) { ++closes; });
    Frames(20);
    engine::Button& grant = GrantButton(*popup);

    // The tap runs OnGrantClicked, which closes the popup, so the button must already be refusing
    // input when this returns.
    Tap(grant);
    EXPECT_EQ(record.grants, 1);
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_FALSE(grant.IsInteractable());
    // Still covering what lies below while it hides.
    EXPECT_TRUE(engine::CanvasGroupChain::BlocksRaycasts(popup->gameObject()));
    Frames(3);
    Tap(grant);
    popup->CloseUI();
    EXPECT_EQ(record.grants, 1);
    EXPECT_EQ(closes, 1);
    // Three frames have passed since the first tap, so these five complete the hide of eight. The
    // second tap and the extra CloseUI must not have prolonged it.
    Frames(kHideFrames - 3);
    EXPECT_TRUE(alive.IsNull());
    EXPECT_EQ(record.destroyed, 1);
}

TEST_F(PopupManagerTest, OnCloseIsRaisedBeforeTheHideStarts) {
    PopupManager& manager = MakeManager({"GrantPopup"});
    GrantPopup* popup = manager.OpenPopup<GrantPopup>();
    // Lets the show animation end. If it were still running, IsAnimating would be true in the
    // callback for the wrong reason.
    Frames(20);
    auto* animation = popup->GetComponent<AnimatableUI>();
    // Starts as true so that the test also fails when OnClose is never raised.
    bool hidingAlready = true;
    popup->OnClose.Add([&](ManagedUI&) { hidingAlready = animation->IsAnimating(); });
    popup->CloseUI();
    EXPECT_FALSE(hidingAlready);
    EXPECT_TRUE(animation->IsAnimating());
}

TEST_F(PopupManagerTest, TheLaterManagerIsTheSingleton) {
    EXPECT_EQ(PopupManager::Singleton(), nullptr);
    MakeManager({});
    PopupManager& later = MakeManager({});
    EXPECT_EQ(PopupManager::Singleton(), &later);
    // The first manager still exists, but the singleton does not fall back to it; it becomes null
    // at once, without a frame in between.
    engine.scene().Destroy(&later.gameObject());
    EXPECT_EQ(PopupManager::Singleton(), nullptr);
}

}  // namespace
