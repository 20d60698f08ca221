#pragma once
// Plays one level with the bot, headless, through the game's own scene: a fresh game over an empty data
// folder, seeded, every move a real drag of the pointer from the tray to the chosen cell, with only as many
// frames between moves as the game needs. The run ends when the game is over (won when every goal is
// reached, lost as the game manager announces), when no piece can be played, or at the move cap.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "gameplay/Vector2Int.h"

class Puzzle;
namespace ornath::app {
class GameDriver;
}

namespace bot {

struct LevelRun {
    // NoEnd: nothing could be played and yet the game announced no end.
    enum class End { Won, OutOfMoves, TimerBomb, MoveCap, DragRefused, NoEnd, NotStarted };

    int Level = 0;
    uint32_t Seed = 0;
    End Result = End::NotStarted;
    int Moves = 0;
    // Moves after which the board's filled cells differed from what the bot foresaw: a drop that landed
    // elsewhere, or rules the bot has wrong. The board's random goal block changes a kind, never a cell.
    int Mispredicted = 0;

    bool Won() const { return Result == End::Won; }
    static const char* Describe(End end);
};

class LevelBotRunner {
public:
    // A level the bot has not won after this many placements counts as lost; the shipped levels are won in
    // far fewer.
    static constexpr int DefaultMoveCap = 120;
    // Frames the finger takes from the tray to the drop point: enough for the board to preview the drop cell.
    static constexpr int DragSteps = 2;

    // Each run gets its own folder under `dataRoot`, so no run sees another's save.
    explicit LevelBotRunner(std::filesystem::path dataRoot, int moveCap = DefaultMoveCap)
        : _dataRoot(std::move(dataRoot)), _moveCap(moveCap) {}

    LevelRun Play(int level, uint32_t seed) const;

    // When set, every move is written out: the board, the tray and the choice.
    void SetTrace(std::ostream* trace) { _trace = trace; }

    // The number of shipped levels, as the game's level loader counts them.
    int CountLevels() const;

private:
    // Drags the piece to the cell through the pointer and lets the game take it; false when the piece is
    // still on the tray afterwards.
    static bool Drag(ornath::app::GameDriver& game, Puzzle& piece, Vector2Int cell);
    std::filesystem::path FolderFor(int level, uint32_t seed) const;

    std::filesystem::path _dataRoot;
    int _moveCap;
    std::ostream* _trace = nullptr;
};

}  // namespace bot
