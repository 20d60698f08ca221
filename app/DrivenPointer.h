#pragma once
// The game driver's default pointer: gestures queue up and reach the engine one poll after another, a press
// and a release never merging into one frame.
#include "app/GesturePointer.h"
#include "engine/input/IPointerSource.h"
#include "engine/sdl/PointerSampleQueue.h"

namespace ornath::app {

class DrivenPointer final : public engine::IPointerSource, public GesturePointer {
public:
    void Press(engine::Vector2 position) override { _queue.Press(position); }
    void Move(engine::Vector2 position) override { _queue.Move(position); }
    void Release(engine::Vector2 position) override { _queue.Release(position); }
    engine::PointerSample Poll() override { return _queue.Poll(); }

private:
    engine::PointerSampleQueue _queue;
};

}  // namespace ornath::app
