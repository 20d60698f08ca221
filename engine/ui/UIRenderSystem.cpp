/*
 * Refills one kept draw list in the render phase and hands it to the current renderer, so the
 * clear colour carries over between frames.
 */
#include "engine/ui/UIRenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLanguage.h"

namespace engine {

UIRenderSystem::UIRenderSystem(Engine& engine) : _engine(engine) {}

void UIRenderSystem::Tick(FramePhase phase, const TimeState& /*time*/) {
    if (phase == FramePhase::Render) RenderNow();
}

void UIRenderSystem::Shutdown() {
    _list.items.clear();
    _renderer = nullptr;
}

void UIRenderSystem::RenderNow() {
    _builder.Build(_engine.scene(), _list);
    // Without a TextLanguage system the list keeps its earlier tag.
    if (const TextLanguage* language = _engine.FindSystem<TextLanguage>()) _list.textLanguage = language->Tag();
    Renderer().Render(_list);
}

}  // namespace engine
