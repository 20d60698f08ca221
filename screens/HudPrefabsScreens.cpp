// The HUD builders of the effects, the menus, the small widgets and the whole gameplay layer.
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"
#include "screens/MenuPrefabs.h"
#include "screens/UIAlphaLink.h"
#include "screens/UIGameFailLevelId.h"
#include "screens/UIGameFailReason.h"
#include "screens/UITutorialControllerPrefab.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

// A see-through black: the screen behind an open menu is darkened, not hidden.
constexpr Color kBackdrop = Color::Black().WithAlpha(0.7f);
constexpr Vector2 kPanelSize{860, 980};
// Rest heights of a menu panel, from the screen's centre. The panel is 980 tall, so at -1500 its
// top edge is at -1500 + 490 = -1010, just past the screen's lower edge at -960; kAboveScreen
// mirrors this. A panel taller than 1080 would show at rest unless these values grow too.
constexpr float kBelowScreen = -1500;
constexpr float kAboveScreen = 1500;

// A full-screen menu: its canvas group, a backdrop that catches every touch and a panel resting off screen.
struct MenuParts {
    // References into the objects just built, for the calling builder to add its content and hand
    // to the menu component.
    GameObject& root;
    engine::Image& bg;
    GameObject& panel;
};

// Children draw in the order they are added, so the backdrop goes in before the panel and lies
// under it. `restY` picks the side the panel waits on, and a null `titleKey` leaves the title out,
// for a menu that fills that place itself. The title spans y 325 to 435 in the panel, whose top
// edge is at 490.
MenuParts MakeMenu(Scene& scene, GameObject& parent, const char* name, float restY, const char* titleKey) {
    GameObject& root = HudBuild::Layer(scene, parent, name);
    root.AddComponent<engine::CanvasGroup>();
    GameObject& bgObject = HudBuild::Layer(scene, root, "Bg");
    engine::Image& bg = HudBuild::AddImage(bgObject, "white", kBackdrop, true);
    GameObject& panel = HudBuild::Ui(scene, root, "Container", kPanelSize, {0, restY});
    HudBuild::AddImage(panel, "rounded_square", HudBuild::PanelColor, true);
    if (titleKey) HudBuild::Label(scene, panel, titleKey, 72, {760, 110}, {0, 380});
    return {root, bg, panel};
}

}  // namespace

// ---- Effects -------------------------------------------------------------------------------------------

UILevelWinEffect& HudPrefabs::MakeLevelWinEffect(Scene& scene, GameObject& parent) {
    // The small root only marks the board's centre; the lights, the lettering and the burst are
    // placed relative to it, so moving the root moves the whole effect.
    GameObject& root = HudBuild::Ui(scene, parent, "UILevelWinEffect", {10, 10}, BoardCentre);
    GameObject& circleObject = HudBuild::Ui(scene, root, "CircleLight", {300, 300});
    engine::Image& circle = HudBuild::AddImage(circleObject, "ring", HudBuild::Gold.WithAlpha(0.8f));
    // Both lights and the lettering start inactive, so none of them shows on a freshly built HUD.
    circleObject.SetActive(false);
    GameObject& bgObject = HudBuild::Ui(scene, root, "BgLight", {900, 900});
    engine::Image& bgLight = HudBuild::AddImage(bgObject, "glow", HudBuild::Gold);
    bgObject.SetActive(false);
    GameObject& lettering = HudBuild::Ui(scene, root, "LevelCompleteText", {760, 220});
    engine::Image& plate = HudBuild::AddImage(lettering, "rounded_square", Color(0.95f, 0.5f, 0.15f, 1));
    engine::Text& words = HudBuild::Label(scene, lettering, "Level Complete!", 90, {760, 220});
    // The effect receives only the plate as its lettering, not the words. The link names the plate
    // as its source, which is what ties the separate text to it.
    words.gameObject().AddComponentWith<UIAlphaLink>([&](UIAlphaLink& link) { link._source = &plate; });
    lettering.SetActive(false);
    UIParticleBurst& burst = HudBuild::MakeBurst(scene, root, "LevelCompleteEffect", 16, "star", 520, 1.2f);

    return root.AddComponentWith<UILevelWinEffect>([&](UILevelWinEffect& effect) {
        effect._bgLight = &bgLight;
        effect._circleLight = &circle;
        effect._levelCompleteText = &plate;
        effect._levelCompleteEffect = &burst;
    });
}

