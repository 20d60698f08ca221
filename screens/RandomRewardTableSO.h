#pragma once
// What a random reward pays: one stack per group, rolled from one of the group's value ranges, then the
// reward points of the pacing paid out in the score item (the credits item), always last.
//
// Asset "config/RandomReward/RandomRewardTableSO":
//   {"_randomGroups": [
//        {"_valueRangeGroups": [{"Min": 20, "Max": 60}], "_modifierType": "IntegerMultipleOf10",
//         "_item": {"_type": "CoinItemSO", "_nameKey": "Coins", "_sprite": "coin"}}, ...],
//    "_scoreItem": {"_type": "CreditsItemSO", "_nameKey": "Credits", "_sprite": "star"}}
// An item's "_type" is one of ItemSO, CoinItemSO, CreditsItemSO, RefreshItemSO, RotateItemSO; it may also
// carry "_descriptionKey" and "_isUnique". A modifier is a name or its number.
//
// Bad data never stops a reward: a group without ranges, with an unknown modifier or item is left out (with
// a log line), a range given upside down is turned round, a missing score item becomes the credits item, and
// an asset that is missing or unreadable as a whole gives way to the built-in table (Default()).
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/ItemSO.h"
#include "data/ItemStack.h"
#include "engine/util/Random.h"
#include "engine/util/Result.h"

namespace Tovric::GameEvent::Impls {

class RandomRewardTableSO {
public:
    static constexpr const char* ResourcePath = "config/RandomReward/RandomRewardTableSO";

    class RandomGroup {
    public:
        // Both ends included.
        struct ValueRangeGroup {
            int Min = 0;
            int Max = 0;
            bool operator==(const ValueRangeGroup&) const = default;
        };
        enum class ModifierType { Normal = 0, IntegerMultipleOf10 = 1 };

        std::vector<ValueRangeGroup> _valueRangeGroups;
        ModifierType _modifierType = ModifierType::Normal;
        std::shared_ptr<InventorySystem::ItemSO> _item;

        // One range picked uniformly, one value in it, then the modifier. A group with no ranges, or a
        // modifier outside the enumeration, yields an amount of 0 (logged), which the table drops.
        InventorySystem::ItemStack Roll(engine::Random& random) const;

        // Truncates toward zero for IntegerMultipleOf10 (57 -> 50, 9 -> 0, -15 -> -10); nullopt for a value
        // outside the enumeration.
        static std::optional<int> ApplyModifier(ModifierType modifier, int value);
        // Uniform between min and max, both ends included, over the whole 32-bit range (either order).
        static int Inclusive(engine::Random& random, int min, int max);
    };

    std::vector<RandomGroup> _randomGroups;
    std::shared_ptr<InventorySystem::ItemSO> _scoreItem;

    // Draws from the game's random source; the score stack is sized by the reward points manager's
    // GetReward(), asked after the groups have rolled.
    std::vector<InventorySystem::ItemStack> Roll() const;
    // The same with the draws and the reward points given.
    std::vector<InventorySystem::ItemStack> Roll(engine::Random& random,
                                                 const std::function<int()>& rewardPoints) const;

    // The asset, or the built-in table when it cannot be used (logged).
    static std::shared_ptr<RandomRewardTableSO> LoadOrDefault(std::string_view resourcePath = ResourcePath);
    static engine::Result<RandomRewardTableSO> Load(std::string_view resourcePath = ResourcePath);
    static engine::Result<RandomRewardTableSO> Parse(std::string_view text);
    // Coins (20 to 120 in tens), maybe one refresh and maybe one rotate booster; credits as the score item.
    static RandomRewardTableSO Default();
};

}  // namespace Tovric::GameEvent::Impls
