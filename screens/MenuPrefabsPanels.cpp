// The level list with its page and dot templates, and the settings panel.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "screens/HudBuild.h"
#include "screens/MenuPrefabs.h"
#include "screens/UILevelPageScrollRect.h"
#include "screens/UIRowLayout.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Color kBackdrop{0.11f, 0.14f, 0.27f, 1};
constexpr Color kLocked{0.35f, 0.38f, 0.5f, 1};
constexpr Color kOff{0.45f, 0.45f, 0.5f, 1};
// The title and the back button sit this far above the centre, the page arrows and the dots the
// same distance below it.
constexpr float kListBarY = 820;
// Distance between button centres. With buttons 250 across it leaves 50 between columns, and the
// 320 of kGridRow leaves 70 between rows.
constexpr float kGridColumn = 300;
constexpr float kGridRow = 320;

// A child whose pivot is its left edge, so its anchored x is where its left edge lies.
GameObject& LeftPivoted(Scene& scene, GameObject& parent, const char* name, Vector2 size, Vector2 position) {
    GameObject& object = HudBuild::Ui(scene, parent, name, size, position);
    // The pivot's y stays at the middle, so the anchored y still tells where the child's centre
    // lies.
    object.rectTransform()->SetPivot({0, 0.5f});
    return object;
}

// Builds one page arrow on the bottom bar: the same sprite twice, at full strength and at a
// quarter of its opacity, both handed to the switch component that is returned. The click is bound
// later, by MakeLevelListMenu, because the list that handles it does not exist yet.
UILevelSwitchPageButton& MakeArrow(Scene& scene, GameObject& parent, const char* name, const char* sprite,
                                   float x) {
    GameObject& root = HudBuild::Ui(scene, parent, name, {130, 130}, {x, -kListBarY});
    HudBuild::AddImage(root, "circle", HudBuild::PanelColor, true);
    root.AddComponent<engine::Button>();
    GameObject& valid = HudBuild::Ui(scene, root, "Valid", {80, 80});
    HudBuild::AddImage(valid, sprite);
    GameObject& invalid = HudBuild::Ui(scene, root, "Invalid", {80, 80});
    HudBuild::AddImage(invalid, sprite, Color::White().WithAlpha(0.25f));
    // Hidden from the start, so a new arrow shows one picture and not both on top of each other.
    invalid.SetActive(false);
    return root.AddComponentWith<UILevelSwitchPageButton>([&](UILevelSwitchPageButton& b) {
        b._valid = &valid;
        b._invalid = &invalid;
    });
}

}  // namespace

// ---- Level list ------------------------------------------------------------------------------------------

GameObject& MenuPrefabs::MakeLevelPage(Scene& scene, GameObject& parent) {
    // The list menu keeps this function as its page template. The page is exactly as wide as a
    // cell of the content row, so neighbouring pages meet without a gap or an overlap.
    GameObject& root =
        HudBuild::Ui(scene, parent, "UILevelPage", {UILevelListMenu::PageWidth, UILevelListMenu::PageHeight});
    std::vector<engine::Handle<UILevelButton>> buttons;
    // Buttons run left to right, then down, and join the vector in that order, so a button's index
    // in the vector is its place on the page.
    for (int i = 0; i < UILevelListMenu::LevelsPerPage; ++i) {
        // Columns 0, 1 and 2 become x = -300, 0 and 300. For i = 5 the remainder is 2, so x is
        // 300.
        const float x = kGridColumn * static_cast<float>(i % 3 - 1);
        // i / 3 has to divide as integers before the cast, so that three buttons share a row. The
        // 1.5 centres four rows, at 480, 160, -160 and -480; i = 5 lies in row 1, at 160. Another
        // number of rows needs another offset.
        const float y = kGridRow * (1.5f - static_cast<float>(i / 3));
        GameObject& button =
            HudBuild::Ui(scene, root, "LevelButton_" + std::to_string(i), {250, 250}, {x, y});
        HudBuild::AddImage(button, "rounded_square", HudBuild::ButtonColor, true);
        engine::Button& click = button.AddComponent<engine::Button>();
        click.colors.disabledColor = kLocked;
        GameObject& number = HudBuild::Ui(scene, button, "Number", {230, 130});
        engine::Text& text = HudBuild::AddText(number, "0", 90);
        GameObject& lock = HudBuild::Ui(scene, button, "Lock", {110, 110});
        HudBuild::AddImage(lock, "lock");
        // At 300 the ring is wider than the 250 button and so frames it. It starts hidden, while
        // the lock starts visible.
        GameObject& now = HudBuild::Ui(scene, button, "Now", {300, 300});
        HudBuild::AddImage(now, "ring", HudBuild::Gold);
        now.SetActive(false);
        buttons.emplace_back(&button.AddComponentWith<UILevelButton>([&](UILevelButton& b) {
            b._lockedIcon = &lock;
            b._levelNumber = &text;
            b._nowIcon = &now;
        }));
    }
    // The initialiser moves the vector into the page, so the local one must not be read after this
    // call.
    root.AddComponentWith<UILevelPage>([&](UILevelPage& page) { page._levelButtons = std::move(buttons); });
    return root;
}