// Builds one bonus coin. The pool in MakeRandomCoinEmitter and the registry both reach this
// through RandomCoin, so a change here shows in both.
UIRandomCoin& HudPrefabs::MakeRandomCoin(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Ui(scene, parent, RandomCoinName, {64, 64});
    engine::Image& icon = HudBuild::AddImage(root, "coin");
    UIParticleBurst& burst = HudBuild::MakeBurst(scene, root, "StarEffect", 6, "star", 60, 0.4f);
    return root.AddComponentWith<UIRandomCoin>([&](UIRandomCoin& coin) {
        coin._icon = &icon;
        coin._starEffect = &burst;
    });
}

UIRandomCoinEmitter& HudPrefabs::MakeRandomCoinEmitter(Scene& scene, GameObject& parent, GameObject* target) {
    GameObject& root = HudBuild::Layer(scene, parent, "UIRandomCoinEmitter");
    GameObject& label = HudBuild::Ui(scene, root, "CountText", {240, 90});
    engine::Text& text = HudBuild::AddText(label, "+0", 64, HudBuild::Gold);
    // Each emitter gets a pool and a factory of its own, and the factory makes its coins with the
    // RandomCoin builder.
    auto pool =
        std::make_shared<RandomCoinPool>(std::make_shared<RandomCoinFactorySO>(&HudPrefabs::RandomCoin));
    return root.AddComponentWith<UIRandomCoinEmitter>([&](UIRandomCoinEmitter& emitter) {
        emitter._pool = pool;
        // MakeGameplayHud passes the result of a child lookup here, so null is an expected value
        // and falls back to the full-screen layer.
        emitter._targetAnchor = target ? target : &root;
        emitter._countText = &text;
    });
}

// ---- Menus ---------------------------------------------------------------------------------------------

UIGameFailMenu& HudPrefabs::MakeGameFailMenu(Scene& scene, GameObject& parent) {
    // This panel waits below the screen, while the replay and pause panels wait above it.
    MenuParts menu = MakeMenu(scene, parent, "UIGameFailMenu", kBelowScreen, "No more moves");
    GameObject& levelObject = HudBuild::Ui(scene, menu.panel, "UIGameFailLevelId", {600, 80}, {0, 270});
    HudBuild::AddText(levelObject, "LEVEL 1", 56, HudBuild::Gold);
    // The text is already on the object when this component joins it; keep that order, as with the
    // fail reason and the level number.
    levelObject.AddComponent<UIGameFailLevelId>();

    // The button has an empty label because the price and the coin picture below make up its face.
    engine::Button& coins = HudBuild::MakeButton(scene, menu.panel, "CoinContinue", "", {620, 140}, {0, 90});
    // The price is read from the menu's own constant, so the label follows a change of that
    // number. It is plain text, since digits need no translation key.
    HudBuild::AddText(HudBuild::Ui(scene, coins.gameObject(), "Price", {300, 100}, {40, 0}),
                      std::to_string(UIGameFailMenu::ContinueCoinPrice), 64);
    HudBuild::AddImage(HudBuild::Ui(scene, coins.gameObject(), "Coin", {90, 90}, {-120, 0}), "coin");
    engine::Button& ad =
        HudBuild::MakeButton(scene, menu.panel, "AdContinue", "Watch Ad", {620, 140}, {0, -90});
    engine::Button& exit =
        HudBuild::MakeButton(scene, menu.panel, "ExitLevel", "Give up", {620, 120}, {0, -300}, HudBuild::ExitColor);

    // The order is fixed by what each step needs: the component takes the backdrop and the panel,
    // so those come first, and Bind takes the component, so the listeners come last.
    UIGameFailMenu& offer = menu.root.AddComponentWith<UIGameFailMenu>([&](UIGameFailMenu& m) {
        m._bg = &menu.bg;
        m._gameFailPanelContainer = &menu.panel;
    });
    HudBuild::Bind(coins, offer, &UIGameFailMenu::OnUseCoinToContinueClick);
    HudBuild::Bind(ad, offer, &UIGameFailMenu::OnAdContinueClick);
    HudBuild::Bind(exit, offer, &UIGameFailMenu::OnExitLevelClick);
    return offer;
}

