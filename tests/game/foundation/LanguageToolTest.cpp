/*
 * Runs the translation tool inside a small engine scene and checks which words, pictures and
 * colours end up on its objects, then checks how a country is read from locale names. A test loads
 * a three-row sheet and a country into the shared language manager, builds UI objects whose names
 * carry the keys, adds a tool and steps one frame so that it translates. Changes of language
 * travel from the manager over the message bus to the live tools. The chosen language is kept in
 * the stored preferences, which outlive a restart, so tests of the first-run choice control both
 * the preferences and the country before a tool appears.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DeviceLocale.h"
#include "foundation/LanguageDropdown.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageTool.h"
#include "foundation/MessageBus.h"
#include "support/LogCapture.h"

using ExcelData::ExcelItem;
using ExcelData::ExcelManager;
using Orvo::Language::LanguageDropdown;
using Orvo::Language::LanguageManager;
using Orvo::Language::LanguageTool;
using Orvo::Language::SheetLanguageColumn;

namespace {

// Builds a sheet row of 20 cells in which a cell's index is also the number of its language: 0
// key, 1 English, 2 Portuguese, 12 German. The remaining cells stay empty.
ExcelItem Row(std::string key, std::string en, std::string pt, std::string de) {
    ExcelItem row;
    row.Items.assign(20, "");
    row.Items[0] = std::move(key);
    row.Items[1] = std::move(en);
    row.Items[2] = std::move(pt);
    row.Items[12] = std::move(de);
    return row;
}

class LanguageToolTest : public GameTestFixture {
protected:
    // The manager with a small sheet and a device in `country`, made before any tool.
    LanguageManager& Manager(std::string country = "US") {
        LanguageManager& manager = LanguageManager::Instance();
        manager.LoadSheet(ExcelManager({
            Row("No Coin.", "No Coin.", "Sem moedas.", "Keine Münzen."),
            Row("Level *", "Level *", "Nível *", "Level *"),
            Row("NoStar", "No star", "", ""),
        }));
        // The lambda holds its own copy of the country, because the manager keeps the function
        // after this parameter is gone.
        manager.CountryCodeSource = [country] { return country; };
        return manager;
    }
    engine::GameObject& Ui(const std::string& name, engine::GameObject* parent = nullptr) {
        return Scene().CreateUIObject(name, parent);
    }
    engine::Text& Label(const std::string& name, engine::GameObject* parent) {
        engine::Text& text = Ui(name, parent).AddComponent<engine::Text>();
        text.text = "placeholder";
        return text;
    }
    LanguageTool& Tool(engine::GameObject& object) {
        LanguageTool& tool = object.AddComponent<LanguageTool>();
        Engine().Step(1.0 / 60);  // its first frame translates
        return tool;
    }
    // The fallback -100 is no language number, so an absent key cannot pass for a stored choice.
    int Stored() { return engine::Application::Prefs().GetInt(LanguageManager::StoredLanguageKey, -100); }
};

// The object's name carries the key. "Txt-Level *=12-" splits at the hyphens into "Level *=12";
// the part before "=" finds "Nível *" and 12 replaces the star. A key with no row or an empty cell
// is shown as it is.
TEST_F(LanguageToolTest, TranslatesLabelsByTheKeyBetweenTheFirstTwoHyphens) {
    const std::pair<const char*, const char*> cases[] = {
        {"Txt-No Coin.-", "Sem moedas."},
        {"Txt-No Coin.", "Sem moedas."},  // two parts are enough
        {"Txt-No Coin.-extra-parts", "Sem moedas."},
        {"Txt-Level *=12-", "Nível 12"},  // "=" fills the star
        {"Txt-NoStar=5-", "NoStar"},      // nothing to fill: the key
        {"Txt-Not in the sheet-", "Not in the sheet"},
        {"Txt-NoStar-", "NoStar"},    // empty Portuguese cell
        {"NoHyphen", "placeholder"},  // left alone
    };
    LanguageManager& manager = Manager();
    engine::GameObject& screen = Ui("Screen");
    std::vector<engine::Text*> labels;
    // Labels are made in table order, so labels[i] belongs to cases[i] in the checks below.
    for (const auto& [name, expected] : cases) labels.push_back(&Label(name, &screen));
    // The language is set before the first tool exists, and that tool keeps it instead of choosing
    // English from the US country code.
    manager.SetLanguage(SheetLanguageColumn::PT);
    Tool(screen);
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text, cases[i].second) << cases[i].first;
    EXPECT_EQ(labels[0]->font, LanguageManager::FontPath);
    // back() relies on the row without a hyphen staying last in the table.
    EXPECT_EQ(labels.back()->font, "Default");  // untouched objects keep their font
}

// Translating again works because the key and the number are read from the object's name, not from
// the text on show, which the previous pass has overwritten.
TEST_F(LanguageToolTest, ALanguageChangeTranslatesEveryLiveToolAgainInactiveObjectsIncluded) {
    LanguageManager& manager = Manager();
    engine::GameObject& first = Ui("First");
    engine::Text& shown = Label("Txt-No Coin.-", &first);
    engine::GameObject& hiddenPanel = Ui("Hidden", &first);
    engine::Text& hidden = Label("Txt-Level *=3-", &hiddenPanel);
    // Hidden before the tool's first frame, so the first pass must already reach inactive
    // children.
    hiddenPanel.SetActive(false);
    engine::GameObject& second = Ui("Second");
    engine::Text& other = Label("Txt-No Coin.-", &second);
    engine::GameObject& gone = Ui("Gone");
    engine::Text& goneLabel = Label("Txt-No Coin.-", &gone);
    Tool(first);
    Tool(second);
    LanguageTool& goneTool = Tool(gone);
    EXPECT_EQ(shown.text, "No Coin.");
    EXPECT_EQ(hidden.text, "Level 3");

    // Taken while three tools listen and compared as a difference, since the handler registry
    // outlives a single test.
    const int listeners = MessageBus::HandlerCount(LanguageManager::LanguageChangedMessage);
    // Replaces the translation with a marker, so that a later pass over this label would show.
    // Destroying the tool component below leaves its object and label in place.
    goneLabel.text = "kept";
    Scene().Destroy(&goneTool);  // a destroyed tool stops listening
    EXPECT_EQ(MessageBus::HandlerCount(LanguageManager::LanguageChangedMessage), listeners - 1);

    manager.SetLanguage(SheetLanguageColumn::De);
    EXPECT_EQ(shown.text, "Keine Münzen.");
    EXPECT_EQ(hidden.text, "Level 3");
    EXPECT_EQ(other.text, "Keine Münzen.");
    EXPECT_EQ(goneLabel.text, "kept");
    // This row reads the same in German and English, so the change to Portuguese is what proves
    // that the hidden label is translated again.
    manager.SetLanguage(SheetLanguageColumn::PT);
    EXPECT_EQ(hidden.text, "Nível 3");
}

// A tool has three scopes here: its children, the objects listed as extra targets, and, when it
// has neither, the whole scene. A listed target is translated without its siblings.
TEST_F(LanguageToolTest, ExtraTargetsAreTranslatedAndALoneToolTranslatesTheWholeScene) {
    LanguageManager& manager = Manager();
    manager.SetLanguage(SheetLanguageColumn::PT);
    engine::GameObject& elsewhere = Ui("Elsewhere");
    engine::Text& target = Label("Txt-No Coin.-", &elsewhere);
    engine::Text& notTarget = Label("Txt-Level *=1-", &elsewhere);

    engine::GameObject& withTargets = Ui("WithTargets");
    // The targets are set in the callback so that they are in place before the tool's first frame.
    // With an empty list this childless tool would translate the whole scene, notTarget included.
    withTargets.AddComponentWith<LanguageTool>([&](LanguageTool& tool) {
        // The null handle must not stop the pass over the list.
        tool._amendTargets = {engine::Handle<engine::GameObject>(&target.gameObject()), nullptr};
    });
    Engine().Step(1.0 / 60);
    EXPECT_EQ(target.text, "Sem moedas.");
    EXPECT_EQ(notTarget.text, "placeholder");

    Tool(Ui("Alone"));  // no children, no targets: every object of the scene
    EXPECT_EQ(notTarget.text, "Nível 1");
}

// The picture's name comes from the same place in the object's name as a text key. The path is the
// language folder, then Path, then the name without "#": "Img-title-" with "menu/" gives
// "Imgs/PT/menu/title". A picture missing from the language's folder is looked for in the English
// one.
TEST_F(LanguageToolTest, ImagesTakeTheLanguagePictureAndAHashAsksForItsOwnSize) {
    auto& sprites = Engine().System<engine::SpriteCatalog>();
    // The title is listed under Portuguese and the badge under English, so the badge can be found
    // only through the fallback.
    sprites.SetNativeSize("Imgs/PT/menu/title", {300, 120});
    sprites.SetNativeSize("Imgs/En/menu/badge", {80, 40});
    LanguageManager& manager = Manager();
    manager.SetLanguage(SheetLanguageColumn::PT);
    engine::GameObject& screen = Ui("Screen");
    engine::Image& title = Ui("Img-title-", &screen).AddComponent<engine::Image>();
    engine::Image& badge = Ui("Img-badge#-", &screen).AddComponent<engine::Image>();
    engine::Image& missing = Ui("Img-missing-", &screen).AddComponent<engine::Image>();
    // A starting sprite makes it visible that a failed lookup clears the image rather than leaving
    // the old picture.
    missing.sprite = "old";
    badge.rectTransform()->SetSizeDelta({10, 10});
    title.rectTransform()->SetSizeDelta({10, 10});
    // Path is joined to the name as it stands, so it brings its own trailing slash.
    screen.AddComponentWith<LanguageTool>([](LanguageTool& tool) { tool.Path = "menu/"; });
    Engine().Step(1.0 / 60);

    EXPECT_EQ(title.sprite, "Imgs/PT/menu/title");
    EXPECT_EQ(title.rectTransform()->SizeDelta().x, 10);  // no "#": the size stays
    EXPECT_EQ(badge.sprite, "Imgs/En/menu/badge");
    EXPECT_EQ(badge.rectTransform()->SizeDelta().x, 80);
    EXPECT_EQ(missing.sprite, "");  // neither folder has it: no sprite
}

// One simulated first run. The expected language appears twice, as the enum value in use and as
// the column number written to the preferences, for example MX and 19.
struct FirstRunCase {
    const char* country;
    std::optional<int> stored;  // the value under the key before the run; nullopt: absent
    SheetLanguageColumn expected;
    int storedAfter;
};

TEST_F(LanguageToolTest, TheFirstRunChoiceUsesAUsableStoredLanguageElseTheCountry) {
    using L = SheetLanguageColumn;
    const FirstRunCase cases[] = {
        {"MX", std::nullopt, L::MX, 19},
        {"BR", std::nullopt, L::Br, 18},
        {"DE", std::nullopt, L::De, 12},
        {"US", std::nullopt, L::En, 1},
        {"us", std::nullopt, L::En, 1},  // codes match exactly
        {"ZZ", std::nullopt, L::En, 1},
        {"", std::nullopt, L::En, 1},  // no country
        {"MX", 5, L::Ru, 5},           // a stored language wins over the country
        {"MX", 0, L::Key, 0},
        {"DE", 20, L::De, 12},  // outside 0 to 19: chosen again from the country
        {"FR", -3, L::Fr, 15},
    };
    for (const FirstRunCase& c : cases) {
        engine::LogCapture quiet;
        // The choice is made once per run, so each row needs a run of its own.
        Restart();
        engine::SettingsStore& prefs = engine::Application::Prefs();
        // Stored values survive the restart, so the previous row's choice must be wiped before
        // this row's value is set. Both have to happen before the tool's first frame reads the
        // key.
        prefs.DeleteAll();
        if (c.stored) prefs.SetInt(LanguageManager::StoredLanguageKey, *c.stored);
        LanguageManager& manager = Manager(c.country);
        // Loading the sheet and setting the country do not make the choice; the flag turns true
        // with the first tool.
        EXPECT_FALSE(LanguageTool::IsLanguageToolBool());
        Tool(Ui("Screen"));
        EXPECT_TRUE(LanguageTool::IsLanguageToolBool());
        EXPECT_EQ(manager.LanguageType(), c.expected) << c.country;
        EXPECT_EQ(Stored(), c.storedAfter) << c.country;
    }
}

TEST_F(LanguageToolTest, AStoredValueThatIsNotANumberIsChosenAgain) {
    engine::LogCapture log;
    // Text sits where a number is expected, so no language can be read from it. The country FR
    // decides, and its number 15 replaces the text.
    engine::Application::Prefs().SetString(LanguageManager::StoredLanguageKey, "Deutsch");
    LanguageManager& manager = Manager("FR");
    Tool(Ui("Screen"));
    EXPECT_EQ(manager.LanguageType(), SheetLanguageColumn::Fr);
    EXPECT_EQ(Stored(), 15);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, LanguageManager::StoredLanguageKey));
}

TEST_F(LanguageToolTest, OnlyTheFirstToolOfARunChoosesAndTheNextRunKeepsTheChoice) {
    LanguageManager& manager = Manager("MX");
    Tool(Ui("First"));
    ASSERT_EQ(manager.LanguageType(), SheetLanguageColumn::MX);
    manager.SetLanguage(SheetLanguageColumn::De);
    Tool(Ui("Later"));  // the choice is made once per run
    EXPECT_EQ(manager.LanguageType(), SheetLanguageColumn::De);

    Restart();  // next run, another country: the stored language is used
    // German is not what this country or the default would give, so finding it later proves that
    // it came from the preferences.
    LanguageManager& next = Manager("JP");
    EXPECT_EQ(next.LanguageType(), SheetLanguageColumn::En);  // until a tool makes the choice
    Tool(Ui("Screen"));
    EXPECT_EQ(next.LanguageType(), SheetLanguageColumn::De);
}

// A colour counts as unset when its alpha is 0, whatever its other channels hold. The blue Br
// entry with alpha 0 therefore becomes the English red, while the MX green with alpha 0.5 stays.
TEST_F(LanguageToolTest, UnsetBrAndMxColoursTakeTheEnglishColour) {
    Manager();
    const engine::Color english{1, 0, 0, 1};
    const engine::Color mexican{0, 1, 0, 0.5f};
    Orvo::Language::ColorText entry;
    entry.En = english;
    entry.Br = {0, 0, 1, 0};  // transparent: unset
    entry.MX = mexican;
    engine::GameObject& object = Ui("Colours");
    // No frame is stepped before the checks: the colours are filled in while the component is
    // being added, after the callback has supplied the list.
    LanguageTool& tool =
        object.AddComponentWith<LanguageTool>([&](LanguageTool& t) { t._colorTexts = {entry}; });
    EXPECT_EQ(tool._colorTexts[0].Br, english);
    EXPECT_EQ(tool._colorTexts[0].MX, mexican);
}

// An option's index is the language's number, so setting value 12 selects German. The names are
// written in their own languages, and picking one also stores it.
TEST_F(LanguageToolTest, TheTestersDropDownSwitchesLanguages) {
    LanguageManager& manager = Manager();
    manager.SetLanguage(SheetLanguageColumn::PT);
    engine::GameObject& object = Ui("LanguageDropdown");
    engine::Button& button = object.AddComponent<engine::Button>();
    engine::Text& caption = Label("Caption", &object);
    // The drop-down is handed neither the button nor the caption; it finds them on its own object
    // and on the child.
    LanguageDropdown& dropdown = object.AddComponent<LanguageDropdown>();
    Engine().Step(1.0 / 60);
    ASSERT_EQ(dropdown.Options().size(), 20u);
    EXPECT_EQ(dropdown.Options()[0], "Key");
    EXPECT_EQ(dropdown.Options()[3], "日本語");
    EXPECT_EQ(dropdown.Options()[16], "繁體中文");
    EXPECT_EQ(dropdown.Options()[19], "español (México)");
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.text, "português");

    dropdown.SetValue(12);
    EXPECT_EQ(manager.LanguageType(), SheetLanguageColumn::De);
    EXPECT_EQ(Stored(), 12);
    // Valid values run from 0 to 19, so 20 must leave both the language and the stored number as
    // they were.
    dropdown.SetValue(20);  // no such option
    EXPECT_EQ(manager.LanguageType(), SheetLanguageColumn::De);
    // A click moves on to the option after the current one, here from German to Indonesian.
    button.onClick.Invoke();
    EXPECT_EQ(manager.LanguageType(), SheetLanguageColumn::IDN);
    EXPECT_EQ(caption.text, "Bahasa Indonesia");
    // Each name is drawn with its own language's glyphs, whatever the UI's language.
    dropdown.SetValue(17);
    EXPECT_EQ(caption.text, "한국어");
    EXPECT_EQ(caption.language, "ko");
}

// The territory is what follows "_" or "-" up to a "." or "@", returned in upper case. It must be
// exactly two letters: "USA" is too long and "1X" holds a digit, so both give an empty country.
TEST(DeviceLocaleTest, TheCountryIsTheLocalesTerritory) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "BR"},
        {"de_DE@euro", "DE"},
        {"es_mx", "MX"},
        {"en-US", "US"},
        {"ru_RU.KOI8-R", "RU"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"en", ""},
        {"", ""},
        {"en_USA", ""},
        {"en_1X", ""},
    };
    for (const auto& [locale, country] : cases)
        EXPECT_EQ(DeviceLocale::CountryOfLocale(locale), country) << locale;
}

TEST(DeviceLocaleTest, LcAllThenLcMessagesThenLangDecide) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // once setenv changes the variable.
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("LC_ALL", "", 1);  // empty counts as unset
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::CountryCode(), "FR");
    setenv("LC_MESSAGES", "de_AT.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::CountryCode(), "AT");
    setenv("LC_ALL", "es_MX.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::CountryCode(), "MX");
    // LC_ALL wins even though it names no country; the lookup does not go on to the "de_AT" still
    // set in LC_MESSAGES.
    setenv("LC_ALL", "C.UTF-8", 1);  // the locale in force names no country
    EXPECT_EQ(DeviceLocale::CountryCode(), "");
    // Puts the process environment back for later tests. The checks above are EXPECTs, so a failed
    // one still gets here, where an ASSERT would return early.
    for (const Saved& s : saved) {
        if (s.value)
            setenv(s.name, s.value->c_str(), 1);
        else
            unsetenv(s.name);
    }
}

}  // namespace
