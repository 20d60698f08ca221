#pragma once
// The goals of the running level: counts what the board reports as collected, keeps track of how many goal
// blocks lie on the board (so goal blocks are planted only where more are needed), answers the colour
// questions of colour-change blocks and wins the level once every goal is reached.
//
// The goals are the save's own records (the save's running level is shared, not copied), so every save
// write after a collection stores the progress and a resumed level goes on from it.
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "foundation/Singleton.h"
#include "gameplay/GameMode.h"
#include "gameplay/Goal.h"
#include "gameplay/Level.h"
#include "gameplay/LevelEnums.h"

class Block;
class GameManager;
class SpawnManager;

class GoalSystem : public Singleton<GoalSystem> {
public:
    using Goal = Ornath::Data::Goal;
    using GoalType = Ornath::Data::GoalType;
    using BlockColor = Ornath::Data::BlockColor;

    std::span<Goal> CurrentGoals();
    std::span<const Goal> CurrentGoals() const;

    engine::Event<std::span<const Goal>> OnGoalLoaded;
    // The last goal that matched (none when nothing matched) and the picture the item left from (or none).
    engine::Event<const Goal*, engine::GameObject*> OnGoalUpdated;

    // Handlers of the game manager's setup event and the spawner's board event.
    void HandleLevelDataSetup(int levelId, ::GameMode mode, bool isNew);
    void HandleBlocksLoaded(const std::vector<engine::Handle<Block>>& cells, int width);

    // One collected item, described by its type (and, for colour-change blocks, its colour).
    void CollectGoal(const Goal& collected, engine::GameObject* source);
    void AddChessBoardGoalType(const Block* block);
    void RemoveChessBoardGoalType(const Block* block);
    // A random goal that wants another goal block planted into a new piece; none when no goal does.
    const Goal* GetRandomGoalUnfinishedToPuzzle();
    bool TryGetRandomAppearInChessBoardGoalType(GoalType& type) const;
    bool NeedsMoreOnBoard(const Goal& goal) const { return NeedsMoreOnBoard(goal.Type); }
    bool NeedsMoreOnBoard(GoalType type) const;
    bool AreAllGoalsFinished() const;
    void RecountRemaining();
    void DecreaseRemaining(const Goal& goal);

    // The running level's colours, in cycle order (empty without a running level).
    const std::vector<BlockColor>& GetLevelColors() const;
    // The colour after `color` in the level's list, wrapping round; the first colour when `color` is not in
    // the list. A level without colours keeps the block's colour.
    BlockColor GetNextColor(BlockColor color) const;
    // Another of the level's colours, uniformly (duplicates count as often as they occur); None when there
    // is no other.
    BlockColor GetRandomBlockColor(BlockColor color);

    static Ornath::Data::BlockType GoalTypeToBlockType(GoalType type);
    static GoalType BlockTypeToGoalType(Ornath::Data::BlockType type);

    int RemainingCount(GoalType type) const { return CountOf(remainingGoalCounts, type); }
    int BoardCount(GoalType type) const { return CountOf(boardGoalCounts, type); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static int CountOf(const std::map<GoalType, int>& counts, GoalType type);
    bool IsLevelMode() const;

    engine::Handle<GameManager> _gameManager;
    engine::Handle<SpawnManager> _spawnManager;
    std::shared_ptr<Ornath::Data::Level> _currentLevelData;  // the save's running level
    std::map<GoalType, int> remainingGoalCounts;
    std::map<GoalType, int> boardGoalCounts;
    std::vector<BlockColor> _colorChoices;
};
