/*
 * Loads, updates and persists the single player record. Constructing the store performs a whole
 * start: read or create, roll over to today, stamp the time, write. Later changes are made on the
 * shared record in memory and then passed through Save, which writes the text and swaps in a newly
 * parsed object.
 */
#include "services/PlayManStore.h"

#include <random>
#include <utility>

#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Saturating.h"

namespace {

// The clock and id source sit beside the instance, not in it, so they survive ResetInstance and
// serve the next one.
struct Defaults {
    std::shared_ptr<const engine::IWallClock> clock;
    PlayManStore::UuidSource uuid;
    std::unique_ptr<PlayManStore> instance;
};

Defaults& State() {
    static Defaults state;
    return state;
}

}  // namespace

// The clock and id source are read only while the instance is being made; setting them later has
// no effect until it is reset.
PlayManStore& PlayManStore::Instance() {
    Defaults& state = State();
    if (!state.instance) {
        auto clock = state.clock ? state.clock : std::make_shared<engine::SystemWallClock>();
        auto uuid = state.uuid ? state.uuid : UuidSource(&PlayManStore::NewUuid);
        state.instance = std::make_unique<PlayManStore>(std::move(clock), std::move(uuid));
    }
    return *state.instance;
}

void PlayManStore::Init() {
    Instance();
}

void PlayManStore::SetWallClock(std::shared_ptr<const engine::IWallClock> clock) {
    State().clock = std::move(clock);
}

void PlayManStore::SetUuidSource(UuidSource source) {
    State().uuid = std::move(source);
}

// Destroys the store, so references obtained from Instance() must not be used afterwards.
void PlayManStore::ResetInstance() {
    State().instance.reset();
}

std::string PlayManStore::NewUuid() {
    // An id, not a game rule: it must differ between devices, so it is not drawn from the game's seed.
    std::random_device device;
    engine::Random random(device());
    return random.NewId();
}

PlayManStore::PlayManStore(std::shared_ptr<const engine::IWallClock> clock, UuidSource newUuid)
    : saveKey(SaveKey),
      _clock(clock ? std::move(clock) : std::make_shared<engine::SystemWallClock>()),
      _newUuid(newUuid ? std::move(newUuid) : UuidSource(&PlayManStore::NewUuid)) {
    Orvo::PlayManBean record = LoadOrCreate();
    // The roll-over must come before the new time stamp: it compares the stored last start with
    // today, and stamping first would make each start look like the same day.
    RollOver(record);
    record.lastTimeStr = engine::FormatDateTime(Now());
    Write(record);
    bean = std::make_shared<Orvo::PlayManBean>(std::move(record));
}

// Both times are now, so the roll-over that follows normally finds no day change and the first
// login day stays 1.
Orvo::PlayManBean PlayManStore::CreateRecord() {
    Orvo::PlayManBean record(Now());
    record.loginDay = 1;
    record.uuid = _newUuid();
    return record;
}

Orvo::PlayManBean PlayManStore::LoadOrCreate() {
    engine::SettingsStore& prefs = engine::Application::Prefs();
    if (!prefs.HasKey(saveKey)) return CreateRecord();

    const std::string text = prefs.GetString(saveKey);
    std::optional<Orvo::PlayManBean> stored = Orvo::PlayManBean::FromJson(text, Now());
    if (!stored) {
        // Keep what was there (it may carry a purchase) rather than losing it under the new record.
        prefs.SetString(saveKey + DamagedKeySuffix, text);
        engine::Log::Warning("Player record under {} is unreadable; kept it under {}{} and started a new one",
                             saveKey, saveKey, DamagedKeySuffix);
        return CreateRecord();
    }
    if (stored->uuid.empty()) {
        // The outside services need a player id; a record without one gets one now.
        stored->uuid = _newUuid();
        engine::Log::Warning("Player record under {} had no id; gave it a new one", saveKey);
    }
    // The move is explicit because returning a value from inside the optional would otherwise copy
    // it.
    return std::move(*stored);
}

void PlayManStore::RollOver(Orvo::PlayManBean& record) const {
    const auto last = engine::ParseDateTime(record.lastTimeStr);
    if (!last) {
        engine::Log::Warning("Player record's last start \"{}\" is not a date; counting no day change",
                             record.lastTimeStr);
        return;
    }
    // Only calendar dates count: a week away adds one day, and so does a clock set back by a day.
    if (engine::DaysBetween(*last, Now()) != 0) {
        record.adNumDay = 0;
        record.loginDay = engine::AddToCount(record.loginDay, 1);
    }
}

void PlayManStore::Write(const Orvo::PlayManBean& record) const {
    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetString(saveKey, record.ToJson());
    const engine::Result<void> saved = prefs.Save();
    // A failed write is only logged; the game goes on with the record in memory.
    if (!saved) engine::Log::Error("Player record could not be written: {}", saved.error());
}

void PlayManStore::Save() {
    Write(*bean);
    std::optional<Orvo::PlayManBean> readBack =
        Orvo::PlayManBean::FromJson(engine::Application::Prefs().GetString(saveKey), Now());
    // If the text cannot be read back, the new object is a copy of the current record, so bean is
    // never left null.
    bean = std::make_shared<Orvo::PlayManBean>(readBack ? std::move(*readBack) : *bean);
}

void PlayManStore::AddAdNumDay() {
    bean->adNumDay = engine::AddToCount(bean->adNumDay, 1);
    Save();
}

void PlayManStore::SetRemoveAd(bool removed) {
    // The flag is set on the current object before Save replaces it; setting it after would need
    // the new one.
    bean->isRemoveAd = removed;
    Save();
}
