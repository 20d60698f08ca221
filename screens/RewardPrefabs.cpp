/*
 * Builds the random reward popup, its item view and the level reward menu as object trees. Each
 * builder creates the visible children first and adds the controlling component last, filling in
 * its pointers to those children. The popup and the item view are also offered as prefabs by name
 * through Register, and RegisterPopups then makes the popup known to a popup manager. The level
 * menu is not registered; it is built directly because it needs a coin target.
 */
#include "screens/RewardPrefabs.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/AnimatableUI.h"
#include "foundation/LanguageTool.h"
#include "foundation/PopupManager.h"
#include "screens/HudBuild.h"
#include "screens/RewardCoinPrefabs.h"
#include "screens/UIHorizontalLayout.h"
#include "screens/UIRewardLevelId.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Color kItemPlate{1, 1, 1, 0.08f};

// A button with a picture to the left of its translated label.
engine::Button& IconButton(Scene& scene, GameObject& parent, const char* name, const char* key,
                           const char* sprite, Vector2 size, Vector2 position, Color plate) {
    // Created without text of its own, as the caption is a separate child that leaves room for the
    // picture.
    engine::Button& button = HudBuild::MakeButton(scene, parent, name, "", size, position, plate);
    // Measured from the button's centre: on a button 620 wide the icon sits at -310 + 70 = -240
    // and covers -276 to -204.
    HudBuild::AddImage(HudBuild::Ui(scene, button.gameObject(), "Icon", {72, 72}, {-size.x / 2 + 70, 0}),
                       sprite);
    // The box gives up 140 of the width and moves 40 to the right. At 620 wide it covers -200 to
    // 280, which starts 4 past the icon's right edge. A larger icon needs both numbers changed.
    HudBuild::Label(scene, button.gameObject(), key, 52, {size.x - 140, size.y}, {40, 0});
    return button;
}

}  // namespace

ItemUI& RewardPrefabs::MakeItemView(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Ui(scene, parent, ItemViewName, {200, 240});
    HudBuild::AddImage(root, "rounded_square", kItemPlate);
    // The frame and the picture inside it are separate objects because the view is given both, the
    // frame as the container and the picture as the image.
    GameObject& frame = HudBuild::Ui(scene, root, "IconContainer", {150, 150}, {0, 30});
    engine::Image& icon = HudBuild::AddImage(HudBuild::Ui(scene, frame, "Icon", {150, 150}), "coin");
    GameObject& count = HudBuild::Ui(scene, root, "Count", {200, 70}, {0, -85});
    engine::Text& text = HudBuild::AddText(count, "0", 52, HudBuild::Gold);
    text.richText = true;
    return root.AddComponentWith<ItemUI>([&](ItemUI& view) {
        view._itemCountText = &text;
        view._itemIconImage = &icon;
        view._itemIconContainer = &frame;
    });
}

RandomRewardPopupUI& RewardPrefabs::MakeRandomRewardPopup(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Layer(scene, parent, RandomRewardPopupName);
    // Built when it opens, after the canvas's own tool has translated: it brings its own.
    root.AddComponent<Orvo::Language::LanguageTool>();
    // Clear at first: the show animation fades it to half-opaque black. It catches every touch below.
    engine::Image& backdrop = HudBuild::AddImage(HudBuild::Layer(scene, root, "Backdrop"), "white",
                                                 Color::Black().WithAlpha(0), true);
    // Made after the backdrop, so it is the later sibling and is drawn over it.
    GameObject& panel = HudBuild::Ui(scene, root, "Container", {880, 900});
    HudBuild::AddImage(panel, "rounded_square", HudBuild::PanelColor, true);
    HudBuild::Label(scene, panel, "Congratulations!", 72, {780, 110}, {0, 340});
    GameObject& items = HudBuild::Ui(scene, panel, "ItemContainer", {820, 260}, {0, 90});
    items.AddComponentWith<UIHorizontalLayout>([](UIHorizontalLayout& row) { row._spacing = 230; });
    engine::Button& claim = IconButton(scene, panel, "ClaimButton", "Claim", "play", {620, 140}, {0, -170},
                                       HudBuild::ButtonColor);
    engine::Button& giveUp =
        HudBuild::MakeButton(scene, panel, "GiveUpButton", "Give up", {620, 120}, {0, -340}, HudBuild::ExitColor);

    // The animation gets the same panel and backdrop that were built above, which is why it is
    // added only once both exist.
    root.AddComponentWith<AnimatableUI>([&](AnimatableUI& animation) {
        animation._container = &panel;
        animation._image = &backdrop;
    });
    return root.AddComponentWith<RandomRewardPopupUI>([&](RandomRewardPopupUI& popup) {
        // This is the builder function and not a finished object, so no item view exists under the
        // container until one is made from it.
        popup._itemTemplate = &RewardPrefabs::ItemView;
        popup._itemContainer = &items;
        // No click handler is attached to either button here, unlike in the level menu below: the
        // popup receives the buttons themselves.
        popup._claimButton = &claim;
        popup._giveupButton = &giveUp;
    });
}

