#pragma once
// The store screen: coin packs, the booster package, ad removal, restore and the free coins. The menus
// canvas fades it in and out and refreshes the free-coins panel as it opens; its back button hands back to
// the game manager.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/IHasCanvasGroup.h"

class UIDailyGift;

class UIStoreMenu : public engine::Behaviour, public IHasCanvasGroup {
public:
    // Editor values.
    engine::Handle<UIDailyGift> _dailyGiftPanel;
    engine::Handle<engine::GameObject> removeadsObj;

    engine::CanvasGroup* CanvasGroup() const override { return _canvasGroup.Get(); }

    void Awake() override;

    void OnBackClick();
    void Restore();
    // Brings the free-coins panel up to date (the menus canvas calls it when the store opens).
    void UpdateContent();

private:
    void OnRestoreFinished();

    engine::Handle<engine::CanvasGroup> _canvasGroup;
};
