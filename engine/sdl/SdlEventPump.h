#pragma once
// Drains SDL's event queue once per frame: pointer events go to the pointer source; focus and minimise
// changes become Engine::ApplicationPause(true/false), delivered once per change (a minimised window, or one
// without focus, is paused until both are back); a close request or an interrupt ends the run.
#include "engine/core/Engine.h"
#include "engine/sdl/SdlPointerSource.h"

namespace engine {

class SdlEventPump {
public:
    // `pointer` may be null (a scripted pointer stands in); it must outlive the pump otherwise.
    SdlEventPump(Engine& engine, SdlPointerSource* pointer) : _engine(engine), _pointer(pointer) {}

    // Handles every pending event. Returns false once the run should end (window closed, SIGINT/SIGTERM).
    bool Pump();
    void Handle(const SDL_Event& event);

    bool QuitRequested() const { return _quit; }
    bool Paused() const { return _paused; }
    // Delivers the pause a quitting game gets, unless it is paused already.
    void PauseForQuit();

private:
    void Update();

    Engine& _engine;
    SdlPointerSource* _pointer;
    bool _focused = true;
    bool _minimised = false;
    bool _paused = false;
    bool _quit = false;
};

}  // namespace engine
