/*
 * Turns a sound number into its enumerator's name through a table indexed by that number.
 */
#include "foundation/SoundId.h"

#include <array>

namespace {

// Entries must stay in the order of the enumeration's values; a new sound needs its name here and
// a larger SoundIdCount.
constexpr std::array<std::string_view, SoundIdCount> kNames = {
    "None",        "PickupPuzzle",  "PutDownPuzzle", "BlockDrop",   "StarCollected",   "TableRefresh",
    "MainMenuBg",  "LevelBg",       "CoinCollect",   "LevelWin",    "ButtonClickOpen", "ButtonClickClose",
    "Bomb",        "BombCountTime", "OutOfMoves",    "ConfirmLose", "IceBreak",        "CoolCleanup",
    "GoodCleanup", "GreatCleanup",  "CollectReward",
};

}  // namespace

std::string_view SoundIdName(SoundId id) {
    const int index = static_cast<int>(id);
    return index >= 0 && index < SoundIdCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}