UIGameFailReplayMenu& HudPrefabs::MakeGameFailReplayMenu(Scene& scene, GameObject& parent) {
    // No title key is passed: the reason line at y 415 takes the place where the other menus have
    // their title.
    MenuParts menu = MakeMenu(scene, parent, "UIGameFailReplayMenu", kAboveScreen, nullptr);
    GameObject& reason = HudBuild::Ui(scene, menu.panel, "FailReason", {780, 110}, {0, 415});
    // Starts empty, as the reason is not known while the menu is being built.
    HudBuild::AddText(reason, "", 64, HudBuild::Gold);
    reason.AddComponent<UIGameFailReason>();
    HudBuild::AddImage(HudBuild::Ui(scene, menu.panel, "Icon", {220, 220}, {0, 250}), "refresh");
    engine::Button& replay =
        HudBuild::MakeButton(scene, menu.panel, "Replay", "Replay", {620, 140}, {0, -20});
    engine::Button& exit =
        HudBuild::MakeButton(scene, menu.panel, "ExitLevel", "Exit", {620, 140}, {0, -220}, HudBuild::ExitColor);
    UIGameFailReplayMenu& replayMenu =
        menu.root.AddComponentWith<UIGameFailReplayMenu>([&](UIGameFailReplayMenu& m) {
            m._bg = &menu.bg;
            m._container = &menu.panel;
        });
    HudBuild::Bind(replay, replayMenu, &UIGameFailReplayMenu::OnReplayClick);
    HudBuild::Bind(exit, replayMenu, &UIGameFailReplayMenu::OnExitLevelClick);
    return replayMenu;
}

UIGamePauseMenu& HudPrefabs::MakeGamePauseMenu(Scene& scene, GameObject& parent) {
    MenuParts menu = MakeMenu(scene, parent, "UIGamePauseMenu", kAboveScreen, "Pause");
    engine::Button& resume =
        HudBuild::MakeButton(scene, menu.panel, "Continue", "Continue", {620, 130}, {0, 230});
    engine::Button& home = HudBuild::MakeButton(scene, menu.panel, "Home", "Home", {620, 130}, {0, 80});
    engine::Button& replay =
        HudBuild::MakeButton(scene, menu.panel, "Replay", "Replay", {620, 130}, {0, -70});
    // The switches look and sit as on the settings panel: a label on the left, the switch on the right.
    HudBuild::Label(scene, menu.panel, "Music", 56, {360, 100}, {-170, -230});
    // The label spans x -350 to 10 and the 220 wide switch 90 to 310, so they stay 80 apart inside
    // the panel's half width of 430. The flag is true for music and false for sound.
    UIAudioSwitcher& music = MenuPrefabs::MakeAudioSwitch(scene, menu.panel, "Music", true, {200, -230});
    HudBuild::Label(scene, menu.panel, "Sound", 56, {360, 100}, {-170, -370});
    UIAudioSwitcher& sound = MenuPrefabs::MakeAudioSwitch(scene, menu.panel, "Sound", false, {200, -370});
    UIGamePauseMenu& pause = menu.root.AddComponentWith<UIGamePauseMenu>([&](UIGamePauseMenu& m) {
        m._pauseMenuBg = &menu.bg;
        m._pauseMenuContainer = &menu.panel;
        m._musicSwitcher = &music;
        m._soundSwitcher = &sound;
    });
    HudBuild::Bind(resume, pause, &UIGamePauseMenu::OnContinueClick);
    HudBuild::Bind(home, pause, &UIGamePauseMenu::OnHomeClick);
    HudBuild::Bind(replay, pause, &UIGamePauseMenu::OnReplayClick);
    // MakeAudioSwitch returns the switcher, not its button, so the button is looked up on the same
    // object. It is dereferenced directly: the switch prefab must keep both components on one
    // object.
    HudBuild::Bind(*music.GetComponent<engine::Button>(), pause, &UIGamePauseMenu::OnMusicClick);
    HudBuild::Bind(*sound.GetComponent<engine::Button>(), pause, &UIGamePauseMenu::OnSoundClick);
    return pause;
}

// ---- Small widgets and canvases ------------------------------------------------------------------------

UILevelNumber& HudPrefabs::MakeLevelNumber(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Ui(scene, parent, "UILevelNumber", {400, 90}, {0, TopBarY});
    root.AddComponent<engine::CanvasGroup>();
    HudBuild::AddText(root, "LEVEL 1", 60);
    return root.AddComponent<UILevelNumber>();
}

UITutorialController& HudPrefabs::MakeTutorialHand(Scene& scene, GameObject& parent) {
    return UITutorialControllerPrefab::Make(scene, parent);
}

