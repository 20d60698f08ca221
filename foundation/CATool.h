#pragma once
// ExtTool without the coin burst's start sound; everything else is the same, constant for constant.
#include "foundation/ExtTool.h"

namespace Orvo::UI {

class CATool : public ExtTool {
public:
    static void CreatorGoldEffect(engine::GameObject& parent, const std::string& sprite,
                                  std::function<void()> action = {}, engine::GameObject* target = nullptr) {
        GoldBurst(parent, sprite, std::move(action), target, false);
    }
};

}  // namespace Orvo::UI
