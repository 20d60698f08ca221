/*
 * Walks the raw JSON of a level and reports members that are missing, of the wrong kind or outside
 * their enumeration, before the values are judged as a level. Check covers the top level, then
 * hands each goal and block to CheckGoal and CheckBlock. All three lean on the same helpers, one
 * for plain kinds and one for enumerations, which append to a shared list and return, so a bad
 * member does not stop the ones after it from being looked at.
 */
#include "tools/level_checker/LevelSchema.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/util/Json.h"
#include "gameplay/LevelEnums.h"

namespace Ornath::Tools {

namespace {

namespace js = engine::json;
namespace od = Ornath::Data;

// TextOrNull is a kind of its own because Expect treats null as a missing member for the other
// kinds.
enum class Kind { Integer, Boolean, Text, TextOrNull, List };

// Each text completes the sentence "... is X, not Y" in Expect, which is why it brings its own
// article.
constexpr std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Integer:
            return "a whole number";
        case Kind::Boolean:
            return "true or false";
        case Kind::Text:
        case Kind::TextOrNull:
            return "a text";
        case Kind::List:
            return "a list";
    }
    // Each enumerator returns inside the switch; this gives the function a result for a value
    // outside the enum.
    return "?";
}

bool HasKind(const nlohmann::json& value, Kind kind) {
    switch (kind) {
        case Kind::Integer:
            // The JSON helper's own conversion decides what counts as a whole number, so a number
            // that does not convert to int is reported as well.
            return js::As<int>(value).has_value();
        case Kind::Boolean:
            return value.is_boolean();
        case Kind::Text:
            return value.is_string();
        case Kind::TextOrNull:
            return value.is_string() || value.is_null();
        case Kind::List:
            return value.is_array();
    }
    return false;
}

// Null counts as missing for the reader (it keeps the default), so it does here too, except where null
// is a value the format allows.
void Expect(const nlohmann::json& obj, std::string_view key, Kind kind, bool required, std::string_view where,
            std::vector<std::string>& out) {
    const nlohmann::json* member = js::Member(obj, key);
    // With "Tip": null the member goes on to HasKind and passes; "Id": null is reported as missing
    // because Id is required; "IsBoss": null is passed over. Past this test the pointer can be
    // followed.
    if (member == nullptr || (member->is_null() && kind != Kind::TextOrNull)) {
        // The prefix in where brings its own separator, giving for instance: goal 2: "total" is
        // missing. At the top level it is empty.
        if (required) out.push_back(fmt::format("{}\"{}\" is missing", where, key));
        return;
    }
    if (!HasKind(*member, kind)) {
        out.push_back(fmt::format("{}\"{}\" is {}, not {}", where, key, js::Brief(*member), KindName(kind)));
    }
}

// Accepts what the game's reader accepts: the value's name (exact, or ignoring case) or its number.
template <class E>
void ExpectEnum(const nlohmann::json& obj, std::string_view key, js::EnumNames<E> names,
                std::string_view what, bool required, std::string_view where, std::vector<std::string>& out) {
    const nlohmann::json* member = js::Member(obj, key);
    // Unlike Expect, this makes no exception for null: an enumeration member set to null counts as
    // absent.
    if (member == nullptr || member->is_null()) {
        if (required) out.push_back(fmt::format("{}\"{}\" is missing", where, key));
        return;
    }
    // A scratch target: what matters is whether the read succeeds. The raw member is kept for the
    // message, which quotes what the file really says.
    E value{};
    if (!js::ReadEnum<E>(obj, key, value, names)) {
        out.push_back(fmt::format("{}\"{}\" value {} is not a {}", where, key, js::Brief(*member), what));
    }
}

// Tests entry by entry, so each bad one is named by its place from 1 and the good ones around it
// cause no message.
template <class E>
void ExpectEnumList(const nlohmann::json& level, std::string_view key, js::EnumNames<E> names,
                    std::string_view what, std::vector<std::string>& out) {
    const nlohmann::json* list = js::Member(level, key);
    if (list == nullptr || !list->is_array()) return;  // the kind is reported by Expect
    for (size_t i = 0; i < list->size(); ++i) {
        E value{};
        if (!js::ReadEnumValue<E>((*list)[i], value, names)) {
            out.push_back(
                fmt::format("{} entry {} ({}) is not a {}", key, i + 1, js::Brief((*list)[i]), what));
        }
    }
}

}  // namespace

