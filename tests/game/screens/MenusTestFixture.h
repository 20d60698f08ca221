#pragma once
// The menus tests' headless game: the HUD fixture with the whole menus layer built on its canvas, a store
// and two gameplay canvases for the menus canvas to switch, and a way to load a number of the shipped
// levels in place of all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HudTestFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/DataManager.h"
#include "screens/HudBuild.h"
#include "screens/MenuPrefabs.h"
#include "screens/UIStoreMenu.h"
#include "support/TempDir.h"

namespace menus_test {

class MenusTestFixture : public hud_test::HudTestFixture {
protected:
    MenusTestFixture() {
        gameplayUI = &HudBuild::Layer(Scene(), *canvas, "GameplayUICanvas");
        gameplayUI->AddComponent<engine::CanvasGroup>();
        gameplay = &HudBuild::Layer(Scene(), *canvas, "GameplayCanvas");
        gameplay->AddComponent<engine::CanvasGroup>();
        engine::GameObject& storeObject = HudBuild::Layer(Scene(), *canvas, "UIStoreMenu");
        storeObject.AddComponent<engine::CanvasGroup>();
        store = &storeObject.AddComponent<UIStoreMenu>();
        storeObject.SetActive(false);
        menus = MenuPrefabs::MakeMenusCanvas(Scene(), canvas, store, gameplayUI, gameplay);
        Frame();  // the canvas's first frame
    }

    // Loads the first `count` shipped levels only, as the start-up load does (which announces the save,
    // so the level list builds its pages).
    void UseLevels(int count) {
        const std::filesystem::path folder = _levels.path() / "Data" / "FilterLevels";
        std::filesystem::create_directories(folder);
        const std::filesystem::path shipped = engine::Resources::DefaultRoot() / "Data" / "FilterLevels";
        for (int id = 1; id <= count; ++id) {
            const std::string name = "Level_" + std::to_string(id) + ".json";
            std::filesystem::copy_file(shipped / name, folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        engine::Resources::SetRoot(_levels.path());
        DataManager::Instance().LoadAllLevels();
        engine::Resources::SetRoot({});
    }

    static float Alpha(const engine::CanvasGroup* group) { return group ? group->alpha : -1.f; }
    static bool Shown(const engine::CanvasGroup* group) {
        return group && group->alpha == 1.f && group->interactable && group->blocksRaycasts;
    }
    static bool Hidden(const engine::CanvasGroup* group) {
        return group && group->alpha == 0.f && !group->interactable && !group->blocksRaycasts;
    }
    engine::CanvasGroup* MainGroup() const { return menus.mainMenu->CanvasGroup(); }
    engine::CanvasGroup* ListGroup() const { return menus.levelList->CanvasGroup(); }
    engine::CanvasGroup* StoreGroup() const { return store->CanvasGroup(); }
    engine::CanvasGroup* GameplayUIGroup() const { return gameplayUI->GetComponent<engine::CanvasGroup>(); }
    engine::CanvasGroup* GameplayGroup() const { return gameplay->GetComponent<engine::CanvasGroup>(); }

    engine::GameObject* gameplayUI = nullptr;
    engine::GameObject* gameplay = nullptr;
    UIStoreMenu* store = nullptr;
    MenusScreen menus;

private:
    engine::TempDir _levels;
};

}  // namespace menus_test
