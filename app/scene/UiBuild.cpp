/*
 * Box, Centred and Stretched each create an object under the parent and set its rectangle; Picture
 * and Label add one component to an object that already exists. No state is kept between calls, so
 * they combine freely.
 */
#include "app/scene/UiBuild.h"

#include "foundation/FrameworkPrefabs.h"

namespace ornath::app {

engine::GameObject& UiBuild::Box(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                                 engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& go = scene.CreateUIObject(name, &parent);
    engine::RectTransform* rect = go.rectTransform();
    // Equal anchors form a point, so the size delta is the full size, and with the pivot in the
    // middle the position is the centre: a box at (100, 50) sized 40 by 20 spans 80 to 120 across
    // and 40 to 60 up.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(centre);
    rect->SetSizeDelta(size);
    return go;
}

engine::GameObject& UiBuild::Centred(engine::Scene& scene, const std::string& name,
                                     engine::GameObject& parent, engine::Vector2 offset,
                                     engine::Vector2 size) {
    engine::GameObject& go = scene.CreateUIObject(name, &parent);
    // Anchors and pivot are left as CreateUIObject sets them, so the meaning of `offset` and
    // `size` here rests on those defaults.
    go.rectTransform()->SetAnchoredPosition(offset);
    go.rectTransform()->SetSizeDelta(size);
    return go;
}

engine::GameObject& UiBuild::Stretched(engine::Scene& scene, const std::string& name,
                                       engine::GameObject& parent) {
    engine::GameObject& go = scene.CreateUIObject(name, &parent);
    go.rectTransform()->Stretch();
    return go;
}

engine::Image& UiBuild::Picture(engine::GameObject& object, const std::string& sprite, engine::Color color,
                                bool raycastTarget) {
    return object.AddComponentWith<engine::Image>([&](engine::Image& image) {
        image.sprite = sprite;
        image.color = color;
        // Off unless the caller asks for it, so a decorative picture does not take touches from
        // what lies beneath.
        image.raycastTarget = raycastTarget;
    });
}

engine::Text& UiBuild::Label(engine::GameObject& object, const std::string& text, int fontSize,
                             engine::Color color, bool bold) {
    return object.AddComponentWith<engine::Text>([&](engine::Text& label) {
        label.text = text;
        // Labels made here share the framework's font; the caller chooses only size, colour and
        // weight.
        label.font = FrameworkPrefabs::Font;
        label.fontSize = fontSize;
        label.color = color;
        label.bold = bold;
    });
}

}  // namespace ornath::app
