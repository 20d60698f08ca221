// The game in languages other than English, played through the pointer: the stored language greets the
// player from the start-up advertisement on, and after a change of language at run time the main menu, the
// store, a level's HUD and the out-of-moves menu show no English key where the sheet has a translation. Every
// label placed with a key in its name names a key of the sheet.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ApplicationVersion.h"
#include "foundation/ExcelManager.h"
#include "foundation/LanguageManager.h"

namespace ornath::e2e {
namespace {

using Orvo::Language::LanguageManager;
using Orvo::Language::SheetLanguageColumn;

constexpr int kMaxMoves = 150;

class LanguageGameTest : public GameRunFixture {
protected:
    // The language the next launch finds stored, as a player who chose it earlier has it.
    void StoreLanguage(SheetLanguageColumn language) {
        std::ofstream(dir.path() / engine::Application::kSettingsFileName)
            << "{\"" << LanguageManager::StoredLanguageKey << "\": " << static_cast<int>(language) << "}";
    }

    // How opaque an object is drawn: the canvas groups above it multiply, as the renderer does.
    static float GroupAlpha(const engine::GameObject& object) {
        float alpha = 1;
        for (const engine::GameObject* at = &object; at; at = at->parent()) {
            if (const engine::CanvasGroup* group = at->GetComponent<engine::CanvasGroup>()) {
                alpha *= group->alpha;
                if (group->ignoreParentGroups) break;
            }
        }
        return alpha;
    }

