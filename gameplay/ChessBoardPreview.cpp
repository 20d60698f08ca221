// The board's drag preview: drop shadows, the clear preview that lifts and lights the blocks a drop would
// clear, and the
// effect objects that blocks hand to the board. Everything here runs on every change of cell during a drag,
// so it reuses the board's lists and the pooled images of shadows and lights and creates nothing.
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/StackPool.h"
#include "gameplay/Block.h"
#include "gameplay/BoardLines.h"
#include "gameplay/ChessBoard.h"

// Shadows mark where the piece would land, and the clear preview works out which cells that
// landing would complete. For the latter, the dragged blocks are written into the grid, the grid
// is searched, they are taken out again, and the blocks left standing are lifted and lit. The
// result stays in readyToCleanupIndexes, which a drop has to read before hiding the preview
// empties it. Showing appends to image lists that hiding empties, so a hide belongs between two
// shows. Effects are held by handle and go when their block clears or the level ends.
void ChessBoard::ShowReadyToPlaceShadow(const std::vector<int>& indexes) {
    engine::GameObject* root = _roots._shadowRoot.Get();
    const float side = static_cast<float>(CellSize);
    for (const int index : indexes) {
        if (index < 0 || index >= _grid.CellCount()) continue;
        engine::Image& image = StackPool<engine::Image>::Get();
        engine::GameObject& go = image.gameObject();
        go.SetActive(true);
        // Shadows and clear lights share one image pool, so sprite, tint, scale and size are set
        // on each use; this image may last have been a light.
        image.sprite = _shadowSprite;
        image.color = _shadowColor;
        image.raycastTarget = false;
        if (root && go.parent() != root) go.SetParent(root, false);
        go.transform().SetLocalScale(1.f);
        if (engine::RectTransform* rect = go.rectTransform()) rect->SetSize({side, side});
        go.transform().SetLocalPosition(
            BoardGrid::CellLocalPosition(_grid.Grids()[static_cast<size_t>(index)].Position));
        shadowImages.emplace_back(&image);
    }
}

void ChessBoard::HideReadyToPlaceShadow() {
    for (const auto& handle : shadowImages) {
        if (engine::Image* image = handle.Get()) {
            image->gameObject().SetActive(false);
            StackPool<engine::Image>::Release(*image);
        }
    }
    shadowImages.clear();
}

// The revert comes before the effect, so the dragged blocks' cells read empty again and the piece
// is not pulled onto the scale root. With eight of nine cells in a row standing and the piece
// adding the last, nine indexes are kept but eight blocks are lifted.
void ChessBoard::CheckReadyToCleanup(const std::vector<int>& indexes,
                                     const std::vector<engine::Handle<Block>>& blocks) {
    ApplyPreviewPlacement(indexes, blocks);
    FindFullLines();
    if (_gameMode == GameMode::Sudoku) AddFullBoxes();
    RevertPreviewPlacement();
    ShowReadyToCleanupEffect();
    // Recorded even when no line is complete, so a drop on these cells takes the empty result as
    // already computed.
    _previewIndexes.assign(indexes.begin(), indexes.end());
    _previewShown = true;
}

void ChessBoard::ApplyPreviewPlacement(const std::vector<int>& indexes,
                                       const std::vector<engine::Handle<Block>>& blocks) {
    previewPlacedIndexes.clear();
    auto& grids = _grid.Grids();
    const size_t count = std::min(indexes.size(), blocks.size());
    for (size_t i = 0; i < count; ++i) {
        const int index = indexes[i];
        if (!IsCellEmpty(index)) continue;  // also refuses indexes off the board
        grids[static_cast<size_t>(index)].Block = blocks[i];
        // Only cells filled here are listed, so the revert cannot wipe a block that was standing
        // before.
        previewPlacedIndexes.push_back(index);
    }
}

// Empties the listed cells whatever they hold, so it has to run before a drop puts blocks there
// for good.
void ChessBoard::RevertPreviewPlacement() {
    auto& grids = _grid.Grids();
    for (const int index : previewPlacedIndexes) grids[static_cast<size_t>(index)].Block = nullptr;
}

void ChessBoard::FindFullLines() {
    BoardLines::FindFullLines(_grid, previewPlacedIndexes, readyToCleanupIndexes);
}

void ChessBoard::AddFullBoxes() {
    BoardLines::AddFullBoxes(_grid, readyToCleanupIndexes);
}

