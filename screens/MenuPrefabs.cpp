// The menus layer as a whole, the main menu and the loading screen.
#include "screens/MenuPrefabs.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/CanvasGroupExtensions.h"
#include "foundation/LanguageTool.h"
#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"
#include "screens/UIStoreMenu.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Color kBackdrop{0.11f, 0.14f, 0.27f, 1};
constexpr Color kSideButton{0.93f, 0.55f, 0.2f, 1};
constexpr Color kDim = Color::White().WithAlpha(0.6f);

// A full-screen screen with its canvas group and an opaque backdrop that keeps touches from what lies
// below.
GameObject& MakeScreen(Scene& scene, GameObject& parent, const char* name) {
    GameObject& root = HudBuild::Layer(scene, parent, name);
    root.AddComponent<engine::CanvasGroup>();
    HudBuild::AddImage(HudBuild::Layer(scene, root, "Bg"), "gradient_vertical", kBackdrop, true);
    return root;
}

void MakeTitle(Scene& scene, GameObject& parent, float y) {
    // The game's name is the same in every language, so it is not a translated label.
    HudBuild::AddText(HudBuild::Ui(scene, parent, "Title", {1000, 200}, {0, y}), MenuPrefabs::Title, 110,
                      HudBuild::Gold);
}

// A plain button with a picture on it.
engine::Button& IconButton(Scene& scene, GameObject& parent, const char* name, const char* sprite,
                           Vector2 position) {
    engine::Button& button = HudBuild::MakeButton(scene, parent, name, "", {110, 110}, position);
    HudBuild::AddImage(HudBuild::Ui(scene, button.gameObject(), "Icon", {70, 70}), sprite);
    return button;
}

// A button of the bottom row, whose labels are longer than the big buttons' font allows.
engine::Button& SideButton(Scene& scene, GameObject& parent, const char* name, const char* key, float x) {
    engine::Button& button =
        HudBuild::MakeButton(scene, parent, name, "", {310, 130}, {x, -560}, kSideButton);
    HudBuild::Label(scene, button.gameObject(), key, 40, {300, 120});
    return button;
}

engine::CanvasGroup* GroupOf(GameObject* object) {
    if (!object) return nullptr;
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) return group;
    return &object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

UIMainMenu& MenuPrefabs::MakeMainMenu(Scene& scene, GameObject& parent, MenusScreen& out) {
    GameObject& root = MakeScreen(scene, parent, "UIMainMenu");

    UICoinCounter& coins = HudPrefabs::MakeCoinCounter(scene, root);
    coins.rectTransform()->SetAnchoredPosition({-360, TopBarY});
    out.coinCounter = &coins;
    out.coinIcon = coins.gameObject().FindChild("CoinIcon");
    // Credits from random rewards are shown beside the coins, with the same add button to the store.
    UICreditsCounter& credits = HudPrefabs::MakeCreditsCounter(scene, root);
    credits.rectTransform()->SetAnchoredPosition({-40, TopBarY});
    out.creditsCounter = &credits;
    out.buttons.settings = &IconButton(scene, root, "SettingsButton", "gear", {450, TopBarY});
    MakeTitle(scene, root, 560);

    engine::Button& resume = HudBuild::MakeButton(scene, root, "UILastLevelButton", "", {640, 180}, {0, 200});
    HudBuild::Label(scene, resume.gameObject(), "Continue", 56, {600, 80}, {0, 30});
    GameObject& number = HudBuild::Ui(scene, resume.gameObject(), "LevelId", {600, 70}, {0, -45});
    engine::Text& numberText = HudBuild::AddText(number, "1", 48, HudBuild::Gold);
    out.continueButton = &resume.gameObject().AddComponentWith<UILastLevelButton>(
        [&](UILastLevelButton& b) { b._levelId = &numberText; });
    out.buttons.continueLevel = &resume;

    out.buttons.play = &HudBuild::MakeButton(scene, root, "PlayButton", "Classic", {640, 150}, {0, 0});
    out.buttons.levels = &HudBuild::MakeButton(scene, root, "LevelsButton", "Levels", {640, 150}, {0, -180});
    out.buttons.dailyGift = &SideButton(scene, root, "DailyGiftButton", "Daily Gift", -340);
    out.buttons.prizeWheel = &SideButton(scene, root, "PrizeWheelButton", "Lucky Wheel", 0);
    out.buttons.store = &SideButton(scene, root, "StoreButton", "Store", 340);

    engine::Text& version = HudBuild::AddText(HudBuild::Ui(scene, root, "VersionText", {600, 60}, {0, -890}),
                                              UIMainMenu::VersionPrefix, 30, kDim);

    UIMainMenu& menu = root.AddComponentWith<UIMainMenu>([&](UIMainMenu& m) { m.versionTxt = &version; });
    HudBuild::Bind(*out.buttons.play, menu, &UIMainMenu::OnSudokuGameClick);
    HudBuild::Bind(*out.buttons.levels, menu, &UIMainMenu::OnLevelListMenuClick);
    HudBuild::Bind(*out.buttons.store, menu, &UIMainMenu::OnStoreClick);
    out.mainMenu = &menu;
    return menu;
}

