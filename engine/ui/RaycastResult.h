#pragma once
// One graphic under a point, as the UI hit test reports it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Vector2 worldPosition;  // the point tested, in reference-canvas units
    Vector2 localPosition;  // the same point in the graphic's local rect space
    int canvasOrder = 0;
    // False when a canvas group above has interactable off: the hit still blocks, but selectables under it
    // ignore the pointer.
    bool interactable = true;
};

}  // namespace engine
