/*
 * Builds the object trees of the two gift panels from HudBuild steps and wires them up. Both panel
 * builders work in the same order: load a configuration, let MakePanel create root, backdrop and
 * content, add the parts, attach the panel component to the root with its fields filled in, then
 * bind the buttons. The component comes late because its fields point at parts that must already
 * exist, and the buttons come after it because Bind needs the component as its target. Child order
 * matters too, since later children are drawn over earlier ones.
 */
#include "screens/GiftPrefabs.h"

#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "screens/DailyGiftConfigSO.h"
#include "screens/HudBuild.h"
#include "screens/RewardCoinPrefabs.h"
#include "screens/RewardConfigSO.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Color kBackdrop = Color::Black().WithAlpha(0.7f);
constexpr Color kItemColor{0.24f, 0.28f, 0.45f, 1};
constexpr Color kWheelColor{0.22f, 0.26f, 0.44f, 1};
constexpr Color kFinishColor{0.35f, 0.8f, 0.4f, 1};
// Half the board's width in canvas units, from which the other wheel sizes follow: a board of 760,
// a rim of 800, spokes of 380, rewards 235.6 above the centre and the pointer 390 above it.
constexpr float kWheelRadius = 380;

// References to the objects MakePanel created, which belong to the scene. It only carries them to
// the calling builder, which stores them in the panel component.
struct PanelParts {
    GameObject& root;
    engine::Image& bg;
    GameObject& content;
};

// Bg is created before Content so that the content is drawn over the backdrop. Both pictures are
// raycast targets, so a touch on an empty part of the content plate stops there too. The panel
// component is left to the caller, as its type differs.
PanelParts MakePanel(Scene& scene, GameObject& parent, const char* name, Vector2 size, Vector2 restPosition) {
    GameObject& root = HudBuild::Layer(scene, parent, name);
    root.AddComponent<engine::CanvasGroup>();
    GameObject& bgObject = HudBuild::Layer(scene, root, "Bg");
    engine::Image& bg = HudBuild::AddImage(bgObject, "white", kBackdrop, true);
    GameObject& content = HudBuild::Ui(scene, root, "Content", size, restPosition);
    HudBuild::AddImage(content, "rounded_square", HudBuild::PanelColor, true);
    return {root, bg, content};
}

// The empty key means MakeButton adds no label, leaving the face to the close icon. The click is
// not bound here, because the panel component that handles it does not exist yet.
engine::Button& MakeExitButton(Scene& scene, GameObject& parent, Vector2 position) {
    engine::Button& exit =
        HudBuild::MakeButton(scene, parent, "ExitButton", "", {110, 110}, position, HudBuild::ExitColor);
    HudBuild::AddImage(HudBuild::Ui(scene, exit.gameObject(), "Icon", {70, 70}), "close");
    return exit;
}

}  // namespace

// ---- Daily gift ----------------------------------------------------------------------------------------

UIDailyGiftItem& GiftPrefabs::MakeDailyGiftItem(Scene& scene, GameObject& parent, int day, int amount,
                                                Vector2 size, Vector2 position) {
    GameObject& root = HudBuild::Ui(scene, parent, "Day" + std::to_string(day), size, position);
    HudBuild::AddImage(root, "rounded_square", kItemColor);
    const std::string number = std::to_string(day);
    // The key names the label object, so day 3 gives "Txt-Day *=3-". Label also writes the key as
    // the text, which is why the readable "Day 3" is assigned over it afterwards.
    HudBuild::Label(scene, root, "Day *=" + number, 44, {size.x, 60}, {0, size.y / 2 - 40}).text =
        "Day " + number;

    // The highlight is made before the coin so that the 230 unit glow lies behind the 130 unit
    // picture, and the finish icon comes last to sit on the coin's lower right. Highlight and
    // finish icon both start inactive.
    GameObject& iconObject = HudBuild::Ui(scene, root, "UIDailyGiftIcon", {130, 130}, {0, 5});
    GameObject& highlight = HudBuild::Ui(scene, iconObject, "Highlight", {230, 230});
    HudBuild::AddImage(highlight, "glow", HudBuild::Gold);
    highlight.SetActive(false);
    HudBuild::AddImage(HudBuild::Ui(scene, iconObject, "Coin", {130, 130}), "coin");
    GameObject& finish = HudBuild::Ui(scene, iconObject, "FinishIcon", {100, 100}, {40, -40});
    HudBuild::AddImage(finish, "check", kFinishColor);
    finish.SetActive(false);
    UIDailyGiftIcon& icon = iconObject.AddComponentWith<UIDailyGiftIcon>([&](UIDailyGiftIcon& i) {
        i._finishIcon = &finish;
        i._highlight = &highlight;
    });

    // Placed from the item's height, as the title is: at a height of 290 the title sits at 105 and
    // the amount at -105. The wider seventh item therefore needs no special case.
    GameObject& countObject = HudBuild::Ui(scene, root, "GiftCount", {size.x, 60}, {0, -size.y / 2 + 40});
    engine::Text& count = HudBuild::AddText(countObject, std::to_string(amount), 48, HudBuild::Gold);
    return root.AddComponentWith<UIDailyGiftItem>([&](UIDailyGiftItem& item) {
        item._dailyGiftIcon = &icon;
        item._giftCountText = &count;
    });
}

