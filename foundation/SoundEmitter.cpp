/*
 * Plays a clip through the AudioSource on the same object, with isMusic deciding which save switch
 * and which volume apply. Both play methods set isMusic before calling RefreshVolume, which reads
 * it; later save updates run the same method.
 */
#include "foundation/SoundEmitter.h"

#include "data/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/RoutineWaits.h"

void SoundEmitter::Awake() {
    audioSource = GetComponent<AudioSource>();
}

void SoundEmitter::OnEnable() {
    SaveManager::Instance().OnSaveUpdated.Add(this, &SoundEmitter::RefreshVolume);
}

void SoundEmitter::OnDisable() {
    // Never makes a save manager while the scene is going away.
    if (SaveManager* saves = SaveManager::Stored())
        saves->OnSaveUpdated.Remove(this, &SoundEmitter::RefreshVolume);
}

void SoundEmitter::PlaySound(const AudioClip& clip) {
    isMusic = false;
    // The volume is set before the voice starts, so a silenced effect never sounds for a moment.
    RefreshVolume();
    if (AudioSource* source = audioSource.Get()) {
        source->SetLoop(false);
        source->PlayOneShot(clip);
    }
    // Started even when there is no source, so the owner still hears that the effect ended.
    // PlayMusic starts no such wait and never raises OnPlayFinished.
    StartCoroutine(FinishRoutine(clip.length));
}

void SoundEmitter::PlayMusic(const AudioClip& clip) {
    isMusic = true;
    RefreshVolume();
    if (AudioSource* source = audioSource.Get()) {
        source->SetLoop(true);
        source->SetClip(clip);
        source->Play();
    }
}

void SoundEmitter::Stop() {
    if (AudioSource* source = audioSource.Get()) source->Stop();
}

void SoundEmitter::RefreshVolume() {
    AudioSource* source = audioSource.Get();
    if (!source) return;
    const Save& save = SaveManager::Instance().Save();
    // Stays zero when the matching switch is off; the source is muted, not stopped, and playback
    // keeps its position.
    float volume = 0;
    if (isMusic && save.IsMusicOn) {
        volume = MusicVolume;
    } else if (!isMusic && save.IsSoundEffectOn) {
        volume = EffectVolume;
    }
    source->SetVolume(volume);
}

engine::Routine SoundEmitter::FinishRoutine(float length) {
    co_await engine::WaitForSeconds(length);
    OnPlayFinished.Invoke(this);
}
