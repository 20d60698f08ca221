/*
 * Builds screens from three kinds of step: the Make functions create UI objects, the Add functions
 * put components on them, and MakeButton combines both. The objects belong to the scene of the
 * parent passed in, and the returned references let the caller adjust them further.
 */
#include "sdk/common/SdkUiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "sdk/common/SdkTextLabel.h"

namespace sdk {

engine::GameObject& SdkUiBuilder::MakeCanvas(engine::Scene& scene, const std::string& name,
                                             int sortingOrder) {
    engine::GameObject& go = scene.CreateUIObject(name);
    go.AddComponentWith<engine::Canvas>([sortingOrder](engine::Canvas& c) { c.sortingOrder = sortingOrder; });
    return go;
}

engine::GameObject& SdkUiBuilder::MakeRect(engine::GameObject& parent, const std::string& name,
                                           engine::Vector2 anchor, engine::Vector2 offset,
                                           engine::Vector2 size) {
    engine::GameObject& go = parent.scene().CreateUIObject(name, &parent);
    engine::RectTransform& rt = *go.rectTransform();
    // Both anchors are the same point, so the size delta is the full size and does not depend on
    // the parent's. With anchor x 0, offset x 150 and width 200, the rect runs from 50 to 250 from
    // the parent's left edge.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return go;
}

engine::GameObject& SdkUiBuilder::MakeFill(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = parent.scene().CreateUIObject(name, &parent);
    go.rectTransform()->Stretch();
    return go;
}

engine::Image& SdkUiBuilder::AddPanel(engine::GameObject& go, engine::Color color) {
    return go.AddComponentWith<engine::Image>([color](engine::Image& image) { image.color = color; });
}

engine::Text& SdkUiBuilder::AddLabel(engine::GameObject& go, const std::string& text, int fontSize,
                                     engine::Color color) {
    return go.AddComponentWith<engine::Text>([&](engine::Text& label) {
        label.text = text;
        label.fontSize = fontSize;
        label.color = color;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.richText = false;  // shown as given: product names and labels are not markup
    });
}

// The label needs both components: Text draws the words and SdkTextLabel refreshes them every
// frame. Text written to the returned label by hand is therefore replaced at the next update;
// font, colour and style can be changed freely.
engine::Text& SdkUiBuilder::AddTranslatedLabel(engine::GameObject& go, const SdkTexts& texts,
                                               const std::string& key, int fontSize, engine::Color color) {
    engine::Text& label = AddLabel(go, texts.Text(key), fontSize, color);
    go.AddComponentWith<SdkTextLabel>([&](SdkTextLabel& keeper) {
        // This is a copy kept as long as the label, so whatever the lookup function refers to must
        // live that long too.
        keeper._texts = texts;
        keeper._key = key;
    });
    return label;
}

engine::Button& SdkUiBuilder::MakeButton(engine::GameObject& parent, const std::string& name,
                                         const std::string& caption, engine::Vector2 anchor,
                                         engine::Vector2 offset, engine::Vector2 size, engine::Color color,
                                         const SdkTexts& texts) {
    engine::GameObject& go = MakeRect(parent, name, anchor, offset, size);
    AddPanel(go, color);
    engine::Button& button = go.AddComponent<engine::Button>();
    // The caption is a child that fills the button, so it follows the button's size.
    AddTranslatedLabel(MakeFill(go, "Caption"), texts, caption, 44).bold = true;
    return button;
}

}  // namespace sdk
