/*
 * Builds the badge's objects under the given parent and hands them to the effect component. The
 * root sits at the board centre and holds the spawn point and the lettering, while the cup belongs
 * to the landing object. Badge and cup start switched off, since the effect turns them on itself.
 */
#include "screens/UINewRecordEffectPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"

using engine::Color;
using engine::GameObject;

UINewRecordEffect& UINewRecordEffectPrefab::Make(engine::Scene& scene, GameObject& parent,
                                                 GameObject* target) {
    GameObject& root = HudBuild::Ui(scene, parent, "UINewRecordEffect", {10, 10}, HudPrefabs::BoardCentre);
    root.AddComponent<engine::CanvasGroup>();
    GameObject& spawn = HudBuild::Ui(scene, root, "SpawnRoot", {10, 10}, SpawnOffset);
    engine::Image& badge =
        UIScoreEffectPrefab::WordPicture(scene, root, "NewRecord", "NEW BEST", 84, {520, 140}, Look);
    GameObject& badgeObject = badge.gameObject();
    // Matches the scale each flight starts from and the reset returns to.
    badgeObject.transform().SetLocalScale(UINewRecordEffect::RestScale);
    badgeObject.SetActive(false);
    // With no target the root serves as landing place and as the cup's parent, so neither handle
    // is left empty.
    GameObject& landing = target ? *target : root;
    GameObject& cupObject = HudBuild::Ui(scene, landing, "RewardCup", {70, 70}, {190, 0});
    engine::Image& cup = HudBuild::AddImage(cupObject, "star", Color(1, 0.6f, 0.1f, 1));
    cupObject.SetActive(false);

    return root.AddComponentWith<UINewRecordEffect>([&](UINewRecordEffect& effect) {
        effect._spawnRoot = &spawn;
        effect._targetRoot = &landing;
        effect._newRecordImage = &badge;
        effect._rewardCupImage = &cup;
    });
}
