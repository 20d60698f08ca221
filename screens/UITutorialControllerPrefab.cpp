/*
 * Builds the hand's object tree from the root down and wires the parts together: the animator gets
 * the finger and the mark, the controller gets the animator.
 */
#include "screens/UITutorialControllerPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"
#include "screens/TutorialHandAnimator.h"

using engine::GameObject;

UITutorialController& UITutorialControllerPrefab::Make(engine::Scene& scene, GameObject& parent) {
    GameObject& root = HudBuild::Ui(scene, parent, "UITutorialController", {10, 10}, HudPrefabs::BoardCentre);
    GameObject& hand = HudBuild::Ui(scene, root, HandName, {10, 10});
    GameObject& mark = HudBuild::Ui(scene, hand, MarkName, {10, 10});
    engine::CanvasGroup& markGroup = mark.AddComponent<engine::CanvasGroup>();
    // The mark lies over the board, so it must not catch presses meant for what is beneath it.
    markGroup.interactable = false;
    markGroup.blocksRaycasts = false;
    GameObject& fingerObject = HudBuild::Ui(scene, hand, FingerName, FingerSize);
    // Puts the pivot on the fingertip, about (0.41, 0.94), so placing the finger places its tip.
    fingerObject.rectTransform()->SetPivot(FingerPivot);
    engine::Image& finger = HudBuild::AddImage(fingerObject, "hand_pointer");
    TutorialHandAnimator& animator =
        hand.AddComponentWith<TutorialHandAnimator>([&](TutorialHandAnimator& a) {
            a._finger = &finger;
            a._mark = &markGroup;
        });
    // Hidden until a step starts. The controller sits on the root, which stays active and can
    // still hear events.
    hand.SetActive(false);
    return root.AddComponentWith<UITutorialController>(
        [&](UITutorialController& controller) { controller._sudokuTutorialAnimator = &animator; });
}
