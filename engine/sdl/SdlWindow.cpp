/*
 * Opens the SDL window and works out the scale from its coordinates to output pixels.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/util/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    WindowPtr w(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!w) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w.get(), 180, 320);
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(w)));
}

Vector2 SdlWindow::WindowToPixels(int outputWidth, int outputHeight) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window.get(), &w, &h);
    // A size of zero would divide by zero below, so the scale falls back to 1.
    if (w <= 0 || h <= 0) return {1, 1};
    // A 540 wide window with 1080 output pixels across gives x = 2.
    return {static_cast<float>(outputWidth) / w, static_cast<float>(outputHeight) / h};
}

}  // namespace engine
