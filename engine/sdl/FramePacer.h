#pragma once
// Holds the loop to the game's frame rate with vsync off: each frame ends on a deadline one interval after
// the previous one. A loop that falls far behind (a stall, a debugger) starts over instead of racing to
// catch up.
namespace engine {

class FramePacer {
public:
    // Waits until this frame's deadline; `interval` is the frame time in seconds.
    void Wait(double interval);

private:
    double _deadline = 0;
};

}  // namespace engine
