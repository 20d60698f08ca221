/*
 * Builds the full-screen store menu and its panels from HudBuild parts. MakeStoreMenu assembles
 * the whole: it calls the panel builders, adds the store component and binds the header and
 * restore buttons. Each panel builder creates its children first and then adds the panel's
 * component with pointers to them. One effect mask is shared by the coin packs, the booster
 * package and the ad removal panel, so it must exist before they are built. Text is of two kinds,
 * literal words such as amounts and labels whose name is a translation key.
 */
#include "screens/StorePrefabs.h"

#include <string>

#include "data/SaveManager.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/HudBuild.h"
#include "screens/RewardCoinPrefabs.h"
#include "services/ProductIds.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Color kBackdrop{0.08f, 0.1f, 0.2f, 1};
constexpr Color kMuted{0.75f, 0.78f, 0.9f, 1};
constexpr Color kOfferColor{0.9f, 0.45f, 0.2f, 1};
constexpr Color kCrossColor{0.86f, 0.24f, 0.24f, 1};

// Centres of the store's rows, from top to bottom; the heights are given where each row is built.
// The header (180 high) covers 770 to 950, the free coins (280) 460 to 740, the coin packs (420)
// 20 to 440, the package (320) -310 to 10, the ad removal (240) -580 to -340 and the restore
// button (110) -715 to -605. The narrowest gap is the 10 between the coin packs and the package,
// so a taller row means moving its neighbours.
constexpr float kHeaderY = 860;
constexpr float kFreeCoinsY = 600;
constexpr float kCoinPacksY = 230;
constexpr float kPackageY = -150;
constexpr float kRemoveAdsY = -460;
constexpr float kRestoreY = -660;
// Shared by the daily panel, its claimed twin and the daily emitter, so that they stay lined up. A
// panel 620 wide centred here covers -490 to 130, which leaves 30 before the video button's left
// edge at 160.
constexpr Vector2 kValidPanelPosition{-180, 0};

// A plain label, shown as it stands (its name carries no translation key).
engine::Text& Words(Scene& scene, GameObject& parent, const char* name, const std::string& text, int size,
                    Vector2 box, Vector2 position, Color color = Color::White()) {
    return HudBuild::AddText(HudBuild::Ui(scene, parent, name, box, position), text, size, color);
}

// A label the store's language tool translates (its name carries the key).
engine::Text& Translated(Scene& scene, GameObject& parent, const char* key, int size, Vector2 box,
                         Vector2 position, Color color = Color::White()) {
    engine::Text& label = HudBuild::Label(scene, parent, key, size, box, position);
    // HudBuild::Label is not given a colour, so the tint is put on the finished text.
    label.color = color;
    return label;
}

GameObject& Picture(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vector2 size,
                    Vector2 position, Color color = Color::White()) {
    GameObject& object = HudBuild::Ui(scene, parent, name, size, position);
    HudBuild::AddImage(object, sprite, color);
    return object;
}

GameObject& Plate(Scene& scene, GameObject& parent, const char* name, Vector2 size, Vector2 position) {
    GameObject& object = HudBuild::Ui(scene, parent, name, size, position);
    HudBuild::AddImage(object, "rounded_square", HudBuild::PanelColor, true);
    return object;
}

// A button on a plate with a translated label.
engine::Button& TextButton(Scene& scene, GameObject& parent, const char* name, const char* text, Vector2 size,
                           Vector2 position, Color plate = HudBuild::ButtonColor) {
    // The button's own text stays empty: the caption is a child label that carries the key as its
    // name, while the button keeps a name of its own.
    engine::Button& button = HudBuild::MakeButton(scene, parent, name, "", size, position, plate);
    Translated(scene, button.gameObject(), text, 48, size, {0, 0});
    return button;
}

// One row of the coin pack table below. The strings are only pointed to, not owned, so they have
// to be constants that outlive the build. `iconSize` is the side of the square coin picture, which
// grows from 90 to 140 with the pack.
struct CoinPack {
    const char* name;
    const char* productId;
    int coins;
    float iconSize;
};

}  // namespace

// The coin pack and package emitters are later made as children of this object, so whatever moves
// or removes the mask does the same to them.
UIEffectMask& StorePrefabs::MakeEffectMask(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Layer(scene, parent, "UIEffectMask");
    HudBuild::AddImage(root, "white", Color::Black().WithAlpha(MaskAlpha));
    return root.AddComponent<UIEffectMask>();
}

