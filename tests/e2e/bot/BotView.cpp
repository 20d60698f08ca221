/*
 * Copies the state of the running game into plain bot values, so that moves can be weighed without
 * touching game objects. ReadBoard and ReadPiece both turn blocks into cells through CellOf, while
 * ReadGoals and ReadLevel copy from the goal system and the piece library. Each result is a
 * snapshot and has to be read again after a move.
 */
#include "BotView.h"

#include "BotRoom.h"
#include "gameplay/Block.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleLibrary.h"

namespace bot {
namespace {

BotCell CellOf(const Block& block) {
    BotCell cell;
    cell.Occupied = true;
    cell.Type = block.BlockType();
    cell.Cover = block.CoverType();
    cell.CoverLayers = block.CoverLayer();
    cell.Color = block.BlockColor();
    cell.Life = block.Life();
    return cell;
}

}  // namespace

BotBoard BotView::ReadBoard(const ChessBoard& board) {
    BotBoard view(board.BoardWidth());
    const auto& grids = board.Grids();
    // Cell i is taken from grid i, so both must use the same order. A grid without a block keeps
    // the view's default cell.
    for (size_t i = 0; i < grids.size() && i < view.Cells.size(); ++i) {
        if (const Block* block = grids[i].Block.Get()) view.Cells[i] = CellOf(*block);
    }
    return view;
}

BotPiece BotView::ReadPiece(const Puzzle& piece, int slot, std::vector<Vector2Int> origins) {
    BotPiece view;
    view.Slot = slot;
    view.Offsets = piece.CurrentOffsets();
    for (const engine::Handle<Block>& handle : piece.Blocks()) {
        const Block* block = handle.Get();
        // A handle without a block still adds an entry, which keeps Blocks in step with
        // piece.Blocks().
        view.Blocks.push_back(block ? CellOf(*block) : BotCell{true});
    }
    view.Origins = std::move(origins);
    return view;
}

std::vector<BotGoal> BotView::ReadGoals(const GoalSystem& goals) {
    std::vector<BotGoal> all;
    for (const Ornath::Data::Goal& goal : goals.CurrentGoals()) {
        all.push_back({goal.Type, goal.BlockColor, goal.RemainingCount()});
    }
    return all;
}

BotLevel BotView::ReadLevel(const GoalSystem& goals, const PuzzleLibrary& library) {
    BotLevel level;
    level.Colors = goals.GetLevelColors();
    for (const PuzzleShape& piece : library.Shapes()) {
        std::vector<BotShape> forms;
        for (const PuzzleForm& form : piece.Forms) forms.push_back(BotRoom::ShapeOf(form.BlocksOffset()));
        level.Library.push_back(std::move(forms));
    }
    return level;
}

}  // namespace bot