GameObject& MenuPrefabs::MakeLevelPageDot(Scene& scene, GameObject& parent) {
    // The root fills one cell of the Dots row; the pictures have sizes of their own, the lit one
    // larger (44 against 34).
    GameObject& root = HudBuild::Ui(scene, parent, "UILevelPageDot",
                                    {UILevelListMenu::DotSpacing, UILevelListMenu::DotSpacing});
    GameObject& on = HudBuild::Ui(scene, root, "On", {44, 44});
    HudBuild::AddImage(on, "circle", HudBuild::Gold);
    GameObject& off = HudBuild::Ui(scene, root, "Off", {34, 34});
    HudBuild::AddImage(off, "circle", Color::White().WithAlpha(0.35f));
    root.AddComponentWith<UILevelPageDot>([&](UILevelPageDot& dot) {
        dot._on = &on;
        dot._off = &off;
    });
    return root;
}

// The order of the steps matters: the list component takes the content, the dots and the arrows,
// so these are built first; the scroll area and the button bindings need the list, so they come
// after it.
UILevelListMenu& MenuPrefabs::MakeLevelListMenu(Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Layer(scene, parent, "UILevelListMenu");
    root.AddComponent<engine::CanvasGroup>();
    HudBuild::AddImage(HudBuild::Layer(scene, root, "Bg"), "gradient_vertical", kBackdrop, true);
    HudBuild::Label(scene, root, "Levels", 80, {700, 110}, {0, kListBarY});
    engine::Button& back = HudBuild::MakeButton(scene, root, "BackButton", "", {120, 120}, {-440, kListBarY});
    HudBuild::AddImage(HudBuild::Ui(scene, back.gameObject(), "Icon", {76, 76}), "arrow_left");

    // The swipe area spans the screen's width; the pages lie in a row inside it, page 0 on screen when the
    // row's left edge is the area's.
    const Vector2 pageSize{UILevelListMenu::PageWidth, UILevelListMenu::PageHeight};
    // The left edge lies half a page left of the root's centre, which puts the middle of the area
    // at the centre.
    GameObject& viewport =
        LeftPivoted(scene, root, "PageViewport", pageSize, {-UILevelListMenu::PageWidth / 2, 0});
    HudBuild::AddImage(viewport, "white", Color::White().WithAlpha(0), true);
    GameObject& content = LeftPivoted(scene, viewport, "Content", pageSize, {0, 0});
    // Measures the row from the viewport's left edge instead of its centre. At x = 0 page 0 then
    // fills the area, and page n does at -n * PageWidth; with centre anchors every page would lie
    // half a page too far right.
    content.rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    content.AddComponentWith<UIRowLayout>(
        [](UIRowLayout& row) { row._cellWidth = UILevelListMenu::PageWidth; });

    // The dots slide so that the lit one sits at the centre.
    GameObject& dots =
        LeftPivoted(scene, root, "Dots", {UILevelListMenu::DotSpacing, UILevelListMenu::DotSpacing},
                    {-UILevelListMenu::DotSpacing / 2, -kListBarY});
    // The container's left edge is half a dot left of the centre, so dot 0 starts out centred;
    // centring dot n takes a shift of n * DotSpacing to the left.
    dots.AddComponentWith<UIRowLayout>(
        [](UIRowLayout& row) { row._cellWidth = UILevelListMenu::DotSpacing; });
    UILevelSwitchPageButton& previous = MakeArrow(scene, root, "PreviousButton", "arrow_left", -420);
    UILevelSwitchPageButton& next = MakeArrow(scene, root, "NextButton", "arrow_right", 420);

    UILevelListMenu& list = root.AddComponentWith<UILevelListMenu>([&](UILevelListMenu& l) {
        l._content = &content;
        l._dotsContainer = &dots;
        // The list gets the builder functions, not finished objects: no page or dot exists when
        // this method returns unless the list has made it.
        l._pageTemplate = &MenuPrefabs::MakeLevelPage;
        l._dotTemplate = &MenuPrefabs::MakeLevelPageDot;
        l._previousButton = &previous;
        l._nextButton = &next;
    });
    // Added last to an object built long before, because it needs the finished list to point to.
    viewport.AddComponentWith<UILevelPageScrollRect>(
        [&](UILevelPageScrollRect& s) { s._levelListMenu = &list; });
    HudBuild::Bind(back, list, &UILevelListMenu::OnBackToMainMenuClick);
    // MakeArrow returns the switch component, so the button beside it is looked up. The result is
    // dereferenced unchecked, which relies on MakeArrow adding a Button to the same object.
    HudBuild::Bind(*previous.GetComponent<engine::Button>(), list, &UILevelListMenu::OnPreviousButtonClick);
    HudBuild::Bind(*next.GetComponent<engine::Button>(), list, &UILevelListMenu::OnNextButtonClick);
    return list;
}

