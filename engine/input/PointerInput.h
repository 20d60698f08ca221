#pragma once
// The primary pointer of one engine (an IEngineSystem of the input phase). It reads its IPointerSource once
// per frame and keeps this frame's state with its edges; the pointer actions and the UI event system read
// it. Sampling happens on the first of: this system's own tick, or a consumer asking (Sample()), so the
// order of the input phase does not depend on which system was created first: within a frame, pointer
// actions always fire before the UI's pointer events.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/IPointerFrameListener.h"
#include "engine/input/IPointerSource.h"
#include "engine/input/PointerFrame.h"

namespace engine {

class PointerInput final : public IEngineSystem {
public:
    explicit PointerInput(Engine& engine);
    ~PointerInput() override;

    // Not owned; it must outlive its use here or be replaced first (null: no pointer). Taking the source
    // away while it is pressed releases the pointer in the next frame, so no press is left hanging.
    void SetSource(IPointerSource* source) { _source = source; }
    IPointerSource* Source() const { return _source; }

    void Tick(FramePhase phase, const TimeState& time) override;
    void Shutdown() override;

    // Samples the source for the current engine frame unless that was done already.
    void Sample();

    const PointerFrame& Frame() const { return _frame; }
    bool IsPressed() const { return _frame.pressed; }
    Vector2 Position() const { return _frame.position; }
    Vector2 Delta() const { return _frame.delta; }
    bool WasPressedThisFrame() const { return _frame.pressedThisFrame; }
    bool WasReleasedThisFrame() const { return _frame.releasedThisFrame; }

    // Listeners get every frame, in the order they were added; a listener added twice is called once.
    void AddListener(const std::shared_ptr<IPointerFrameListener>& listener);
    // Expires when this system goes away (listeners use it to notice a dead engine).
    std::weak_ptr<void> AliveToken() const { return _alive; }

private:
    Engine& _engine;
    IPointerSource* _source = nullptr;
    PointerFrame _frame;
    std::vector<std::weak_ptr<IPointerFrameListener>> _listeners;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace engine
