// One engine frame on a busy scene: 2,000 objects, 500 running tweens and 200 routines. The frame has to fit
// comfortably in a 60 Hz budget (goal: under 1 ms in a release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;

constexpr int kObjects = 2000;
constexpr int kValueTweens = 400;
constexpr int kSequences = 100;  // each plays two tweens: 500 running top-level tweens in all
constexpr int kRoutines = 200;

// Owns a routine and does a little work every frame, like a typical game behaviour.
class Ticker : public Behaviour {
public:
    void Update() override { ++_frames; }

private:
    long _frames = 0;
};

// The routine load: wait, nudge the object, repeat (the usual shape of a game's timed loop).
Routine Pulse(Handle<GameObject> target, float period) {
    while (true) {
        co_await WaitForSeconds(period);
        if (GameObject* go = target.Get())
            go->transform().SetLocalRotationZ(go->transform().LocalRotationZ() + 1);
        co_await NextFrame();
    }
}

struct BusyScene {
    BusyScene() {
        Scene& scene = engine.scene();
        GameObject& canvas = scene.CreateUIObject("Canvas");
        // 100 panels of 19 children each, plus the canvas: a UI-shaped tree of 2,000 objects.
        std::vector<GameObject*> leaves;
        gameObjects = 1;
        while (gameObjects < kObjects) {
            GameObject& panel = scene.CreateUIObject("Panel", &canvas);
            ++gameObjects;
            for (int i = 0; i < 19 && gameObjects < kObjects; ++i) {
                leaves.push_back(&scene.CreateUIObject("Leaf", &panel));
                ++gameObjects;
            }
        }
        for (int i = 0; i < kValueTweens; ++i) {
            GameObject& go = *leaves[static_cast<size_t>(i) % leaves.size()];
            const float period = 0.5f + 0.01f * static_cast<float>(i % 50);
            switch (i % 4) {
                case 0:
                    DOLocalMove(go.transform(), {100, 50, 0}, period).SetLoops(-1, LoopType::Yoyo);
                    break;
                case 1:
                    DOScale(go.transform(), 1.2f, period).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                    break;
                case 2:
                    DOFade(go.AddComponent<Image>(), 0.2f, period).SetLoops(-1, LoopType::Yoyo);
                    break;
                default:
                    DOLocalRotate(go.transform(), {0, 0, 360}, period, RotateMode::FastBeyond360)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1);
                    break;
            }
        }
        for (int i = 0; i < kSequences; ++i) {
            GameObject& go = *leaves[static_cast<size_t>(kValueTweens + i) % leaves.size()];
            Tweens::NewSequence()
                .Append(DOScale(go.transform(), 1.2f, 0.5f))
                .Append(DOScale(go.transform(), 1.f, 0.5f))
                .AppendCallback([] {})
                .SetLoops(-1);
        }
        for (int i = 0; i < kRoutines; ++i) {
            GameObject& go = *leaves[static_cast<size_t>(leaves.size() - 1 - static_cast<size_t>(i))];
            Ticker& owner = go.AddComponent<Ticker>();
            owner.StartCoroutine(Pulse(Handle<GameObject>(&go), 0.1f + 0.005f * static_cast<float>(i % 40)));
        }
        engine.Step(1.0 / 60);  // pending starts and the first tween frame out of the way
    }

    Engine engine;
    int gameObjects = 0;
};

void BM_EngineStep(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) busy.engine.Step(1.0 / 60);
    state.counters["objects"] = busy.gameObjects;
    state.counters["tweens"] = busy.engine.System<TweenManager>().PlayingCount();
    state.counters["routines"] = static_cast<double>(busy.engine.System<RoutineScheduler>().RunningCount());
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

}  // namespace
