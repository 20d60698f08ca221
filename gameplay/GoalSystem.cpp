/*
 * Keeps two tallies by goal type: how many items the level still needs, and how many goal blocks
 * lie on the board. The game manager's setup event takes over the level record and recounts the
 * first; the spawner's board event rebuilds the second. A collection advances the matching goals,
 * lowers the first tally and ends the game once the goals are finished. The planting queries
 * compare the two tallies, so whoever changes the board has to report blocks added and removed.
 */
#include "gameplay/GoalSystem.h"

#include <algorithm>

#include "data/SaveManager.h"
#include "engine/util/Log.h"
#include "engine/util/Saturating.h"
#include "gameplay/Block.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/SpawnManager.h"

using Ornath::Data::BlockType;
using Ornath::Data::CoverType;

void GoalSystem::OnEnable() {
    _gameManager = &GameManager::Instance();
    _spawnManager = &SpawnManager::Instance();
    _gameManager->OnLevelDataSetup.Add(this, &GoalSystem::HandleLevelDataSetup);
    _spawnManager->OnBlocksLoaded.Add(this, &GoalSystem::HandleBlocksLoaded);
}

// Goes through the stored handles, so a manager that is already gone is skipped.
void GoalSystem::OnDisable() {
    if (GameManager* game = _gameManager.Get())
        game->OnLevelDataSetup.Remove(this, &GoalSystem::HandleLevelDataSetup);
    if (SpawnManager* spawner = _spawnManager.Get())
        spawner->OnBlocksLoaded.Remove(this, &GoalSystem::HandleBlocksLoaded);
    _gameManager.Reset();
    _spawnManager.Reset();
}

// The span looks into the level's own vector, so writes through it change the shared record. It
// must not be kept once the level is replaced or its goals are resized.
std::span<GoalSystem::Goal> GoalSystem::CurrentGoals() {
    if (!_currentLevelData) return {};
    return _currentLevelData->Goals;
}

std::span<const GoalSystem::Goal> GoalSystem::CurrentGoals() const {
    if (!_currentLevelData) return {};
    return _currentLevelData->Goals;
}

bool GoalSystem::IsLevelMode() const {
    // Outside the enabled span the handle is empty, and the singleton is asked instead.
    const GameManager* game = _gameManager.Get();
    return (game ? game->GameMode() : GameManager::Instance().GameMode()) == ::GameMode::Level;
}

void GoalSystem::HandleLevelDataSetup(int levelId, ::GameMode mode, bool /*isNew*/) {
    // Other modes leave the previous level's data and tallies in place, which is why CollectGoal
    // checks the mode for itself.
    if (mode != ::GameMode::Level) return;
    _currentLevelData = SaveManager::Instance().Save().LevelData;
    if (!_currentLevelData)
        engine::Log::Warning("Level {} started without a saved level; it has no goals", levelId);
    // Recounted before the event, so listeners that ask for remaining counts see the new level.
    // Without a level the tally is emptied and listeners get an empty span.
    RecountRemaining();
    OnGoalLoaded.Invoke(CurrentGoals());
}

void GoalSystem::HandleBlocksLoaded(const std::vector<engine::Handle<Block>>& cells, int /*width*/) {
    boardGoalCounts.clear();
    for (const engine::Handle<Block>& cell : cells) AddChessBoardGoalType(cell.Get());
}

// Advances every goal that matches, not just the first. With fresh Star goals of 3 and 5 the
// remaining tally is 8; one star raises both counts to 1 and lowers the tally to 6. ColorChange
// goals must match in block colour too.
void GoalSystem::CollectGoal(const Goal& collected, engine::GameObject* source) {
    if (!IsLevelMode()) return;
    const Goal* lastMatch = nullptr;
    for (Goal& goal : CurrentGoals()) {
        if (goal.Type != collected.Type) continue;
        if (goal.Type == GoalType::ColorChange && goal.BlockColor != collected.BlockColor) continue;
        DecreaseRemaining(goal);
        goal.CurrentCount = engine::SaturatingAdd(goal.CurrentCount, 1);
        lastMatch = &goal;
    }
    // Raised before the win check, so listeners learn of the last item before the game over
    // begins.
    OnGoalUpdated.Invoke(lastMatch, source);
    if (AreAllGoalsFinished()) {
        engine::Log::Debug("Check win");
        GameManager::Instance().GameOver(true, GameOverType::Normal);
    }
}

// An iced block counts twice, once for its cover and once for its own type: an iced Star adds one
// to Ice and one to Star. Plain Normal blocks are not counted.
void GoalSystem::AddChessBoardGoalType(const Block* block) {
    if (!block) return;
    if (block->BlockType() == BlockType::Normal && block->CoverType() == CoverType::None) return;
    if (block->CoverType() == CoverType::Ice) {
        int& ice = boardGoalCounts[GoalType::Ice];
        ice = engine::SaturatingAdd(ice, 1);
    }
    int& count = boardGoalCounts[BlockTypeToGoalType(block->BlockType())];
    count = engine::SaturatingAdd(count, 1);
}

