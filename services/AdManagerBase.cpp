/*
 * Paces interstitials through one stored time text. Each check reads it afresh from the settings
 * store into cooldownTime, and each push computes a later time, stores it and saves.
 */
#include "services/AdManagerBase.h"

#include <algorithm>
#include <chrono>

#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "engine/util/Log.h"
#include "services/ServiceRuntime.h"

AdManagerBase::AdManagerBase() : cooldownTime(engine::FormatDateTime(ServiceRuntime::Current().Now())) {}

AdManagerBase::~AdManagerBase() = default;

std::string AdManagerBase::GetCooldownTime() {
    engine::SettingsStore& prefs = engine::Application::Prefs();
    // Without a stored entry the current time is returned but not written, so asking never creates
    // a cool-down.
    cooldownTime = prefs.HasKey(cooldownKey) ? prefs.GetString(cooldownKey)
                                             : engine::FormatDateTime(ServiceRuntime::Current().Now());
    return cooldownTime;
}

bool AdManagerBase::IsCooldownOver() {
    const std::string stored = GetCooldownTime();
    const auto until = engine::ParseDateTime(stored);
    if (!until) {
        engine::Log::WarningOnce("ads.cooldown.unreadable", "The interstitial cool-down \"" + stored +
                                                                "\" is not a time; counting it as over");
        return true;
    }
    // The exact end time already counts as over.
    return *until <= ServiceRuntime::Current().Now();
}

void AdManagerBase::SetCooldown(int seconds) {
    const auto now = ServiceRuntime::Current().Now();
    // IsCooldownOver also refreshes cooldownTime from the store, so it has to run before that text
    // is parsed here.
    const auto base = IsCooldownOver() ? now : engine::ParseDateTime(cooldownTime).value_or(now);
    // With 30 seconds still pending, a push of 60 ends 90 seconds from now; once over, it ends 60
    // from now. The cap is measured from now, not from the pending time.
    const auto next = std::min(base + std::chrono::seconds(std::max(0, seconds)),
                               now + std::chrono::seconds(MaxCooldownSeconds));
    cooldownTime = engine::FormatDateTime(next);
    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetString(cooldownKey, cooldownTime);
    if (const engine::Result<void> saved = prefs.Save(); !saved) {
        engine::Log::Error("The interstitial cool-down could not be written: {}", saved.error());
    }
}
