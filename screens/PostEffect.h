#pragma once
// The grey full-screen pass of a camera. The engine has no cameras or shaders: a rendered frame is the draw
// list the UI builds, so the pass works on that list. The "material" made from the grey shader turns the
// colour of every item to its grey of equal brightness (alpha kept); without a material the frame is copied
// as it is. A renderer that supports the pass hands each frame through OnRenderImage while the effect is
// enabled. Pictures that carry their own colours (coins, stars) are drawn with a white colour, so the pass
// greys flat shapes and tinted sprites but leaves those pictures as they are.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList.h"

class PostEffect : public engine::Behaviour {
public:
    static constexpr const char* GrayBlockShader = "GrayBlock";

    // The grey material: how much of an item's own colour survives (0: fully grey).
    struct Material {
        std::string shader;
        float saturation = 0;
    };

    // Editor value: the shader's name; empty means none.
    std::string _grayBlockShader = GrayBlockShader;

    void Awake() override;
    // Copies the source frame into the destination, through the material when there is one.
    void OnRenderImage(const engine::DrawList& source, engine::DrawList& destination) const;
    bool HasMaterial() const { return _material.has_value(); }

    static engine::Color Gray(engine::Color color, float saturation);

private:
    std::optional<Material> _material;
};
