/*
 * Judges a parsed level record against what the board, its blocks and its goals can handle, and
 * collects a readable reason for each broken rule in one list that the steps append to. Check
 * settles the id and the width first, since an unsupported width ends the run. CheckBlocks then
 * sifts the raw block list down to the blocks that own a cell, and the colour and goal steps read
 * that sifted list, so a dropped block neither satisfies a goal nor asks for a colour. Nothing is
 * kept between calls and the level is not changed.
 */
#include "tools/level_checker/LevelRules.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "engine/util/Json.h"
#include "gameplay/BoardGrid.h"

namespace Ornath::Tools {

namespace {

namespace od = Ornath::Data;

// The argument's type picks the overload and with it the name table, so the message code can write
// Name(x) for each of these enums without the risk of pairing a value with another enum's names.
std::string_view Name(od::BlockType v) {
    return engine::json::NameOf(v, od::kBlockTypeNames);
}
std::string_view Name(od::CoverType v) {
    return engine::json::NameOf(v, od::kCoverTypeNames);
}
std::string_view Name(od::GoalType v) {
    return engine::json::NameOf(v, od::kGoalTypeNames);
}
std::string_view Name(od::BlockColor v) {
    return engine::json::NameOf(v, od::kBlockColorNames);
}

// Prints the coordinates as stored, with no flipped rows and no shift to 1, so a message can be
// matched with X and Y in the file.
std::string At(const od::BlockData& b) {
    return fmt::format("({}, {})", b.X, b.Y);
}

bool Lists(const std::vector<od::BlockColor>& colors, od::BlockColor c) {
    return std::find(colors.begin(), colors.end(), c) != colors.end();
}

// Two goals of one kind (and, for colour-change goals, one colour) count the very same blocks.
bool SameTarget(const od::Goal& a, const od::Goal& b) {
    // Two Star goals match whatever their BlockColor says, while ColorChange Red and ColorChange
    // Blue are separate targets.
    return a.Type == b.Type && (a.Type != od::GoalType::ColorChange || a.BlockColor == b.BlockColor);
}

}  // namespace

std::vector<std::string> LevelRules::Check(const od::Level& level, std::optional<int> fileLevelId) {
    std::vector<std::string> out;
    // A file without a number in its name has nothing to compare with, so its id is left unjudged.
    if (fileLevelId && level.Id != *fileLevelId) {
        out.push_back(fmt::format("Id is {} but the file is level {}", level.Id, *fileLevelId));
    }
    // CheckBlocks sizes its table from width * width and tests coordinates against the width,
    // which means nothing for a width the board refuses.
    if (!BoardGrid::IsSupportedWidth(level.Width)) {
        out.push_back(fmt::format("width {} cannot be loaded (the board takes {} to {})", level.Width,
                                  BoardGrid::MinBoardWidth, BoardGrid::MaxBoardWidth));
        return out;  // every further rule needs a board
    }
    // A width can load and still have no scale. The cells are well defined in that case, so the
    // check goes on and reports the other faults too.
    if (!BoardGrid::BoardScale(level.Width)) {
        out.push_back(fmt::format("width {} has no board scale; use 8, 9 or 10", level.Width));
    }
    const std::vector<od::BlockData> blocks = CheckBlocks(level, out);
    CheckColours(level, blocks, out);
    CheckGoals(level, blocks, out);
    return out;
}

// Goes through the list once, in file order. A block outside the board or on a taken cell gets one
// reason and is skipped, so its type, cover and life add nothing. A block that owns its cell can
// get several reasons and is still returned.
std::vector<od::BlockData> LevelRules::CheckBlocks(const od::Level& level, std::vector<std::string>& out) {
    const int width = level.Width;
    // One flag per cell, row after row. The board is square, so the width serves as the height as
    // well.
    std::vector<bool> taken(static_cast<size_t>(width * width), false);
    std::vector<od::BlockData> kept;
    for (const od::BlockData& b : level.AllBlock) {
        // Must come before the index is computed: on an 8-wide board X = 9, Y = 0 would give index
        // 9, which is the flag of cell (1, 1).
        if (b.X < 0 || b.Y < 0 || b.X >= width || b.Y >= width) {
            out.push_back(fmt::format("block at {} lies outside the {}-wide board", At(b), width));
            continue;
        }
        // Row by row: on a 9-wide board the block at (4, 2) has index 4 + 9 * 2 = 22.
        const size_t index = static_cast<size_t>(b.X + width * b.Y);
        // The first block in the list holds the cell and each later one is reported, so three
        // blocks on one cell give two reasons.
        if (taken[index]) {
            out.push_back(fmt::format("two blocks at {}", At(b)));
            continue;
        }
        // Claimed before the type is looked at, so a block of an unplayable kind still holds its
        // cell against later ones.
        taken[index] = true;
        kept.push_back(b);

        // Null would fail the playable test as well; it is picked out first to get a wording of
        // its own.
        if (b.Type == od::BlockType::Null) {
            out.push_back(fmt::format("block at {} has no type", At(b)));
        } else if (!IsPlayableBlockType(b.Type)) {
            out.push_back(fmt::format("block at {} is a {}, which the game neither draws nor acts on", At(b),
                                      Name(b.Type)));
        }
        // At most one cover reason per block. A cover that cannot be played is not also judged by
        // its layers; ice with 3 layers is reported, and so is a block with no cover but 1 layer.
        if (!IsPlayableCover(b.CoverType)) {
            out.push_back(fmt::format("block at {} has cover {}, which is not drawn and never lets it clear",
                                      At(b), Name(b.CoverType)));
        } else if (b.CoverType == od::CoverType::Ice && (b.CoverLayers < 1 || b.CoverLayers > 2)) {
            out.push_back(fmt::format("ice at {} has {} layers; ice takes 1 or 2", At(b), b.CoverLayers));
        } else if (b.CoverType == od::CoverType::None && b.CoverLayers != 0) {
            out.push_back(fmt::format("block at {} has {} cover layers but no cover", At(b), b.CoverLayers));
        }
        // Life counts up, so a bomb may start anywhere from 0 to TimerBombExplodesAt - 1: Life 8
        // passes with one move left, Life 9 is reported. On other blocks the field has to stay 0.
        if (b.Type == od::BlockType::TimerBomb) {
            if (b.Life < 0) {
                out.push_back(fmt::format("timer bomb at {} has a negative life ({})", At(b), b.Life));
            } else if (b.Life >= TimerBombExplodesAt) {
                out.push_back(fmt::format("timer bomb at {} has no moves left (Life {}; it explodes at {})",
                                          At(b), b.Life, TimerBombExplodesAt));
            }
        } else if (b.Life != 0) {
            out.push_back(fmt::format("block at {} carries Life {} but is not a timer bomb", At(b), b.Life));
        }
    }
    // Counts cells that are really held, not list entries: an 8-wide board is full at 64 kept
    // blocks, however many duplicates the list has.
    if (static_cast<int>(kept.size()) >= width * width) {
        out.push_back("the board is full, so no piece can ever be placed");
    }
    return kept;
}

// Judges the colour list itself, then whether the colour-change blocks fit it. A goal's own colour
// is judged in CheckGoals; here such a goal matters just as a reason to need a list.
void LevelRules::CheckColours(const od::Level& level, const std::vector<od::BlockData>& blocks,
                              std::vector<std::string>& out) {
    const std::vector<od::BlockColor>& colors = level.BlockColors;
    for (size_t i = 0; i < colors.size(); ++i) {
        const od::BlockColor c = colors[i];
        // Kept apart from the duplicate test below, so one entry can earn two reasons: in the list
        // None, None the second entry is reported both as None and as a duplicate.
        if (c == od::BlockColor::None) {
            out.push_back("BlockColors lists None");
        } else if (!HasBlockPicture(c)) {
            out.push_back(fmt::format("BlockColors lists {}, which has no picture", Name(c)));
        }
        // The cycle moves on from the first match, so a second entry of a colour is never reached.
        if (std::find(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(i), c) !=
            colors.begin() + static_cast<std::ptrdiff_t>(i)) {
            // The search covers the entries before i, so the first of a colour passes and each
            // later one is reported: Red, Blue, Red, Red gives two reasons.
            out.push_back(fmt::format("BlockColors lists {} twice", Name(c)));
        }
    }

    const bool colourBlocks = std::any_of(blocks.begin(), blocks.end(), [](const od::BlockData& b) {
        return b.Type == od::BlockType::ColorChange;
    });
    const bool colourGoals = std::any_of(level.Goals.begin(), level.Goals.end(), [](const od::Goal& g) {
        return g.Type == od::GoalType::ColorChange;
    });
    // With an empty list each coloured block would fail the membership test below, so this single
    // reason stands for all of them. A level without colour-change blocks or goals may leave the
    // list empty.
    if ((colourBlocks || colourGoals) && colors.empty()) {
        out.push_back("colour-change blocks need a colour list, and BlockColors is empty");
        return;
    }
    for (const od::BlockData& b : blocks) {
        if (b.Type != od::BlockType::ColorChange) continue;
        // Tested before membership, so a block without a colour is told so even if the list
        // happens to contain None.
        if (b.RandomColor == od::BlockColor::None) {
            out.push_back(fmt::format("colour-change block at {} has no colour", At(b)));
        } else if (!Lists(colors, b.RandomColor)) {
            out.push_back(
                fmt::format("colour-change block at {} is {}, which is not among the level's colours", At(b),
                            Name(b.RandomColor)));
        }
    }
}

void LevelRules::CheckGoals(const od::Level& level, const std::vector<od::BlockData>& blocks,
                            std::vector<std::string>& out) {
    if (level.Goals.empty()) {
        out.push_back("no goals, so the level would be won by the first block cleared");
        return;
    }
    // Counts iced blocks, not layers: three blocks with two layers each give 3, so an Ice goal
    // with Total 4 is reported and one with Total 3 passes.
    const auto iced = std::count_if(blocks.begin(), blocks.end(),
                                    [](const od::BlockData& b) { return b.CoverType == od::CoverType::Ice; });
    const bool bombs = std::any_of(blocks.begin(), blocks.end(),
                                   [](const od::BlockData& b) { return b.Type == od::BlockType::TimerBomb; });

    for (size_t i = 0; i < level.Goals.size(); ++i) {
        const od::Goal& g = level.Goals[i];
        const std::string where = fmt::format("goal {}", i + 1);
        // A goal of an uncounted kind cannot finish whatever its numbers say, so its total, count
        // and repeats are not judged.
        if (!IsCountedGoal(g.Type)) {
            out.push_back(fmt::format("{}: {} goals are not counted by the game", where, Name(g.Type)));
            continue;
        }
        if (g.Total <= 0) out.push_back(fmt::format("{}: total {} is not positive", where, g.Total));
        if (g.CurrentCount != 0) {
            out.push_back(fmt::format("{}: currentCount is {}; a level starts at 0", where, g.CurrentCount));
        }
        // Compares with earlier goals and stops at the first match. With Star goals at places 1, 2
        // and 3, both goal 2 and goal 3 are reported as repeating goal 1.
        for (size_t j = 0; j < i; ++j) {
            if (SameTarget(level.Goals[j], g)) {
                out.push_back(fmt::format("{} repeats goal {}: both count the same blocks", where, j + 1));
                break;
            }
        }
        switch (g.Type) {
            case od::GoalType::ColorChange:
                // Blocks only ever take the level's colours, and the banner has icons for three of them.
                if (g.BlockColor == od::BlockColor::None) {
                    out.push_back(where + ": a colour-change goal needs a colour");
                } else if (!HasGoalIcon(g.BlockColor)) {
                    out.push_back(fmt::format("{}: colour {} has no goal icon (use Red, Blue or Green)",
                                              where, Name(g.BlockColor)));
                } else if (!level.BlockColors.empty() && !Lists(level.BlockColors, g.BlockColor)) {
                    // An empty colour list does not lead here, because CheckColours has already
                    // reported it for this goal.
                    out.push_back(
                        fmt::format("{}: {} is not among the level's colours, so no block ever takes it",
                                    where, Name(g.BlockColor)));
                }
                break;
            case od::GoalType::Ice:
                // Ice is never planted on new pieces: only the ice the level starts with can be broken.
                if (iced == 0) {
                    out.push_back(where + ": an Ice goal, but no block on the board carries ice");
                } else if (g.Total > iced) {
                    out.push_back(
                        fmt::format("{}: needs {} ice but only {} blocks carry ice", where, g.Total, iced));
                }
                break;
            case od::GoalType::TimerBomb:
                // New pieces never carry bombs; the board only turns plain blocks into bombs now and then.
                if (!bombs) out.push_back(where + ": a TimerBomb goal, but no timer bomb on the board");
                break;
            default:
                break;  // stars, magnets: new pieces carry them for as long as the goal needs more
        }
    }
}

}  // namespace Ornath::Tools
