#pragma once
// The blocking layer: a full-screen object whose raycast target catches every touch while it is active.
// Show and Hide activate and deactivate the layer's own object; the base shows no message.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class BlockerUI_Base : public engine::Behaviour {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    virtual void SetMessage(const std::string& /*message*/) {}
};
