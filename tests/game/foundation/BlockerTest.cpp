/*
 * Checks the layer that blocks input: showing and hiding it, its message and cancel button, and
 * the ways of reaching it. The fixture builds a canvas, a root carrying the blocker and, below it,
 * a hidden layer with a label and a cancel button. Tests act on the blocker directly, through a
 * proxy that forwards to it and listens for its cancel, or through the locator that finds it in
 * the scene. Clicks are simulated by invoking the button's event, and the transparent variant is
 * checked with raycasts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "foundation/BlockerBehavior.h"
#include "foundation/BlockerLocator.h"
#include "foundation/BlockerProxy.h"
#include "foundation/BlockerUI_BasicText.h"
#include "foundation/KeepAcrossScenes.h"
#include "foundation/PersistentObject.h"
#include "foundation/TransparentInputBlockerUI.h"

namespace {

// A layer that counts its hides, to show the double hide of a proxied cancel.
class CountingLayer : public BlockerUI_BasicText {
public:
    void SetMessage(const std::string& message) override {
        // Counts the call and then passes it on, so the label still changes as it would with the
        // plain layer.
        ++messages;
        BlockerUI_BasicText::SetMessage(message);
    }
    int messages = 0;
};

class BlockerTest : public ::testing::Test {
protected:
    BlockerTest() {
        engine::Scene& scene = engine.scene();
        engine::GameObject& root = scene.CreateUIObject("Blocker", &canvas);
        engine::GameObject& layerObject = scene.CreateUIObject("Layer", &root);
        engine::GameObject& labelObject = scene.CreateUIObject("Message", &layerObject);
        engine::GameObject& cancelObject = scene.CreateUIObject("Cancel", &layerObject);
        // The layer starts hidden, before its component is added, so the first Block has something
        // to switch on.
        layerObject.SetActive(false);
        label = &labelObject.AddComponent<engine::Text>();
        layer =
            &layerObject.AddComponentWith<CountingLayer>([&](CountingLayer& l) { l._messageText = label; });
        cancel = &cancelObject.AddComponent<engine::Button>();
        // The blocker sits on the root rather than on the layer it hides, so hiding the layer does
        // not deactivate the blocker.
        blocker = &root.AddComponentWith<BlockerBehavior>([&](BlockerBehavior& b) {
            b._blockerUI = layer;
            b._cancelButton = cancel;
        });
    }
    bool Shown() const { return layer->gameObject().activeSelf(); }

    engine::Engine engine;
    // Filled by a lambda called on the spot because a reference member needs its value at
    // construction. It uses the engine's scene, so it has to be declared after the engine, and the
    // constructor body relies on it as the parent of the root.
    engine::GameObject& canvas = [this]() -> engine::GameObject& {
        engine::GameObject& c = engine.scene().CreateUIObject("Canvas");
        c.AddComponent<engine::Canvas>();
        return c;
    }();
    engine::Text* label = nullptr;
    CountingLayer* layer = nullptr;
    engine::Button* cancel = nullptr;
    BlockerBehavior* blocker = nullptr;
};

TEST_F(BlockerTest, BlockAndUnblockAreNotCounted) {
    struct Step {
        const char* action;
        bool shownAfter;
    };
    // Two blocks followed by a single unblock must already hide the layer, and a second unblock
    // changes nothing. A counting version would still show it at the third step.
    const Step steps[] = {
        {"block", true}, {"block", true}, {"unblock", false}, {"unblock", false}, {"block", true}};
    for (const Step& step : steps) {
        if (std::string(step.action) == "block") {
            blocker->Block("", false);
        } else {
            blocker->Unblock();
        }
        EXPECT_EQ(Shown(), step.shownAfter) << step.action;
        EXPECT_EQ(blocker->IsBlocking(), step.shownAfter) << step.action;
    }
}

TEST_F(BlockerTest, ASecondBlockReplacesTheMessageAndTheCancelButton) {
    blocker->Block("Loading", true);
    EXPECT_EQ(label->text, "Loading");
    EXPECT_TRUE(cancel->gameObject().activeSelf());
    blocker->Block("Please wait", false);
    EXPECT_EQ(label->text, "Please wait");
    EXPECT_FALSE(cancel->gameObject().activeSelf());
    // One message per Block, including the one made while the layer was already shown.
    EXPECT_EQ(layer->messages, 2);
}

TEST_F(BlockerTest, CancelRaisesOnCancelAndHides) {
    int cancels = 0;
    blocker->OnCancel().Add([&cancels] { ++cancels; });
    blocker->Block("Loading", true);
    cancel->onClick.Invoke();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(BlockerTest, ACancelThroughAProxyRaisesTheProxysEventOnceAndStopsListening) {
    BlockerProxy proxy;
    int proxyCancels = 0;
    proxy.OnCancel().Add([&proxyCancels] { ++proxyCancels; });
    proxy.Block("Restoring", true);
    ASSERT_TRUE(Shown());
    // The proxy subscribes to the blocker's own event while it blocks; this single handler is how
    // a cancel reaches the proxy's listeners.
    EXPECT_EQ(blocker->OnCancel().Count(), 1);

    cancel->onClick.Invoke();  // the proxy unblocks, then the blocker hides once more
    EXPECT_EQ(proxyCancels, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(blocker->OnCancel().Count(), 0);

    // This block does not go through the proxy, so its cancel must not raise the proxy's event
    // again.
    blocker->Block("", true);
    cancel->onClick.Invoke();
    EXPECT_EQ(proxyCancels, 1);
}

TEST_F(BlockerTest, AProxyGoneWhileStillListeningIsNotCalled) {
    int cancels = 0;
    blocker->OnCancel().Add([&cancels] { ++cancels; });
    {
        BlockerProxy proxy;
        proxy.Block("", true);
        proxy.Block("", true);
        // The test's own handler plus one for each of the proxy's two blocks: repeated blocking
        // adds a further subscription.
        EXPECT_EQ(blocker->OnCancel().Count(), 3);
    }
    // Leaving the scope destroys the proxy, which has to remove both of its handlers. One left
    // behind would be called on a dead object by the click below.
    EXPECT_EQ(blocker->OnCancel().Count(), 1);
    cancel->onClick.Invoke();
    EXPECT_EQ(cancels, 1);
}

TEST_F(BlockerTest, TheLocatorFindsTheSceneBlockerAndSearchesAgainOnceItIsGone) {
    EXPECT_EQ(BlockerLocator::GetBlocker(), blocker);
    EXPECT_EQ(BlockerLocator::GetBlocker(), blocker);
    engine.scene().Destroy(&blocker->gameObject());
    // A locator holding on to its earlier find would return a dangling pointer here; it must
    // notice that the blocker is gone and search again.
    EXPECT_EQ(BlockerLocator::GetBlocker(), nullptr);
    BlockerProxy proxy;
    proxy.Block("", false);  // nothing to block with: nothing happens
    proxy.Unblock();
}

TEST(TransparentBlockerTest, TheLayerCatchesEveryTouchOnlyWhileBlocking) {
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    engine::GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& buttonObject = scene.CreateUIObject("Button", &canvas);
    buttonObject.rectTransform()->SetSizeDelta({400, 200});
    buttonObject.AddComponent<engine::Image>();
    buttonObject.AddComponent<engine::Button>();
    BlockerBehavior& blocker = BlockerBehavior::CreateTransparent(canvas);

    const engine::Vector2 onButton{540, 960};
    // This point lies 535 units to the left of one on the button, which is only 400 wide, so it is
    // outside the button and a hit there must come from the layer.
    const engine::Vector2 corner{5, 1915};
    EXPECT_EQ(engine::UIRaycaster::Raycast(scene, onButton), &buttonObject);
    blocker.Block("", false);
    engine::GameObject* layer = engine::UIRaycaster::Raycast(scene, onButton);
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->GetComponent<TransparentInputBlockerUI>(), nullptr);
    EXPECT_EQ(engine::UIRaycaster::Raycast(scene, corner), layer);
    // The image is fully transparent and still catches the touch, so its alpha must not decide
    // whether it is hit.
    EXPECT_EQ(layer->GetComponent<engine::Image>()->color.a, 0.f);
    blocker.Unblock();
    EXPECT_EQ(engine::UIRaycaster::Raycast(scene, onButton), &buttonObject);
    EXPECT_EQ(BlockerLocator::GetBlocker(), &blocker);
}

TEST(KeepAcrossScenesTest, MarksItsObjectToSurviveSceneLoads) {
    engine::Engine engine;
    engine::GameObject& object = engine.scene().CreateGameObject("Services");
    object.AddComponent<KeepAcrossScenes>();
    EXPECT_TRUE(PersistentObject::IsMarked(object));
}

}  // namespace
