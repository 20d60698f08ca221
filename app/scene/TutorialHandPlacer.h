#pragma once
// Tells the endless tutorial's hand where its move goes: from the piece on the tray to the middle of the
// cells it would cover when dropped on the step's cell (the step's cell alone before the piece is dealt),
// and marks those cells, framed on the board at the board's own size. The hand itself (when it shows, how it
// moves) is the tutorial controller's and its animator's.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "gameplay/Vector2Int.h"
#include "screens/TutorialHandAnimator.h"
#include "screens/UIPuzzleTable.h"

class TutorialSystem;

namespace ornath::app {

class TutorialHandPlacer : public engine::Behaviour {
public:
    static constexpr float MarkSize = 92;

    // Editor values.
    std::shared_ptr<TutorialSystem> _tutorialSystem;
    engine::Handle<TutorialHandAnimator> _hand;
    // The parent of the target's mark cells, and the object whose origin is cell (0, 0) (the block root).
    engine::Handle<engine::GameObject> _mark;
    engine::Handle<engine::GameObject> _boardOrigin;
    engine::Handle<UIPuzzleTable> _tray;
    engine::Color _markColor{1, 0.86f, 0.3f, 1};

    // The cells marked now.
    const std::vector<Vector2Int>& MarkedCells() const { return _marked; }

    void LateUpdate() override;

private:
    void Mark(const std::vector<Vector2Int>& cells);

    std::vector<Vector2Int> _marked;
    std::vector<engine::Handle<engine::Image>> _markImages;
};

}  // namespace ornath::app
