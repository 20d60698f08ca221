#pragma once
// The game's blocking layer: an invisible full-screen catcher without a message.
#include "engine/core/GameObject.h"
#include "foundation/BlockerUI_Base.h"

class TransparentInputBlockerUI : public BlockerUI_Base {
public:
    // Makes the layer under `parent` (a canvas or a full-screen object): a stretched, fully transparent
    // image that is a raycast target, hidden until Show.
    static TransparentInputBlockerUI& CreateLayer(engine::GameObject& parent);
};
