/*
 * Turns a clip name into sound: the name is looked up in the table loaded at set-up, and the clip
 * goes to the looping music source or to an idle effect source. Effect sources are tracked twice,
 * in a pool kept for reuse and in per-name lists of those started; Update drops finished ones from
 * the lists and disables them. Switches and volumes live in MusicInfo: switch changes are saved at
 * once, volume changes when the caller asks for it.
 */
#include "foundation/MusicUtil.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Application.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "foundation/PersistentObject.h"

namespace Orvo::UI {

namespace {

engine::Handle<MusicUtil>& Cache() {
    static engine::Handle<MusicUtil> current;
    return current;
}

}  // namespace

MusicUtil& MusicUtil::Instance() {
    if (MusicUtil* live = Stored()) return *live;
    engine::GameObject& object = engine::Engine::Current().scene().CreateGameObject(ObjectName);
    return object.AddComponent<MusicUtil>();  // its Awake makes it the current player
}

MusicUtil* MusicUtil::Stored() {
    MusicUtil* live = Cache().Get();
    if (!live) return nullptr;
    const engine::Engine* current = engine::Engine::CurrentOrNull();
    // A player that belongs to another engine's scene counts as absent, so Instance makes a new
    // one in the current engine.
    return current && live->scene().engine() == current ? live : nullptr;
}

void MusicUtil::ResetInstance() {
    // Forgets the handle only; the player object is not destroyed here.
    Cache().Reset();
}

void MusicUtil::Awake() {
    PersistentObject::Mark(gameObject());
    // Set before Setup, so a call to Instance during set-up finds this player and does not make a
    // second one.
    Cache() = this;
    Setup();
}

void MusicUtil::Setup() {
    LoadSettings();
    LoadClips();
    effectSources.clear();
    playingByName.clear();
    AudioSource& music = gameObject().AddComponent<AudioSource>();
    music.SetLoop(true);
    bgSource = &music;
    for (int i = 0; i < InitialEffectSources; ++i) AddEffectSource();
    // Muting acts on sources that already exist, so the loaded switches are applied last, once the
    // music source and the effect pool are in place.
    CheckMusicInfo();
}

void MusicUtil::LoadSettings() {
    engine::SettingsStore& prefs = engine::Application::Prefs();
    const std::string text = prefs.GetString(SettingsKey);
    // Empty text counts as nothing stored yet: the defaults are written at once, without a
    // warning.
    if (text.empty()) {
        MusicInfo = MusicSettings{};
        SaveSettings();
        return;
    }
    if (std::optional<MusicSettings> stored = MusicSettings::FromJson(text)) {
        MusicInfo = *stored;
        return;
    }
    // Only this player reads the value, and the defaults are what a fresh install has: nothing of the
    // player's progress is lost by writing them over the unreadable text.
    engine::Log::Warning("The music settings under {} are unreadable; using the defaults", SettingsKey);
    MusicInfo = MusicSettings{};
    SaveSettings();
}

void MusicUtil::SaveSettings() const {
    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetString(SettingsKey, MusicInfo.ToJson());
    // A failed save is only logged; MusicInfo keeps the new values for this run.
    if (const engine::Result<void> saved = prefs.Save(); !saved)
        engine::Log::Error("The music settings could not be stored: {}", saved.error());
}

std::map<std::string, AudioClip, std::less<>> MusicUtil::ParseClips(std::string_view text) {
    std::map<std::string, AudioClip, std::less<>> table;
    const std::optional<nlohmann::json> parsed = engine::json::Parse(text);
    const nlohmann::json* list = parsed ? engine::json::Member(*parsed, "clips") : nullptr;
    if (!list || !list->is_array()) {
        engine::Log::Warning("The music player's clip list has no clips array; no clip will play");
        return table;
    }
    int index = 0;
    for (const nlohmann::json& entry : *list) {
        AudioClip clip;
        engine::json::Read(entry, "name", clip.name);
        engine::json::Read(entry, "length", clip.length);
        engine::json::Read(entry, "volume", clip.volume);
        // Checked before the name is entered, so a bad entry does not claim its name: if the first
        // of two equal names has volume 1.5, it is skipped and a valid second one is taken.
        if (!clip.IsValid() || clip.length < 0 || clip.volume < 0 || clip.volume > 1) {
            engine::Log::Warning("Clip list entry {} is not a clip with a name, length and volume; skipped",
                                 index);
        } else if (!table.try_emplace(clip.name, clip).second) {
            engine::Log::Warning("Clip {} is listed twice; the first entry is kept", clip.name);
        }
        // Skipped entries count too, so the logged number is the entry's position in the array,
        // starting at 0.
        ++index;
    }
    return table;
}

void MusicUtil::LoadClips() {
    const std::optional<std::string> text = engine::Resources::LoadText(_clipsResource);
    if (!text) {
        engine::Log::Warning("No clip list at {}; the music player plays nothing", _clipsResource);
        clips.clear();
        return;
    }
    clips = ParseClips(*text);
}

const AudioClip* MusicUtil::GetClip(std::string_view clipName) const {
    auto it = clips.find(clipName);
    // The pointer leads into the table and holds only until clips is next replaced.
    return it == clips.end() ? nullptr : &it->second;
}

AudioSource& MusicUtil::AddEffectSource() {
    AudioSource& source = gameObject().AddComponent<AudioSource>();
    source.SetLoop(false);
    effectSources.emplace_back(&source);
    return source;
}

// Searches from the newest source back for one that is not both playing and enabled, and grows the
// pool when there is none. Nothing is reserved: until the caller starts the source, another call
// can return the same one.
AudioSource& MusicUtil::GetFreeEffectSource() {
    AudioSource* chosen = nullptr;
    for (auto it = effectSources.rbegin(); it != effectSources.rend(); ++it) {
        AudioSource* source = it->Get();
        // A source that no longer exists is taken too, and then replaced by a new one below.
        if (!source || !(source->IsPlaying() && source->enabled())) {
            chosen = source;
            break;
        }
    }
    if (!chosen) chosen = &AddEffectSource();
    // ReleaseFinishedSources disables idle sources, so a reused one is switched on again here.
    chosen->SetEnabled(true);
    return *chosen;
}

void MusicUtil::PlayBGMusic(std::string_view clipName) {
    const AudioClip* clip = GetClip(clipName);
    AudioSource* music = bgSource.Get();
    // Checked before Stop, so an unknown name leaves the current music running.
    if (!clip || !music) return;
    music->Stop();
    music->SetClip(*clip);
    music->SetVolume(MusicInfo.bgOn ? MusicInfo.bgVolume : 0.f);
    music->Play();
}

void MusicUtil::PlayEffectMusic(std::string_view clipName, bool stopOthers) {
    const AudioClip* clip = GetClip(clipName);
    // Checked before stopOthers is honoured: with effects off or an unknown name, the other sounds
    // play on.
    if (!MusicInfo.effectOn || !clip) return;
    // Stopping comes before the source is chosen, so a source just silenced can be reused and the
    // new sound is not stopped with the rest.
    if (stopOthers) StopAllEffectMusic();
    AudioSource& source = GetFreeEffectSource();
    source.SetClip(*clip);
    source.SetVolume(MusicInfo.effectVolume);
    source.Play();
    // One name can hold several sources, since the same sound may be started again before it ends.
    playingByName[std::string(clipName)].emplace_back(&source);
}

// The lists keep their handles; ReleaseFinishedSources clears them on a later Update.
void MusicUtil::StopAllEffectMusic() {
    for (auto& [name, sources] : playingByName) {
        for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
            if (AudioSource* source = it->Get()) source->Stop();
        }
    }
}

