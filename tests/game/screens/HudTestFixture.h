#pragma once
// The HUD tests' headless game: the game fixture plus the HUD kit, with the game manager, the save manager
// and the goal system in the scene from the start and the level files loaded (the game manager's first
// frame does that), and a full-screen canvas to build widgets on.
#include <gtest/gtest.h>

#include "../GameTestFixture.h"
#include "HudTestKit.h"
#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/GameManager.h"
#include "gameplay/GoalSystem.h"

namespace hud_test {

class HudTestFixture : public GameTestFixture, protected HudTestKit {
protected:
    static constexpr double kFrame = 1.0 / 60;

    HudTestFixture() {
        SaveManager::Instance().SetWallClock(clock);
        GameManager::Instance();
        GoalSystem::Instance();
        canvas = &Scene().CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        InstallKit(Engine());
    }

    GameManager& Game() { return GameManager::Instance(); }
    SaveManager& Saves() { return SaveManager::Instance(); }
    ::Save& Record() { return SaveManager::Instance().Save(); }

    void Frame() { Engine().Step(kFrame); }
    void Run(double seconds) { Engine().Advance(seconds, kFrame); }

    // Presses a button the way the UI does: only an interactable one answers.
    static bool Press(engine::GameObject& root, const char* path) {
        engine::GameObject* object = root.FindChild(path);
        if (!object) object = root.FindDescendant(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return false;
        auto* button = object->GetComponent<engine::Button>();
        EXPECT_NE(button, nullptr) << path;
        if (!button || !button->IsInteractable()) return false;
        button->onClick.Invoke();
        return true;
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace hud_test
