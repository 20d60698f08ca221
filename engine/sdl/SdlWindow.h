#pragma once
// The game's window: portrait, resizable, its contents letterboxed by the renderer.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

class SdlWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Null, with SDL's reason logged, when no window can be opened (no display).
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width = kDefaultWidth,
                                           int height = kDefaultHeight);

    SDL_Window* Native() const { return _window.get(); }
    uint32_t Id() const { return SDL_GetWindowID(_window.get()); }
    // Output pixels per window coordinate, from the renderer's output size (HiDPI displays differ).
    Vector2 WindowToPixels(int outputWidth, int outputHeight) const;

private:
    explicit SdlWindow(WindowPtr window) : _window(std::move(window)) {}
    WindowPtr _window;
};

}  // namespace engine
