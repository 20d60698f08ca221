#pragma once
// Keeps the player record (PlayManBean) as JSON under "Velkar_PlayMan_" in the settings store, apart from
// the save file. The single instance is made on first use: it loads the stored record or starts a new one
// with a fresh id, rolls it over to today (a new calendar date counts one more login day and clears today's
// grants) and writes it back.
//
// A stored text that cannot be read as a record is kept aside under "Velkar_PlayMan_.damaged" and a new
// record (with a new id) replaces it; an unreadable start time counts as no day change. Each write flushes
// the settings file, as the record carries the ad-removal purchase.
//
// Save() replaces the record with the one read back from the store, so callers fetch Bean() again instead
// of keeping an earlier one; a kept pointer stays valid but is a stale copy.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/time/WallClock.h"
#include "services/PlayManBean.h"

class PlayManStore {
public:
    static constexpr const char* SaveKey = "Velkar_PlayMan_";
    static constexpr const char* DamagedKeySuffix = ".damaged";
    // Makes a new player id: 32 lower-case hexadecimal digits.
    using UuidSource = std::function<std::string()>;

    static PlayManStore& Instance();
    // Makes sure the store exists (the service facade calls it first thing).
    static void Init();

    // The clock and id source the instance is made with at its first use (system clock and a random id
    // unless set); tests and the app's command line set them before then.
    static void SetWallClock(std::shared_ptr<const engine::IWallClock> clock);
    static void SetUuidSource(UuidSource source);
    // Forgets the instance, so the next use is a new start; the stored record stays.
    static void ResetInstance();

    // One start: loads or creates the record, rolls it over and writes it.
    PlayManStore(std::shared_ptr<const engine::IWallClock> clock, UuidSource newUuid);
    PlayManStore(const PlayManStore&) = delete;
    PlayManStore& operator=(const PlayManStore&) = delete;

    std::string saveKey;

    // The current record; a new object after every Save.
    const std::shared_ptr<Orvo::PlayManBean>& Bean() const { return bean; }

    const std::string& GetUuid() const { return bean->uuid; }
    int GetLoginDay() const { return bean->loginDay; }
    int GetAdNumDay() const { return bean->adNumDay; }
    void AddAdNumDay();
    bool IsAdRemoved() const { return bean->isRemoveAd; }
    void SetRemoveAd(bool removed);
    bool IsNewPlayer() const { return bean->isNew; }
    void Save();

    // A random id in the stored form.
    static std::string NewUuid();

private:
    std::chrono::system_clock::time_point Now() const { return _clock->Now(); }
    Orvo::PlayManBean LoadOrCreate();
    Orvo::PlayManBean CreateRecord();
    void RollOver(Orvo::PlayManBean& record) const;
    void Write(const Orvo::PlayManBean& record) const;

    std::shared_ptr<const engine::IWallClock> _clock;
    UuidSource _newUuid;
    std::shared_ptr<Orvo::PlayManBean> bean;
};
