#pragma once
// Draws a whole-game test's running game offscreen, as the executable's headless run draws it (the window's
// default 540 by 960), and reads the frame back; plus the colour measures the picture tests share.
#include <cmath>
#include <memory>

#include "app/GameDriver.h"
#include "app/scene/GameLayout.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UIRenderSystem.h"

namespace ornath::e2e {

class FrameCapture {
public:
    // None when SDL or its offscreen renderer cannot start here.
    static std::unique_ptr<FrameCapture> Start() {
        auto capture = std::unique_ptr<FrameCapture>(new FrameCapture());
        capture->_runtime = engine::SdlRuntime::Start(false);
        if (!capture->_runtime) return nullptr;
        capture->_renderer = engine::SdlRenderer::Offscreen(engine::SdlWindow::kDefaultWidth,
                                                            engine::SdlWindow::kDefaultHeight);
        if (!capture->_renderer) return nullptr;
        return capture;
    }
    ~FrameCapture() {
        _renderer.reset();
        _runtime.reset();
    }

    // The game's frame as it stands now.
    engine::PixelImage Shoot(app::GameDriver& game) {
        engine::UIRenderSystem& render = game.Engine().System<engine::UIRenderSystem>();
        render.SetClearColor(app::GameLayout::kClear);
        render.SetRenderer(_renderer.get());
        render.RenderNow();
        render.SetRenderer(nullptr);
        return _renderer->ReadFrame();
    }

    // The pixel under a point of the reference canvas (origin bottom-left, y up).
    static engine::Color At(const engine::PixelImage& frame, engine::Vector2 ref) {
        const int x = std::clamp(static_cast<int>(ref.x * frame.width / 1080), 0, frame.width - 1);
        const int y = std::clamp(static_cast<int>((1920 - ref.y) * frame.height / 1920), 0, frame.height - 1);
        return frame.At(x, y);
    }
    static engine::Vector2 ToReference(const engine::PixelImage& frame, int x, int y) {
        return {(x + 0.5f) * 1080.f / frame.width, 1920.f - (y + 0.5f) * 1920.f / frame.height};
    }

    // Relative luminance of a display colour, and the contrast ratio of two (1 to 21), as accessibility
    // guidelines measure them.
    static float Luminance(engine::Color c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    }
    static float Contrast(engine::Color a, engine::Color b) {
        const float la = Luminance(a), lb = Luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }
    static float Distance(engine::Color a, engine::Color b) {
        return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
    }

private:
    FrameCapture() = default;
    std::unique_ptr<engine::SdlRuntime> _runtime;
    std::unique_ptr<engine::SdlRenderer> _renderer;
};

}  // namespace ornath::e2e
