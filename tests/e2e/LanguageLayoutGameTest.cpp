// The whole game in every language of the sheet: started with the language stored, the main menu, the
// store, the level list, a level and its out-of-moves menu are opened as a player would, and on each screen
// every visible label is laid out as the renderer lays it out (at the reference size and at the headless
// window's half size), with the real fonts of the font table. Every label's drawn text must lie inside its
// rect, and every character must be drawn by a font that has its glyph (no boxes).
//
// A label showing the English key of a sheet row that its language's column translates fails too. That
// check runs for a column once the sheet translates every row in it; while the column still has empty
// cells it is skipped with a note (ORNATH_CHECK_ENGLISH_KEYS=1 runs it for every column with any cell).
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/sdl/TextLayoutCache.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScript.h"
#include "engine/ui/UIRenderSystem.h"
#include "foundation/ExcelManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/SheetLanguageColumn.h"
#include "support/RenderedInk.h"

namespace ornath::e2e {
namespace {

using Orvo::Language::LanguageManager;
using Orvo::Language::SheetLanguageColumn;

// A hair of slack: measured widths come from whole pixels of hinted glyphs.
constexpr float kSlackPixels = 1.0f;

class LanguageLayoutGameTest : public GameRunFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        _sdl = engine::SdlRuntime::Start(false);
        ASSERT_TRUE(_sdl);
        _fonts = std::make_unique<engine::FontLibrary>();
        _layouts = std::make_unique<engine::TextLayoutCache>(*_fonts);
        language = static_cast<SheetLanguageColumn>(GetParam());
        // The language a player chose before: the game starts in it.
        std::ofstream(dir.path() / engine::Application::kSettingsFileName)
            << "{\"" << LanguageManager::StoredLanguageKey << "\": " << GetParam() << "}";
        const auto sheet = ExcelData::ExcelManager::Load();
        ASSERT_TRUE(sheet.ok()) << sheet.error();
        int filled = 0;
        for (const ExcelData::ExcelItem& row : sheet.value()._dataArray) {
            if (row.Cell(static_cast<size_t>(GetParam())).empty()) {
                ++emptyCells;
            } else {
                ++filled;
            }
        }
        const char* always = std::getenv("ORNATH_CHECK_ENGLISH_KEYS");
        checkEnglishKeys = GetParam() > 1 && filled > 0 && (emptyCells == 0 || (always && *always == '1'));
    }
    void TearDown() override {
        _layouts.reset();
        _fonts.reset();
        game.reset();
        _sdl.reset();
    }

    // Checks every label of the frame now on screen.
    void CheckLabels(const std::string& screen) {
        // The driver draws nothing until asked to: the first call makes the draw-list system, the frame fills
        // it.
        const engine::DrawList& list = game->Engine().System<engine::UIRenderSystem>().LastDrawList();
        game->Step();
        ASSERT_EQ(LanguageManager::Instance().LanguageType(), language) << "the stored language was not used";
        int labels = 0;
        shown.clear();
        for (const engine::DrawItem& item : list.items) {
            if (item.kind != engine::DrawItem::Kind::Text || !item.text || item.text->text.empty()) continue;
            ++labels;
            shown.insert(item.text->text);
            const engine::Text& text = *item.text;
            const std::string where = screen + ", " + text.gameObject().Name() + " \"" + text.text + "\"";
            const float itemScale =
                std::sqrt(std::fabs(item.world.a * item.world.d - item.world.b * item.world.c));
            for (const float windowScale : {1.0f, 0.5f}) {
                const engine::TextRenderer::Placement placed =
                    engine::TextRenderer::Place(*_layouts, text, item.rect, windowScale * itemScale,
                                                std::fabs(itemScale - 1) > 1e-3f, list.textLanguage);
                if (!placed.fitted) continue;
                CheckInside(placed, item.rect, where + " at scale " + std::to_string(windowScale));
            }
            CheckNotAnEnglishKey(text, where);
        }
        EXPECT_GT(labels, 0) << screen << " shows no label (" << list.items.size() << " items)";
    }

    void CheckInside(const engine::TextRenderer::Placement& placed, engine::Rect rect,
                     const std::string& where) {
        const float w = rect.width * placed.pixelsPerUnit, h = rect.height * placed.pixelsPerUnit;
        const engine::TextLayoutResult& layout = placed.fitted->layout;
        for (const engine::LaidOutSegment& seg : layout.segments) {
            // What is drawn: the letters' advances and their rendered ink.
            const std::optional<engine::Rect> ink = engine::RenderedInk(*_fonts, seg);
            const bool inside = seg.x >= -kSlackPixels && seg.x + seg.width <= w + kSlackPixels &&
                                (!ink || (ink->x >= -kSlackPixels && ink->xMax() <= w + kSlackPixels &&
                                          ink->y >= -kSlackPixels && ink->yMax() <= h + kSlackPixels));
            EXPECT_TRUE(inside) << where << ": \"" << seg.text << "\" spills out of its " << w << " x " << h
                                << " box: advance from " << seg.x << " to " << seg.x + seg.width << ", ink "
                                << (ink ? ink->x : 0) << ", " << (ink ? ink->y : 0) << " to "
                                << (ink ? ink->xMax() : 0) << ", " << (ink ? ink->yMax() : 0);
            for (size_t i = 0; i < seg.text.size();) {
                const char32_t c = engine::Utf8::Next(seg.text, i);
                if (engine::TextScripts::IsSpace(c)) continue;
                EXPECT_TRUE(_fonts->Provides(seg.style.face, seg.style.pixelSize, c))
                    << where << ": U+" << std::hex << static_cast<uint32_t>(c) << " shows as a box in "
                    << _fonts->Face(seg.style.face).path;
            }
        }
        if (layout.truncated) truncated.insert(where);
    }

