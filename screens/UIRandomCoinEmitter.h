#pragma once
// The bonus coin burst of the gameplay screen: at a world position it shows "+" and the count, then sends
// that many coins from there to the coin counter one after another (the first after 1 s, then one every
// 0.1 s, each flying 0.5 s), each landing with a sparkle and the coin sound. The coins are credited all at
// once when the burst starts (one save write), and the coin counter holds them back and counts one in per
// arrival, so it counts up as they land; a game that stops mid-burst keeps them. When that write fails no
// burst plays. The coins come from a pool of 30 prewarmed at start. Several bursts may run at once; they
// share the count text.
//
// Nothing in the game calls Emit at present (line clears award no bonus coins); the emitter is placed so it
// is ready, and it prewarms its pool and hides its text when the screen starts.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "foundation/Singleton.h"
#include "screens/RandomCoinPool.h"
#include "screens/UIRandomCoin.h"

class UIRandomCoinEmitter : public Singleton<UIRandomCoinEmitter> {
public:
    static constexpr int PrewarmCount = 30;
    static constexpr float FirstDeparture = 1.f;
    static constexpr float DepartureStep = 0.1f;
    static constexpr float FlightSeconds = 0.5f;
    static constexpr float TextRise = 100.f;
    static constexpr float TextRiseSeconds = 0.5f;
    static constexpr float TextFadeSeconds = 1.f;

    // Editor values.
    std::shared_ptr<RandomCoinPool> _pool;
    engine::Handle<engine::GameObject> _targetAnchor;
    engine::Handle<engine::Text> _countText;

    // Starts a burst; answers the seconds from now until one step after the last coin's departure
    // (1 + 0.1 per coin, summed in float steps).
    float Emit(engine::Vector3 worldPosition, int count);

    void Start() override;
    void OnEnable() override;

private:
    void ShowCountText(engine::Vector3 worldPosition, int count);
    void HideCountText();
    void OnCoinArrived(UIRandomCoin& coin);
    void OnCoinEffectCompleted(UIRandomCoin* coin);

    engine::Color _countTextColor;
    engine::Color _countTextFadeColor;
};
