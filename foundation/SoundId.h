#pragma once
// Every sound of the game. The sound table stores these numbers, so they never change.
#include <string_view>

enum class SoundId {
    None = 0,
    PickupPuzzle = 1,
    PutDownPuzzle = 2,
    BlockDrop = 3,
    StarCollected = 4,
    TableRefresh = 5,
    MainMenuBg = 6,  // music
    LevelBg = 7,     // music
    CoinCollect = 8,
    LevelWin = 9,
    ButtonClickOpen = 10,
    ButtonClickClose = 11,
    Bomb = 12,
    BombCountTime = 13,
    OutOfMoves = 14,
    ConfirmLose = 15,
    IceBreak = 16,
    CoolCleanup = 17,
    GoodCleanup = 18,
    GreatCleanup = 19,
    CollectReward = 20,
};

constexpr int SoundIdCount = 21;

// The enumerator's name ("PickupPuzzle"); empty for a number outside the enumeration.
std::string_view SoundIdName(SoundId id);