UIDailyGiftPanel& GiftPrefabs::MakeDailyGiftPanel(Scene& scene, GameObject& parent, GameObject* coinTarget) {
    // One loaded configuration serves both the printed amounts and the panel component, so the two
    // agree. LoadOrDefault falls back to built-in amounts, so no failure has to be handled here.
    auto config = std::make_shared<DailyGiftConfigSO>(DailyGiftConfigSO::LoadOrDefault());
    PanelParts panel = MakePanel(scene, parent, "UIDailyGiftPanel", {900, 1320}, {0, ContentRestY});
    HudBuild::Label(scene, panel.content, "Daily Gift", 80, {760, 110}, {0, 570});
    engine::Button& exit = MakeExitButton(scene, panel.content, {390, 600});

    // Days 1 to 6 in two rows of three, the seventh (the largest gift) across the width below them.
    std::vector<engine::Handle<UIDailyGiftItem>> items;
    constexpr Vector2 kItemSize{250, 290};
    // Days count from 1, but the grid and the items vector count from 0. Day 5 gets column 4 % 3 =
    // 1 and row 4 / 3 = 1, so it stands at (0, 20).
    for (int day = 1; day <= DailyGiftConfigSO::DayCount; ++day) {
        const bool last = day == DailyGiftConfigSO::DayCount;
        const int column = (day - 1) % 3;
        const int row = (day - 1) / 3;
        // 790 is three items of 250 plus the two gaps of 20 that the column step of 270 leaves.
        // The height -290 is where a third row would fall: 330 - 2 * 310.
        const Vector2 size = last ? Vector2{790, kItemSize.y} : kItemSize;
        const Vector2 position = last ? Vector2{0, -290}
                                      : Vector2{-270.f + 270.f * static_cast<float>(column),
                                                330.f - 310.f * static_cast<float>(row)};
        // Appended in day order, so index 0 holds day 1. A day absent from the configuration still
        // gets its item, showing 0.
        items.emplace_back(
            &MakeDailyGiftItem(scene, panel.content, day, config->AmountOfDay(day), size, position));
    }
    engine::Button& claim =
        HudBuild::MakeButton(scene, panel.content, "ClaimButton", "Claim", {480, 130}, {0, -525});
    // Over the content, so the coins fly above the day items.
    UIRewardCoinEmitter& emitter = RewardCoinPrefabs::MakeEmitter(scene, panel.root, coinTarget);

    // The items vector is moved into the component and must not be used after this. The
    // configuration is shared, so it lives on in the panel once this builder returns.
    UIDailyGiftPanel& gift = panel.root.AddComponentWith<UIDailyGiftPanel>([&](UIDailyGiftPanel& p) {
        p._bg = &panel.bg;
        p._content = &panel.content;
        p._claimButton = &claim;
        p._coinEmitter = &emitter;
        p._dailyGiftItems = std::move(items);
        p._dailyGiftConfig = config;
    });
    HudBuild::Bind(claim, gift, &UIDailyGiftPanel::OnClaimClick);
    HudBuild::Bind(exit, gift, &UIDailyGiftPanel::OnExitClick);
    return gift;
}

