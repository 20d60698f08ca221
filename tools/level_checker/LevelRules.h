#pragma once
// What a level must promise beyond its format: that the board can show it, that every block on it is one
// the game draws and acts on, and that every goal can actually be reached. Works on the record exactly
// as the game's reader produced it, rows as in the file (0 at the top).
#include <optional>
#include <string>
#include <vector>

#include "gameplay/Level.h"
#include "gameplay/LevelEnums.h"

namespace Ornath::Tools {

class LevelRules {
public:
    // One reason per broken promise; empty for a sound level. `fileLevelId` is the number in the file's
    // name, when it has one, which the level's own Id must repeat.
    static std::vector<std::string> Check(const Data::Level& level, std::optional<int> fileLevelId);

    // The kinds with a picture and a rule of their own; any other kind would sit invisibly on its cell.
    static constexpr bool IsPlayableBlockType(Data::BlockType type) {
        using Data::BlockType;
        return type == BlockType::Normal || type == BlockType::Star || type == BlockType::Magnet ||
               type == BlockType::ColorChange || type == BlockType::TimerBomb;
    }
    // Ice is drawn and breaks; the other covers are neither drawn nor ever let their block clear.
    static constexpr bool IsPlayableCover(Data::CoverType cover) {
        return cover == Data::CoverType::None || cover == Data::CoverType::Ice;
    }
    // The goal kinds the goal system counts; a goal of any other kind could never finish.
    static constexpr bool IsCountedGoal(Data::GoalType type) {
        using Data::GoalType;
        return type == GoalType::Star || type == GoalType::Magnet || type == GoalType::ColorChange ||
               type == GoalType::Ice || type == GoalType::TimerBomb;
    }
    // Colours a colour-change block has a picture for.
    static constexpr bool HasBlockPicture(Data::BlockColor color) {
        using Data::BlockColor;
        return color == BlockColor::Red || color == BlockColor::Blue || color == BlockColor::Green ||
               color == BlockColor::Orange;
    }
    // Colours the goal banner has an icon for.
    static constexpr bool HasGoalIcon(Data::BlockColor color) {
        using Data::BlockColor;
        return color == BlockColor::Red || color == BlockColor::Blue || color == BlockColor::Green;
    }
    // A timer bomb explodes when its counted moves reach this.
    static constexpr int TimerBombExplodesAt = 9;

private:
    // The blocks the game would keep (inside the board, first one on each cell), with a reason for every
    // other one and for each kept block the game could not show or play.
    static std::vector<Data::BlockData> CheckBlocks(const Data::Level& level, std::vector<std::string>& out);
    static void CheckColours(const Data::Level& level, const std::vector<Data::BlockData>& blocks,
                             std::vector<std::string>& out);
    static void CheckGoals(const Data::Level& level, const std::vector<Data::BlockData>& blocks,
                           std::vector<std::string>& out);
};

}  // namespace Ornath::Tools
