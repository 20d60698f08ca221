/*
 * Copy builds the whole duplicate under a temporary inactive object, then moves it to the real
 * parent and drops the temporary one. CopyInto does the work for one object and calls itself for
 * the children, so the tree grows from the root down. For each object it copies the layout first,
 * then the supported components, then the children, and the active flag last.
 */
#include "foundation/UIObjectCopier.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The part that images and texts share; the type-specific fields are filled in by CopyInto.
void CopyGraphic(const engine::Graphic& from, engine::Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
    to.tint = from.tint;
    to.SetEnabled(from.enabled());
}

void CopyLayout(const engine::GameObject& fromObject, engine::GameObject& toObject) {
    const engine::Transform& from = fromObject.transform();
    engine::Transform& to = toObject.transform();
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotationZ(from.LocalRotationZ());
    const engine::RectTransform* source = fromObject.rectTransform();
    engine::RectTransform* target = toObject.rectTransform();
    if (source && target) {
        target->SetAnchors(source->AnchorMin(), source->AnchorMax());
        target->SetPivot(source->Pivot());
        target->SetSizeDelta(source->SizeDelta());
        // The anchored position is measured from the anchors to the pivot, so it goes in after
        // both are set.
        target->SetAnchoredPosition(source->AnchoredPosition());
    } else {
        // Without a rect on both sides there are no anchors to go by, and the plain local position
        // is copied instead.
        to.SetLocalPosition(from.LocalPosition());
    }
}

}  // namespace

engine::GameObject& UIObjectCopier::Copy(const engine::GameObject& source, engine::GameObject& parent) {
    // Built under an inactive staging object, so nothing wakes before the whole copy stands.
    engine::Scene& scene = parent.scene();
    engine::GameObject& staging = scene.CreateUIObject("__copy");
    staging.SetActive(false);
    engine::GameObject& copy = CopyInto(source, staging);
    // False keeps the local values rather than the world position, so the copied layout applies
    // relative to the new parent.
    copy.SetParent(&parent, false);
    // Only now is the staging object free of the copy; destroyed earlier, it would take its child
    // with it.
    scene.Destroy(&staging);
    return copy;
}

engine::GameObject& UIObjectCopier::CopyInto(const engine::GameObject& source, engine::GameObject& parent) {
    engine::Scene& scene = parent.scene();
    engine::GameObject& copy = source.rectTransform() ? scene.CreateUIObject(source.Name(), &parent)
                                                      : scene.CreateGameObject(source.Name(), &parent);
    CopyLayout(source, copy);
    copy.layer = source.layer;

    if (const auto* image = source.GetComponent<engine::Image>()) {
        copy.AddComponentWith<engine::Image>([image](engine::Image& to) {
            CopyGraphic(*image, to);
            to.sprite = image->sprite;
            to.type = image->type;
            to.fillMethod = image->fillMethod;
            to.fillOrigin = image->fillOrigin;
            to.fillClockwise = image->fillClockwise;
            to.fillAmount = image->fillAmount;
            to.preserveAspect = image->preserveAspect;
        });
    }
    if (const auto* text = source.GetComponent<engine::Text>()) {
        copy.AddComponentWith<engine::Text>([text](engine::Text& to) {
            CopyGraphic(*text, to);
            to.text = text->text;
            to.font = text->font;
            to.fontSize = text->fontSize;
            to.alignment = text->alignment;
            to.richText = text->richText;
            to.bold = text->bold;
            to.wrap = text->wrap;
            to.lineSpacing = text->lineSpacing;
            to.resizeTextForBestFit = text->resizeTextForBestFit;
            to.resizeTextMinSize = text->resizeTextMinSize;
            to.language = text->language;
        });
    }
    if (const auto* group = source.GetComponent<engine::CanvasGroup>()) {
        copy.AddComponentWith<engine::CanvasGroup>([group](engine::CanvasGroup& to) {
            to.alpha = group->alpha;
            to.interactable = group->interactable;
            to.blocksRaycasts = group->blocksRaycasts;
            to.ignoreParentGroups = group->ignoreParentGroups;
            to.SetEnabled(group->enabled());
        });
    }
    // Going through the children by index keeps the siblings in order, which in UI decides what is
    // drawn on top.
    for (int i = 0; i < source.ChildCount(); ++i) CopyInto(*source.GetChild(i), copy);
    // This is the object's own flag, not the state inherited from its parents. A template root
    // that is kept inactive therefore gives an inactive copy, which the caller has to switch on.
    copy.SetActive(source.activeSelf());
    return copy;
}