// ---- Settings panel --------------------------------------------------------------------------------------

UIAudioSwitcher& MenuPrefabs::MakeAudioSwitch(Scene& scene, GameObject& parent, const char* name, bool isMusic,
                                              Vector2 position) {
    GameObject& root = HudBuild::Ui(scene, parent, name, {220, 110}, position);
    HudBuild::AddImage(root, "rounded_square", Color::White().WithAlpha(0), true);
    root.AddComponent<engine::Button>();
    GameObject& on = HudBuild::Layer(scene, root, "On");
    HudBuild::AddImage(on, "rounded_square", HudBuild::ButtonColor);
    HudBuild::AddImage(HudBuild::Ui(scene, on, "Icon", {70, 70}), "check");
    GameObject& off = HudBuild::Layer(scene, root, "Off");
    HudBuild::AddImage(off, "rounded_square", kOff);
    HudBuild::AddImage(HudBuild::Ui(scene, off, "Icon", {64, 64}), "close");
    // Must agree with _isOn = true below: a new switch shows On and hides Off. Change the two
    // together.
    off.SetActive(false);
    return root.AddComponentWith<UIAudioSwitcher>([&](UIAudioSwitcher& s) {
        s._imageOn = &on;
        s._imageOff = &off;
        s._isOn = true;
        s._isMusic = isMusic;
    });
}

// Builds the dimmed background and the panel first, then the menu component that refers to both,
// then the bindings that need the menu. The labels and switches are children of the panel, so they
// move with it.
UISettingMenu& MenuPrefabs::MakeSettingMenu(Scene& scene, GameObject& parent, MenusScreen& out) {
    GameObject& root = HudBuild::Layer(scene, parent, "UISettingMenu");
    root.AddComponent<engine::CanvasGroup>();
    GameObject& bgObject = HudBuild::Layer(scene, root, "Bg");
    engine::Image& bg = HudBuild::AddImage(bgObject, "white", Color::Black().WithAlpha(0.7f), true);
    GameObject& panel = HudBuild::Ui(scene, root, "Container", {820, 760}, {0, PanelRestY});
    HudBuild::AddImage(panel, "rounded_square", HudBuild::PanelColor, true);
    HudBuild::Label(scene, panel, "Settings", 72, {600, 110}, {0, 270});
    // The panel reaches 410 to the side and 380 up from its centre; this button ends at 390 and
    // 350, just inside the top right corner.
    engine::Button& close =
        HudBuild::MakeButton(scene, panel, "CloseButton", "", {100, 100}, {340, 300}, HudBuild::ExitColor);
    HudBuild::AddImage(HudBuild::Ui(scene, close.gameObject(), "Icon", {60, 60}), "close");
    // A label and its switch share a row by having the same y. The label spans x from -350 to 10
    // and the switch from 90 to 310, so they do not touch.
    HudBuild::Label(scene, panel, "Sound", 56, {360, 100}, {-170, 70});
    UIAudioSwitcher& sound = MakeAudioSwitch(scene, panel, "SoundSwitcher", false, {200, 70});
    HudBuild::Label(scene, panel, "Music", 56, {360, 100}, {-170, -130});
    UIAudioSwitcher& music = MakeAudioSwitch(scene, panel, "MusicSwitcher", true, {200, -130});

    UISettingMenu& menu = root.AddComponentWith<UISettingMenu>([&](UISettingMenu& m) {
        m._settingMenuBg = &bg;
        m._settingMenuContainer = &panel;
    });
    HudBuild::Bind(close, menu, &UISettingMenu::OnCloseSettingMenuClick);
    // A tap on a switch goes to the menu's handler, not to the switch itself.
    HudBuild::Bind(*sound.GetComponent<engine::Button>(), menu, &UISettingMenu::OnSoundSwitcherClick);
    HudBuild::Bind(*music.GetComponent<engine::Button>(), menu, &UISettingMenu::OnMusicSwitcherClick);
    // The menu component is not given the switches, so the caller gets them through out.
    out.soundSwitch = &sound;
    out.musicSwitch = &music;
    return menu;
}
