#pragma once
// The framework's reward-effect toolkit for UI canvases: a burst of 50 coins that fly to a counter, a burst
// of 62 ribbon pieces, a wait for an animator state to play through, the screen-to-world conversion and a
// deep copy. CATool is the same toolkit without the coin burst's start sound.
//
// Screen and world: the main view shows the 1080 by 1920 reference canvas, so screen points, viewport
// fractions and UI world positions are tied by that size alone.
//
// ChangeFade does reach the image: its alpha runs from `from` to `to`, written clamped to 0..1. Both bursts
// pass 255 as the start, so a piece stays opaque until the last 1/255 of the fade.
//
// Each burst keeps its own arrival count, so bursts that overlap never complete each other. A burst whose
// parent is destroyed mid-flight ends quietly and never runs its completion action.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/ObjectCopier.h"

namespace engine {
class Random;
}

namespace Orvo::UI {

class ExtTool : public engine::Behaviour {
public:
    // A factor on the coin burst's durations.
    static constexpr float effectTimeScale = 0.5f;
    static constexpr int GoldCount = 50;
    static constexpr int RibbonCount = 62;
    // The ribbon burst's completion action runs when this many pieces have arrived.
    static constexpr int RibbonArrivalsToComplete = 22;
    static constexpr float MaskSize = 5000;
    static constexpr float GoldSize = 100;
    static constexpr const char* GoldSound = "reward_gold_show";

    static engine::Vector2 ScreenSize();
    // The world point at viewport (x / screen width, y / screen height) and depth z.
    static engine::Vector3 PointVec2ToVec3(engine::Vector2 screenPoint, float z);
    static void ChangeFade(engine::Image& image, float from, float to, float duration);

    // Coins fly out from the parent's origin and on to the target (or just scatter and vanish without
    // one); touches are swallowed by a "mask" under the parent until the last coin has ended.
    static void CreatorGoldEffect(engine::GameObject& parent, const std::string& sprite,
                                  std::function<void()> action = {}, engine::GameObject* target = nullptr);
    static void CreateRibbonEffect(engine::GameObject& parent, const std::vector<std::string>& sprites,
                                   std::function<void()> action = {}, engine::GameObject* target = nullptr);

    // Checks once a frame, from the next frame on, until the animator's current state on `layer` is
    // `stateName` and has played through once (normalised time above 1); then runs the action. The routine
    // is the caller's to start (on `owner`). Animator is any engine object with
    // GetCurrentAnimatorStateInfo(layer) answering a state with IsName(name) and normalizedTime; a
    // destroyed animator ends the wait without the action.
    template <class Animator>
    static engine::Routine YieldAniFinish(engine::Behaviour& /*owner*/, Animator& animator, int layer,
                                          std::string stateName, std::function<void()> action) {
        return WaitForState<Animator>(engine::Handle<Animator>(&animator), layer, std::move(stateName),
                                      std::move(action));
    }

    template <class T>
    static T DeepCopy(const T& value) {
        return ObjectCopier::DeepCopy(value);
    }

protected:
    static void GoldBurst(engine::GameObject& parent, const std::string& sprite, std::function<void()> action,
                          engine::GameObject* target, bool playSound);
    // A distance up to `width` across and `height` up, each side picked at random.
    static engine::Vector2 RandomOffset(engine::Random& random, float width, float height);

private:
    template <class Animator>
    static engine::Routine WaitForState(engine::Handle<Animator> animator, int layer, std::string stateName,
                                        std::function<void()> action) {
        while (true) {
            co_await engine::NextFrame();
            Animator* live = animator.Get();
            if (!live) co_return;
            const auto state = live->GetCurrentAnimatorStateInfo(layer);
            if (state.IsName(stateName) && state.normalizedTime > 1) break;
        }
        if (action) action();
    }
};

}  // namespace Orvo::UI
