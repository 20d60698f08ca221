#pragma once
// A piece: a fixed shape of blocks, with one or more forms (its rotations). Rotating moves the same blocks
// to the offsets of another form. The lift, put-down, settle and return animations are tweens of the root and
// the blocks; a new move of the root kills the running one.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/Block.h"
#include "gameplay/BlockData.h"
#include "gameplay/PuzzleData.h"
#include "gameplay/PuzzleForm.h"
#include "gameplay/PuzzleState.h"
#include "gameplay/Vector2Int.h"

class Puzzle : public engine::Behaviour {
public:
    static constexpr int CellSize = 94;

    // Editor values: the forms and the blocks in the order the form offsets use.
    void SetPuzzleForms(std::vector<PuzzleForm> forms) { _puzzleForms = std::move(forms); }
    void SetBlocks(std::vector<engine::Handle<Block>> blocks) { _blocks = std::move(blocks); }

    bool IsRotatable() const { return _puzzleForms.size() > 1; }
    bool IsRotated() const { return _currentFormIndex != _originFormIndex; }
    bool IsValid() const { return _state == PuzzleState::Normal; }
    PuzzleState State() const { return _state; }
    engine::Vector2 MoveCenter() const;
    const std::vector<engine::Handle<Block>>& Blocks() const { return _blocks; }
    const std::vector<PuzzleForm>& PuzzleForms() const { return _puzzleForms; }
    int Id() const { return _id; }
    void Id(int id) { _id = id; }
    int CurrentFormIndex() const { return _currentFormIndex; }
    int OriginFormIndex() const { return _originFormIndex; }
    engine::GameObject* SourceAnchor() const { return _sourceAnchor.Get(); }
    void SourceAnchor(engine::GameObject* anchor) { _sourceAnchor = anchor; }

    // The current form's offsets, or an empty list when the piece has no forms (no copy).
    const std::vector<Vector2Int>& CurrentOffsets() const;

    void Rotate();
    void Rotate(int formIndex);
    void RotateToOriginForm() { Rotate(_originFormIndex); }
    void SetOriginForm(int formIndex) { _originFormIndex = formIndex; }
    void SetNormalState();
    void SetNoPlaceState();
    std::vector<Vector2Int> GetBlocksOffsetPositionInGrid(Vector2Int cell) const;
    std::vector<Vector2Int> GetBlocksOffset() const { return GetBlocksOffsetPositionInGrid({0, 0}); }
    std::vector<Ornath::Data::BlockData> GetBlocksData() const;
    // Restores the dealt form; the saved current form is not restored.
    void InitFromPuzzleData(const PuzzleData& data);

    void GetFromAnchorToRoot(engine::GameObject& container);
    void ReturnToAnchor();
    void PlayPickupAnimation(engine::Vector2 offset);
    void PlayPutDownAnimation();
    void PlayPlaceOnBoardAnimation();
    void ResetBlocksScale();
    void StopPickupAnimation();
    void SetMoveLocalPosition(engine::Vector2 point);

    // Puts the piece and everything under it on the layer the touch input picks pieces from.
    void Awake() override;
    void Start() override;

private:
    static void SetLayerRecursively(engine::GameObject& object, int layer);
    void ApplyFormLayout();
    void SyncBlockOffsets();
    void TweenToLocalOffset(engine::Vector2 offset);
    void AttachToAnchor();
    engine::Vector3 AnchorLocalPosition() const;

    std::vector<PuzzleForm> _puzzleForms;
    std::vector<engine::Handle<Block>> _blocks;
    int _currentFormIndex = 0;
    int _originFormIndex = 0;
    int _id = 0;
    engine::Handle<engine::GameObject> _sourceAnchor;
    PuzzleState _state = PuzzleState::Normal;
    engine::TweenHandle _moveTween;
};