UIPriceButton& StorePrefabs::MakePriceButton(Scene& scene, GameObject& parent, const char* name,
                                             const char* productId, Vector2 size, Vector2 position) {
    engine::Button& button = HudBuild::MakeButton(scene, parent, name, "", size, position);
    // No price is set while building: the label starts blank and goes to the component together
    // with the product id.
    engine::Text& price = Words(scene, button.gameObject(), "Price", "", 46, size, {0, 0});
    return button.gameObject().AddComponentWith<UIPriceButton>([&](UIPriceButton& p) {
        p._priceText = &price;
        p._productkey = productId;
    });
}

UIDailyGift& StorePrefabs::MakeDailyGift(Scene& scene, GameObject& parent, GameObject* coinTarget) {
    GameObject& root = HudBuild::Ui(scene, parent, "UIDailyGift", {1000, 280}, {0, kFreeCoinsY});

    GameObject& valid = Plate(scene, root, "ValidPanel", {620, 260}, kValidPanelPosition);
    Picture(scene, valid, "Coin", "coin", {130, 130}, {-220, 0});
    Translated(scene, valid, "Daily Free Coins", 46, {420, 70}, {60, 65});
    // The figure comes from SaveManager's constant, so a change of DailyFreeCoins shows here
    // without an edit.
    Words(scene, valid, "Amount", "+" + std::to_string(SaveManager::DailyFreeCoins), 44, {200, 60}, {60, 5},
          HudBuild::Gold);
    engine::Button& free = TextButton(scene, valid, "FreeButton", "Free", {280, 90}, {60, -70});

    // Waits off screen to the right until the claim slides it into the daily panel's place.
    GameObject& invalid = Plate(scene, root, "InvalidPanel", {620, 260},
                                kValidPanelPosition + Vector2{UIDailyGift::HiddenOffset, 0});
    Picture(scene, invalid, "Check", "check", {120, 120}, {-220, 0}, HudBuild::ButtonColor);
    Translated(scene, invalid, "Claimed", 50, {420, 70}, {60, 40});
    Translated(scene, invalid, "Come back tomorrow", 36, {420, 60}, {60, -40}, kMuted);

    engine::Button& video =
        HudBuild::MakeButton(scene, root, "WatchVideoButton", "", {340, 260}, {330, 0}, kOfferColor);
    Picture(scene, video.gameObject(), "Play", "play", {100, 100}, {0, 50});
    Picture(scene, video.gameObject(), "Coin", "coin", {60, 60}, {-60, -60});
    Words(scene, video.gameObject(), "Amount", "+" + std::to_string(SaveManager::AdFreeCoins), 44, {160, 60},
          {30, -60}, HudBuild::Gold);

    // There are two emitters so that the coins of each offer leave from that offer's own place.
    UIRewardCoinEmitter& daily = RewardCoinPrefabs::MakeEmitter(scene, root, coinTarget, "DailyCoinEmitter");
    // Centre of the coin picture in the daily panel, expressed in the root's coordinates because
    // the emitter is a child of the root: -180 - 220 = -400. The -220 repeats the picture's offset
    // above, so the two must change together.
    daily.rectTransform()->SetAnchoredPosition(kValidPanelPosition + Vector2{-220, 0});
    UIRewardCoinEmitter& watched =
        RewardCoinPrefabs::MakeEmitter(scene, root, coinTarget, "WatchVideoCoinEmitter");
    // Centre of the video button; the numbers repeat the position given to the button above.
    watched.rectTransform()->SetAnchoredPosition({330, 0});

    UIDailyGift& gift = root.AddComponentWith<UIDailyGift>([&](UIDailyGift& g) {
        g._validPanel = &valid;
        g._invalidPanel = &invalid;
        g._coinEmitter = &daily;
        g._coinEmitterWatchVideo = &watched;
    });
    // The handlers are members of the gift component, so the clicks can be bound only after it has
    // been added.
    HudBuild::Bind(free, gift, &UIDailyGift::OnDailyFreeCoinsClick);
    HudBuild::Bind(video, gift, &UIDailyGift::OnWatchVideoFreeCoinsClick);
    return gift;
}

