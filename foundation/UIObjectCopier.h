#pragma once
// Copies a small UI tree made in a scene (a template kept inactive there) under another parent: names,
// active flags, rect layout, scale and rotation, and the images, texts and canvas groups on it. Other
// components are not copied, so templates copied this way hold only those. The copy's behaviours wake
// when it lands under an active parent, as an instantiated prefab's do.
#include "engine/core/GameObject.h"

class UIObjectCopier {
public:
    static engine::GameObject& Copy(const engine::GameObject& source, engine::GameObject& parent);

private:
    static engine::GameObject& CopyInto(const engine::GameObject& source, engine::GameObject& parent);
};
