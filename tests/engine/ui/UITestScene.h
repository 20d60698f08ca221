#pragma once
// A headless engine with helpers that lay out UI in world units: boxes are anchored at their canvas's
// bottom-left corner, so a box's centre is its world position while the canvas is the unscaled reference.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::uitest {

class UITestScene {
public:
    Engine engine;

    Scene& scene() { return engine.scene(); }

    GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr,
                           bool overrideSorting = false) {
        GameObject& go = scene().CreateUIObject(name, parent);
        go.AddComponentWith<Canvas>([&](Canvas& c) {
            c.sortingOrder = sortingOrder;
            c.overrideSorting = overrideSorting;
        });
        if (parent) Place(go, Canvas::kReferenceSize / 2.f, Canvas::kReferenceSize);
        return go;
    }

    // An empty rect whose centre sits at `center` in its parent's bottom-left-based space.
    GameObject& MakeBox(const std::string& name, GameObject& parent, Vector2 center, Vector2 size) {
        GameObject& go = scene().CreateUIObject(name, &parent);
        Place(go, center, size);
        return go;
    }

    Image& MakeImage(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                     Color color = Color::White()) {
        GameObject& go = MakeBox(name, parent, center, size);
        return go.AddComponentWith<Image>([&](Image& i) { i.color = color; });
    }

    Text& MakeText(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                   const std::string& text) {
        GameObject& go = MakeBox(name, parent, center, size);
        return go.AddComponentWith<Text>([&](Text& t) { t.text = text; });
    }

    CanvasGroup& AddGroup(GameObject& go, float alpha, bool interactable = true, bool blocksRaycasts = true,
                          bool ignoreParentGroups = false) {
        return go.AddComponentWith<CanvasGroup>([&](CanvasGroup& g) {
            g.alpha = alpha;
            g.interactable = interactable;
            g.blocksRaycasts = blocksRaycasts;
            g.ignoreParentGroups = ignoreParentGroups;
        });
    }

    static void Place(GameObject& go, Vector2 center, Vector2 size) {
        RectTransform& rt = *go.rectTransform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(center);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
};

}  // namespace engine::uitest