UICoinSalePanel& StorePrefabs::MakeCoinSalePanel(Scene& scene, GameObject& parent, UIEffectMask& mask,
                                                 GameObject* coinTarget) {
    // The order of the rows matters: the loop stores each icon and button under its row's index,
    // and the component below takes index 0 as the cheapest and 3 as the best. The coin amounts
    // are the panel's own constants, so the cards show the numbers that the panel class defines.
    static constexpr CoinPack kPacks[] = {
        {"Cheapest", ProductIds::CoinsPack01, UICoinSalePanel::CheapestCoins, 90},
        {"Good", ProductIds::CoinsPack02, UICoinSalePanel::GoodCoins, 110},
        {"Great", ProductIds::CoinsPack03, UICoinSalePanel::GreatCoins, 125},
        {"Best", ProductIds::CoinsPack04, UICoinSalePanel::BestCoins, 140},
    };
    GameObject& root = HudBuild::Ui(scene, parent, "UICoinSalePanel", {1000, 420}, {0, kCoinPacksY});
    GameObject* icons[4] = {};
    UIPriceButton* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        const CoinPack& pack = kPacks[i];
        // Cards 235 wide stand 255 apart, which leaves gaps of 20. Their centres are -382.5,
        // -127.5, 127.5 and 382.5, so the outer edges fall at -500 and 500, exactly the width of
        // the root. A fifth card would need new numbers as well as larger arrays.
        GameObject& card =
            Plate(scene, root, pack.name, {235, 380}, {-382.5f + 255 * static_cast<float>(i), 0});
        icons[i] = &Picture(scene, card, "Icon", "coin", {pack.iconSize, pack.iconSize}, {0, 90});
        Words(scene, card, "Amount", std::to_string(pack.coins), 50, {220, 70}, {0, -10}, HudBuild::Gold);
        buttons[i] = &MakePriceButton(scene, card, "PriceButton", pack.productId, {205, 90}, {0, -120});
    }
    // Placed under the mask and not under this panel, so that the coins are drawn above the dark
    // sheet and not beneath it.
    UIRewardCoinEmitter& emitter =
        RewardCoinPrefabs::MakeEmitter(scene, mask.gameObject(), coinTarget, "CoinSaleEmitter");
    return root.AddComponentWith<UICoinSalePanel>([&](UICoinSalePanel& p) {
        // These indices follow the rows of kPacks; a reordered table would pair icons and buttons
        // with the wrong fields.
        p._cheapestIcon = icons[0];
        p._goodIcon = icons[1];
        p._greatIcon = icons[2];
        p._bestIcon = icons[3];
        p._cheapestButton = buttons[0];
        p._goodButton = buttons[1];
        p._greatButton = buttons[2];
        p._bestButton = buttons[3];
        p._coinEmitter = &emitter;
        p._effectMask = &mask;
    });
}

UIBuyPackagePanel& StorePrefabs::MakeBuyPackagePanel(Scene& scene, GameObject& parent, UIEffectMask& mask,
                                                     GameObject* coinTarget) {
    GameObject& root = Plate(scene, parent, "UIBuyPackagePanel", {1000, 320}, {0, kPackageY});
    Translated(scene, root, "Booster Pack", 50, {600, 70}, {-130, 115});
    // The three pictures are kept by reference because the component needs them as well as the
    // screen; the count labels beside them are only shown.
    GameObject& coins = Picture(scene, root, "CoinStack", "coin", {110, 110}, {-360, 10});
    Words(scene, root, "CoinCount", "x" + std::to_string(PackageCoins), 40, {200, 60}, {-360, -80}, HudBuild::Gold);
    GameObject& refresh = Picture(scene, root, "Refresh", "refresh", {100, 100}, {-160, 10});
    Words(scene, root, "RefreshCount", "x" + std::to_string(PackageRefreshes), 40, {160, 60}, {-160, -80});
    GameObject& rotate = Picture(scene, root, "Rotate", "rotate", {100, 100}, {20, 10});
    Words(scene, root, "RotateCount", "x" + std::to_string(PackageRotations), 40, {160, 60}, {20, -80});
    UIPriceButton& price =
        MakePriceButton(scene, root, "PriceButton", ProductIds::ToolsPack01, {260, 110}, {320, -10});
    // Like the coin packs' emitter, it belongs to the mask, so its coins fly above the dimmed
    // store.
    UIRewardCoinEmitter& emitter =
        RewardCoinPrefabs::MakeEmitter(scene, mask.gameObject(), coinTarget, "PackageEmitter");
    return root.AddComponentWith<UIBuyPackagePanel>([&](UIBuyPackagePanel& p) {
        p._effectMask = &mask;
        p._coinStackIcon = &coins;
        p._refreshIcon = &refresh;
        p._rotateIcon = &rotate;
        p._coinEmitter = &emitter;
        p._priceButton = &price;
        // The same constants feed the labels above, so the counts shown and the counts the
        // component holds cannot differ.
        p._coinCount = PackageCoins;
        p._refreshCount = PackageRefreshes;
        p._rotateCount = PackageRotations;
    });
}

