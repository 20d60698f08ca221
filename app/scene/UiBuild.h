#pragma once
// The few layout moves every scene builder makes, so each builder reads as a list of objects and values:
// place a box by its centre in its parent's bottom-left frame, stretch it over its parent, and give it a
// picture or a label.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ornath::app {

class UiBuild {
public:
    // A UI object under `parent` with its centre at `centre`, measured from the parent's bottom-left corner.
    static engine::GameObject& Box(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                                   engine::Vector2 centre, engine::Vector2 size);
    // A UI object under `parent` centred on the parent's own origin (its pivot) plus `offset`.
    static engine::GameObject& Centred(engine::Scene& scene, const std::string& name,
                                       engine::GameObject& parent, engine::Vector2 offset = {},
                                       engine::Vector2 size = {100, 100});
    // A UI object filling its parent.
    static engine::GameObject& Stretched(engine::Scene& scene, const std::string& name,
                                         engine::GameObject& parent);

    static engine::Image& Picture(engine::GameObject& object, const std::string& sprite, engine::Color color,
                                  bool raycastTarget = false);
    static engine::Text& Label(engine::GameObject& object, const std::string& text, int fontSize,
                               engine::Color color, bool bold = true);
};

}  // namespace ornath::app
