/*
 * Greys a frame's draw list by blending item colours and the clear colour towards their luma, once
 * Awake has made a material.
 */
#include "screens/PostEffect.h"

void PostEffect::Awake() {
    if (!_grayBlockShader.empty()) _material = Material{_grayBlockShader, 0};
}

engine::Color PostEffect::Gray(engine::Color color, float saturation) {
    // Rec. 601 luma, the weights grey shaders use.
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Saturation 1 keeps the colour and 0 leaves the luma: pure red becomes 0.299 in all three
    // channels.
    return {engine::Lerp(luma, color.r, saturation), engine::Lerp(luma, color.g, saturation),
            engine::Lerp(luma, color.b, saturation), color.a};
}

void PostEffect::OnRenderImage(const engine::DrawList& source, engine::DrawList& destination) const {
    destination = source;
    if (!_material) return;
    for (engine::DrawItem& item : destination.items) item.color = Gray(item.color, _material->saturation);
    destination.clearColor = Gray(destination.clearColor, _material->saturation);
}
