/*
 * Makes nine copies of the source label once, each with its offset stored at the same index in a
 * second list, then brings them back in line with the label on every late update. Running late
 * lets them pick up changes other components made earlier in the same frame.
 */
#include "screens/UIScoreEffectOutline.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

void UIScoreEffectOutline::Awake() {
    Build();
}

void UIScoreEffectOutline::Build() {
    // Without a source nothing is added, so a later call can still build; once copies exist,
    // further calls do nothing.
    if (!_copies.empty()) return;
    const engine::Text* source = _source.Get();
    if (!source) return;
    for (int i = 0; i < Copies; ++i) {
        engine::Vector2 offset;
        if (i < 8) {
            // Steps of 45 degrees: with a thickness of 5, i = 1 gives about (3.54, 3.54) and i = 2
            // gives (0, 5).
            const float angle = static_cast<float>(i) * 3.14159265f / 4.f;
            offset = {_thickness * std::cos(angle), _thickness * std::sin(angle)};
        } else {
            offset = {0, -1.8f * _thickness};  // the drop shadow
        }
        engine::GameObject& copy = scene().CreateUIObject("OutlineCopy", &gameObject());
        if (const engine::RectTransform* from = source->rectTransform())
            copy.rectTransform()->SetSize(from->SizeDelta());
        _copies.emplace_back(&copy.AddComponent<engine::Text>());
        _offsets.push_back(offset);
    }
    Follow();
}

void UIScoreEffectOutline::LateUpdate() {
    Follow();
}

void UIScoreEffectOutline::Follow() {
    const engine::Text* source = _source.Get();
    if (!source) return;
    const bool shown = source->gameObject().activeInHierarchy();
    const engine::Vector3 at = source->transform().LocalPosition();
    const engine::Vector3 scale = source->transform().LocalScale();
    for (size_t i = 0; i < _copies.size(); ++i) {
        engine::Text* copy = _copies[i].Get();
        if (!copy) continue;
        engine::GameObject& go = copy->gameObject();
        if (go.activeSelf() != shown) go.SetActive(shown);
        if (!shown) continue;
        copy->text = source->text;
        copy->font = source->font;
        copy->fontSize = source->fontSize;
        copy->bold = source->bold;
        copy->alignment = source->alignment;
        copy->richText = source->richText;
        copy->wrap = source->wrap;
        // The alphas multiply, so a half-faded label halves the outline's own alpha.
        copy->color = _color.WithAlpha(_color.a * source->color.a);
        // Offsets grow with the label: at scale 2 a 5-unit offset becomes 10.
        go.transform().SetLocalPosition(
            {at.x + _offsets[i].x * scale.x, at.y + _offsets[i].y * scale.y, at.z});
        go.transform().SetLocalScale(scale);
    }
}
