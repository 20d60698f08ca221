#pragma once
// The endless tutorial's hand as the gameplay HUD holds it: the controller, and under it the animated hand
// with the target's mark (cells framed in gold, filled in by whoever places the hand on the board) and the
// pointing finger drawn over it. Made late in the HUD, so nothing but the menus is drawn over the target.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "screens/UITutorialController.h"

class UITutorialControllerPrefab {
public:
    static constexpr const char* HandName = "SudokuTutorialHand";
    static constexpr const char* MarkName = "TargetMark";
    static constexpr const char* FingerName = "Finger";
    static constexpr engine::Color MarkColor{1.f, 0.86f, 0.3f, 1};
    // The finger picture is 112 by 144 with its tip at (46, 8) from the top left.
    static constexpr engine::Vector2 FingerSize{123, 158};
    static constexpr engine::Vector2 FingerPivot{46.f / 112.f, 1.f - 8.f / 144.f};

    static UITutorialController& Make(engine::Scene& scene, engine::GameObject& parent);
};
