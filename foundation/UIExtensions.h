#pragma once
// Small UI helpers: fitting a picture into a frame, switching a canvas group's input as one, copying a
// texture and laying out a whole tree at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class UIExtensions {
public:
    // The size a picture of `native` size takes inside `target`, keeping its aspect: wide pictures fill the
    // width, tall and square ones the height.
    static engine::Vector2 FitSize(engine::Vector2 native, engine::Vector2 target) {
        if (native.x <= 0 || native.y <= 0) return {0, 0};
        if (native.x > native.y) return {target.x, native.y * target.x / native.x};
        return {native.x * target.y / native.y, target.y};
    }

    // Shows `sprite` in `image`, sized to fit `target` and centred in the image's parent.
    static void FitSpriteInto(engine::Image& image, const std::string& sprite,
                              const engine::RectTransform& target) {
        image.sprite = sprite;
        image.SetNativeSize();
        engine::RectTransform* rect = image.rectTransform();
        if (!rect) return;
        const engine::Vector2 size = FitSize(rect->Size(), target.Size());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSize(size);
        rect->SetAnchoredPosition({0, 0});
    }

    static void SetInteractable(engine::CanvasGroup& group, bool interactable) {
        group.interactable = interactable;
        group.blocksRaycasts = interactable;
    }

    // A new texture of the same size, pixel format and name holding the same pixels (the largest level only:
    // the copy has no mipmap chain), applied.
    static engine::Texture2D CopyTexture(const engine::Texture2D& texture);

    // Runs the layout components of every rect in the tree at once, children before their parents and the
    // root last, so a parent's layout sees its children already laid out. Objects without a rect are passed
    // through to their children.
    static void RebuildLayouts(engine::RectTransform& root);

private:
    static void RebuildSubtree(engine::Transform& node);
};
