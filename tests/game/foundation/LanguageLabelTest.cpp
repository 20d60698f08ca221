// Labels whose text the code builds at run time ("LEVEL 12"): shown in the current language at once, and
// again after every language change, whether the label is on screen or hidden at the time.
#include <gtest/gtest.h>

#include <string>

#include "../GameTestFixture.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageLabel.h"
#include "foundation/LanguageManager.h"
#include "foundation/MessageBus.h"

using ExcelData::ExcelItem;
using ExcelData::ExcelManager;
using Orvo::Language::LanguageLabel;
using Orvo::Language::LanguageManager;
using Orvo::Language::SheetLanguageColumn;

namespace {

ExcelItem Row(std::string key, std::string pt, std::string de) {
    ExcelItem row;
    row.Items.assign(20, "");
    row.Items[0] = key;
    row.Items[1] = std::move(key);
    row.Items[2] = std::move(pt);
    row.Items[12] = std::move(de);
    return row;
}

class LanguageLabelTest : public GameTestFixture {
protected:
    LanguageLabelTest() {
        manager.LoadSheet(ExcelManager({
            Row("LEVEL *", "NÍVEL *", "LEVEL *"),
            Row("Level *", "Nível *", "Stufe *"),
            Row("NEW BEST", "NOVO RECORDE", "NEUER REKORD"),
        }));
    }
    engine::Text& Label(const char* name) {
        engine::Text& label = Scene().CreateUIObject(name).AddComponent<engine::Text>();
        label.text = "placeholder";
        return label;
    }
    int Listeners() const { return MessageBus::HandlerCount(LanguageManager::LanguageChangedMessage); }

    LanguageManager& manager = LanguageManager::Instance();
};

TEST_F(LanguageLabelTest, ShowsTheKeyWithItsInsertAndFollowsEveryLanguageChange) {
    manager.SetLanguage(SheetLanguageColumn::PT);
    engine::Text& level = Label("UILevelNumber");
    engine::Text& best = Label("Words");
    LanguageLabel::Show(level, "LEVEL *", "12");
    LanguageLabel::Show(best, "NEW BEST");  // no star: the key's text alone
    EXPECT_EQ(level.text, "NÍVEL 12");
    EXPECT_EQ(best.text, "NOVO RECORDE");
    EXPECT_EQ(level.font, LanguageManager::FontPath);
    EXPECT_EQ(level.gameObject().Name(), "UILevelNumber") << "the object keeps its name";

    manager.SetLanguage(SheetLanguageColumn::De);
    EXPECT_EQ(level.text, "LEVEL 12");
    EXPECT_EQ(best.text, "NEUER REKORD");

    // A new text replaces the old one; the label keeps one keeper.
    LanguageLabel::Show(level, "Level *", "13");
    EXPECT_EQ(level.text, "Stufe 13");
    manager.SetLanguage(SheetLanguageColumn::PT);
    EXPECT_EQ(level.text, "Nível 13");
    EXPECT_EQ(level.gameObject().GetComponents<LanguageLabel>().size(), 1u);
}

TEST_F(LanguageLabelTest, AHiddenLabelReadsItsNewTextAtOnceAndTheLanguageOfWhenItAppears) {
    engine::GameObject& panel = Scene().CreateUIObject("Panel");
    engine::Text& level = Scene().CreateUIObject("LevelId", &panel).AddComponent<engine::Text>();
    panel.SetActive(false);
    manager.SetLanguage(SheetLanguageColumn::PT);
    LanguageLabel::Show(level, "Level *", "4");
    EXPECT_EQ(level.text, "Nível 4") << "set while hidden, it must not appear with the text of before";

    manager.SetLanguage(SheetLanguageColumn::De);  // while hidden and never shown
    panel.SetActive(true);
    EXPECT_EQ(level.text, "Stufe 4");

    panel.SetActive(false);
    manager.SetLanguage(SheetLanguageColumn::En);  // while hidden after being shown
    EXPECT_EQ(level.text, "Level 4");
}

TEST_F(LanguageLabelTest, ADestroyedLabelStopsListening) {
    const int before = Listeners();
    engine::Text& level = Label("UILevelNumber");
    LanguageLabel::Show(level, "LEVEL *", "1");
    EXPECT_EQ(Listeners(), before + 1);
    Scene().Destroy(&level.gameObject());
    EXPECT_EQ(Listeners(), before);
    manager.SetLanguage(SheetLanguageColumn::PT);  // nothing left to reach
}

}  // namespace
