#include "services/FBLoginBtn.h"

#include "data/SaveManager.h"
#include "engine/storage/Application.h"
#include "engine/util/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/PointOutView.h"
#include "services/PlatformServices.h"

bool FBLoginBtn::IsClaimed() {
    return engine::Application::Prefs().HasKey(ClaimedKey);
}

void FBLoginBtn::OnEnable() {
    _saveManager = &SaveManager::Instance();
    ShowWhileUnclaimed();
}

void FBLoginBtn::ShowWhileUnclaimed() {
    gameObject().SetActive(!IsClaimed());
}

void FBLoginBtn::onLgoinClick() {
    if (IsClaimed()) return;
    const engine::Handle<FBLoginBtn> self(this);
    PlatformServices::Instance().Login([self](bool ok) {
        if (self) self->OnLoginResult(ok);
    });
}

void FBLoginBtn::OnLoginResult(bool ok) {
    if (!ok) {
        Orvo::UI::PointOutView::OpenTipsView(
            Orvo::Language::LanguageManager::Instance().GetTextByKey("Error..."));
        return;
    }
    if (IsClaimed()) return;

    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetInt(ClaimedKey, 1);
    if (const engine::Result<void> saved = prefs.Save(); !saved) {
        engine::Log::Error("The social login reward's claim could not be written: {}", saved.error());
    }
    SaveManager* save = _saveManager.Get();
    (save ? *save : SaveManager::Instance()).GetFBLoginCoins();

    if (!_coinEmitter) {
        OnCoinsEmitted();
        return;
    }
    const engine::Handle<FBLoginBtn> self(this);
    _coinEmitter(BurstCoins, [self] {
        if (self) self->OnCoinsEmitted();
    });
}

void FBLoginBtn::OnCoinsEmitted() {
    ShowWhileUnclaimed();
}
