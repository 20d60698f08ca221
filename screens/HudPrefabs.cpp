/*
 * Assembles the boosters, counters, goal displays and score displays of the HUD as object trees.
 * Two templates build the shapes that several components share, one for counters and one for
 * booster faces, and the public builders supply names, sprites, prices and positions. The
 * component is attached once its parts exist, so its fields can be filled from them. Clicks go
 * either to the component itself or to a gameplay object looked up at the moment of the click.
 */
#include "screens/HudPrefabs.h"

#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "gameplay/InputManager.h"
#include "screens/HudBuild.h"
#include "screens/UIAlphaLink.h"
#include "screens/UIHorizontalLayout.h"
#include "screens/UINewRecordEffectPrefab.h"
#include "screens/UIPuzzleTable.h"
#include "screens/UIScoreEffectPrefab.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

// Tints for the single "cube" sprite, which serves all three colour goals. The green also colours
// the finish tick of a goal icon.
constexpr Color kCubeRed{0.88f, 0.27f, 0.25f, 1};
constexpr Color kCubeGreen{0.32f, 0.75f, 0.35f, 1};
constexpr Color kCubeBlue{0.27f, 0.52f, 0.92f, 1};

// A counter: a dark plate with the currency's picture on the left, the amount, and an add button.
template <class Counter>
Counter& MakeCounter(Scene& scene, GameObject& parent, const char* name, const char* sprite,
                     engine::Handle<engine::Text> Counter::*textField) {
    // No position is passed, so the counter starts at (0, 0) of its parent and whoever places it
    // must move it.
    GameObject& root = HudBuild::Ui(scene, parent, name, {300, 90});
    HudBuild::AddImage(root, "rounded_square", HudBuild::PanelColor);
    GameObject& icon = HudBuild::Ui(scene, root, "CoinIcon", {84, 84}, {-118, 0});
    HudBuild::AddImage(icon, sprite);
    GameObject& count = HudBuild::Ui(scene, root, "CountText", {150, 80}, {6, 0});
    engine::Text& text = HudBuild::AddText(count, "0", 48);
    engine::Button& add = HudBuild::MakeButton(scene, root, "AddButton", "", {72, 72}, {124, 0});
    GameObject& plus = HudBuild::Ui(scene, add.gameObject(), "Plus", {48, 48});
    HudBuild::AddImage(plus, "plus");

    // The member pointer tells the template which field receives the amount label, because the
    // counter types name that field differently. A further counter type needs such a text handle
    // and an OnAddCoinClick method, which the next line binds.
    Counter& counter = root.AddComponentWith<Counter>([&](Counter& c) { c.*textField = &text; });
    HudBuild::Bind(add, counter, &Counter::OnAddCoinClick);
    return counter;
}

