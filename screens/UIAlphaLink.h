#pragma once
// Makes a graphic fade with another one: every frame its colour's alpha is set to the source's. A picture
// with a label drawn on it (the level-complete lettering, a praise picture) then fades as one piece when
// only the picture's alpha is tweened.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

class UIAlphaLink : public engine::Behaviour {
public:
    // Editor values: the graphic whose alpha is followed and the one that follows (this object's own
    // graphic when left empty).
    engine::Handle<engine::Graphic> _source;
    engine::Handle<engine::Graphic> _follower;

    void Awake() override;
    void LateUpdate() override;
};
