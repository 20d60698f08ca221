#include "app/scene/GameplayCanvasBuilder.h"

#include "app/scene/GameLayout.h"
#include "app/scene/TrayBuilder.h"
#include "app/scene/TutorialHandPlacer.h"
#include "app/scene/UiBuild.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Log.h"
#include "foundation/LanguageTool.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/InputManager.h"
#include "gameplay/TutorialSystem.h"
#include "screens/HudPrefabs.h"
#include "screens/RewardPrefabs.h"
#include "screens/UIBoosterCountButton.h"
#include "screens/UIGameFailMenu.h"
#include "screens/UILevelRewardMenu.h"
#include "screens/UITutorialController.h"
#include "screens/UITutorialControllerPrefab.h"

namespace ornath::app {

void GameplayCanvasBuilder::LiftPanel(engine::Scene& scene, engine::GameObject* panel) {
    // The panel slides into its parent's centre, so it is lifted by giving it a parent of its own, raised.
    engine::GameObject* parent = panel ? panel->parent() : nullptr;
    if (!parent) return;
    const int at = panel->SiblingIndex();
    engine::GameObject& lift = UiBuild::Stretched(scene, "PanelLift", *parent);
    lift.rectTransform()->SetAnchoredPosition({0, GameLayout::kPanelLift});
    lift.SetSiblingIndex(at);
    panel->SetParent(&lift, false);
}

GameplayScreen GameplayCanvasBuilder::Build(engine::Scene& scene, std::shared_ptr<TutorialSystem> tutorial) {
    GameplayScreen screen;
    engine::GameObject& root = scene.CreateUIObject(ObjectName);
    root.SetActive(false);
    screen.root = &root;
    root.AddComponentWith<engine::Canvas>([](engine::Canvas& canvas) { canvas.sortingOrder = SortingOrder; });
    root.AddComponent<Orvo::Language::LanguageTool>();

    engine::GameObject& view = HudPrefabs::MakeCameraViewport(scene, root).gameObject();
    screen.view = &view;
    HudPrefabs::MakeGameplayBg(scene, view);

    // The drag layer is made first (the board's frame follows it) and moved to the end at the last step.
    screen.drag = InputBuilder::BuildDragLayer(scene, view);
    const float side = BoardGrid::BackgroundSize(BoardGrid::DefaultBoardWidth);
    engine::GameObject& area = UiBuild::Box(scene, "BoardArea", view, GameLayout::kBoardCentre, {side, side});
    area.transform().SetLocalScale(GameLayout::kBoardAreaScale);
    screen.board = BoardBuilder::Build(scene, area, tutorial, *screen.drag.moveRoot);
    screen.input = &InputBuilder::BuildManager(scene, view, screen.drag, tutorial);
    screen.tray = &TrayBuilder::Build(scene, view, GameLayout::kTrayCentre);

    if (engine::GameObject* hud = scene.engine()->Instantiate(HudPrefabs::GameplayHudName, &view)) {
        screen.hud = hud->GetComponent<GameplayUICanvas>();
        // The HUD's own places assume an unscaled board and no advertisements: the boosters go under the tray
        // and above the banner, the fail menu's panel above the medium rectangle.
        if (auto* fail = hud->GetComponentInChildren<UIGameFailMenu>(true))
            LiftPanel(scene, fail->_gameFailPanelContainer.Get());
        for (UIBoosterCountButton* booster : hud->GetComponentsInChildren<UIBoosterCountButton>(true)) {
            engine::RectTransform* rect = booster->rectTransform();
            rect->SetAnchoredPosition(
                {rect->AnchoredPosition().x, GameLayout::kBoosterY - GameLayout::kCanvas.y / 2});
        }
        // The level reward menu comes last so it covers the rest of the HUD; its coins fly to the HUD's
        // coin counter.
        engine::GameObject* coins = hud->FindDescendant("UICoinCounter");
        UILevelRewardMenu& reward =
            RewardPrefabs::MakeLevelRewardMenu(scene, *hud, coins ? coins->FindChild("CoinIcon") : nullptr);
        LiftPanel(scene, reward._container.Get());
        if (auto* hand = hud->GetComponentInChildren<UITutorialController>(true)) {
            hand->_tutorialSystem = tutorial;
            hand->gameObject().AddComponentWith<TutorialHandPlacer>([&](TutorialHandPlacer& placer) {
                placer._tutorialSystem = tutorial;
                placer._hand = hand->_sudokuTutorialAnimator;
                if (TutorialHandAnimator* animator = hand->_sudokuTutorialAnimator.Get())
                    placer._mark = animator->gameObject().FindChild(UITutorialControllerPrefab::MarkName);
                placer._markColor = UITutorialControllerPrefab::MarkColor;
                placer._boardOrigin = screen.board.puzzleRoot;
                placer._tray = screen.tray;
            });
        }
    } else {
        engine::Log::Error("The HUD prefab '{}' is not registered; the game runs without it",
                           HudPrefabs::GameplayHudName);
    }
    screen.drag.moveRoot->transform().SetAsLastSibling();
    return screen;
}

}  // namespace ornath::app
