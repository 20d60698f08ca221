/*
 * Checks the inventory's counts, how they are kept as JSON text under one preferences key, and how
 * the save system drives objects registered with it. The inventory tests create the manager in the
 * scene, change counts through items and compare the stored text after parsing, so key order and
 * spacing do not matter. Text placed under the key before MakeInventory plays the part of an
 * earlier run's save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "../GameTestFixture.h"
#include "data/CoinItemSO.h"
#include "data/InventoryManager.h"
#include "data/RotateItemSO.h"
#include "data/SaveSystem.h"
#include "engine/util/Json.h"

using namespace Tovric::InventorySystem;

namespace {

// Counts its Save and Load calls and owns its two events, so a test can see how many handlers the
// save system attached.
class CountingSavable : public ISavable {
public:
    void Save() override { ++saves; }
    void Load() override { ++loads; }
    engine::Event<ISavable&>& SaveEvent() override { return save; }
    engine::Event<ISavable&>& LoadEvent() override { return load; }
    int saves = 0, loads = 0;
    engine::Event<ISavable&> save, load;
};

class InventoryTest : public GameTestFixture {
protected:
    InventoryManager& MakeInventory() {
        auto table = std::make_shared<ItemConfigTableSO>();
        table->ItemsConfigs = {{coin, 100}, {rotate, 0}};
        return Scene()
            .CreateGameObject("inventory")
            .AddComponentWith<InventoryManager>([&](InventoryManager& m) { m.SetItemConfigTable(table); });
    }
    std::string Stored() { return engine::Application::Prefs().GetString("KEY_INVENTORY"); }
    std::shared_ptr<CoinItemSO> coin = std::make_shared<CoinItemSO>("Coins", "", "");
    std::shared_ptr<RotateItemSO> rotate = std::make_shared<RotateItemSO>("Rotate", "", "");
};

}  // namespace

TEST_F(InventoryTest, FirstRunHoldsTheDefaultsWithoutStoringThem) {
    InventoryManager& inv = MakeInventory();
    // Rotate's default of 0 leaves no entry in the map.
    EXPECT_EQ(inv.ItemCounts(), (std::map<std::string, int>{{"Coins", 100}}));
    EXPECT_FALSE(inv.IsSaveExists());
    inv.AddItem(*rotate, 2);
    EXPECT_EQ(*engine::json::Parse(Stored()), *engine::json::Parse(R"({"Coins":100,"Rotate":2})"));
    // Taking 5 from 2 stops at 0, and an item at 0 is dropped from the stored object.
    inv.RemoveItem(*rotate, 5);
    EXPECT_EQ(inv.CountOf(*rotate), 0);
    EXPECT_EQ(*engine::json::Parse(Stored()), *engine::json::Parse(R"({"Coins":100})"));
    const std::string before = Stored();
    ItemSO unknown("Unknown", "", "");
    inv.RemoveItem(unknown, 1);
    EXPECT_EQ(Stored(), before);
}

TEST_F(InventoryTest, StoredCountsWinOverTheDefaultsAndBadTextIsIgnored) {
    engine::Application::Prefs().SetString("KEY_INVENTORY", R"({"Rotate":4,"Coins":"x"})");
    InventoryManager& inv = MakeInventory();
    EXPECT_EQ(inv.CountOf(*rotate), 4);
    EXPECT_EQ(inv.CountOf(*coin), 0);  // a save exists: no defaults
    // Text that does not parse leaves the current counts alone: Rotate stays at 4 instead of
    // dropping to 0.
    engine::Application::Prefs().SetString("KEY_INVENTORY", "[not an object");
    inv.Load();
    EXPECT_EQ(inv.CountOf(*rotate), 4);
}

TEST_F(InventoryTest, HugeStoredCountsAreClampedAndSumsStopAtTheEndOfTheRange) {
    // Rotate is one past INT_MAX and Coins far below INT_MIN, so both must be clamped to fit an
    // int. Gems is not in the config table, yet its count has to survive the rewrite.
    engine::Application::Prefs().SetString("KEY_INVENTORY",
                                           R"({"Rotate":2147483648,"Coins":-1e300,"Gems":3})");
    InventoryManager& inv = MakeInventory();
    EXPECT_EQ(inv.CountOf(*rotate), INT_MAX);
    EXPECT_EQ(inv.CountOf(*coin), INT_MIN);
    inv.AddItem(*rotate, 5);
    EXPECT_EQ(inv.CountOf(*rotate), INT_MAX);
    inv.AddItem(*coin, -5);
    EXPECT_EQ(inv.CountOf(*coin), INT_MIN);
    // Removing INT_MIN means adding 2147483648, which an int cannot hold, so negating the amount
    // as an int would overflow.
    inv.RemoveItem(*rotate, INT_MIN);
    EXPECT_EQ(inv.CountOf(*rotate), INT_MAX);
    EXPECT_EQ(*engine::json::Parse(Stored()),
              *engine::json::Parse(R"({"Rotate":2147483647,"Coins":-2147483648,"Gems":3})"));
}

TEST_F(InventoryTest, AfterTheSaveSystemStartsTheItemsAreNotified) {
    int notified = 0;
    coin->Changed.Add([&] { ++notified; });
    rotate->Changed.Add([&] { ++notified; });
    MakeInventory();
    EXPECT_EQ(notified, 0);
    Engine().Step(1.0 / 60);
    Engine().Step(1.0 / 60);
    EXPECT_TRUE(SaveSystem::Instance().IsInitialized());
    EXPECT_EQ(notified, 2);
}

TEST_F(InventoryTest, RegisteringTwiceLoadsAndSubscribesOnce) {
    CountingSavable s;
    SaveSystem::Instance().RegisterSavable(s);
    SaveSystem::Instance().RegisterSavable(s);
    EXPECT_EQ(s.loads, 1);
    EXPECT_EQ(s.save.Count(), 1);
    s.save.Invoke(s);
    EXPECT_EQ(s.saves, 1);
    int loadedEvents = 0;
    // The event is static and the handler refers to a local, so the token is used to detach it
    // before the test ends.
    const auto token = SaveSystem::SaveLoadedEvent().Add([&] { ++loadedEvents; });
    SaveSystem::Instance().LoadFromDisk();
    EXPECT_EQ(s.loads, 2);
    EXPECT_EQ(loadedEvents, 1);
    SaveSystem::SaveLoadedEvent().Remove(token);
}
