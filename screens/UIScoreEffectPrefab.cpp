/*
 * Assembles the praise effect's object tree and hands its parts to the effect component. Each word
 * is a shade image with a label inside it, and each label gets an outline holder as its sibling,
 * so the order in which objects are made decides what is drawn over what.
 */
#include "screens/UIScoreEffectPrefab.h"

#include <memory>

#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"
#include "screens/UIAlphaLink.h"
#include "screens/UIScoreEffectOutline.h"

using engine::Color;
using engine::GameObject;
using engine::Scene;

void UIScoreEffectPrefab::Outline(Scene& scene, engine::Text& label, const Lettering& look) {
    GameObject* parent = label.gameObject().parent();
    // The outline has to be a sibling, so a label without a parent gets none.
    if (!parent) return;
    GameObject& holder = scene.CreateUIObject(label.gameObject().Name() + "Outline", parent);
    // Taking the label's own index pushes the label one place later: a label at 0 ends at 1, above
    // its outline.
    holder.transform().SetSiblingIndex(label.gameObject().SiblingIndex());
    // The outline's Awake builds the copies from these values and makes none without a source, so
    // they are given through the setup callback.
    holder.AddComponentWith<UIScoreEffectOutline>([&](UIScoreEffectOutline& outline) {
        outline._source = &label;
        outline._color = look.outline;
        outline._thickness = look.thickness;
    });
}

engine::Image& UIScoreEffectPrefab::WordPicture(Scene& scene, GameObject& parent, const std::string& name,
                                                const std::string& key, int fontSize, engine::Vector2 size,
                                                const Lettering& look, const char* shade) {
    GameObject& object = HudBuild::Ui(scene, parent, name, size);
    // The picture carries its own colours: shown, it is opaque white, as the effect sets it.
    engine::Image& image = HudBuild::AddImage(object, shade);
    engine::Text& word = HudBuild::Label(scene, object, key, fontSize, size);
    word.bold = true;
    word.font = HudBuild::Font;
    word.wrap = false;
    word.color = look.fill;
    // Alpha passes along a chain: the label takes it from the image, and the outline multiplies
    // its own by the label's.
    word.gameObject().AddComponentWith<UIAlphaLink>([&](UIAlphaLink& link) { link._source = &image; });
    Outline(scene, word, look);
    return image;
}

UIScoreEffect& UIScoreEffectPrefab::Make(Scene& scene, GameObject& parent) {
    // The label may appear anywhere over the middle of the board; the pictures pop at its centre.
    GameObject& root = HudBuild::Ui(scene, parent, "UIScoreEffect", {640, 480}, HudPrefabs::BoardCentre);
    engine::Image& wow = WordPicture(scene, root, "WowSprite", "Good!", 110, {620, 210}, Good);
    engine::Image& cool = WordPicture(scene, root, "CoolSprite", "Cool!", 110, {620, 210}, Cool);
    engine::Image& amazing = WordPicture(scene, root, "AmazingSprite", "Amazing!", 110, {620, 210}, Amazing);
    // Label and outline are both inside the picture, so switching the picture off hides all of it.
    for (engine::Image* picture : {&wow, &cool, &amazing}) picture->gameObject().SetActive(false);

    // Made after the pictures, so the points are drawn over any of them.
    GameObject& label = HudBuild::Ui(scene, root, "ScoreText", {260, 100});
    engine::Text& text = HudBuild::AddText(label, "+10", 76, Points.fill);
    text.bold = true;
    text.wrap = false;
    Outline(scene, text, Points);
    // This outline is a sibling under the root, not a child of the label; its copies go dark when
    // it next follows the label and finds it inactive.
    label.SetActive(false);

    return root.AddComponentWith<UIScoreEffect>([&](UIScoreEffect& effect) {
        effect._wowSprite = &wow;
        effect._coolSprite = &cool;
        effect._amazingSprite = &amazing;
        effect._scoreText = &text;
        effect._scoreConfig = std::make_shared<ScoreConfigSO>();
    });
}