UILevelRewardMenu& RewardPrefabs::MakeLevelRewardMenu(Scene& scene, GameObject& parent,
                                                      GameObject* coinTarget) {
    GameObject& root = HudBuild::Layer(scene, parent, LevelRewardMenuName);
    root.AddComponent<engine::CanvasGroup>();
    HudBuild::AddImage(HudBuild::Layer(scene, root, "Bg"), "white", Color::Black().WithAlpha(0.6f), true);
    // Starts in its hidden place. At 900 high and centred on -1500, its top edge lies at -1050.
    // Everything made under it is placed relative to the panel and so travels with it.
    GameObject& panel = HudBuild::Ui(scene, root, "Container", {860, 900}, {0, HiddenPanelY});
    HudBuild::AddImage(panel, "rounded_square", HudBuild::PanelColor, true);
    HudBuild::Label(scene, panel, "Level Complete!", 72, {760, 110}, {0, 340});

    GameObject& levelObject = HudBuild::Ui(scene, panel, "LevelId", {600, 80}, {0, 230});
    engine::Text& levelText = HudBuild::AddText(levelObject, "Level 1", 56, HudBuild::Gold);
    levelObject.AddComponent<UIRewardLevelId>();

    GameObject& coin = HudBuild::Ui(scene, panel, "Coin", {130, 130}, {-80, 50});
    HudBuild::AddImage(coin, "coin");
    GameObject& countObject = HudBuild::Ui(scene, panel, "CoinCount", {200, 110}, {80, 50});
    engine::Text& countText = HudBuild::AddText(countObject, "0", 80);

    engine::Button& adClaim = IconButton(scene, panel, "ClaimX2Button", "Claim x2", "play", {620, 140},
                                         {0, -150}, HudBuild::ButtonColor);
    engine::Button& claim = HudBuild::MakeButton(scene, panel, "ClaimButton", "Claim", {620, 120}, {0, -320},
                                                 HudBuild::PanelColor.WithAlpha(0.6f));
    // The coins leave from the panel's own coin; made last, they fly above the whole menu and its backdrop.
    UIRewardCoinEmitter& emitter = RewardCoinPrefabs::MakeEmitter(scene, panel, coinTarget);
    // The emitter and the coin picture are both children of the panel, so copying the anchored
    // position, here (-80, 50), puts one exactly on the other. Moving the picture needs no second
    // change.
    emitter.rectTransform()->SetAnchoredPosition(coin.rectTransform()->AnchoredPosition());

    UILevelRewardMenu& menu = root.AddComponentWith<UILevelRewardMenu>([&](UILevelRewardMenu& m) {
        m._container = &panel;
        m._rewardCoinEmitter = &emitter;
        m._levelId = &levelText;
        m._coinCount = &countText;
    });
    // Bound last because the handlers are members of the menu, which is added only after the parts
    // it points to.
    HudBuild::Bind(claim, menu, &UILevelRewardMenu::OnClaimClick);
    HudBuild::Bind(adClaim, menu, &UILevelRewardMenu::OnAdClaimClick);
    return menu;
}

void RewardPrefabs::Register(engine::PrefabRegistry& prefabs) {
    // Each name is tested on its own, so a second call adds nothing, and a template registered
    // earlier under one of the names does not keep the other from being added.
    if (!prefabs.Has(RandomRewardPopupName)) prefabs.Register(RandomRewardPopupName, &RandomRewardPopup);
    if (!prefabs.Has(ItemViewName)) prefabs.Register(ItemViewName, &ItemView);
}

bool RewardPrefabs::RegisterPopups(PopupManager& popups) {
    // Asked first so that a popup the manager already knows counts as success, whatever a second
    // registration would return.
    if (popups.IsRegistered(RandomRewardPopupName)) return true;
    return popups.Register(RandomRewardPopupName);
}