// A booster face: a round plate with the booster's picture, a red badge with the count, and a price tag
// (coin and price) in place of the badge once none are left.
template <class Face>
Face& MakeBoosterFace(Scene& scene, GameObject& parent, const char* name, const char* sprite, int price,
                      Vector2 position) {
    // The root is plate and button in one: its image takes the touch, while the pictures added on
    // top leave touches alone. No click is bound here; each caller fetches the Button from the
    // returned face's object and adds its own.
    GameObject& root = HudBuild::Ui(scene, parent, name, {170, 170}, position);
    HudBuild::AddImage(root, "circle", HudBuild::ButtonColor, true);
    engine::Button& button = root.AddComponent<engine::Button>();
    GameObject& picture = HudBuild::Ui(scene, root, "Icon", {100, 100});
    HudBuild::AddImage(picture, sprite);

    // Sits on the upper right of the plate, while the price tag goes below the centre. The two are
    // separate objects so that the face can swap them.
    GameObject& badge = HudBuild::Ui(scene, root, "RemainingCount", {64, 64}, {58, 58});
    HudBuild::AddImage(badge, "circle", HudBuild::BadgeColor);
    GameObject& count = HudBuild::Ui(scene, badge, "CountText", {64, 64});
    engine::Text& text = HudBuild::AddText(count, "0", 36);

    GameObject& tag = HudBuild::Ui(scene, root, "Price", {130, 52}, {0, -78});
    HudBuild::AddImage(tag, "rounded_square", HudBuild::PanelColor);
    GameObject& coin = HudBuild::Ui(scene, tag, "Coin", {44, 44}, {-38, 0});
    HudBuild::AddImage(coin, "coin");
    GameObject& amount = HudBuild::Ui(scene, tag, "PriceText", {80, 48}, {18, 0});
    // The price is written once, from the constant the caller passes in, so the label and the
    // constant cannot drift apart.
    HudBuild::AddText(amount, std::to_string(price), 34);
    // The face starts with the badge showing "0" and the tag hidden, until the component sets the
    // real state.
    tag.SetActive(false);

    // A type used as Face must have these three fields under exactly these names, since the
    // template assigns them directly.
    Face& face = root.AddComponentWith<Face>([&](Face& f) {
        f._priceIcon = &tag;
        f._remaingCountIcon = &badge;
        f._remainingCountText = &text;
    });
    (void)button;
    return face;
}

// One picture of a goal kind, hidden until the icon shows that kind.
GameObject& GoalPicture(Scene& scene, GameObject& parent, const char* name, const char* sprite,
                        Color color = Color::White()) {
    // Pictures made here share one place and size, so an icon should have only one of them active.
    // The cube goals pass a tint; the others keep the sprite's own colours.
    GameObject& picture = HudBuild::Ui(scene, parent, name, {96, 96}, {0, 14});
    HudBuild::AddImage(picture, sprite, color);
    picture.SetActive(false);
    return picture;
}

}  // namespace

// ---- Boosters and counters ------------------------------------------------------------------------------

UICoinCounter& HudPrefabs::MakeCoinCounter(Scene& scene, GameObject& parent) {
    return MakeCounter<UICoinCounter>(scene, parent, "UICoinCounter", "coin", &UICoinCounter::_countText);
}

// Same build as the coin counter, apart from the star sprite and the text field.
UICreditsCounter& HudPrefabs::MakeCreditsCounter(Scene& scene, GameObject& parent) {
    return MakeCounter<UICreditsCounter>(scene, parent, "UICreditsCounter", "star",
                                         &UICreditsCounter::_credtisCountText);
}

UIRefreshButton& HudPrefabs::MakeRefreshButton(Scene& scene, GameObject& parent) {
    // Stands 130 left of the centre and the rotate button 130 right of it, which leaves 90 between
    // the two 170 wide plates.
    UIRefreshButton& face = MakeBoosterFace<UIRefreshButton>(
        scene, parent, "UIRefreshButton", "refresh", UIPuzzleTable::RefreshCoinPrice, {-130, BoosterY});
    engine::Button* button = face.GetComponent<engine::Button>();
    // The listener keeps a handle, not a reference, so a click after the face is gone ends at the
    // check. The tray is searched for at each click, so it may be created after this button, and
    // without one the click does nothing.
    const engine::Handle<UIRefreshButton> self(&face);
    button->onClick.Add(&face, [self] {
        if (!self) return;
        if (UIPuzzleTable* tray = self->scene().FindObjectOfType<UIPuzzleTable>())
            tray->OnRefreshPuzzlesClick();
    });
    return face;
}

UIRotateButton& HudPrefabs::MakeRotateButton(Scene& scene, GameObject& parent) {
    UIRotateButton& face = MakeBoosterFace<UIRotateButton>(scene, parent, "UIRotateButton", "rotate",
                                                           InputManager::RotateCoinPrice, {130, BoosterY});
    engine::Button* button = face.GetComponent<engine::Button>();
    // Nothing is captured: the input manager is asked for at click time, and a null result makes
    // the click a no-op. Passing the face as owner ties the listener to it in the button's list.
    button->onClick.Add(&face, [] {
        if (InputManager* input = InputManager::Stored()) input->OnRotateClick();
    });
    return face;
}

