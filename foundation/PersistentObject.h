#pragma once
// Marks an object that survives scene loads (the objects that the singletons create for themselves). The
// engine keeps one scene per run, so the mark only records the intent; a scene switch, should one come,
// keeps the marked roots.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PersistentObject final : public engine::Component {
public:
    static void Mark(engine::GameObject& object) {
        if (!IsMarked(object)) object.AddComponent<PersistentObject>();
    }
    static bool IsMarked(const engine::GameObject& object) { return object.GetComponent<PersistentObject>(); }
};
