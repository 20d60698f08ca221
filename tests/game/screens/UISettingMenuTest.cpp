/*
 * Opens the settings panel through the menu canvas, presses its buttons, lets time run between
 * presses and checks what is drawn, what the player record holds and what reaches the save file. A
 * press on a switch changes the record, and the save update that follows repaints both switches; a
 * counter subscribed to that update tells one save from two. The closing test drives a lone
 * SettingsMenu on an object it creates itself.
 */
#include <gtest/gtest.h>

#include "MenusTestFixture.h"
#include "screens/SettingsMenu.h"

using namespace menus_test;

namespace {

class UISettingMenuTest : public MenusTestFixture {
protected:
    UISettingMenuTest() {
        // The handler keeps a pointer to this fixture, so the save event must not fire after the
        // fixture is destroyed.
        Saves().OnSaveUpdated.Add([this] { ++saves; });
    }
    UISettingMenu& Panel() { return *menus.settings; }
    engine::CanvasGroup* Group() { return Panel().GetComponent<engine::CanvasGroup>(); }
    engine::Transform& Container() { return Panel()._settingMenuContainer->transform(); }
    float BgAlpha() { return Panel()._settingMenuBg->color.a; }
    // Shows the on picture exactly when on, and the off picture exactly when off.
    static bool Paints(const UIAudioSwitcher& s, bool on) {
        // Reading both pictures as well as the flag catches a switch whose state changed but was
        // not painted.
        return s.IsOn() == on && s._imageOn->activeSelf() == on && s._imageOff->activeSelf() == !on;
    }

    int saves = 0;
};

}  // namespace

TEST_F(UISettingMenuTest, ThePanelSlidesInAndTakesTouchesUntilItsBackdropHasFadedOut) {
    const engine::Vector3 rest = Container().LocalPosition();
    ASSERT_EQ(rest.y, MenuPrefabs::PanelRestY);
    menus.canvas->OnSettingMenuClick();
    EXPECT_TRUE(Shown(Group()));
    Run(0.35);
    EXPECT_EQ(Container().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(BgAlpha(), 0.7f, 1e-4);

    ASSERT_TRUE(Press(Panel().gameObject(), "CloseButton"));
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    // Closing has two lengths: after 0.35 s the container is back at rest while the backdrop still
    // holds the touches; after 0.55 s in total the group is hidden.
    Run(0.35);
    EXPECT_EQ(Container().LocalPosition(), rest);
    EXPECT_TRUE(Shown(Group())) << "the backdrop is still fading";
    EXPECT_GT(BgAlpha(), 0.f);
    Run(0.2);
    EXPECT_TRUE(Hidden(Group()));
    EXPECT_EQ(BgAlpha(), 0.f);

    menus.canvas->OnSettingMenuClick();  // the backdrop comes back to its first darkness
    Run(0.35);
    EXPECT_NEAR(BgAlpha(), 0.7f, 1e-4);
}

TEST_F(UISettingMenuTest, PressingASwitchTwiceRestoresItsSettingAndEveryPressSavesAndRepaints) {
    struct Case {
        const char* button;
        bool Save::*setting;
    };
    menus.canvas->OnSettingMenuClick();
    Run(0.35);
    for (const Case& c :
         {Case{"SoundSwitcher", &Save::IsSoundEffectOn}, Case{"MusicSwitcher", &Save::IsMusicOn}}) {
        SCOPED_TRACE(c.button);
        const bool before = Record().*c.setting;
        // Paint both switches wrong: the save update is what repaints them.
        menus.soundSwitch->SetState(!Record().IsSoundEffectOn);
        menus.musicSwitch->SetState(!Record().IsMusicOn);
        const int savesBefore = saves;

        ASSERT_TRUE(Press(Panel().gameObject(), c.button));
        EXPECT_EQ(Record().*c.setting, !before);
        EXPECT_EQ(saves, savesBefore + 1);
        EXPECT_TRUE(Paints(*menus.soundSwitch, Record().IsSoundEffectOn));
        EXPECT_TRUE(Paints(*menus.musicSwitch, Record().IsMusicOn));

        ASSERT_TRUE(Press(Panel().gameObject(), c.button));
        EXPECT_EQ(Record().*c.setting, before);
        EXPECT_EQ(saves, savesBefore + 2);
        EXPECT_TRUE(Paints(*menus.soundSwitch, Record().IsSoundEffectOn));
        EXPECT_TRUE(Paints(*menus.musicSwitch, Record().IsMusicOn));
    }
    // Two presses leave the music setting where it began, so the file must say it is on.
    EXPECT_NE(ReadData(SaveManager::SaveFileName).find("\"IsMusicOn\":true"), std::string::npos);
}

TEST_F(UISettingMenuTest, ASwitchShowsTheSavedValueFromTheNextSaveUpdateOn) {
    // Writing the record directly raises no update, so the switch goes on showing the old value
    // until SaveToDisk() reports one.
    Record().IsMusicOn = false;
    EXPECT_TRUE(Paints(*menus.musicSwitch, true));
    Saves().SaveToDisk();
    EXPECT_TRUE(Paints(*menus.musicSwitch, false));
    EXPECT_TRUE(Paints(*menus.soundSwitch, true));
}

TEST_F(UISettingMenuTest, ToggleActiveOnAShownObjectKeepsItShownFirstAndHidesItSecond) {
    engine::GameObject& object = Scene().CreateUIObject("Toggled", canvas);
    SettingsMenu& toggle = object.AddComponent<SettingsMenu>();
    // The object is shown before the first toggle and still shown after it, so ToggleActive() does
    // not simply flip activeSelf(): the three calls give shown, hidden, shown.
    toggle.ToggleActive();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(toggle.IsActive());
    toggle.ToggleActive();
    EXPECT_FALSE(object.activeSelf());
    toggle.ToggleActive();
    EXPECT_TRUE(object.activeSelf());
}