void MusicUtil::StopTargetEffectMusic(std::string_view clipName) {
    auto list = playingByName.find(clipName);
    if (list == playingByName.end()) return;
    std::vector<engine::Handle<AudioSource>>& sources = list->second;
    for (auto it = sources.rbegin(); it != sources.rend();) {
        if (AudioSource* source = it->Get()) {
            source->Stop();
            // erase returns the position after the removed element, and a reverse iterator built
            // from it refers to the element before. In [A, B, C] with it at B, B is erased and the
            // walk goes on at A.
            it = std::make_reverse_iterator(sources.erase(std::next(it).base()));
        } else {
            // The handle of a destroyed source stays in the list until ReleaseFinishedSources
            // drops it.
            ++it;
        }
    }
}

void MusicUtil::StopAllMusic() {
    if (AudioSource* music = bgSource.Get()) music->SetMute(true);
    SetEffectsMute(true);
}

void MusicUtil::CheckMusicInfo() {
    if (AudioSource* music = bgSource.Get()) music->SetMute(!MusicInfo.bgOn);
    SetEffectsMute(!MusicInfo.effectOn);
}

// Walks the pool, not the per-name lists, so idle sources are muted or unmuted too.
void MusicUtil::SetEffectsMute(bool mute) {
    for (const engine::Handle<AudioSource>& handle : effectSources) {
        if (AudioSource* source = handle.Get()) source->SetMute(mute);
    }
}

void MusicUtil::SetBgMusicSwitch(bool on) {
    MusicInfo.bgOn = on;
    SaveSettings();
    CheckMusicInfo();
}

void MusicUtil::SetEffectMusicSwitch(bool on) {
    MusicInfo.effectOn = on;
    SaveSettings();
    CheckMusicInfo();
}

void MusicUtil::SetShakeSwitch(bool on) {
    MusicInfo.shakeOn = on;
    SaveSettings();
}

void MusicUtil::SetBgMusicValue(float volume, bool store) {
    MusicInfo.bgVolume = std::clamp(volume, 0.f, 1.f);
    if (AudioSource* music = bgSource.Get()) music->SetVolume(MusicInfo.bgVolume);
    // Without store the value lives in MusicInfo alone, but any later save writes it as well,
    // because the whole record is stored each time.
    if (store) SaveSettings();
}

void MusicUtil::SetEffectMusicValue(float volume, bool store) {
    MusicInfo.effectVolume = std::clamp(volume, 0.f, 1.f);
    if (store) SaveSettings();
}

void MusicUtil::PlayShake(ShakeKind kind) {
    // Kinds other than Short do nothing. SelectionHaptic is tested because calling an empty
    // std::function throws.
    if (kind == ShakeKind::Short && MusicInfo.shakeOn && SelectionHaptic) SelectionHaptic();
}

void MusicUtil::Update() {
    ReleaseFinishedSources();
}

void MusicUtil::ReleaseFinishedSources() {
    for (auto& [name, sources] : playingByName) {
        // Drops handles whose source is finished or destroyed. The name keeps its entry with an
        // empty list, for which PlayingCount gives 0.
        std::erase_if(sources, [](const engine::Handle<AudioSource>& handle) {
            AudioSource* source = handle.Get();
            if (source && source->IsPlaying()) return false;
            if (source) source->SetEnabled(false);
            return true;
        });
    }
    // Reaches sources that are in no list: those never played and those StopTargetEffectMusic has
    // taken out.
    for (const engine::Handle<AudioSource>& handle : effectSources) {
        if (AudioSource* source = handle.Get(); source && !source->IsPlaying()) source->SetEnabled(false);
    }
}

int MusicUtil::PlayingCount(std::string_view clipName) const {
    auto list = playingByName.find(clipName);
    return list == playingByName.end() ? 0 : static_cast<int>(list->second.size());
}

}  // namespace Orvo::UI