// ---- Prize wheel ---------------------------------------------------------------------------------------

UITurnplateReward& GiftPrefabs::MakeTurnplateReward(Scene& scene, GameObject& parent, int index) {
    // Placed at the top of the wheel; the wheel turns segment i 60 i degrees clockwise when it starts.
    GameObject& root =
        HudBuild::Ui(scene, parent, "Reward" + std::to_string(index), {170, 220}, {0, kWheelRadius * 0.62f});
    // The three pictures share one size and place, so two active at once would cover each other.
    // Only the coin starts active; the component receives all three and the count label.
    const auto icon = [&](const char* name, const char* sprite) -> GameObject& {
        GameObject& object = HudBuild::Ui(scene, root, name, {110, 110}, {0, 25});
        HudBuild::AddImage(object, sprite);
        return object;
    };
    GameObject& coin = icon("CoinIcon", "coin");
    GameObject& rotate = icon("RotateIcon", "rotate");
    GameObject& refresh = icon("RefreshIcon", "refresh");
    rotate.SetActive(false);
    refresh.SetActive(false);
    GameObject& countObject = HudBuild::Ui(scene, root, "CountText", {170, 60}, {0, -60});
    engine::Text& count = HudBuild::AddText(countObject, "+0", 46, HudBuild::Gold);
    return root.AddComponentWith<UITurnplateReward>([&](UITurnplateReward& r) {
        r._coinIcon = &coin;
        r._rotateIcon = &rotate;
        r._refreshIcon = &refresh;
        r._countText = &count;
    });
}

// Two layers fill the same button, and just one should be active: the "Free" label at first, with
// the play icon and "Spin" hidden. The component goes on the button's own object, which lets
// MakeTurnplatePanel find the Button through it.
UIFreeButton& GiftPrefabs::MakeFreeButton(Scene& scene, GameObject& parent, Vector2 position) {
    engine::Button& button = HudBuild::MakeButton(scene, parent, "FreeDrawButton", "", {420, 150}, position);
    GameObject& free = HudBuild::Layer(scene, button.gameObject(), "FreeIcon");
    HudBuild::Label(scene, free, "Free", 60, {400, 120});
    GameObject& video = HudBuild::Layer(scene, button.gameObject(), "VideoIcon");
    HudBuild::AddImage(HudBuild::Ui(scene, video, "Play", {80, 80}, {-120, 0}), "play");
    HudBuild::Label(scene, video, "Spin", 56, {260, 120}, {40, 0});
    video.SetActive(false);
    return button.gameObject().AddComponentWith<UIFreeButton>([&](UIFreeButton& b) {
        b._freeIcon = &free;
        b._videoIcon = &video;
    });
}

