#pragma once
// The behaviour on a label of a stand-in screen that shows an English key in the player's language. The
// stand-ins hear of no language change, so it reads its text again every frame (a lookup in the game's
// sheet is a map search) and the label follows a change while it is on screen.
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/common/SdkTexts.h"

namespace sdk {

class SdkTextLabel final : public engine::Behaviour {
public:
    SdkTexts _texts;
    std::string _key;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

    void Apply();
};

}  // namespace sdk
