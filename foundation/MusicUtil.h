#pragma once
// The framework's own player for music and sounds, addressed by clip name. It keeps its own switches and
// volumes (MusicSettings, stored under "Velkar-MusicInfo"), so the save record's sound and music switches do
// not reach it; it plays through the same engine audio backend as AudioManager.
//
// Clips are the entries of the clip list asset "Audio/Clips" ({"clips": [{"name": "DL_Btn", "length": 0.3,
// "volume": 1.0}, ...]}); a name listed twice keeps its first entry and is logged. A name that is not listed
// plays nothing.
//
// Music loops on one source. Effects play once on pooled sources (10 made at set-up, more added when all are
// busy; the pool only grows); each frame, sources whose sound has ended are disabled and so freed.
//
// Instance() makes the player on first use (an object "Music" that survives scene loads); a player made
// another way takes the place of the current one.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "foundation/AudioClip.h"
#include "foundation/AudioSource.h"
#include "foundation/MusicSettings.h"
#include "foundation/ShakeKind.h"

namespace Orvo::UI {

class MusicUtil : public engine::Behaviour {
public:
    static constexpr const char* SettingsKey = "Velkar-MusicInfo";
    static constexpr const char* ClipsResourcePath = "Audio/Clips";
    static constexpr const char* ObjectName = "Music";
    static constexpr int InitialEffectSources = 10;

    static MusicUtil& Instance();
    // The current player when there is a live one; never creates one.
    static MusicUtil* Stored();
    static void ResetInstance();

    // The clip list to read at set-up (set before the player is added, as an editor would).
    std::string _clipsResource = ClipsResourcePath;
    // The device's selection haptic (the platform services' PlaySelectionHaptic); none: nothing is felt.
    std::function<void()> SelectionHaptic;

    MusicSettings MusicInfo;

    void Awake() override;
    void Update() override;

    void PlayBGMusic(std::string_view clipName);
    void PlayEffectMusic(std::string_view clipName, bool stopOthers);
    void StopAllEffectMusic();
    void StopTargetEffectMusic(std::string_view clipName);
    // Mutes the music and every effect source until the switches are applied again; nothing is stored.
    void StopAllMusic();
    void CheckMusicInfo();

    void SetBgMusicSwitch(bool on);
    void SetEffectMusicSwitch(bool on);
    void SetShakeSwitch(bool on);
    void SetBgMusicValue(float volume, bool store);
    // Sounds already playing keep their volume.
    void SetEffectMusicValue(float volume, bool store);
    void PlayShake(ShakeKind kind);

    // Reads a clip list; entries without a name, with a negative length or a volume outside 0 to 1 are
    // skipped, and a repeated name keeps its first entry; each is logged.
    static std::map<std::string, AudioClip, std::less<>> ParseClips(std::string_view text);

    // Read-only views for tests and diagnostics.
    const std::map<std::string, AudioClip, std::less<>>& Clips() const { return clips; }
    AudioSource* BgSource() const { return bgSource.Get(); }
    int EffectSourceCount() const { return static_cast<int>(effectSources.size()); }
    const std::vector<engine::Handle<AudioSource>>& EffectSources() const { return effectSources; }
    // How many sources started for the name are not yet released.
    int PlayingCount(std::string_view clipName) const;

private:
    void Setup();
    void LoadSettings();
    void SaveSettings() const;
    void LoadClips();
    const AudioClip* GetClip(std::string_view clipName) const;
    AudioSource& AddEffectSource();
    AudioSource& GetFreeEffectSource();
    void SetEffectsMute(bool mute);
    void ReleaseFinishedSources();

    std::map<std::string, AudioClip, std::less<>> clips;
    engine::Handle<AudioSource> bgSource;
    std::vector<engine::Handle<AudioSource>> effectSources;
    std::map<std::string, std::vector<engine::Handle<AudioSource>>, std::less<>> playingByName;
};

}  // namespace Orvo::UI