UITurnplatePanel& GiftPrefabs::MakeTurnplatePanel(Scene& scene, GameObject& parent) {
    auto config = std::make_shared<RewardConfigSO>(RewardConfigSO::LoadOrDefault());
    PanelParts panel = MakePanel(scene, parent, "UITurnplatePanel", {960, 1500}, {0, 0});
    // With the content at scale 0 nothing in it is visible yet. The sizes and positions given to
    // its children below are local, so they are written as for full scale.
    panel.content.transform().SetLocalScale(0);
    HudBuild::Label(scene, panel.content, "Lucky Wheel", 80, {760, 110}, {0, 640});
    engine::Button& exit = MakeExitButton(scene, panel.content, {420, 690});

    // The wheel object is the fixed frame. Board, spokes and rewards hang together under Board,
    // while rim, pointer and centre icon are its siblings and stay still when the board turns.
    GameObject& wheel =
        HudBuild::Ui(scene, panel.content, "UITurnplate", {2 * kWheelRadius, 2 * kWheelRadius}, {0, 110});
    // 40 wider than the board and created before it, so a gold ring 20 units wide shows around the
    // edge.
    GameObject& rim = HudBuild::Ui(scene, wheel, "Rim", {2 * kWheelRadius + 40, 2 * kWheelRadius + 40});
    HudBuild::AddImage(rim, "circle", HudBuild::Gold);
    GameObject& board = HudBuild::Ui(scene, wheel, "Board", {2 * kWheelRadius, 2 * kWheelRadius});
    HudBuild::AddImage(board, "circle", kWheelColor);
    // Spokes between the segments: segment i is centred 60 i degrees clockwise from the top.
    for (int k = 0; k < 6; ++k) {
        // The angles 30, 90, up to 330 fall halfway between the segment centres at 0, 60, up to
        // 300. The 6 and the 60 are written out here, so a different SegmentCount would need this
        // loop changed as well.
        const float degrees = 30.f + 60.f * static_cast<float>(k);
        // The point halfway up the radius, (0, 190), is turned about the board's centre to become
        // the spoke's middle. Turning the 380 long spoke by the same angle then makes it reach
        // from the centre to the edge.
        const engine::Vector2 middle =
            engine::Matrix2D::TRS({0, 0}, degrees, {1, 1}).Apply({0, kWheelRadius / 2});
        GameObject& spoke = HudBuild::Ui(scene, board, "Spoke", {8, kWheelRadius}, middle);
        spoke.transform().SetLocalRotationZ(degrees);
        HudBuild::AddImage(spoke, "white", HudBuild::Gold.WithAlpha(0.8f));
    }
    // Filled in segment order, so index i is segment i. Created after the spokes, the rewards are
    // drawn over them.
    std::vector<engine::Handle<UITurnplateReward>> rewards;
    for (int i = 0; i < RewardConfigSO::SegmentCount; ++i)
        rewards.emplace_back(&MakeTurnplateReward(scene, board, i));

    GameObject& pointer = HudBuild::Ui(scene, wheel, "Pointer", {120, 120}, {0, kWheelRadius + 10});
    HudBuild::AddImage(pointer, "arrow_left", HudBuild::Gold);
    pointer.transform().SetLocalRotationZ(90);  // points down at the wheel
    GameObject& go = HudBuild::Ui(scene, wheel, "GoIcon", {190, 190});
    HudBuild::AddImage(go, "circle", HudBuild::Gold);
    HudBuild::AddImage(HudBuild::Ui(scene, go, "Star", {110, 110}), "star", Color::White());

    // The exit button goes to the wheel as well as to the panel's binding below, so the two
    // components refer to the same button.
    UITurnplate& turnplate = wheel.AddComponentWith<UITurnplate>([&](UITurnplate& t) {
        t._rewardConfig = config;
        t._turnplateRewards = std::move(rewards);
        t._board = &board;
        t._goIcon = &go;
        t._exitButton = &exit;
        t._angleAcceleration = AngleAcceleration;
        t._maxAngleSpeed = MaxAngleSpeed;
    });

    // Mirrored about the centre with the coin button: at 420 wide and 230 to either side, they
    // leave a gap of 40.
    UIFreeButton& free = MakeFreeButton(scene, panel.content, {-230, -470});
    engine::Button& coins =
        HudBuild::MakeButton(scene, panel.content, "CoinDrawButton", "", {420, 150}, {230, -470});
    // The price text is taken from UITurnplate::CoinPrice, so changing the constant changes the
    // label too.
    HudBuild::AddImage(HudBuild::Ui(scene, coins.gameObject(), "Coin", {90, 90}, {-90, 0}), "coin");
    HudBuild::AddText(HudBuild::Ui(scene, coins.gameObject(), "Price", {200, 100}, {50, 0}),
                      std::to_string(UITurnplate::CoinPrice), 64);

    UITurnplatePanel& wheelPanel = panel.root.AddComponentWith<UITurnplatePanel>([&](UITurnplatePanel& p) {
        p._bg = &panel.bg;
        p._content = &panel.content;
        p._turnplate = &turnplate;
    });
    // MakeFreeButton puts its component on the object that carries the Button, which is what makes
    // this unchecked dereference valid.
    HudBuild::Bind(*free.GetComponent<engine::Button>(), wheelPanel, &UITurnplatePanel::OnFreeDrawClick);
    HudBuild::Bind(coins, wheelPanel, &UITurnplatePanel::OnDrawUseCoinClick);
    HudBuild::Bind(exit, wheelPanel, &UITurnplatePanel::OnCloseClick);
    return wheelPanel;
}
