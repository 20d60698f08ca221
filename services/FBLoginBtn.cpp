/*
 * Runs the login reward as a chain: onLgoinClick starts the login, OnLoginResult grants the coins
 * and starts the burst, and OnCoinsEmitted hides the button. Each step checks the claim again or
 * relies on the step before, because the login and the burst answer later.
 */
#include "services/FBLoginBtn.h"

#include "data/SaveManager.h"
#include "engine/storage/Application.h"
#include "engine/util/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/PointOutView.h"
#include "services/PlatformServices.h"

bool FBLoginBtn::IsClaimed() {
    return engine::Application::Prefs().HasKey(ClaimedKey) ||
           SaveManager::Instance().HasClaim(SaveManager::FBLoginClaim);
}

void FBLoginBtn::OnEnable() {
    _saveManager = &SaveManager::Instance();
    // Repairs the case where the save has the claim but the settings key was never written.
    if (_saveManager->HasClaim(SaveManager::FBLoginClaim) && !engine::Application::Prefs().HasKey(ClaimedKey))
        StoreClaimedKey();
    ShowWhileUnclaimed();
}

void FBLoginBtn::ShowWhileUnclaimed() {
    gameObject().SetActive(!IsClaimed());
}

void FBLoginBtn::StoreClaimedKey() {
    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetInt(ClaimedKey, 1);
    if (const engine::Result<void> saved = prefs.Save(); !saved) {
        engine::Log::Warning(
            "The social login reward's setting could not be written ({}); the save keeps the claim",
            saved.error());
    }
}

void FBLoginBtn::onLgoinClick() {
    if (IsClaimed()) return;
    // The button may be destroyed before the login answers; the handle is then empty and the
    // answer is dropped.
    const engine::Handle<FBLoginBtn> self(this);
    PlatformServices::Instance().Login([self](bool ok) {
        if (self) self->OnLoginResult(ok);
    });
}

void FBLoginBtn::OnLoginResult(bool ok) {
    if (!ok) {
        Orvo::UI::PointOutView::OpenTipsView(Orvo::Language::LanguageManager::Instance().GetTextByKey(ErrorText));
        return;
    }
    // Two taps before the first answer start two logins; the second answer stops here, without an
    // error tip.
    if (IsClaimed()) return;

    SaveManager* live = _saveManager.Get();
    SaveManager& save = live ? *live : SaveManager::Instance();
    const bool paid = save.GrantOnce(SaveManager::FBLoginClaim, [](::Save& record) {
        SaveManager::AddReward(record, RewardType::Coin, SaveManager::FBLoginCoins);
    });
    if (!paid) {
        Orvo::UI::PointOutView::OpenTipsView(Orvo::Language::LanguageManager::Instance().GetTextByKey(ErrorText));
        return;
    }
    // Written only after the grant succeeded: a key without a grant would make IsClaimed true and
    // lose the player the coins.
    StoreClaimedKey();

    if (!_coinEmitter) {
        OnCoinsEmitted();
        return;
    }
    const engine::Handle<FBLoginBtn> self(this);
    _coinEmitter(
        BurstCoins,
        [self] {
            if (self) self->OnCoinsEmitted();
        },
        SaveManager::FBLoginCoins);
}

void FBLoginBtn::OnCoinsEmitted() {
    ShowWhileUnclaimed();
}
