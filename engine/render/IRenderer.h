#pragma once
#include <filesystem>

#include "engine/render/DrawList.h"

namespace engine {

// Draws a frame's list. The SDL layer implements it (window or offscreen); tests use NullRenderer.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(const DrawList& list) = 0;
    // Saves the last rendered frame as PNG; false when the backend can't.
    virtual bool SaveScreenshot(const std::filesystem::path& /*file*/) { return false; }
};

class NullRenderer final : public IRenderer {
public:
    void Render(const DrawList& list) override {
        ++framesRendered;
        lastItemCount = list.items.size();
    }
    int framesRendered = 0;
    size_t lastItemCount = 0;
};

}  // namespace engine
