/*
 * Puts the presenters, their texts, the random seed and the two device hooks in place, and only
 * then makes the object carrying Orvo::SDK. That order lets the facade find everything installed
 * when it is woken. The returned parts share ownership of the presenters and point at the root,
 * which is still inactive.
 */
#include "app/scene/ServicesBuilder.h"

#include <memory>

#include "foundation/LanguageManager.h"
#include "foundation/MusicUtil.h"
#include "sdk/ads/UiAdPresenter.h"
#include "sdk/billing/UiPurchaseConfirmer.h"
#include "sdk/common/SdkServices.h"
#include "services/PlatformServices.h"
#include "services/SDK.h"
#include "services/ServiceRuntime.h"

namespace ornath::app {

ServicesParts ServicesBuilder::Build(engine::Engine& engine, uint32_t seed) {
    ServicesParts parts;
    parts.adPresenter = std::make_shared<sdk::UiAdPresenter>();
    parts.purchaseConfirmer = std::make_shared<sdk::UiPurchaseConfirmer>();
    // The stand-ins' screens speak the player's language through the game's sheet.
    const sdk::SdkTexts texts(
        [](const std::string& key) { return Orvo::Language::LanguageManager::Instance().GetTextByKey(key); });
    // Both presenters get a lookup, not finished texts: the language manager is asked whenever the
    // lambda runs.
    parts.adPresenter->SetTexts(texts);
    parts.purchaseConfirmer->SetTexts(texts);
    sdk::SdkServices& services = engine.System<sdk::SdkServices>();
    services.SetAdPresenter(parts.adPresenter);
    services.SetPurchaseConfirmer(parts.purchaseConfirmer);
    ServiceRuntime& runtime = engine.System<ServiceRuntime>();
    runtime.Seed(seed);

    // Before the first language tool wakes: the first-run language comes from the device's country.
    Orvo::Language::LanguageManager::Instance().CountryCodeSource = [] {
        // The hooks capture nothing, so they can be kept for any length of time; PlatformServices
        // is reached only when one is called.
        return PlatformServices::Instance().GetCountryCode();
    };
    Orvo::UI::MusicUtil::Instance().SelectionHaptic = [] {
        PlatformServices::Instance().PlaySelectionHaptic();
    };

    engine::GameObject& root = engine.scene().CreateGameObject(ObjectName);
    // Switched off before the component is added, because on an active object the facade would
    // wake, and start the services, right here.
    root.SetActive(false);
    root.AddComponent<Orvo::SDK>();
    parts.root = &root;
    return parts;
}

}  // namespace ornath::app