CameraViewport& HudPrefabs::MakeCameraViewport(Scene& scene, GameObject& parent) {
    GameObject& view = HudBuild::Layer(scene, parent, "MainCamera");
    return view.AddComponent<CameraViewport>();
}

UIGameplayBgCanvas& HudPrefabs::MakeGameplayBg(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Layer(scene, parent, "UIGameplayBgCanvas");
    HudBuild::AddImage(root, "gradient_vertical", Color(0.1f, 0.13f, 0.25f, 1));
    return root.AddComponent<UIGameplayBgCanvas>();
}

GameplayUICanvas& HudPrefabs::MakeGameplayHud(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Layer(scene, parent, GameplayHudName);
    // MakeMenusCanvas takes the group from the gameplay object it is given, and adds one only if
    // there is none.
    root.AddComponent<engine::CanvasGroup>();

    // Drawing order: banners and counters, the board-area effects, the boosters, the hand, the effect
    // anchor of the goal flights, the tip, and the menus on top.
    UICoinCounter& coins = MakeCoinCounter(scene, root);
    // The counter is built for use on several screens, so each screen places it; the main menu
    // uses the same spot.
    coins.rectTransform()->SetAnchoredPosition({-360, TopBarY});
    MakeLevelNumber(scene, root);
    // Bound only at the end of this method, because its listener needs the canvas component, which
    // in turn needs the pause menu.
    engine::Button& pauseButton =
        HudBuild::MakeButton(scene, root, "PauseButton", "", {110, 110}, {450, TopBarY});
    HudBuild::AddImage(HudBuild::Ui(scene, pauseButton.gameObject(), "Icon", {64, 64}), "pause");

    UIRankBanner& rank = MakeRankBanner(scene, root);
    // May be null if the banner has no such child; the new-record badge then lands on its own
    // effect object.
    GameObject* best = rank.gameObject().FindChild("BestScore");
    // The banner keeps a layer of its own to come back to after a flight, so it returns to its place in
    // the drawing order; the copies fly on the layer above it.
    GameObject& bannerSlot = HudBuild::Layer(scene, root, "GoalBannerSlot");
    GameObject& flights = HudBuild::Layer(scene, root, "GoalEffectAnchor");
    // The banner is the only child put in its slot, so returning to the end of the slot's children
    // changes nothing. Directly under the root it would come back on top of the menus.
    MakeGoalBanner(scene, bannerSlot, &flights);
    MakeScoreEffect(scene, root);
    MakeNewRecordEffect(scene, root, best);
    MakeLevelWinEffect(scene, root);
    MakeRefreshButton(scene, root);
    MakeRotateButton(scene, root);
    MakeTutorialHand(scene, root);
    // Needs the coin counter built above, whose picture is where the coins land.
    MakeRandomCoinEmitter(scene, root, coins.gameObject().FindChild("CoinIcon"));
    MakeGoalTip(scene, root);
    // The menus are added last so that their backdrops cover everything before them; a widget
    // added after them would draw over an open menu.
    MakeGameFailMenu(scene, root);
    MakeGameFailReplayMenu(scene, root);
    UIGamePauseMenu& pause = MakeGamePauseMenu(scene, root);

    // The root carries this component as well as the GameplayUICanvas holder that is returned.
    UIGamplayCanvas& canvas =
        root.AddComponentWith<UIGamplayCanvas>([&](UIGamplayCanvas& c) { c._pauseMenu = &pause; });
    HudBuild::Bind(pauseButton, canvas, &UIGamplayCanvas::OnGamePauseClick);
    return root.AddComponent<GameplayUICanvas>();
}

void HudPrefabs::Register(engine::PrefabRegistry& prefabs) {
    // The first registration of a name wins, so a scene can register its own template beforehand,
    // and a second call changes nothing.
    if (!prefabs.Has(GoalIconName)) prefabs.Register(GoalIconName, &HudPrefabs::GoalIcon);
    if (!prefabs.Has(RandomCoinName)) prefabs.Register(RandomCoinName, &HudPrefabs::RandomCoin);
    if (!prefabs.Has(GameplayHudName)) {
        // The registry takes builders that return a game object, while MakeGameplayHud returns a
        // component, so this adapts it as GoalIcon and RandomCoin do for theirs.
        prefabs.Register(GameplayHudName, [](Scene& scene, GameObject& parent) -> GameObject& {
            return MakeGameplayHud(scene, parent).gameObject();
        });
    }
}
