#pragma once
// The store screen's tests: the HUD's headless game plus the player record on the fixture's clock, the local
// billing with a scripted purchase confirmer, and the store built under the canvas with its coin bursts
// flying to a target of their own. The store itself starts only when a test asks (StartStore), so tests can
// own products before it and see the screen before the store is up.
#include <memory>
#include <string>

#include "HudTestFixture.h"
#include "engine/core/RectTransform.h"
#include "foundation/PointOutView.h"
#include "screens/StorePrefabs.h"
#include "sdk/billing/PurchaseLedger.h"
#include "sdk/billing/ScriptedPurchaseConfirmer.h"
#include "sdk/common/SdkServices.h"
#include "services/IAPManager.h"
#include "services/PlayManStore.h"
#include "services/ServiceRuntime.h"

namespace hud_test {

class StoreTestFixture : public HudTestFixture {
protected:
    StoreTestFixture() {
        PlayManStore::ResetInstance();
        PlayManStore::SetWallClock(clock);
        PlayManStore::SetUuidSource([] { return std::string("0123456789abcdef0123456789abcdef"); });
        Engine().System<ServiceRuntime>().SetWallClock(clock);
        confirmer = std::make_shared<sdk::ScriptedPurchaseConfirmer>();
        Sdk().SetPurchaseConfirmer(confirmer);
        coinTarget = &Scene().CreateUIObject("CoinTarget", canvas);
        coinTarget->rectTransform()->SetAnchoredPosition({400, 880});
    }
    ~StoreTestFixture() override {
        PlayManStore::ResetInstance();
        PlayManStore::SetWallClock(nullptr);
        PlayManStore::SetUuidSource(nullptr);
    }

    // Builds the store and lets its first frame run.
    UIStoreMenu& BuildStore() {
        store = &StorePrefabs::MakeStoreMenu(Scene(), *canvas, coinTarget);
        Frame();
        return *store;
    }
    void StartStore() {
        IAPManager::Instance().Init();
        Run(0.5);
        ASSERT_TRUE(IAPManager::Instance().IsInitialized());
    }
    // Products the account owns before the store starts (as bought in an earlier run).
    void OwnBeforeTheStoreStarts(const std::string& quotedIds) {
        WriteData(sdk::PurchaseLedger::kFileName, R"({"version": 1, "owned": [)" + quotedIds + "]}");
    }
    // Lets the confirmer and the store answer a purchase or a restore.
    void LetTheStoreAnswer() { Run(0.1); }

    sdk::SdkServices& Sdk() { return Engine().System<sdk::SdkServices>(); }
    int Purchases() { return Sdk().LocalStore().Recorded().Count("Purchase"); }
    std::string LastPurchase() {
        const sdk::SdkCall* call = Sdk().LocalStore().Recorded().Last("Purchase");
        return call && !call->args.empty() ? call->args.front() : std::string();
    }

    bool Loading() const {
        const Orvo::UI::PointOutView* view = Orvo::UI::PointOutView::Instance();
        return view && view->IsLoading();
    }
    std::string LoadingText() const {
        const Orvo::UI::PointOutView* view = Orvo::UI::PointOutView::Instance();
        const engine::GameObject* load = view ? view->gameObject().FindChild("LoadUI") : nullptr;
        const auto* text = load ? load->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : std::string();
    }

    bool PressInStore(const char* path) { return Press(store->gameObject(), path); }
    engine::GameObject& InStore(const char* path) {
        engine::GameObject* object = store->gameObject().FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Part(const char* path) {
        return *InStore(path).GetComponent<T>();
    }
    UIEffectMask& Mask() { return Part<UIEffectMask>("UIEffectMask"); }
    int Coins() { return Record().CoinCount().Value(); }

    std::shared_ptr<sdk::ScriptedPurchaseConfirmer> confirmer;
    engine::GameObject* coinTarget = nullptr;
    UIStoreMenu* store = nullptr;
};

}  // namespace hud_test
