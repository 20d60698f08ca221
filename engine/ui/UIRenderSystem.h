#pragma once
// Draws the UI at the end of every frame (an IEngineSystem of the render phase, after the destroy flush): it
// builds the frame's draw list and hands it to the renderer. Until the app gives it one, it draws into a
// NullRenderer of its own.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/ui/UIDrawListBuilder.h"

namespace engine {

class Engine;

class UIRenderSystem final : public IEngineSystem {
public:
    explicit UIRenderSystem(Engine& engine);

    void Tick(FramePhase phase, const TimeState& time) override;
    void Shutdown() override;

    // Not owned: the app keeps its renderer alive while it is set here. Null goes back to the NullRenderer.
    void SetRenderer(IRenderer* renderer) { _renderer = renderer; }
    IRenderer& Renderer() { return _renderer ? *_renderer : _nullRenderer; }
    NullRenderer& DefaultRenderer() { return _nullRenderer; }

    void SetClearColor(Color color) { _list.clearColor = color; }
    Color ClearColor() const { return _list.clearColor; }

    // The list last drawn. Its image and text pointers stay valid until the next frame's destroy flush.
    const DrawList& LastDrawList() const { return _list; }
    // Builds and draws a frame now, outside the loop (a screenshot of the current scene).
    void RenderNow();

private:
    Engine& _engine;
    IRenderer* _renderer = nullptr;
    NullRenderer _nullRenderer;
    UIDrawListBuilder _builder;
    DrawList _list;
};

}  // namespace engine
