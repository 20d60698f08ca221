/*
 * Creates UI objects and puts pictures, texts, buttons and bursts on them for the prefab builders.
 * Ui and Layer make the objects, AddImage and AddText add a component to an existing one, and
 * Label, MakeButton and MakeBurst combine these steps. The results are references to things the
 * scene holds.
 */
#include "screens/HudBuild.h"

#include "engine/core/RectTransform.h"

// The rect transform is dereferenced unchecked, which relies on CreateUIObject supplying one.
engine::GameObject& HudBuild::Ui(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                 engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject& object = scene.CreateUIObject(name, &parent);
    engine::RectTransform& rect = *object.rectTransform();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::GameObject& HudBuild::Layer(engine::Scene& scene, engine::GameObject& parent,
                                    const std::string& name) {
    engine::GameObject& object = scene.CreateUIObject(name, &parent);
    object.rectTransform()->Stretch();
    return object;
}

// Touches are ignored unless asked for, so icons and other decoration do not block the button
// beneath them.
engine::Image& HudBuild::AddImage(engine::GameObject& object, const std::string& sprite, engine::Color color,
                                  bool raycastTarget) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

engine::Text& HudBuild::AddText(engine::GameObject& object, const std::string& text, int fontSize,
                                engine::Color color) {
    engine::Text& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.font = Font;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = true;
    label.wrap = false;
    return label;
}

// The key serves as both object name and first text: "Best" gives "Txt-Best-" showing "Best".
engine::Text& HudBuild::Label(engine::Scene& scene, engine::GameObject& parent, const std::string& key,
                              int fontSize, engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject& object = Ui(scene, parent, "Txt-" + key + "-", size, position);
    return AddText(object, key, fontSize);
}

// The plate is a raycast target because it is the surface that receives the click. Callers that
// pass an empty key add their own icon or text as children.
engine::Button& HudBuild::MakeButton(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name, const std::string& key, engine::Vector2 size,
                                     engine::Vector2 position, engine::Color plate) {
    engine::GameObject& object = Ui(scene, parent, name, size, position);
    AddImage(object, "rounded_square", plate, true);
    engine::Button& button = object.AddComponent<engine::Button>();
    if (!key.empty()) Label(scene, object, key, 52, size);
    return button;
}

// The sparks all start at the centre of a 10 by 10 root. Distance and duration are only stored
// here for the component, which also takes over the list of spark handles.
UIParticleBurst& HudBuild::MakeBurst(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name, int sparks, const std::string& sprite,
                                     float distance, float duration) {
    engine::GameObject& root = Ui(scene, parent, name, {10, 10});
    std::vector<engine::Handle<engine::Image>> particles;
    for (int i = 0; i < sparks; ++i) {
        engine::GameObject& spark = Ui(scene, root, "Spark", {28, 28});
        particles.emplace_back(&AddImage(spark, sprite, engine::Color(1, 0.92f, 0.5f, 1)));
    }
    return root.AddComponentWith<UIParticleBurst>([&](UIParticleBurst& burst) {
        burst._particles = std::move(particles);
        burst._distance = distance;
        burst._duration = duration;
    });
}