std::vector<std::string> LevelSchema::Check(const nlohmann::json& level) {
    std::vector<std::string> out;
    // Members can be looked up in an object alone, so any other root ends the check with this one
    // reason.
    if (!level.is_object()) {
        out.push_back("not a JSON object");
        return out;
    }
    // The flag after the kind marks a required member. At this level these are Id, Width and
    // Goals; an optional one is reported just when it is present with a wrong value.
    Expect(level, "Id", Kind::Integer, true, "", out);
    Expect(level, "Width", Kind::Integer, true, "", out);
    Expect(level, "Tip", Kind::TextOrNull, false, "", out);
    Expect(level, "IsBoss", Kind::Boolean, false, "", out);
    Expect(level, "IsGuide", Kind::Boolean, false, "", out);
    Expect(level, "GuidePos", Kind::Integer, false, "", out);
    Expect(level, "correctTag", Kind::Integer, false, "", out);
    Expect(level, "Goals", Kind::List, true, "", out);
    Expect(level, "RandomTypes", Kind::List, false, "", out);
    Expect(level, "BlockColors", Kind::List, false, "", out);
    Expect(level, "AllBlock", Kind::List, false, "", out);
    // These look inside the lists whose kind was tested above. A member that is not a list gets
    // its one reason there and is skipped here.
    ExpectEnumList<od::RandomType>(level, "RandomTypes", od::kRandomTypeNames, "random type", out);
    ExpectEnumList<od::BlockColor>(level, "BlockColors", od::kBlockColorNames, "colour", out);

    // A missing or mistyped Goals has been reported by now, so only a real list is walked. The
    // pointer has to be tested before is_array is called on it.
    if (const nlohmann::json* goals = js::Member(level, "Goals"); goals && goals->is_array()) {
        for (size_t i = 0; i < goals->size(); ++i) CheckGoal((*goals)[i], fmt::format("goal {}", i + 1), out);
    }
    if (const nlohmann::json* blocks = js::Member(level, "AllBlock"); blocks && blocks->is_array()) {
        for (size_t i = 0; i < blocks->size(); ++i) {
            CheckBlock((*blocks)[i], fmt::format("block {}", i + 1), out);
        }
    }
    return out;
}

void LevelSchema::CheckGoal(const nlohmann::json& goal, const std::string& where,
                            std::vector<std::string>& out) {
    // Uses the bare place, since the message reads on as a sentence: "goal 2 is not an object".
    // The prefix with the colon is for messages about members.
    if (!goal.is_object()) {
        out.push_back(where + " is not an object");
        return;
    }
    const std::string prefix = where + ": ";
    // Whether a kind of goal needs a colour is not decided here; LevelRules does that on the
    // parsed record.
    ExpectEnum<od::GoalType>(goal, "type", od::kGoalTypeNames, "goal type", true, prefix, out);
    Expect(goal, "total", Kind::Integer, true, prefix, out);
    Expect(goal, "currentCount", Kind::Integer, false, prefix, out);
    ExpectEnum<od::CoverType>(goal, "coverType", od::kCoverTypeNames, "cover", false, prefix, out);
    ExpectEnum<od::BlockColor>(goal, "blockColor", od::kBlockColorNames, "colour", false, prefix, out);
    ExpectEnum<od::BlockColor>(goal, "paintColor", od::kBlockColorNames, "colour", false, prefix, out);
}

void LevelSchema::CheckBlock(const nlohmann::json& block, const std::string& where,
                             std::vector<std::string>& out) {
    if (!block.is_object()) {
        out.push_back(where + " is not an object");
        return;
    }
    const std::string prefix = where + ": ";
    // Tests kinds alone. Whether X and Y fall on the board, or Life suits the block type, is left
    // to LevelRules, which knows the width and the parsed type.
    Expect(block, "X", Kind::Integer, true, prefix, out);
    Expect(block, "Y", Kind::Integer, true, prefix, out);
    ExpectEnum<od::BlockType>(block, "Type", od::kBlockTypeNames, "block type", true, prefix, out);
    ExpectEnum<od::BlockColor>(block, "RandomColor", od::kBlockColorNames, "colour", false, prefix, out);
    ExpectEnum<od::CoverType>(block, "CoverType", od::kCoverTypeNames, "cover", false, prefix, out);
    Expect(block, "CoverLayers", Kind::Integer, false, prefix, out);
    Expect(block, "Life", Kind::Integer, false, prefix, out);
}

}  // namespace Ornath::Tools
