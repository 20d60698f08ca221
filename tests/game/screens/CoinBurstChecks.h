#pragma once
// Checks shared by the tests of the screens that pay with a coin burst.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "screens/UIRewardCoin.h"
#include "screens/UIRewardCoinEmitter.h"

namespace hud_test {

// Every coin of the emitter's burst is drawn after (above) every picture of the panel that started it.
inline void ExpectCoinsAbove(const engine::Scene& scene, const engine::GameObject& panel,
                             const UIRewardCoinEmitter& emitter) {
    const engine::DrawList list = engine::UIDrawListBuilder().Build(scene);
    int lastOfPanel = -1;
    int firstCoin = -1;
    size_t coins = 0;
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        const engine::Image* image = list.items[static_cast<size_t>(i)].image;
        if (!image) continue;
        const engine::GameObject& object = image->gameObject();
        if (object.GetComponentInParent<UIRewardCoin>() && object.IsChildOf(emitter.gameObject())) {
            ++coins;
            if (firstCoin < 0) firstCoin = i;
        } else if (&object == &panel || object.IsChildOf(panel)) {
            lastOfPanel = i;
        }
    }
    EXPECT_GT(coins, 0u) << "no coin on screen";
    EXPECT_GT(firstCoin, lastOfPanel) << "a coin is drawn under part of its panel";
}

}  // namespace hud_test
