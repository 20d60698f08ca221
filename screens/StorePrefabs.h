#pragma once
// Builds the store screen for the scene assembly: a full-screen layer with its canvas group, laid out in
// reference units from the screen's centre. From the top: the header (back button and title) at y 860, the
// free coins at y 600 (the daily panel, its claimed panel waiting off screen to the right, and the
// watch-an-ad button), the four coin packs at y 230, the booster package at y -150, the ad-removal offer at
// y -460, the restore button at y -660, and the full-screen fade mask on top, which carries the coin bursts
// of the packs and the package so they fly above it.
//
// The store's texts are plain labels, shown as they stand (no translation keys in their names).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/UIBuyPackagePanel.h"
#include "screens/UICoinSalePanel.h"
#include "screens/UIDailyGift.h"
#include "screens/UIEffectMask.h"
#include "screens/UIPriceButton.h"
#include "screens/UIRemoveAdsPanel.h"
#include "screens/UIStoreMenu.h"

class StorePrefabs {
public:
    static constexpr const char* StoreMenuName = "UIStoreMenu";
    // What the booster package holds.
    static constexpr int PackageCoins = 1000;
    static constexpr int PackageRefreshes = 3;
    static constexpr int PackageRotations = 3;
    static constexpr float MaskAlpha = 0.75f;

    // Every coin burst of the store flies to `coinTarget` (normally the menus' coin counter icon); with a
    // null target the coins land where they start.
    static UIStoreMenu& MakeStoreMenu(engine::Scene& scene, engine::GameObject& parent,
                                      engine::GameObject* coinTarget);

    // The parts, each under `parent`.
    static UIEffectMask& MakeEffectMask(engine::Scene& scene, engine::GameObject& parent);
    static UIPriceButton& MakePriceButton(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                          const char* productId, engine::Vector2 size,
                                          engine::Vector2 position);
    static UIDailyGift& MakeDailyGift(engine::Scene& scene, engine::GameObject& parent,
                                      engine::GameObject* coinTarget);
    static UICoinSalePanel& MakeCoinSalePanel(engine::Scene& scene, engine::GameObject& parent,
                                              UIEffectMask& mask, engine::GameObject* coinTarget);
    static UIBuyPackagePanel& MakeBuyPackagePanel(engine::Scene& scene, engine::GameObject& parent,
                                                  UIEffectMask& mask, engine::GameObject* coinTarget);
    static UIRemoveAdsPanel& MakeRemoveAdsPanel(engine::Scene& scene, engine::GameObject& parent,
                                                UIEffectMask& mask);
};