// ---- Goals ---------------------------------------------------------------------------------------------

UIGoalIcon& HudPrefabs::MakeGoalIcon(Scene& scene, GameObject& parent) {
    // Builds every goal picture up front, hidden, so one icon can show any of the kinds without
    // creating objects later. The root takes its name from GoalIconName.
    GameObject& root = HudBuild::Ui(scene, parent, GoalIconName, {130, 150});
    GameObject& star = GoalPicture(scene, root, "Star", "star");
    GameObject& magnet = GoalPicture(scene, root, "Magnet", "magnet");
    GameObject& ice = GoalPicture(scene, root, "Ice", "ice");
    GameObject& red = GoalPicture(scene, root, "ColorChangeRed", "cube", kCubeRed);
    GameObject& green = GoalPicture(scene, root, "ColorChangeGreen", "cube", kCubeGreen);
    GameObject& blue = GoalPicture(scene, root, "ColorChangeBlue", "cube", kCubeBlue);
    GameObject& bomb = GoalPicture(scene, root, "TimerBomb", "bomb");

    GameObject& count = HudBuild::Ui(scene, root, "GoalCount", {130, 50}, {0, -56});
    engine::Text& text = HudBuild::AddText(count, "0", 40);
    // Overlaps the right side of the count and is created after it, so the tick is drawn on top
    // when it is activated.
    GameObject& tick = HudBuild::Ui(scene, root, "FinishIcon", {60, 60}, {36, -44});
    HudBuild::AddImage(tick, "check", kCubeGreen);
    tick.SetActive(false);
    // Eight star sparks, kept as a child of the icon so that the burst starts from wherever the
    // icon stands.
    UIParticleBurst& burst = HudBuild::MakeBurst(scene, root, "StarEffect", 8, "star", 80, 0.5f);

    return root.AddComponentWith<UIGoalIcon>([&](UIGoalIcon& icon) {
        icon._goalCount = &text;
        icon._finishIcon = &tick;
        icon._starEffect = &burst;
        icon._star = &star;
        icon._magnet = &magnet;
        icon._ice = &ice;
        icon._colorChangeRed = &red;
        icon._colorChangeGreen = &green;
        icon._colorChangeBlue = &blue;
        icon._timerBomb = &bomb;
    });
}

// The backdrop fills the screen and catches touches, so what lies behind cannot be pressed while
// the tip is up. The container waits at height 1300: with half its height of 420 taken off, its
// lower edge is at 1090, clear of the canvas top at 960.
UIGoalTip& HudPrefabs::MakeGoalTip(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Layer(scene, parent, "UIGoalTip");
    root.AddComponent<engine::CanvasGroup>();
    GameObject& bgObject = HudBuild::Layer(scene, root, "Bg");
    engine::Image& bg = HudBuild::AddImage(bgObject, "white", Color::Black().WithAlpha(0.6f), true);

    // Rests above the screen and slides down to the centre.
    GameObject& container = HudBuild::Ui(scene, root, "Container", {820, 420}, {0, 1300});
    HudBuild::AddImage(container, "rounded_square", HudBuild::PanelColor);
    GameObject& picture = HudBuild::Ui(scene, container, "Star", {150, 150}, {0, 70});
    HudBuild::AddImage(picture, "star");
    // MakeLevelNumber takes no position, so its result is moved here to stand under the star.
    MakeLevelNumber(scene, container).rectTransform()->SetAnchoredPosition({0, -100});

    return root.AddComponentWith<UIGoalTip>([&](UIGoalTip& tip) {
        tip._bg = &bg;
        tip._container = &container;
    });
}

