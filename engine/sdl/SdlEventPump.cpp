/*
 * Folds window events into focus and minimised flags, which Update combines into one pause state
 * and reports to the engine when it changes. A quit only sets a flag, so Pump still empties the
 * queue before returning false. Events other than quit and window ones go to the pointer source.
 */
#include "engine/sdl/SdlEventPump.h"

namespace engine {

bool SdlEventPump::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return !_quit;
}

void SdlEventPump::Handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        _quit = true;
        return;
    }
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _focused = false;
                // A button held while the window lost focus would otherwise stay down forever.
                if (_pointer) _pointer->Cancel();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _focused = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                _minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                _minimised = false;
                break;
            case SDL_WINDOWEVENT_CLOSE:
                _quit = true;
                break;
            default:
                break;
        }
        Update();
        return;
    }
    if (_pointer) _pointer->HandleEvent(e);
}

void SdlEventPump::Update() {
    // Losing focus and then being minimised gives one pause; restoring the window without focus
    // keeps it.
    const bool paused = !_focused || _minimised;
    if (paused == _paused) return;
    _paused = paused;
    _engine.ApplicationPause(paused);
}

void SdlEventPump::PauseForQuit() {
    if (_paused) return;
    // Recorded as in Update, so a second call sends nothing.
    _paused = true;
    _engine.ApplicationPause(true);
}

}  // namespace engine