UIRemoveAdsPanel& StorePrefabs::MakeRemoveAdsPanel(Scene& scene, GameObject& parent, UIEffectMask& mask) {
    GameObject& root = Plate(scene, parent, "UIRemoveAdsPanel", {1000, 240}, {0, kRemoveAdsY});
    root.AddComponent<engine::CanvasGroup>();
    GameObject& icon = Picture(scene, root, "RemoveAdIcon", "play", {140, 140}, {-380, 0}, kOfferColor);
    // A child of the icon and not of the panel, so whatever moves or scales the icon takes the
    // cross along.
    Picture(scene, icon, "Cross", "close", {90, 90}, {0, 0}, kCrossColor);
    Translated(scene, root, "Remove Ads", 50, {420, 70}, {-70, 35});
    Translated(scene, root, "No more ad breaks", 36, {420, 60}, {-70, -40}, kMuted);
    UIPriceButton& price =
        MakePriceButton(scene, root, "PriceButton", ProductIds::RemoveAds, {260, 110}, {320, 0});
    return root.AddComponentWith<UIRemoveAdsPanel>([&](UIRemoveAdsPanel& p) {
        p._effectMask = &mask;
        p._removeAdIcon = &icon;
        p._priceButton = &price;
    });
}

UIStoreMenu& StorePrefabs::MakeStoreMenu(Scene& scene, GameObject& parent, GameObject* coinTarget) {
    GameObject& root = HudBuild::Layer(scene, parent, StoreMenuName);
    root.AddComponent<engine::CanvasGroup>();
    // Made first, so it lies behind everything else in the menu.
    HudBuild::AddImage(HudBuild::Layer(scene, root, "Bg"), "gradient_vertical", kBackdrop, true);

    GameObject& header = HudBuild::Ui(scene, root, "Header", {1080, 180}, {0, kHeaderY});
    HudBuild::AddImage(header, "white", HudBuild::PanelColor);
    engine::Button& back =
        HudBuild::MakeButton(scene, header, "BackButton", "", {130, 130}, {-450, 0}, HudBuild::PanelColor);
    Picture(scene, back.gameObject(), "Arrow", "arrow_left", {80, 80}, {0, 0});
    Translated(scene, header, "Store", 72, {600, 110}, {0, 0});

    // Made first so the panels can name it, moved on top once everything stands.
    UIEffectMask& mask = MakeEffectMask(scene, root);

    UIDailyGift& gift = MakeDailyGift(scene, root, coinTarget);
    // The results of this call and the next are not kept: the store component points only to the
    // daily gift and the ad removal panel.
    MakeCoinSalePanel(scene, root, mask, coinTarget);
    MakeBuyPackagePanel(scene, root, mask, coinTarget);
    UIRemoveAdsPanel& removeAds = MakeRemoveAdsPanel(scene, root, mask);
    engine::Button& restore = TextButton(scene, root, "RestoreButton", "Restore Purchases", {560, 110},
                                         {0, kRestoreY}, HudBuild::PanelColor);
    // Sibling indices start at 0, so the last place is the count less one: with the eight children
    // made above, the mask goes from index 2 to 7. This has to come after the last child is added,
    // because one made later would lie above the mask and stay undimmed.
    mask.gameObject().SetSiblingIndex(root.ChildCount() - 1);

    // The daily gift is handed over as its component, the ad removal panel as its plain object.
    UIStoreMenu& store = root.AddComponentWith<UIStoreMenu>([&](UIStoreMenu& s) {
        s._dailyGiftPanel = &gift;
        s.removeadsObj = &removeAds.gameObject();
    });
    // Both handlers belong to the store component, so these two buttons are bound at the very end,
    // although they were built much earlier.
    HudBuild::Bind(back, store, &UIStoreMenu::OnBackClick);
    HudBuild::Bind(restore, store, &UIStoreMenu::Restore);
    return store;
}
