/*
 * Lays out a piece's blocks for its current form and animates the piece between tray slot, drag
 * container and board. Blocks and form offsets are matched by index, so both lists must keep the
 * same order. Tweened moves of the root share _moveTween, and each kills the previous one before
 * it starts; scale tweens run apart from it. In its slot a piece rests at half scale, in the drag
 * at full scale, which is why the two places use different centering.
 */
#include "gameplay/Puzzle.h"

#include "engine/tween/TweenShortcuts.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameLayers.h"

engine::Vector2 Puzzle::MoveCenter() const {
    if (_currentFormIndex < 0 || _currentFormIndex >= static_cast<int>(_puzzleForms.size())) return {0, 0};
    return _puzzleForms[static_cast<size_t>(_currentFormIndex)].MoveCenter();
}

const std::vector<Vector2Int>& Puzzle::CurrentOffsets() const {
    // A shared empty list lets a bad form index return a valid reference; loops over the offsets
    // then do nothing.
    static const std::vector<Vector2Int> kNone;
    if (_currentFormIndex < 0 || _currentFormIndex >= static_cast<int>(_puzzleForms.size())) return kNone;
    return _puzzleForms[static_cast<size_t>(_currentFormIndex)].BlocksOffset();
}

void Puzzle::Rotate() {
    // Also keeps the modulo below from dividing by zero. With four forms, index 3 wraps to 0.
    if (_puzzleForms.empty()) return;
    Rotate((_currentFormIndex + 1) % static_cast<int>(_puzzleForms.size()));
}

void Puzzle::Rotate(int formIndex) {
    // A piece with a single form leaves here with its layout and state untouched.
    if (formIndex < 0 || _puzzleForms.size() <= 1 || formIndex >= static_cast<int>(_puzzleForms.size()))
        return;
    _currentFormIndex = formIndex;
    ApplyFormLayout();
    // Asked after the index and offsets have changed, so the board is handed the piece in its new
    // form.
    if (ChessBoard::Instance().CheckAnyValidGridToPlace(*this)) {
        SetNormalState();
    } else {
        SetNoPlaceState();
    }
}

void Puzzle::ApplyFormLayout() {
    const std::vector<Vector2Int>& offsets = CurrentOffsets();
    for (size_t i = 0; i < _blocks.size() && i < offsets.size(); ++i) {
        Block* block = _blocks[i].Get();
        if (!block) continue;
        block->Offset(offsets[i]);
        // Offset (2, 1) puts the block at (188, 94) under the root.
        block->transform().SetLocalPosition(
            {static_cast<float>(CellSize * offsets[i].x), static_cast<float>(CellSize * offsets[i].y), 0});
    }
    // The center differs from form to form, so the root is centered again for the slot.
    transform().SetLocalPosition(AnchorLocalPosition());
}

// Updates the offsets the blocks hold but not their positions, unlike ApplyFormLayout.
void Puzzle::SyncBlockOffsets() {
    const std::vector<Vector2Int>& offsets = CurrentOffsets();
    for (size_t i = 0; i < _blocks.size() && i < offsets.size(); ++i) {
        if (Block* block = _blocks[i].Get()) block->Offset(offsets[i]);
    }
}

void Puzzle::SetNormalState() {
    for (const auto& b : _blocks) {
        if (Block* block = b.Get()) block->SetNormal();
    }
    _state = PuzzleState::Normal;
}

void Puzzle::SetNoPlaceState() {
    for (const auto& b : _blocks) {
        if (Block* block = b.Get()) block->SetNoPlace();
    }
    _state = PuzzleState::NoPlace;
}

std::vector<Vector2Int> Puzzle::GetBlocksOffsetPositionInGrid(Vector2Int cell) const {
    const std::vector<Vector2Int>& offsets = CurrentOffsets();
    std::vector<Vector2Int> out;
    out.reserve(offsets.size());
    for (const Vector2Int o : offsets) out.push_back(o + cell);
    return out;
}

std::vector<Ornath::Data::BlockData> Puzzle::GetBlocksData() const {
    std::vector<Ornath::Data::BlockData> out;
    out.reserve(_blocks.size());
    for (const auto& b : _blocks) {
        // Blocks that are gone are skipped, so the result can be shorter than Blocks() and its
        // indexes may not match.
        if (const Block* block = b.Get()) out.push_back(block->GetBlockData());
    }
    return out;
}

void Puzzle::InitFromPuzzleData(const PuzzleData& data) {
    _originFormIndex = data.OriginFormIndex;
    Rotate(_originFormIndex);
}

engine::Vector3 Puzzle::AnchorLocalPosition() const {
    const engine::Vector2 c = MoveCenter();
    // Half the center, because the piece is at scale 0.5 in its slot: a center of (94, 0) then
    // lies 47 from the root, so the root goes to -47.
    return {-0.5f * c.x, -0.5f * c.y, 0};
}