UILoading& MenuPrefabs::MakeLoading(Scene& scene, GameObject& parent) {
    GameObject& root = MakeScreen(scene, parent, "UILoading");
    MakeTitle(scene, root, 560);  // where the main menu has it, so the two cross-fade into one
    HudBuild::Label(scene, root, "Loading...", 48, {700, 80}, {0, -560});

    GameObject& bar = HudBuild::Ui(scene, root, "ProgressBar", {720, 44}, {0, -650});
    HudBuild::AddImage(bar, "rounded_square", HudBuild::PanelColor.WithAlpha(0.9f));
    GameObject& fill = HudBuild::Layer(scene, bar, "Fill");
    HudBuild::AddImage(fill, "rounded_square", HudBuild::Gold);
    engine::Slider& slider = bar.AddComponentWith<engine::Slider>([&](engine::Slider& s) {
        s.fillRect = &fill;
        // It shows progress; a touch must not move it.
        s.interactable = false;
        s.transition = engine::Selectable::Transition::None;
    });
    slider.SetValueWithoutNotify(0);

    return root.AddComponentWith<UILoading>([&](UILoading& l) { l._progressBar = &slider; });
}

MenusScreen MenuPrefabs::MakeMenusCanvas(Scene& scene, GameObject* parent, UIStoreMenu* store,
                                         GameObject* gameplayUICanvas, GameObject* gameplayCanvas) {
    MenusScreen out;
    GameObject* rootObject = nullptr;
    if (parent) {
        rootObject = &HudBuild::Layer(scene, *parent, ObjectName);
    } else {
        rootObject = &scene.CreateUIObject(ObjectName);
        rootObject->AddComponentWith<engine::Canvas>(
            [](engine::Canvas& c) { c.sortingOrder = SortingOrder; });
        rootObject->AddComponent<Orvo::Language::LanguageTool>();
    }
    GameObject& root = *rootObject;
    root.AddComponent<engine::CanvasGroup>();
    out.root = &root;

    UIMainMenu& mainMenu = MakeMainMenu(scene, root, out);
    UILevelListMenu& levelList = MakeLevelListMenu(scene, root);
    // The list starts hidden (the canvas hides it again at its first frame) but active, so it hears the
    // save update that follows the level loading and builds its pages then.
    if (engine::CanvasGroup* group = levelList.CanvasGroup())
        CanvasGroupExtensions::SetVisible(*group, false);
    out.levelList = &levelList;
    out.settings = &MakeSettingMenu(scene, root, out);
    out.loading = &MakeLoading(scene, root);

    engine::CanvasGroup* gameplayUIGroup = GroupOf(gameplayUICanvas);
    engine::CanvasGroup* gameplayGroup = GroupOf(gameplayCanvas);
    UICanvas& canvas = root.AddComponentWith<UICanvas>([&](UICanvas& c) {
        c._mainMenu = &mainMenu;
        c._storeMenu = store;
        c._levelListMenu = &levelList;
        c._settingMenu = out.settings;
        c._gameplayUICanvas = gameplayUIGroup;
        c._gameplayCanvas = gameplayGroup;
    });
    mainMenu._canvas = &canvas;
    levelList._canvas = &canvas;
    HudBuild::Bind(*out.buttons.settings, canvas, &UICanvas::OnSettingMenuClick);
    out.canvas = &canvas;
    return out;
}
