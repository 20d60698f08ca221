/*
 * Assembles the menus under an inactive root canvas and returns pointers to the parts. The store
 * exists before the menus canvas, which takes it as an argument; it is then moved under that
 * canvas and ordered with the gift and wheel panels. The store's coin bursts aim at a counter of
 * its own, while the gift panel and the login reward are handed the menus' coin icon. The gift and
 * wheel buttons are bound last, once their panels exist.
 */
#include "app/scene/MenusCanvasBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/LanguageTool.h"
#include "screens/GiftPrefabs.h"
#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"
#include "screens/RewardCoinPrefabs.h"
#include "screens/StorePrefabs.h"
#include "screens/UICoinCounter.h"
#include "screens/UIDailyGiftPanel.h"
#include "screens/UIMainMenu.h"
#include "screens/UIRewardCoinEmitter.h"
#include "screens/UIStoreMenu.h"
#include "screens/UITurnplatePanel.h"
#include "services/FBLoginBtn.h"

namespace ornath::app {

namespace {
// Shared by the login button and its coin emitter, so the burst starts where the button stands;
// change it for both or for neither.
constexpr float kLoginY = -720;
constexpr engine::Color kLoginColor{0.26f, 0.4f, 0.75f, 1};
}  // namespace

MenusParts MenusCanvasBuilder::Build(engine::Scene& scene, engine::GameObject* gameplayHud,
                                     engine::GameObject* gameplayScreen) {
    MenusParts parts;
    engine::GameObject& root = scene.CreateUIObject(ObjectName);
    root.SetActive(false);
    parts.root = &root;
    root.AddComponentWith<engine::Canvas>([](engine::Canvas& canvas) { canvas.sortingOrder = SortingOrder; });
    root.AddComponent<Orvo::Language::LanguageTool>();

    // The store is made first because the menus canvas switches it; it moves in among the menus below.
    UIStoreMenu& store = StorePrefabs::MakeStoreMenu(scene, root, nullptr);
    parts.store = &store;
    // When no coin icon is found, the emitters keep whatever target they already had.
    if (engine::GameObject* target = StoreCoinTarget(scene, store.gameObject())) {
        for (UIRewardCoinEmitter* emitter :
             store.gameObject().GetComponentsInChildren<UIRewardCoinEmitter>(true))
            emitter->_targetAnchor = target;
    }
    parts.menus = MenuPrefabs::MakeMenusCanvas(scene, &root, &store, gameplayHud, gameplayScreen);
    engine::GameObject& menusRoot = *parts.menus.root;

    UIDailyGiftPanel& gift = GiftPrefabs::MakeDailyGiftPanel(scene, menusRoot, parts.menus.coinIcon);
    UITurnplatePanel& wheel = GiftPrefabs::MakeTurnplatePanel(scene, menusRoot);
    // Without a main menu there is nothing to hang the button on, and `loginReward` stays null.
    if (UIMainMenu* main = parts.menus.mainMenu)
        parts.loginReward = &MakeLoginReward(scene, main->gameObject(), parts.menus.coinIcon);
    parts.dailyGift = &gift;
    parts.prizeWheel = &wheel;
    // The settings panel is the fixed point of the order. Each call puts its panel directly before
    // it, behind the ones placed earlier, so the calls' own order gives store, gift, wheel,
    // settings. Without a settings panel the store stays a child of the root canvas.
    if (engine::GameObject* settings = parts.menus.settings ? &parts.menus.settings->gameObject() : nullptr) {
        store.gameObject().SetParent(&menusRoot, false);
        PutBefore(store.gameObject(), *settings);
        PutBefore(gift.gameObject(), *settings);
        PutBefore(wheel.gameObject(), *settings);
    }
    if (engine::Button* button = parts.menus.buttons.dailyGift)
        HudBuild::Bind(*button, gift, &UIDailyGiftPanel::OnDailyGiftClick);
    if (engine::Button* button = parts.menus.buttons.prizeWheel)
        HudBuild::Bind(*button, wheel, &UITurnplatePanel::OnOpenClick);
    return parts;
}

// Returns the new counter's icon for the caller to aim at, and the caller checks it for null. The
// counter's buttons are switched off, not destroyed.
engine::GameObject* MenusCanvasBuilder::StoreCoinTarget(engine::Scene& scene, engine::GameObject& store) {
    UICoinCounter& counter = HudPrefabs::MakeCoinCounter(scene, store);
    counter.rectTransform()->SetAnchoredPosition({330, MenuPrefabs::TopBarY});
    for (engine::Button* button : counter.gameObject().GetComponentsInChildren<engine::Button>(true))
        button->gameObject().SetActive(false);
    return counter.gameObject().FindChild("CoinIcon");
}

FBLoginBtn& MenusCanvasBuilder::MakeLoginReward(engine::Scene& scene, engine::GameObject& mainMenu,
                                                engine::GameObject* coinTarget) {
    engine::Button& button =
        HudBuild::MakeButton(scene, mainMenu, "FBLoginBtn", "Log in", {420, 110}, {0, kLoginY}, kLoginColor);
    // The burst starts from the button but lives beside it: the button hides itself when the coins land.
    UIRewardCoinEmitter& emitter =
        RewardCoinPrefabs::MakeEmitter(scene, mainMenu, coinTarget, "LoginCoinEmitter");
    emitter.rectTransform()->SetAnchoredPosition({0, kLoginY});
    // The callback below can outlive the emitter, so it holds a handle and asks it again at every
    // call instead of keeping a reference.
    const engine::Handle<UIRewardCoinEmitter> burst(&emitter);
    FBLoginBtn& login = button.gameObject().AddComponentWith<FBLoginBtn>([&](FBLoginBtn& b) {
        b._coinEmitter = [burst](int count, std::function<void()> done, int creditShown) {
            if (UIRewardCoinEmitter* live = burst.Get()) {
                live->EmitCoin(count, std::move(done), creditShown);
            } else if (done) {
                // With no emitter left to play the burst, the completion still runs at once, so
                // whatever waits for the coins is not held up. The test before it matters because
                // calling an empty std::function throws.
                done();
            }
        };
    });
    HudBuild::Bind(button, login, &FBLoginBtn::onLgoinClick);
    return login;
}

// Both objects must share a parent, since their indexes are compared. Taking an object out from
// ahead of `next` shifts `next` down by one: from 2 with `next` at 5 the target is 4, and `next`
// ends at 5 again. Coming from behind, 7 with `next` at 5, the target is 5 and `next` moves to 6.
void MenusCanvasBuilder::PutBefore(engine::GameObject& object, engine::GameObject& next) {
    const int at = next.SiblingIndex();
    const int from = object.SiblingIndex();
    object.SetSiblingIndex(from < at ? at - 1 : at);
}

}  // namespace ornath::app