void Puzzle::GetFromAnchorToRoot(engine::GameObject& container) {
    gameObject().SetParent(&container, true);
    transform().SetLocalPosition(AnchorLocalPosition());
    transform().SetLocalScale(1.f);
}

void Puzzle::PlayPickupAnimation(engine::Vector2 offset) {
    // Grows the root from slot size to full size while the blocks shrink to 0.9 within it.
    transform().SetLocalScale(0.5f);
    engine::DOScale(transform(), 1.f, 0.1f);
    TweenToLocalOffset(offset);
    for (const auto& b : _blocks) {
        if (Block* block = b.Get()) {
            // An earlier scale tween on the block would go on writing over the scale set next.
            engine::DOKill(block->transform());
            block->transform().SetLocalScale(1.f);
            engine::DOScale(block->transform(), 0.9f, 0.1f);
        }
    }
}

void Puzzle::PlayPutDownAnimation() {
    transform().SetLocalScale(1.f);
    // Takes 0.2, like the flight in ReturnToAnchor, so shrinking and flying end together.
    engine::DOScale(transform(), 0.5f, 0.2f);
    for (const auto& b : _blocks) {
        if (Block* block = b.Get()) {
            engine::DOKill(block->transform());
            block->transform().SetLocalScale(0.9f);
            engine::DOScale(block->transform(), 1.f, 0.2f);
        }
    }
}

void Puzzle::PlayPlaceOnBoardAnimation() {
    // Root and blocks both start at 0.9, so a block first shows at 0.9 * 0.9 = 0.81 of its full
    // size.
    transform().SetLocalScale(0.9f);
    engine::DOScale(transform(), 1.f, 0.1f);
    for (const auto& b : _blocks) {
        if (Block* block = b.Get()) {
            engine::DOKill(block->transform());
            block->transform().SetLocalScale(0.9f);
            engine::DOScale(block->transform(), 1.f, 0.1f);
        }
    }
}

void Puzzle::ResetBlocksScale() {
    for (const auto& b : _blocks) {
        if (Block* block = b.Get()) {
            engine::DOKill(block->transform());
            block->transform().SetLocalScale(1.f);
        }
    }
}

void Puzzle::StopPickupAnimation() {
    // Ends the move only; the scale tweens of the pickup run on.
    _moveTween.Kill();
}

void Puzzle::SetMoveLocalPosition(engine::Vector2 point) {
    const engine::Vector2 c = MoveCenter();
    // The whole center is subtracted, as a dragged piece is at full scale: point (100, 50) with
    // center (94, 0) puts the root at (6, 50).
    transform().SetLocalPosition({point.x - c.x, point.y - c.y, 0});
}

void Puzzle::TweenToLocalOffset(engine::Vector2 offset) {
    _moveTween.Kill();
    const engine::Vector2 c = MoveCenter();
    _moveTween = engine::DOLocalMove(transform(), {offset.x - c.x, offset.y - c.y, 0}, 0.1f);
}

void Puzzle::ReturnToAnchor() {
    engine::GameObject* anchor = _sourceAnchor.Get();
    if (!anchor) return;
    // Learn where the root ends inside its slot, then fly there from where it is now.
    engine::GameObject* holder = gameObject().parent();
    // Kept in world space, because the changes of parent and local position below would lose it.
    const engine::Vector3 from = transform().Position();
    gameObject().SetParent(anchor, false);
    transform().SetLocalPosition(AnchorLocalPosition());
    const engine::Vector3 to = transform().Position();
    // The piece flies under its old parent and joins the slot only when the tween completes.
    gameObject().SetParent(holder, false);
    transform().SetPosition(from);

    PlayPutDownAnimation();
    _moveTween.Kill();
    // A handle instead of `this`: the piece may be destroyed before the tween completes, and Get()
    // is then null.
    const engine::Handle<Puzzle> self(this);
    _moveTween = engine::DOMove(transform(), to, 0.2f).OnComplete([self] {
        if (Puzzle* p = self.Get()) p->AttachToAnchor();
    });
}

void Puzzle::AttachToAnchor() {
    // Looked up again, since the slot may have gone during the flight.
    engine::GameObject* anchor = _sourceAnchor.Get();
    if (!anchor) return;
    gameObject().SetParent(anchor, true);
}

// Reaches the children present at the call; one added later keeps its own layer.
void Puzzle::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.layer = layer;
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(*object.GetChild(i), layer);
}

void Puzzle::Awake() {
    SetLayerRecursively(gameObject(), GameLayers::Puzzle);
}

void Puzzle::Start() {
    SyncBlockOffsets();
}
