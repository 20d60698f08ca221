/*
 * Checks how a reward table turns its groups into item stacks, and how it is read from JSON. A
 * group picks one of its ranges, draws an amount with both ends included and passes it through its
 * modifier; the table then drops amounts of zero or less and puts the score stack last. The tests
 * go from the modifier and the single group up to the whole table, the shipped asset and damaged
 * input. Random sources have fixed seeds, so the statistical checks give the same result on every
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "data/CoinItemSO.h"
#include "data/CreditsItemSO.h"
#include "data/RefreshItemSO.h"
#include "data/RotateItemSO.h"
#include "data/SaveManager.h"
#include "screens/RandomRewardTableSO.h"

using Tovric::GameEvent::Impls::RandomRewardTableSO;
using Tovric::InventorySystem::ItemSO;
using Tovric::InventorySystem::ItemStack;
using Group = RandomRewardTableSO::RandomGroup;
using Modifier = Group::ModifierType;

namespace {

std::shared_ptr<ItemSO> Item(const char* name) {
    return std::make_shared<ItemSO>(name, "", "coin");
}

// Ranges are {min, max} pairs with both ends included. The item is a plain one, since these tests
// look only at names and amounts.
Group MakeGroup(const char* item, std::vector<Group::ValueRangeGroup> ranges,
                Modifier modifier = Modifier::Normal) {
    Group group;
    group._valueRangeGroups = std::move(ranges);
    group._modifierType = modifier;
    group._item = Item(item);
    return group;
}

// "name:amount" per stack, in order.
std::vector<std::string> Describe(const std::vector<ItemStack>& stacks) {
    std::vector<std::string> out;
    for (const ItemStack& s : stacks) out.push_back(s.Item()->NameKey() + ":" + std::to_string(s.Amount()));
    return out;
}

}  // namespace

TEST(RandomRewardModifierTest, MultiplesOfTenTruncateTowardZero) {
    struct Case {
        Modifier modifier;
        int value;
        int expected;
    };
    // The expected multiples equal value / 10 * 10 in C++ integer arithmetic, which rounds toward
    // zero: 57 gives 5 and then 50, while -15 gives -1 and then -10, not -20. Because of that,
    // both ends of the int range stay representable: INT_MIN, -2147483648, becomes -2147483640.
    const Case cases[] = {
        {Modifier::Normal, 57, 57},
        {Modifier::Normal, -15, -15},
        {Modifier::IntegerMultipleOf10, 57, 50},
        {Modifier::IntegerMultipleOf10, 9, 0},
        {Modifier::IntegerMultipleOf10, 1, 0},
        {Modifier::IntegerMultipleOf10, 100, 100},
        {Modifier::IntegerMultipleOf10, -15, -10},
        {Modifier::IntegerMultipleOf10, -9, 0},
        {Modifier::IntegerMultipleOf10, INT_MIN, -2147483640},
        {Modifier::IntegerMultipleOf10, INT_MAX, 2147483640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Group::ApplyModifier(c.modifier, c.value), std::optional<int>(c.expected));
    }
    // 2 is not a known modifier. The empty result keeps that apart from a valid amount of 0, such
    // as the one 9 gives.
    EXPECT_EQ(Group::ApplyModifier(static_cast<Modifier>(2), 57), std::nullopt);
}

TEST(RandomRewardGroupTest, RollsStayInsideTheChosenRangeAndReachEveryRange) {
    engine::Random random(7);
    const Group group = MakeGroup("gem", {{3, 3}, {10, 12}});
    std::set<int> seen;
    // Comparing the whole set checks both directions: a value from the gap between 4 and 9 would
    // fail, and so would a range or an end that is never drawn.
    for (int i = 0; i < 300; ++i) seen.insert(group.Roll(random).Amount());
    EXPECT_EQ(seen, (std::set<int>{3, 10, 11, 12})) << "both ends included, every range picked";

    const Group fixed = MakeGroup("gem", {{40, 40}});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(fixed.Roll(random).Amount(), 40);
    // The stack refers to the group's own item object, not to a copy with the same name.
    EXPECT_EQ(fixed.Roll(random).Item(), fixed._item);
}

TEST(RandomRewardGroupTest, RangesAtTheEndsOfTheIntegersDoNotOverflow) {
    engine::Random random(11);
    std::set<int> top;
    // An exclusive upper bound would have to be INT_MAX + 1 here, which does not fit in an int.
    for (int i = 0; i < 100; ++i) top.insert(Group::Inclusive(random, INT_MAX - 1, INT_MAX));
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(Group::Inclusive(random, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(Group::Inclusive(random, INT_MIN, INT_MIN), INT_MIN);
    // The whole range is allowed, and draws spread over all of it.
    const auto wholeRange = [](uint32_t seed) {
        engine::Random source(seed);
        std::vector<int> values;
        // This span holds 4294967296 values, one more than a 32-bit unsigned count can express, so
        // a plain max - min + 1 would wrap to 0.
        for (int i = 0; i < 200; ++i) values.push_back(Group::Inclusive(source, INT_MIN, INT_MAX));
        return values;
    };
    const std::vector<int> values = wholeRange(5);
    EXPECT_EQ(wholeRange(5), values) << "drawn from the given source";
    // Among so many values, 200 draws should hardly ever repeat, so fewer than 191 different ones
    // would point to a source that uses only part of the range.
    EXPECT_GT(std::set<int>(values.begin(), values.end()).size(), 190u);
    // About a quarter of the range lies below INT_MIN / 2 and a quarter above INT_MAX / 2, so 200
    // even draws reach both.
    EXPECT_LT(*std::min_element(values.begin(), values.end()), INT_MIN / 2);
    EXPECT_GT(*std::max_element(values.begin(), values.end()), INT_MAX / 2);
    // An even spread gives about 100 draws of each sign; 60 leaves room for chance but still
    // catches a lopsided one.
    EXPECT_GT(std::count_if(values.begin(), values.end(), [](int v) { return v < 0; }), 60);
    EXPECT_GT(std::count_if(values.begin(), values.end(), [](int v) { return v >= 0; }), 60);
}

TEST(RandomRewardGroupTest, AGroupThatCannotBeRolledPaysNothingInsteadOfFailing) {
    engine::Random random(1);
    const Group noRanges = MakeGroup("gem", {});
    EXPECT_EQ(noRanges.Roll(random).Amount(), 0);
    // The range itself is valid and would give 50, so the 0 can only come from the unknown
    // modifier.
    const Group badModifier = MakeGroup("gem", {{50, 50}}, static_cast<Modifier>(5));
    EXPECT_EQ(badModifier.Roll(random).Amount(), 0);
}

class RandomRewardTableSOTest : public GameTestFixture {};

TEST_F(RandomRewardTableSOTest, EmptyAndNegativeStacksAreDroppedAndTheScoreStackComesLast) {
    RandomRewardTableSO table;
    // Coins become 50 and refresh stays at 2. The small amounts and the zero end at 0, and -15
    // becomes -10, so those three groups leave no stack, while the order of the rest is kept.
    table._randomGroups = {
        MakeGroup("coins", {{57, 57}}, Modifier::IntegerMultipleOf10),
        MakeGroup("small", {{1, 9}}, Modifier::IntegerMultipleOf10),  // always truncated to 0
        MakeGroup("zero", {{0, 0}}),
        MakeGroup("negative", {{-15, -15}}, Modifier::IntegerMultipleOf10),
        MakeGroup("refresh", {{2, 2}}),
    };
    table._scoreItem = Item("credits");
    engine::Random random(3);
    struct Case {
        int points;
        std::vector<std::string> stacks;
    };
    const Case cases[] = {
        {120, {"coins:50", "refresh:2", "credits:120"}},
        {0, {"coins:50", "refresh:2"}},
        {-4, {"coins:50", "refresh:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // The points come from a callback, so the table gets the score amount while it rolls. Zero
        // and negative points drop the score stack just like any other.
        EXPECT_EQ(Describe(table.Roll(random, [&] { return c.points; })), c.stacks);
    }
}

TEST_F(RandomRewardTableSOTest, WithNothingRolledAndNoPointsTheListIsEmpty) {
    RandomRewardTableSO table;
    // Every amount from 1 to 9 is truncated to 0, so the only group never pays.
    table._randomGroups = {MakeGroup("small", {{1, 9}}, Modifier::IntegerMultipleOf10)};
    table._scoreItem = Item("credits");
    engine::Random random(5);
    EXPECT_TRUE(table.Roll(random, [] { return 0; }).empty());
    EXPECT_TRUE(RandomRewardTableSO{}.Roll(random, [] { return 0; }).empty());
}

TEST_F(RandomRewardTableSOTest, TheShippedTablePaysCoinsInTensBoostersAndCredits) {
    const engine::Result<RandomRewardTableSO> loaded = RandomRewardTableSO::Load();
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const RandomRewardTableSO& table = loaded.value();
    // The groups are checked by position, since their order is also the order of the stacks in the
    // popup.
    ASSERT_EQ(table._randomGroups.size(), 3u);
    EXPECT_NE(dynamic_cast<Tovric::InventorySystem::CoinItemSO*>(table._randomGroups[0]._item.get()),
              nullptr);
    EXPECT_EQ(table._randomGroups[0]._modifierType, Modifier::IntegerMultipleOf10);
    EXPECT_NE(dynamic_cast<Tovric::InventorySystem::RefreshItemSO*>(table._randomGroups[1]._item.get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Tovric::InventorySystem::RotateItemSO*>(table._randomGroups[2]._item.get()),
              nullptr);
    ASSERT_NE(dynamic_cast<Tovric::InventorySystem::CreditsItemSO*>(table._scoreItem.get()), nullptr);
    EXPECT_EQ(table._scoreItem->Sprite(), "star");

    engine::Random random(9);
    for (int i = 0; i < 50; ++i) {
        // With 0 points there is no score stack, so a list that is not empty must have been filled
        // by the groups.
        const std::vector<ItemStack> stacks = table.Roll(random, [] { return 0; });
        ASSERT_FALSE(stacks.empty()) << "the coins always pay";
        // The first stack is the coins because they are the first group and never truncate to 0:
        // the lowest amount is 20.
        EXPECT_EQ(stacks[0].Amount() % 10, 0);
        EXPECT_GE(stacks[0].Amount(), 20);
        EXPECT_LE(stacks[0].Amount(), 120);
    }
    // The score stack is paid in credits.
    ItemStack(table._scoreItem, 150).Give();
    // Giving the stack reaches the player's save: the 150 must appear in the credits counter, not
    // merely in the stack.
    EXPECT_EQ(SaveManager::Instance().Save().Credits().Value(), 150);
}

TEST_F(RandomRewardTableSOTest, DamagedGroupsAreLeftOutAndTheRestStillPays) {
    // Counting from 0, only groups 0 and 5 survive. The others have no ranges, an unknown modifier
    // name, an unknown item type, a bound that is not a number, or are no object at all. Group 5
    // names no modifier and is still accepted.
    const char* text = R"({"_randomGroups": [
        {"_valueRangeGroups": [{"Min": 10, "Max": 10}], "_modifierType": 1,
         "_item": {"_type": "CoinItemSO", "_nameKey": "Coins", "_sprite": "coin"}},
        {"_valueRangeGroups": [], "_item": {"_type": "ItemSO", "_nameKey": "NoRange"}},
        {"_valueRangeGroups": [{"Min": 1, "Max": 2}], "_modifierType": "Tripled",
         "_item": {"_type": "ItemSO", "_nameKey": "BadModifier"}},
        {"_valueRangeGroups": [{"Min": 1, "Max": 2}], "_item": {"_type": "GoldBar", "_nameKey": "BadType"}},
        {"_valueRangeGroups": [{"Min": 1, "Max": "two"}], "_item": {"_type": "ItemSO", "_nameKey": "BadRange"}},
        {"_valueRangeGroups": [{"Min": 8, "Max": 3}], "_item": {"_type": "RotateItemSO", "_nameKey": "Rotate"}},
        "not a group"
    ]})";
    const engine::Result<RandomRewardTableSO> parsed = RandomRewardTableSO::Parse(text);
    // Damage inside a group costs only that group; the parse as a whole still succeeds.
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const RandomRewardTableSO& table = parsed.value();
    ASSERT_EQ(table._randomGroups.size(), 2u);
    EXPECT_EQ(table._randomGroups[0]._item->NameKey(), "Coins");
    EXPECT_EQ(table._randomGroups[0]._modifierType, Modifier::IntegerMultipleOf10) << "a modifier by number";
    // The file's group 5 is entry 1 here, because the groups left out leave no gap.
    EXPECT_EQ(table._randomGroups[1]._valueRangeGroups, (std::vector<Group::ValueRangeGroup>{{3, 8}}))
        << "an upside-down range is turned round";
    EXPECT_NE(dynamic_cast<Tovric::InventorySystem::CreditsItemSO*>(table._scoreItem.get()), nullptr)
        << "no score item: credits";
    // The log counts by position in the file, so group 1 is the one without ranges, not the second
    // survivor.
    EXPECT_TRUE(Logged("group 1 is left out"));
}

TEST_F(RandomRewardTableSOTest, AnUnusableAssetGivesWayToTheBuiltInTable) {
    // Nothing at all, broken JSON, a root that is not an object, and groups that are not a list:
    // unlike a single bad group, each of these fails the whole parse.
    for (const char* text : {"", "{", "[]", R"({"_randomGroups": 3})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RandomRewardTableSO::Parse(text).ok());
    }
    // A missing asset still gives the caller a usable table with a score item, and the switch is
    // noted in the log.
    const std::shared_ptr<RandomRewardTableSO> fallback =
        RandomRewardTableSO::LoadOrDefault("config/NoSuchTable");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->_randomGroups.size(), RandomRewardTableSO::Default()._randomGroups.size());
    EXPECT_NE(fallback->_scoreItem, nullptr);
    EXPECT_TRUE(Logged("built-in random reward table"));
}