// Builds the plate and an empty row. The banner gets the icon template and the row as the place
// for icons, so no goal icon exists until the component makes some.
UIGoalBanner& HudPrefabs::MakeGoalBanner(Scene& scene, GameObject& parent, GameObject* effectAnchor) {
    GameObject& root = HudBuild::Ui(scene, parent, "UIGoalBanner", {860, 190}, {0, BannerY});
    root.AddComponent<engine::CanvasGroup>();
    HudBuild::AddImage(root, "rounded_square", HudBuild::PanelColor);
    GameObject& icons = HudBuild::Ui(scene, root, "Icons", {820, 160});
    icons.AddComponentWith<UIHorizontalLayout>([](UIHorizontalLayout& row) { row._spacing = 150; });

    return root.AddComponentWith<UIGoalBanner>([&](UIGoalBanner& banner) {
        banner._goalIconTemplate = &HudPrefabs::GoalIcon;
        banner._iconsContainer = &icons;
        // The anchor is optional: with null, the parent takes its place, so the field is set
        // either way.
        banner._goalEffectAnchor = effectAnchor ? effectAnchor : &parent;
        banner._originParent = &parent;
    });
}

// The same row as in the goal banner at the same BannerY, but without a plate, an effect anchor or
// a remembered parent. Under one parent the two would cover each other.
UIGoalContainer& HudPrefabs::MakeGoalContainer(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Ui(scene, parent, "UIGoalContainer", {860, 170}, {0, BannerY});
    root.AddComponent<engine::CanvasGroup>();
    GameObject& icons = HudBuild::Ui(scene, root, "Icons", {820, 160});
    icons.AddComponentWith<UIHorizontalLayout>([](UIHorizontalLayout& row) { row._spacing = 150; });
    return root.AddComponentWith<UIGoalContainer>([&](UIGoalContainer& list) {
        list._goalIconTemplate = &HudPrefabs::GoalIcon;
        list._iconsContainer = &icons;
    });
}

// ---- Score ---------------------------------------------------------------------------------------------

UIRankBanner& HudPrefabs::MakeRankBanner(Scene& scene, GameObject& parent) {
    // Uses BannerY like the goal banner and goal container, so it takes their place on the screen
    // and should not be shown together with them.
    GameObject& root = HudBuild::Ui(scene, parent, "UIRankBanner", {600, 220}, {0, BannerY});
    root.AddComponent<engine::CanvasGroup>();
    // The caption and the value share a parent, so the best score can be moved or hidden as one
    // piece.
    GameObject& best = HudBuild::Ui(scene, root, "BestScore", {300, 70}, {0, 70});
    HudBuild::Label(scene, best, "Best", 36, {120, 60}, {-110, 0});
    GameObject& bestValue = HudBuild::Ui(scene, best, "HighestScoreText", {220, 70}, {30, 0});
    engine::Text& highest = HudBuild::AddText(bestValue, "0", 52, HudBuild::Gold);
    GameObject& scoreValue = HudBuild::Ui(scene, root, "ScoreText", {600, 130}, {0, -40});
    engine::Text& score = HudBuild::AddText(scoreValue, "0", 110);

    // The score configuration is default constructed here, one for each banner, and not passed in
    // by the caller.
    return root.AddComponentWith<UIRankBanner>([&](UIRankBanner& banner) {
        banner._scoreText = &score;
        banner._highestScoreText = &highest;
        banner._scoreConfig = std::make_shared<ScoreConfigSO>();
    });
}

UIScoreEffect& HudPrefabs::MakeScoreEffect(Scene& scene, GameObject& parent) {
    return UIScoreEffectPrefab::Make(scene, parent);
}

// Only forwards to the effect's own prefab builder, with `target` handed on unchecked.
UINewRecordEffect& HudPrefabs::MakeNewRecordEffect(Scene& scene, GameObject& parent, GameObject* target) {
    return UINewRecordEffectPrefab::Make(scene, parent, target);
}