void GoalSystem::RemoveChessBoardGoalType(const Block* block) {
    if (!block) return;
    GoalType key;
    if (block->CoverType() == CoverType::Ice) {
        // Ice with more than one layer left still counts as ice. On the last layer just the Ice
        // tally drops; the block beneath stays counted under its own type.
        if (block->CoverLayer() != 1) return;
        key = GoalType::Ice;
    } else {
        key = BlockTypeToGoalType(block->BlockType());
    }
    const auto it = boardGoalCounts.find(key);
    // A type not seen before is stored as 0. That differs from a missing entry, which
    // NeedsMoreOnBoard answers with true without looking at the remaining count.
    boardGoalCounts[key] = it == boardGoalCounts.end() ? 0 : engine::SaturatingSubtract(it->second, 1);
}

const GoalSystem::Goal* GoalSystem::GetRandomGoalUnfinishedToPuzzle() {
    std::vector<const Goal*> wanted;
    for (const Goal& goal : CurrentGoals()) {
        // Ice maps to a Normal block, so it gives no goal block to plant; bombs are offered by
        // TryGetRandomAppearInChessBoardGoalType.
        if (goal.Type == GoalType::Ice || goal.Type == GoalType::TimerBomb) continue;
        if (!goal.IsFinished() && NeedsMoreOnBoard(goal)) wanted.push_back(&goal);
    }
    // Leaves before the draw, so an empty list uses up no random number. The pointer returned
    // looks into the level's goals, not into this local list.
    if (wanted.empty()) return nullptr;
    return wanted[static_cast<size_t>(GameRandom::Current().Range(0, static_cast<int>(wanted.size())))];
}

// Makes no random draw: TimerBomb is the one type it can offer. The output is set on both paths,
// to Null on failure.
bool GoalSystem::TryGetRandomAppearInChessBoardGoalType(GoalType& type) const {
    if (RemainingCount(GoalType::TimerBomb) > 0 && NeedsMoreOnBoard(GoalType::TimerBomb)) {
        type = GoalType::TimerBomb;
        return true;
    }
    type = GoalType::Null;
    return false;
}

bool GoalSystem::NeedsMoreOnBoard(GoalType type) const {
    const auto it = boardGoalCounts.find(type);
    if (it == boardGoalCounts.end()) return true;
    // With 5 remaining, 3 on the board ask for more and 5 do not. Both numbers are per type, so
    // ColorChange goals of different colours share them.
    return it->second < RemainingCount(type);
}

bool GoalSystem::AreAllGoalsFinished() const {
    const std::span<const Goal> goals = CurrentGoals();
    return std::all_of(goals.begin(), goals.end(), [](const Goal& g) { return g.IsFinished(); });
}

// Sums the goals of one type: Star goals at 1 of 3 and 0 of 5 give 2 + 5 = 7. A goal overshot by 2
// takes 2 off its type's sum.
void GoalSystem::RecountRemaining() {
    remainingGoalCounts.clear();
    for (const Goal& goal : CurrentGoals()) {
        int& remaining = remainingGoalCounts[goal.Type];
        remaining = engine::SaturatingAdd(remaining, goal.RemainingCount());
    }
}

void GoalSystem::DecreaseRemaining(const Goal& goal) {
    if (const auto it = remainingGoalCounts.find(goal.Type); it != remainingGoalCounts.end())
        it->second = engine::SaturatingSubtract(it->second, 1);
}

int GoalSystem::CountOf(const std::map<GoalType, int>& counts, GoalType type) {
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
}

const std::vector<GoalSystem::BlockColor>& GoalSystem::GetLevelColors() const {
    // Gives the returned reference something lasting to point to when no level is loaded.
    static const std::vector<BlockColor> kNone;
    return _currentLevelData ? _currentLevelData->BlockColors : kNone;
}

GoalSystem::BlockColor GoalSystem::GetNextColor(BlockColor color) const {
    const std::vector<BlockColor>& colors = GetLevelColors();
    if (colors.empty()) return color;
    const auto it = std::find(colors.begin(), colors.end(), color);
    if (it == colors.end()) return colors.front();
    const auto next = std::next(it);
    return next == colors.end() ? colors.front() : *next;
}

GoalSystem::BlockColor GoalSystem::GetRandomBlockColor(BlockColor color) {
    // A member list reused between calls; its contents mean nothing once the call returns.
    _colorChoices.clear();
    for (const BlockColor c : GetLevelColors()) {
        if (c != color) _colorChoices.push_back(c);
    }
    if (_colorChoices.empty()) return BlockColor::None;
    return _colorChoices[static_cast<size_t>(
        GameRandom::Current().Range(0, static_cast<int>(_colorChoices.size())))];
}

BlockType GoalSystem::GoalTypeToBlockType(GoalType type) {
    switch (type) {
        case GoalType::Star:
            return BlockType::Star;
        case GoalType::Magnet:
            return BlockType::Magnet;
        case GoalType::ColorChange:
            return BlockType::ColorChange;
        case GoalType::Ice:
            return BlockType::Normal;
        case GoalType::TimerBomb:
            return BlockType::TimerBomb;
        default:
            return BlockType::Null;
    }
}

// Not a full inverse of GoalTypeToBlockType: Ice becomes Normal there, but Normal becomes Null
// here, because ice is a cover and is counted from the cover type.
GoalSystem::GoalType GoalSystem::BlockTypeToGoalType(BlockType type) {
    switch (type) {
        case BlockType::Star:
            return GoalType::Star;
        case BlockType::Magnet:
            return GoalType::Magnet;
        case BlockType::ColorChange:
            return GoalType::ColorChange;
        case BlockType::TimerBomb:
            return GoalType::TimerBomb;
        default:
            return GoalType::Null;
    }
}
