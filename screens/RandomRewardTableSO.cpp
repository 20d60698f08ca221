/*
 * Reads the reward table from JSON and rolls it into item stacks. LoadOrDefault goes through Load
 * and Parse and falls back to the built-in table; Parse drops a bad group with a warning and keeps
 * the rest. A roll asks the groups in turn for an item and an amount, leaves out amounts that are
 * not positive and puts the score stack at the end. The stacks share their item objects with the
 * table, while the amounts belong to the roll.
 */
#include "screens/RandomRewardTableSO.h"

#include <array>
#include <limits>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/CoinItemSO.h"
#include "data/CreditsItemSO.h"
#include "data/RefreshItemSO.h"
#include "data/RotateItemSO.h"
#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "gameplay/GameRandom.h"
#include "services/RewardPointsManager.h"

namespace Tovric::GameEvent::Impls {

using InventorySystem::ItemSO;
using InventorySystem::ItemStack;
using Group = RandomRewardTableSO::RandomGroup;
using Modifier = Group::ModifierType;

namespace {

// The spellings ReadGroup accepts for a modifier. A new modifier needs an entry here, a larger
// array size and a case in ApplyModifier.
constexpr std::array<std::pair<Modifier, std::string_view>, 2> kModifierNames{{
    {Modifier::Normal, "Normal"},
    {Modifier::IntegerMultipleOf10, "IntegerMultipleOf10"},
}};

// An item's fields as text, before its class is chosen. The initial values stand for what the JSON
// does not give, so an item without a type is a plain ItemSO.
struct ItemText {
    std::string type = "ItemSO";
    std::string nameKey;
    std::string descriptionKey;
    std::string sprite;
    bool isUnique = false;
};

// Picks the class by an exact, case-sensitive match of the type name. Null means an unknown type,
// which ReadItem turns into an error text.
std::shared_ptr<ItemSO> MakeItem(const ItemText& t) {
    if (t.type == "ItemSO")
        return std::make_shared<ItemSO>(t.nameKey, t.descriptionKey, t.sprite, t.isUnique);
    if (t.type == "CoinItemSO")
        return std::make_shared<InventorySystem::CoinItemSO>(t.nameKey, t.descriptionKey, t.sprite,
                                                             t.isUnique);
    if (t.type == "CreditsItemSO")
        return std::make_shared<InventorySystem::CreditsItemSO>(t.nameKey, t.descriptionKey, t.sprite,
                                                                t.isUnique);
    if (t.type == "RefreshItemSO")
        return std::make_shared<InventorySystem::RefreshItemSO>(t.nameKey, t.descriptionKey, t.sprite,
                                                                t.isUnique);
    if (t.type == "RotateItemSO")
        return std::make_shared<InventorySystem::RotateItemSO>(t.nameKey, t.descriptionKey, t.sprite,
                                                               t.isUnique);
    return nullptr;
}

// Returns null exactly when it sets error; on success error is left untouched.
std::shared_ptr<ItemSO> ReadItem(const nlohmann::json* doc, std::string& error) {
    if (!doc || !doc->is_object()) {
        error = "no item";
        return nullptr;
    }
    ItemText t;
    engine::json::Read(*doc, "_type", t.type);
    engine::json::Read(*doc, "_nameKey", t.nameKey);
    engine::json::Read(*doc, "_descriptionKey", t.descriptionKey);
    engine::json::Read(*doc, "_sprite", t.sprite);
    engine::json::Read(*doc, "_isUnique", t.isUnique);
    std::shared_ptr<ItemSO> item = MakeItem(t);
    if (!item) error = fmt::format("an item of unknown type \"{}\"", t.type);
    return item;
}

// An empty result means the group is left out, with the reason already logged. The index is the
// place in the JSON list, which can differ from the place in the finished table once a group has
// been dropped.
std::optional<Group> ReadGroup(const nlohmann::json& doc, size_t index) {
    const auto fail = [index](const std::string& why) {
        engine::Log::Warning("Random reward table: group {} is left out: {}", index, why);
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("not an object");
    Group group;
    const nlohmann::json* ranges = engine::json::Member(doc, "_valueRangeGroups");
    if (!ranges || !ranges->is_array()) return fail("no \"_valueRangeGroups\" list");
    for (const nlohmann::json& range : *ranges) {
        Group::ValueRangeGroup r;
        // One unreadable range drops the whole group, whereas a reversed one is repaired below:
        // Min 60 and Max 20 become 20..60.
        if (!engine::json::Read(range, "Min", r.Min) || !engine::json::Read(range, "Max", r.Max))
            return fail(
                fmt::format("a range without whole numbers Min and Max: {}", engine::json::Brief(range)));
        if (r.Min > r.Max) {
            engine::Log::Warning(
                "Random reward table: group {} has the range {}..{} upside down; turned round", index, r.Min,
                r.Max);
            std::swap(r.Min, r.Max);
        }
        group._valueRangeGroups.push_back(r);
    }
    if (group._valueRangeGroups.empty()) return fail("no value range");
    const nlohmann::json* modifier = engine::json::Member(doc, "_modifierType");
    // A missing modifier is fine and leaves the group's initial one; a modifier that is present
    // but unknown drops the group.
    if (modifier && !engine::json::ReadEnum(doc, "_modifierType", group._modifierType, kModifierNames))
        return fail(fmt::format("an unknown modifier {}", engine::json::Brief(*modifier)));
    std::string error;
    group._item = ReadItem(engine::json::Member(doc, "_item"), error);
    if (!group._item) return fail(error);
    return group;
}

std::shared_ptr<ItemSO> DefaultScoreItem() {
    return std::make_shared<InventorySystem::CreditsItemSO>("Credits", "", "star");
}

}  // namespace

// ---- one group ----------------------------------------------------------------------------------------

int Group::Inclusive(engine::Random& random, int min, int max) {
    // Both ends can be rolled, and reversed ends are accepted.
    if (min > max) std::swap(min, max);
    // Range leaves out its upper end, hence max + 1. That would overflow at the largest int, so
    // the next line draws from a window one lower and adds 1 afterwards: 5..INT_MAX is drawn as
    // 4..INT_MAX - 1. If min is also the smallest int, neither shift is possible and a raw draw is
    // taken.
    if (max < std::numeric_limits<int>::max()) return random.Range(min, max + 1);
    if (min > std::numeric_limits<int>::min()) return random.Range(min - 1, max) + 1;
    return static_cast<int>(random.Next());
}

std::optional<int> Group::ApplyModifier(ModifierType modifier, int value) {
    switch (modifier) {
        case ModifierType::Normal:
            return value;
        case ModifierType::IntegerMultipleOf10:
            // 20 to 29 all give 20, and 119 gives 110. In a range of 60..120 the amount 120
            // therefore comes only from a roll of exactly 120, and anything from 0 to 9 pays
            // nothing.
            return value / 10 * 10;  // C++ division truncates toward zero
    }
    // Reached when the enum holds a number that is none of its named values.
    return std::nullopt;
}

// Draws twice: first a range, then a value in it. The ranges are equally likely whatever their
// width, so a narrow range makes its values more frequent than a wide one does.
ItemStack Group::Roll(engine::Random& random) const {
    if (_valueRangeGroups.empty()) {
        engine::Log::Warning("Random reward table: a group without value ranges pays nothing");
        return ItemStack(_item, 0);
    }
    const int count = static_cast<int>(_valueRangeGroups.size());
    const ValueRangeGroup& range = _valueRangeGroups[static_cast<size_t>(random.Range(0, count))];
    const int value = Inclusive(random, range.Min, range.Max);
    const std::optional<int> modified = ApplyModifier(_modifierType, value);
    if (!modified) {
        engine::Log::Error("Random reward table: modifier {} is out of range; the group pays nothing",
                           static_cast<int>(_modifierType));
        return ItemStack(_item, 0);
    }
    return ItemStack(_item, *modified);
}

// ---- the table ----------------------------------------------------------------------------------------

std::vector<ItemStack> RandomRewardTableSO::Roll() const {
    // The reward is passed as a function, so it is asked for after the groups have been rolled.
    return Roll(GameRandom::Current(), [] { return RewardPointsManager::Instance().GetReward(); });
}

std::vector<ItemStack> RandomRewardTableSO::Roll(engine::Random& random,
                                                 const std::function<int()>& rewardPoints) const {
    std::vector<ItemStack> stacks;
    for (const RandomGroup& group : _randomGroups) {
        ItemStack stack = group.Roll(random);
        // Zero is a normal outcome, not an error: a group with the range 0..1 adds a stack in
        // about half of the rolls.
        if (stack.Amount() > 0) stacks.push_back(std::move(stack));
    }
    // An empty function counts as no points, and then no score stack is added.
    const int points = rewardPoints ? rewardPoints() : 0;
    if (points > 0) stacks.emplace_back(_scoreItem, points);
    return stacks;
}

RandomRewardTableSO RandomRewardTableSO::Default() {
    RandomRewardTableSO table;
    RandomGroup coins;
    // With the rounding to tens this pays 20 to 120 coins. The two ranges share the value 60,
    // which can come from either.
    coins._valueRangeGroups = {{20, 60}, {60, 120}};
    coins._modifierType = RandomGroup::ModifierType::IntegerMultipleOf10;
    coins._item = std::make_shared<InventorySystem::CoinItemSO>("Coins", "", "coin");
    RandomGroup refresh;
    refresh._valueRangeGroups = {{0, 1}};
    refresh._item = std::make_shared<InventorySystem::RefreshItemSO>("Refresh", "", "refresh");
    RandomGroup rotate;
    rotate._valueRangeGroups = {{0, 1}};
    rotate._item = std::make_shared<InventorySystem::RotateItemSO>("Rotate", "", "rotate");
    table._randomGroups = {std::move(coins), std::move(refresh), std::move(rotate)};
    table._scoreItem = DefaultScoreItem();
    return table;
}

// Fails only when the text is not a JSON object or has no group list. An empty list, or one whose
// groups were all dropped, still gives a table, which can then pay the score stack alone.
engine::Result<RandomRewardTableSO> RandomRewardTableSO::Parse(std::string_view text) {
    using R = engine::Result<RandomRewardTableSO>;
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    if (!doc || !doc->is_object()) return R::Error("not a JSON object");
    const nlohmann::json* groups = engine::json::Member(*doc, "_randomGroups");
    if (!groups || !groups->is_array()) return R::Error("no \"_randomGroups\" list");
    RandomRewardTableSO table;
    for (size_t i = 0; i < groups->size(); ++i) {
        if (std::optional<RandomGroup> group = ReadGroup((*groups)[i], i))
            table._randomGroups.push_back(std::move(*group));
    }
    std::string error;
    table._scoreItem = ReadItem(engine::json::Member(*doc, "_scoreItem"), error);
    if (!table._scoreItem) {
        engine::Log::Warning("Random reward table: the score item is unusable ({}); credits are paid instead",
                             error);
        // Keeps _scoreItem non-null, which Roll relies on when it makes the score stack.
        table._scoreItem = DefaultScoreItem();
    }
    return R::Ok(std::move(table));
}

engine::Result<RandomRewardTableSO> RandomRewardTableSO::Load(std::string_view resourcePath) {
    using R = engine::Result<RandomRewardTableSO>;
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return R::Error(fmt::format("no random reward table at {}", resourcePath));
    R parsed = Parse(*text);
    // Puts the path in front of the parser's message, so the warning in LoadOrDefault tells which
    // table failed.
    if (!parsed) return R::Error(fmt::format("{}: {}", resourcePath, parsed.error()));
    return parsed;
}

// The result is never null, so GetTable can dereference it without a check.
std::shared_ptr<RandomRewardTableSO> RandomRewardTableSO::LoadOrDefault(std::string_view resourcePath) {
    engine::Result<RandomRewardTableSO> loaded = Load(resourcePath);
    if (loaded) return std::make_shared<RandomRewardTableSO>(std::move(loaded.value()));
    engine::Log::Warning("{}; the built-in random reward table is used", loaded.error());
    return std::make_shared<RandomRewardTableSO>(Default());
}

}  // namespace Tovric::GameEvent::Impls
