#pragma once
// A headless gameplay screen for the board, touch input and tray tests: a canvas with the board (its roots
// and the touch input's move root sharing one origin and scale), the tray of three slots below it, a
// scripted pointer and a seeded game random source. The endless tutorial starts finished; tests of the
// tutorial open it again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Block.h"
#include "gameplay/BoardPrefabs.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameEventRegistry.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/InputManager.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleBuilder.h"
#include "gameplay/SpawnManager.h"
#include "screens/TrayPrefabs.h"
#include "screens/UIPuzzleTable.h"
#include "services/PlayManStore.h"
#include "support/ScriptedPointer.h"

namespace board_test {

using Ornath::Data::BlockType;
using Ornath::Data::CoverType;

// Counts the random-reward triggers the board sends.
class CountingEvent final : public Tovric::GameEvent::IGameEvent {
public:
    std::string GetName() const override { return ChessBoard::RandomRewardEvent; }
    void Trigger(std::function<void(bool)> done) override {
        ++count;
        if (done) done(true);
    }
    int count = 0;
};

inline PuzzleShape Shape(std::vector<std::vector<Vector2Int>> forms, std::string name = "Test") {
    PuzzleShape s;
    s.Name = std::move(name);
    for (auto& f : forms) {
        const auto c = PuzzleForm::CenterOf(f);
        s.Forms.emplace_back(std::move(f), c);
    }
    return s;
}

// Common shapes, origin block first.
inline const std::vector<std::vector<Vector2Int>> kSingle{{{0, 0}}};
inline const std::vector<std::vector<Vector2Int>> kBar3{{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {0, 2}}};
inline const std::vector<std::vector<Vector2Int>> kDomino{{{0, 0}, {0, 1}}, {{0, 0}, {1, 0}}};
inline const std::vector<std::vector<Vector2Int>> kCorner{{{0, 0}, {1, 0}, {0, 1}}};

class BoardSceneFixture : public GameTestFixture {
protected:
    BoardSceneFixture() {
        GameRandom::Seed(20240310);
        Engine().System<engine::PointerInput>().SetSource(&pointer);
        SaveManager::Instance().FinishTutorial(GameMode::Sudoku);
        // Counts in place of the game's own random reward event, which is put back afterwards.
        gameRewards = Tovric::GameEvent::GameEventRegistry::Unregister(ChessBoard::RandomRewardEvent);
        Tovric::GameEvent::GameEventRegistry::Register(rewards);
        BuildScene();
    }
    ~BoardSceneFixture() override {
        Tovric::GameEvent::GameEventRegistry::Unregister(ChessBoard::RandomRewardEvent);
        if (gameRewards) Tovric::GameEvent::GameEventRegistry::Register(std::move(gameRewards));
        PlayManStore::ResetInstance();
    }

    void BuildScene() {
        engine::Scene& s = Scene();
        // The managers the board talks to, in the scene from the start as in the game.
        GameManager::Instance();
        GoalSystem::Instance();
        SpawnManager::Instance();
        canvas = &s.CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject& boardObject = s.CreateUIObject("Board", canvas);
        boardObject.rectTransform()->SetAnchoredPosition({-420, 60});
        ChessBoard::Roots roots;
        roots._chessBoardBgRect = &s.CreateUIObject("Background", &boardObject);
        roots._puzzleRoot = puzzleRoot = &s.CreateUIObject("PuzzleRoot", &boardObject);
        roots._shadowRoot = shadowRoot = &s.CreateUIObject("ShadowRoot", &boardObject);
        roots._scaleRoot = scaleRoot = &s.CreateUIObject("ScaleRoot", &boardObject);
        roots._effectRoot = effectRoot = &s.CreateUIObject("EffectRoot", &boardObject);
        InputManager::Roots inputRoots;
        inputRoots._moveRoot = moveRoot = &s.CreateUIObject("MoveRoot", &boardObject);
        inputRoots._moveContainer = &s.CreateUIObject("MoveContainer", moveRoot);
        board = &boardObject.AddComponentWith<ChessBoard>([&](ChessBoard& b) { b.SetRoots(roots); });
        input = &s.CreateGameObject("InputManager").AddComponentWith<InputManager>([&](InputManager& m) {
            m.SetRoots(inputRoots);
        });
        tray = &TrayPrefabs::MakeTray(s, *canvas);
        tray->rectTransform()->SetAnchoredPosition({0, -640});
        Load(9, {});
        board->HandleLevelStart(-1, GameMode::Sudoku, true);
        Engine().Step(1.0 / 60);  // first frame: starts run, the cube pool warms up
    }

