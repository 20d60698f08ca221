/*
 * Checks how inventory items change the counters in the game's save. A grant through an item moves
 * its counter, raises the item's Changed event and updates the save file; OnSaveUpdated is counted
 * in `writes` to show how often that happens. Unique items, items without a counter and credits
 * follow rules of their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../GameTestFixture.h"
#include "data/CoinItemSO.h"
#include "data/CreditsItemSO.h"
#include "data/ItemStack.h"
#include "data/RotateItemSO.h"
#include "data/SaveManager.h"
#include "services/RewardPointsManager.h"

using namespace Tovric::InventorySystem;

namespace {

class ItemsTest : public GameTestFixture {
protected:
    ItemsTest() {
        SaveManager::Instance().OnSaveUpdated.Add([this] { ++writes; });
    }
    ::Save& S() { return SaveManager::Instance().Save(); }
    int writes = 0;
};

}  // namespace

TEST_F(ItemsTest, GrantingCoinsRaisesTheCounterAndWritesOnce) {
    // Passing false sets the starting value without a save, so the single write counted below
    // comes from Give.
    S().CoinCount().SetValue(120, false);
    ItemStack stack(std::make_shared<CoinItemSO>("coin", "coin_desc", "coin_sprite"), 50);
    int changed = 0;
    stack.Item()->Changed.Add([&] { ++changed; });
    stack.Give();
    EXPECT_EQ(S().CoinCount().Value(), 170);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_NE(ReadData("save.Ornath").find(R"("CoinCount":{"value":170})"), std::string::npos);
}

TEST_F(ItemsTest, RemovingNeverGoesBelowZero) {
    S().RotateCount().SetValue(20, false);
    RotateItemSO rotate("rotate", "", "");
    rotate.Remove(30);
    EXPECT_EQ(S().RotateCount().Value(), 0);
    EXPECT_EQ(rotate.GetCount(), 0);
}

TEST_F(ItemsTest, AUniqueItemIsGrantedOnlyWhileNoneIsHeld) {
    CoinItemSO unique("coin", "", "", true);
    S().CoinCount().SetValue(5, false);
    // With 5 held, the grant is refused without a write; once the counter is 0 the same call
    // grants 100.
    unique.Add(100);
    EXPECT_EQ(S().CoinCount().Value(), 5);
    EXPECT_EQ(writes, 0);
    S().CoinCount().SetValue(0, false);
    unique.Add(100);
    EXPECT_EQ(S().CoinCount().Value(), 100);
}

TEST_F(ItemsTest, APlainItemCountsNothingButStillNotifiesAndWrites) {
    ItemSO plain("gem", "", "");
    int changed = 0;
    plain.Changed.Add([&] { ++changed; });
    // The base item has no counter, so GetCount stays 0, but Add and Remove still cause one change
    // and one write each.
    plain.Add(3);
    plain.Remove(1);
    EXPECT_EQ(plain.GetCount(), 0);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(writes, 2);
}

TEST_F(ItemsTest, CreditsGoToTheCreditsCounter) {
    CreditsItemSO credits("credits", "", "");
    credits.Add(7);
    EXPECT_EQ(S().Credits().Value(), 7);
    EXPECT_EQ(S().CoinCount().Value(), 0);
}

TEST_F(ItemsTest, ACreditsGrantEarnsAsManyRewardPointsOnceTheCounterHasMoved) {
    S().Credits().SetValue(3, false);
    RewardPointsManager& points = RewardPointsManager::Instance();
    const int before = points.GetBalance();
    int balanceWhenCounted = -1;
    // Reads the balance from inside the counter's change event, which shows the order of the two
    // updates; -1 would mean the handler did not run.
    S().Credits().OnValueChanged.Add([&](int) { balanceWhenCounted = points.GetBalance(); });
    CreditsItemSO credits("credits", "", "");
    credits.Add(7);
    EXPECT_EQ(S().Credits().Value(), 10);
    EXPECT_EQ(points.GetBalance() - before, 7) << "the amount granted, not the new total";
    EXPECT_EQ(balanceWhenCounted, before) << "the counter moves first";
}
