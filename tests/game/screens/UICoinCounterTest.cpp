/*
 * Checks that the coin and credits counters take their text from the saved record when a save is
 * announced, and that their add buttons open the store. Both counters are built on the same
 * canvas, and the tests change the record through the save manager.
 */
#include <gtest/gtest.h>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

class UICoinCounterTest : public HudTestFixture {
protected:
    // Dereferences both lookups unchecked, so the counter passed in must have a CountText child
    // with a Text on it.
    static engine::Text& CountText(engine::Component& counter) {
        return *counter.gameObject().FindChild("CountText")->GetComponent<engine::Text>();
    }
};

}  // namespace

TEST_F(UICoinCounterTest, CountersFollowCoinsAndCreditsThroughTheSave) {
    UICoinCounter& coins = HudPrefabs::MakeCoinCounter(Scene(), *canvas);
    UICreditsCounter& credits = HudPrefabs::MakeCreditsCounter(Scene(), *canvas);
    Saves().GetCoin(125);
    EXPECT_EQ(CountText(coins).text, "125");
    EXPECT_EQ(CountText(credits).text, "0");
    EXPECT_TRUE(Saves().UseCoin(100));
    EXPECT_EQ(CountText(coins).text, "25");
    EXPECT_FALSE(Saves().UseCoin(100)) << "refused: nothing written, nothing announced";
    EXPECT_EQ(CountText(coins).text, "25");

    Record().Credits().Value(40);  // a change of the record alone is not announced ...
    EXPECT_EQ(CountText(credits).text, "0");
    Saves().SaveToDisk();  // ... the next save-updated event is
    EXPECT_EQ(CountText(credits).text, "40");
}

TEST_F(UICoinCounterTest, ACounterSwitchedOnAfterTheLastSaveKeepsItsOldTextUntilTheNext) {
    UICoinCounter& coins = HudPrefabs::MakeCoinCounter(Scene(), *canvas);
    Saves().GetCoin(10);
    coins.gameObject().SetActive(false);
    Saves().GetCoin(5);
    coins.gameObject().SetActive(true);
    // The record holds 10 + 5 = 15 here, but the counter was off when that save was announced.
    // Switching it on does not refresh it; the next coin brings the text straight to 16.
    EXPECT_EQ(CountText(coins).text, "10");
    Saves().GetCoin(1);
    EXPECT_EQ(CountText(coins).text, "16");
}

TEST_F(UICoinCounterTest, AddButtonsOpenTheStoreWithTheOpeningClick) {
    UICoinCounter& coins = HudPrefabs::MakeCoinCounter(Scene(), *canvas);
    UICreditsCounter& credits = HudPrefabs::MakeCreditsCounter(Scene(), *canvas);
    int opened = 0;
    Game().OnStoreMenuOpen.Add([&] { ++opened; });
    // The store is not closed between the two presses, and the second one still announces the
    // opening and clicks.
    for (engine::Component* counter :
         {static_cast<engine::Component*>(&coins), static_cast<engine::Component*>(&credits)}) {
        ASSERT_TRUE(Press(counter->gameObject(), "AddButton"));
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 2);
    EXPECT_EQ(Game().GameState(), GameState::StoreMenu);
}