    // Every label the player can see now.
    std::vector<const engine::Text*> ShownLabels() const {
        std::vector<const engine::Text*> shown;
        const engine::Scene& scene = game->Engine().scene();
        for (int i = 0; i < scene.RootCount(); ++i) {
            scene.GetRoot(i)->VisitSubtree([&](const engine::GameObject& object) {
                if (!object.activeInHierarchy()) return false;
                const engine::Text* label = object.GetComponent<engine::Text>();
                if (label && label->enabled() && !label->text.empty() && label->color.a > 0.05f &&
                    GroupAlpha(object) > 0.05f)
                    shown.push_back(label);
                return true;
            });
        }
        return shown;
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const engine::Text* label : ShownLabels()) texts.push_back(label->text);
        return texts;
    }
    bool Shows(const std::string& text) const {
        const std::vector<std::string> texts = ShownTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Whether `text` reads as the English of `key` ("LEVEL 12" for "LEVEL *").
    static bool ReadsAsKey(const std::string& text, const std::string& key) {
        const size_t star = key.find('*');
        if (star == std::string::npos) return text == key;
        const std::string before = key.substr(0, star), after = key.substr(star + 1);
        return text.size() >= before.size() + after.size() && text.starts_with(before) &&
               text.ends_with(after);
    }

    // The shown labels still in English although the current language has its own text for them.
    std::vector<std::string> EnglishLeftovers() const {
        const LanguageManager& manager = LanguageManager::Instance();
        const size_t column = static_cast<size_t>(manager.LanguageType());
        std::vector<std::string> leftovers;
        for (const engine::Text* label : ShownLabels()) {
            for (const ExcelData::ExcelItem& row : Sheet()) {
                if (row.Cell(column) != row.Key() && ReadsAsKey(label->text, row.Key())) {
                    leftovers.push_back(label->gameObject().Name() + ": " + label->text);
                    break;
                }
            }
        }
        return leftovers;
    }
    static const std::vector<ExcelData::ExcelItem>& Sheet() {
        static const std::vector<ExcelData::ExcelItem> rows =
            ExcelData::ExcelManager::Load().value()._dataArray;
        return rows;
    }

    void SwitchTo(SheetLanguageColumn language) {
        LanguageManager::Instance().SetLanguage(language);
        game->Step();
    }
    void PlayUntilOver() {
        for (int moves = 0; Game().GameState() == GameState::Gameplay && moves < kMaxMoves; ++moves) {
            if (!GreedyPlayer::PlayOne(*game, GreedyPlayer::Aim::AvoidClears)) break;
        }
    }
};

::testing::AssertionResult NoneLeft(const std::vector<std::string>& leftovers) {
    if (leftovers.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "still in English:";
    for (const std::string& line : leftovers) failure << "\n  " << line;
    return failure;
}

TEST_F(LanguageGameTest, AfterALanguageChangeTheMenusTheStoreALevelAndTheOutOfMovesMenuShowNoEnglishKey) {
    StoreLanguage(SheetLanguageColumn::Ru);
    closeStartupAd = false;
    ASSERT_TRUE(LaunchToMainMenu() || game->IsAdvertisementShown());
    for (int frame = 0; frame < 300 && !game->IsAdvertisementShown(); ++frame) game->Step();
    ASSERT_TRUE(game->IsAdvertisementShown()) << "no advertisement at start-up";
    EXPECT_TRUE(NoneLeft(EnglishLeftovers())) << "the start-up advertisement";
    EXPECT_TRUE(Shows("РЕКЛАМА"));
    ASSERT_TRUE(game->CloseAdvertisement());
    ASSERT_TRUE(WaitForMainMenu());
    EXPECT_TRUE(NoneLeft(EnglishLeftovers())) << "the main menu in the stored language";
    EXPECT_TRUE(Shows("Классика"));

    SwitchTo(SheetLanguageColumn::Kr);
    EXPECT_TRUE(NoneLeft(EnglishLeftovers())) << "the main menu";
    EXPECT_TRUE(Shows("클래식"));
    EXPECT_TRUE(Shows(std::string("버전:") + ApplicationVersion::Version)) << "the version label follows too";

    ASSERT_TRUE(game->TapButton("StoreButton"));
    game->Advance(0.5);
    EXPECT_TRUE(NoneLeft(EnglishLeftovers())) << "the store";
    for (const char* text : {"상점", "일일 무료 코인", "부스터 팩", "광고 제거", "구매 복원"})
        EXPECT_TRUE(Shows(text)) << text;
    ASSERT_TRUE(game->TapButton("BackButton"));
    game->Advance(0.5);

    ASSERT_TRUE(game->TapButton("LevelsButton"));
    ASSERT_TRUE(game->TapButton("LevelButton_0"));
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_TRUE(NoneLeft(EnglishLeftovers())) << "a level's HUD";
    EXPECT_TRUE(Shows("레벨 1"));

    // A label built at run time follows a change made while it is shown.
    SwitchTo(SheetLanguageColumn::JP);
    EXPECT_TRUE(NoneLeft(EnglishLeftovers())) << "a level's HUD after a change";
    EXPECT_TRUE(Shows("レベル 1"));

    PlayUntilOver();
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    game->Advance(2.5);  // the loss is announced after 1 s, then the menu slides in
    EXPECT_TRUE(NoneLeft(EnglishLeftovers())) << "the out-of-moves menu";
    for (const char* text : {"もう置けません", "レベル 1", "広告を見る", "あきらめる"})
        EXPECT_TRUE(Shows(text)) << text;
}

TEST_F(LanguageGameTest, EveryLabelPlacedWithAKeyInItsNameNamesARowOfTheSheet) {
    ASSERT_TRUE(LaunchToMainMenu());
    const LanguageManager& manager = LanguageManager::Instance();
    std::vector<std::string> unknown;
    int placed = 0;
    const engine::Scene& scene = game->Engine().scene();
    for (int i = 0; i < scene.RootCount(); ++i) {
        scene.GetRoot(i)->VisitSubtree([&](const engine::GameObject& object) {
            const std::string& name = object.Name();
            const size_t first = name.find('-');
            if (first == std::string::npos || !object.GetComponent<engine::Text>()) return true;
            const size_t second = name.find('-', first + 1);
            const std::string part =
                name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
            const std::string key = part.substr(0, part.find('='));
            ++placed;
            if (!manager.FindRow(key)) unknown.push_back(name);
            return true;
        });
    }
    EXPECT_GT(placed, 40) << "the scene's placed labels were not found";
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

}  // namespace
}  // namespace ornath::e2e
