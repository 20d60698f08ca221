/*
 * Plays sounds through the engine's audio backend and keeps the voice ids it gets back, one for
 * the main clip and a list for the one-shots. Each id is stored with its clip's volume, so a later
 * change of volume or mute can work out the loudness again. The backend is looked up on every
 * call, and without one nothing is played.
 */
#include "foundation/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

engine::IAudio* AudioSource::Backend(bool forPlay) const {
    engine::Engine* engine = scene().engine();
    if (!engine) return nullptr;
    // Only playing may create the audio system; stopping or asking, as a source being destroyed
    // does, must not bring one into being.
    if (forPlay) return &engine->System<engine::AudioSystem>().Backend();
    engine::AudioSystem* system = engine->FindSystem<engine::AudioSystem>();
    return system ? &system->Backend() : nullptr;
}

float AudioSource::Effective(float clipVolume) const {
    // With _volume 0.5 and a clip volume of 0.8 this gives 0.4; a product above 1 is cut to 1.
    return _mute ? 0.f : std::clamp(_volume * clipVolume, 0.f, 1.f);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
    engine::IAudio* audio = Backend();
    if (!audio) return;
    DropFinishedOneShots();
    // A main voice that has ended keeps its id in _main, so a non-zero id does not prove that it
    // still plays.
    if (_main.id != 0 && audio->IsPlaying(_main.id)) audio->SetVolume(_main.id, Effective(_main.clipVolume));
    for (const Voice& voice : _oneShots) audio->SetVolume(voice.id, Effective(voice.clipVolume));
}

void AudioSource::DropFinishedOneShots() {
    engine::IAudio* audio = Backend();
    std::erase_if(_oneShots, [audio](const Voice& voice) { return !audio || !audio->IsPlaying(voice.id); });
}

void AudioSource::Play() {
    engine::IAudio* audio = Backend(true);
    if (!audio || !isActiveAndEnabled()) return;
    if (_main.id != 0) audio->Stop(_main.id);
    // Cleared before the clip is checked, so Play without a valid clip still ends the old sound.
    _main = {};
    if (!_clip.IsValid()) return;
    const engine::VoiceId id = _loop ? audio->PlayLoop(_clip.name, Effective(_clip.volume))
                                     : audio->PlayOneShot(_clip.name, Effective(_clip.volume));
    _main = {id, _clip.volume};
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    engine::IAudio* audio = Backend(true);
    if (!audio || !isActiveAndEnabled() || !clip.IsValid()) return;
    DropFinishedOneShots();
    // The scaled volume is what gets stored, so ApplyVolumes keeps the scale: 0.5 * 0.6 is stored
    // as 0.3.
    const float clipVolume = clip.volume * volumeScale;
    const engine::VoiceId id = audio->PlayOneShot(clip.name, Effective(clipVolume));
    if (id != 0) _oneShots.push_back({id, clipVolume});
}

void AudioSource::Stop() {
    engine::IAudio* audio = Backend();
    if (audio) {
        if (_main.id != 0) audio->Stop(_main.id);
        for (const Voice& voice : _oneShots) audio->Stop(voice.id);
    }
    _main = {};
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    engine::IAudio* audio = Backend();
    return audio && _main.id != 0 && audio->IsPlaying(_main.id);
}

bool AudioSource::IsPlayingAnything() const {
    engine::IAudio* audio = Backend();
    if (!audio) return false;
    if (IsPlaying()) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [audio](const Voice& voice) { return audio->IsPlaying(voice.id); });
}