    // ---- Board contents ----
    Block& NewBlock(BlockType type = BlockType::Normal, CoverType cover = CoverType::None, int layers = 0) {
        Block& b = BoardPrefabs::MakeBlock(Scene(), *puzzleRoot);
        b.SetBlockType(type);
        b.SetCoverType(cover, layers);
        return b;
    }
    // A board of `width` with plain blocks on the given cells.
    void Load(int width, const std::vector<int>& filled) {
        std::vector<engine::Handle<Block>> cells(static_cast<size_t>(width * width));
        for (int i : filled) cells[static_cast<size_t>(i)] = &NewBlock();
        board->LoadBlocks(cells, width);
    }
    // Every cell of row y but the given columns.
    static std::vector<int> RowBut(int y, std::vector<int> gaps, int width = 9) {
        std::vector<int> out;
        for (int x = 0; x < width; ++x) {
            if (std::find(gaps.begin(), gaps.end(), x) == gaps.end()) out.push_back(x + width * y);
        }
        return out;
    }
    static std::vector<int> ColumnBut(int x, std::vector<int> gaps, int width = 9) {
        std::vector<int> out;
        for (int y = 0; y < width; ++y) {
            if (std::find(gaps.begin(), gaps.end(), y) == gaps.end()) out.push_back(x + width * y);
        }
        return out;
    }
    static std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
        for (int i : b) {
            if (std::find(a.begin(), a.end(), i) == a.end()) a.push_back(i);
        }
        return a;
    }
    Block* At(int index) const { return board->Grids()[static_cast<size_t>(index)].Block.Get(); }
    int FilledCount() const {
        int n = 0;
        for (const auto& c : board->Grids()) n += c.Block ? 1 : 0;
        return n;
    }

    // ---- Pieces and the tray ----
    Puzzle& Piece(const std::vector<std::vector<Vector2Int>>& forms, int id = 0) {
        return PuzzleBuilder::Build(Scene(), nullptr, Shape(forms), id, &BoardPrefabs::MakeBlock);
    }
    // Hands a batch to the tray as the spawner would; the tray's slide-in is let finish.
    void Deal(const std::vector<Puzzle*>& pieces) {
        std::vector<engine::Handle<Puzzle>> batch;
        for (Puzzle* p : pieces) batch.emplace_back(p);
        SpawnManager::Instance().OnPuzzleSpawned.Invoke(batch);
        Run(0.7);
    }

    // ---- Pointer ----
    // Where a piece sits on screen: its origin block.
    static engine::Vector2 ScreenOf(const Puzzle& piece) {
        return piece.Blocks().front()->transform().Position().xy();
    }
    // The finger position that drops the piece's origin block on `cell`.
    engine::Vector2 ScreenForDrop(const Puzzle& piece, Vector2Int cell) const {
        const engine::Vector2 q{static_cast<float>(94 * cell.x), static_cast<float>(94 * cell.y)};
        const engine::Vector2 p = q - engine::Vector2{0, InputManager::DragOffsetY} + piece.MoveCenter();
        return moveRoot->transform().TransformPoint(p);
    }
    // Press on the piece and drag it over the cell (still pressed).
    void DragOver(const Puzzle& piece, Vector2Int cell, int steps = 4) {
        pointer.Press(ScreenOf(piece)).MoveTo(ScreenForDrop(piece, cell), steps);
        RunScript();
    }
    void Release() {
        pointer.Release();
        RunScript();
    }
    void DropOn(const Puzzle& piece, Vector2Int cell) {
        DragOver(piece, cell);
        Release();
    }
    // Runs the frames the script still has, plus one.
    void RunScript() {
        const int frames = pointer.PollsLeft() + 1;
        for (int i = 0; i < frames; ++i) Engine().Step(1.0 / 60);
    }
    void Run(double seconds) { Engine().Advance(seconds); }
    // Lets a placement settle completely (its move, lightnings, the cubes' stagger).
    void Settle() { Run(0.5); }

    void StartEndless() {
        board->HandleLevelStart(-1, GameMode::Sudoku, true);
        input->EnableGameplayInput();
    }

    engine::ScriptedPointer pointer;
    std::shared_ptr<CountingEvent> rewards = std::make_shared<CountingEvent>();
    std::shared_ptr<Tovric::GameEvent::IGameEvent> gameRewards;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* puzzleRoot = nullptr;
    engine::GameObject* shadowRoot = nullptr;
    engine::GameObject* scaleRoot = nullptr;
    engine::GameObject* effectRoot = nullptr;
    engine::GameObject* moveRoot = nullptr;
    ChessBoard* board = nullptr;
    InputManager* input = nullptr;
    UIPuzzleTable* tray = nullptr;
};

}  // namespace board_test