// Without a scale root nothing is lifted or lit, yet the indexes stay and the drop still clears
// them.
void ChessBoard::ShowReadyToCleanupEffect() {
    engine::GameObject* scaleRoot = _roots._scaleRoot.Get();
    if (!scaleRoot) return;
    const auto& grids = _grid.Grids();
    for (const int index : readyToCleanupIndexes) {
        if (Block* block = grids[static_cast<size_t>(index)].Block.Get()) {
            block->gameObject().SetParent(scaleRoot, true);
        }
    }
    scaleRoot->transform().SetLocalScale(ReadyToCleanupScale);
    // Each lifted block is also lit: a light laid over it on the effect root, drawn over every block and
    // grown with the lift, so the lines stand out on any board.
    engine::GameObject* lights = _roots._effectRoot.Get();
    if (!lights) lights = scaleRoot;
    // The lift reaches the lights as a ratio of world scales: 0.51 over 0.5 gives 1.02, so a light
    // 94 wide shows as 95.88 in its root's units. Under the scale root itself the ratio is 1,
    // since the lift is inherited.
    const engine::Vector3 lift = scaleRoot->transform().LossyScale();
    const engine::Vector3 base = lights->transform().LossyScale();
    const float scale = base.x != 0 ? lift.x / base.x : 1.f;
    for (const int index : readyToCleanupIndexes) {
        const Block* block = grids[static_cast<size_t>(index)].Block.Get();
        if (!block) continue;
        engine::Image& image = StackPool<engine::Image>::Get();
        engine::GameObject& go = image.gameObject();
        go.SetActive(true);
        image.sprite = _cleanupSprite;
        image.color = _cleanupColor;
        image.raycastTarget = false;
        go.SetParent(lights, false);
        go.transform().SetAsLastSibling();
        go.transform().SetLocalScale(scale);
        go.transform().SetLocalRotationZ(0);
        if (engine::RectTransform* rect = go.rectTransform())
            rect->SetSize({CleanupHighlightSize, CleanupHighlightSize});
        // Read after the root has grown, so the light lands on the block's lifted position.
        go.transform().SetPosition(block->transform().Position());
        cleanupHighlights.emplace_back(&image);
    }
}

// A drop calls this after clearing: cells emptied by then are skipped, while blocks that refused
// the cleanup return to their cells.
void ChessBoard::HideReadyToCleanupEffect() {
    for (const auto& handle : cleanupHighlights) {
        if (engine::Image* image = handle.Get()) {
            image->gameObject().SetActive(false);
            StackPool<engine::Image>::Release(*image);
        }
    }
    cleanupHighlights.clear();
    if (engine::GameObject* scaleRoot = _roots._scaleRoot.Get()) scaleRoot->transform().SetLocalScale(1.f);
    const auto& grids = _grid.Grids();
    for (const int index : readyToCleanupIndexes) {
        // The set can outlast a change of board size: index 80 of a 9-wide board has no cell on an
        // 8-wide one, which ends at 63.
        if (index >= _grid.CellCount()) continue;
        // Back onto the cell exactly, so lifting and lowering never lets a block drift.
        if (Block* block = grids[static_cast<size_t>(index)].Block.Get()) PutBlockOnCell(*block, index);
    }
    readyToCleanupIndexes.Clear();
    _previewShown = false;
    _previewIndexes.clear();
}

// Order counts as well as content. The flag tells a hidden preview, whose list is empty, from one
// made for no cells.
bool ChessBoard::PreviewShownFor(const std::vector<int>& indexes) const {
    return _previewShown && _previewIndexes == indexes;
}

void ChessBoard::PlaceOnEffectRoot(Block& block, engine::GameObject& effect) {
    if (engine::GameObject* root = _roots._effectRoot.Get()) effect.SetParent(root, true);
    const engine::Handle<engine::GameObject> handle(&effect);
    block.OnCleanup.Add(this, [this, handle] { DestroyAttachedEffect(handle); });
    // Effects destroyed with their blocks leave dead handles behind; dropping them here keeps the
    // list from growing through a level.
    std::erase_if(attachedEffects, [](const engine::Handle<engine::GameObject>& e) { return !e; });
    attachedEffects.push_back(handle);
}

void ChessBoard::DestroyAttachedEffect(const engine::Handle<engine::GameObject>& effect) {
    if (engine::GameObject* go = effect.Get()) scene().Destroy(go);
}

// Destroying an effect does not touch the list, so it can be walked meanwhile.
void ChessBoard::DestroyEffects() {
    for (const auto& effect : attachedEffects) DestroyAttachedEffect(effect);
    attachedEffects.clear();
}

int ChessBoard::AttachedEffectCount() const {
    return static_cast<int>(
        std::count_if(attachedEffects.begin(), attachedEffects.end(),
                      [](const engine::Handle<engine::GameObject>& e) { return static_cast<bool>(e); }));
}