    // A label reading exactly a sheet key shows the key's English: right only where its language's cell
    // says the same.
    void CheckNotAnEnglishKey(const engine::Text& text, const std::string& where) {
        if (!checkEnglishKeys) return;
        const ExcelData::ExcelItem* row = LanguageManager::Instance().FindRow(text.text);
        if (!row) return;
        const std::string& cell = row->Cell(static_cast<size_t>(GetParam()));
        EXPECT_TRUE(!cell.empty() && cell == text.text) << where << " shows its English key; the sheet's "
                                                        << LanguageName() << " cell reads \"" << cell << "\"";
    }

    // Whether the last screen checked showed the key's text in the current language.
    bool Shows(const std::string& key) {
        return shown.count(LanguageManager::Instance().GetTextByKey(key)) > 0;
    }

    std::string LanguageName() const {
        return std::string(Orvo::Language::SheetLanguageColumnName(language));
    }

    SheetLanguageColumn language = SheetLanguageColumn::En;
    bool checkEnglishKeys = false;
    int emptyCells = 0;
    std::set<std::string> truncated;
    std::set<std::string> shown;

private:
    std::unique_ptr<engine::SdlRuntime> _sdl;
    std::unique_ptr<engine::FontLibrary> _fonts;
    std::unique_ptr<engine::TextLayoutCache> _layouts;
};

TEST_P(LanguageLayoutGameTest, EveryScreenShowsItsLabelsInsideTheirBoxesWithoutMissingGlyphs) {
    if (!checkEnglishKeys && GetParam() > 1) {
        std::cout << "[ NOTE     ] The sheet's " << LanguageName() << " column has " << emptyCells
                  << " empty cells: the check for English keys is skipped\n";
    }
    ASSERT_TRUE(LaunchToMainMenu());
    CheckLabels("main menu");

    ASSERT_TRUE(game->TapButton("StoreButton"));
    game->Advance(0.5);
    CheckLabels("store");
    ASSERT_TRUE(game->TapButton("BackButton"));
    ASSERT_TRUE(WaitForMainMenu());

    for (const char* panel : {"DailyGiftButton", "PrizeWheelButton"}) {
        ASSERT_TRUE(game->TapButton(panel));
        game->Advance(0.8);
        CheckLabels(panel);
        EXPECT_TRUE(Shows(panel == std::string("DailyGiftButton") ? "Daily Gift" : "Lucky Wheel"))
            << "no title";
        ASSERT_TRUE(game->TapButton("ExitButton"));
        game->Advance(0.5);
        if (game->IsAdvertisementShown()) {
            ASSERT_TRUE(game->CloseAdvertisement(30));
        }
        ASSERT_TRUE(WaitForMainMenu());
    }

    ASSERT_TRUE(game->TapButton("LevelsButton"));
    game->Advance(0.5);
    CheckLabels("level list");
    ASSERT_TRUE(game->TapButton("LevelButton_0"));
    game->Advance(0.6);
    CheckLabels("level start");
    ASSERT_TRUE(game->WaitUntilPlayable());
    CheckLabels("level");

    // Level 1 won: its banner, then the reward menu.
    for (int moves = 0; Game().GameState() == GameState::Gameplay && moves < 150; ++moves) {
        if (!GreedyPlayer::PlayOne(*game, GreedyPlayer::Aim::CollectGoals)) break;
    }
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    game->Advance(3.8);  // the win is announced 3 s after the last move
    CheckLabels("level complete");
    EXPECT_TRUE(Shows("Level Complete!")) << "no banner";
    ASSERT_TRUE(game->TapButton("ClaimButton", 10));
    ASSERT_TRUE(game->WaitUntilPlayable());

    // Level 2 lost: the out-of-moves menu.
    for (int moves = 0; Game().GameState() == GameState::Gameplay && moves < 150; ++moves) {
        if (!GreedyPlayer::PlayOne(*game, GreedyPlayer::Aim::AvoidClears)) break;
    }
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    bool offered = false;
    for (int frame = 0; frame < 300 && !offered; ++frame, game->Step())
        offered = game->ButtonOnTop("CoinContinue").has_value();
    ASSERT_TRUE(offered) << "no out-of-moves menu";
    game->Advance(0.5);
    CheckLabels("out-of-moves menu");
    EXPECT_TRUE(Shows("No more moves"));

    // Cutting a label off with an ellipsis is the last resort: none of these screens needs it.
    std::ostringstream cut;
    for (const std::string& where : truncated) cut << "\n  " << where;
    EXPECT_TRUE(truncated.empty()) << "labels cut off:" << cut.str();
}

INSTANTIATE_TEST_SUITE_P(EveryColumn, LanguageLayoutGameTest,
                         ::testing::Range(0, Orvo::Language::SheetLanguageColumnCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Orvo::Language::SheetLanguageColumnName(
                                 static_cast<SheetLanguageColumn>(info.param)));
                         });

}  // namespace
}  // namespace ornath::e2e
