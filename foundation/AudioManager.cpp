/*
 * Maps sound ids to clips and plays them on pooled emitters. Start loads whatever was not supplied
 * beforehand, fills the clip table and takes one emitter out of the pool for music. Each effect
 * then borrows an emitter, which OnSoundFinished returns when its finished event fires.
 */
#include "foundation/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"

void AudioManager::OnEnable() {
    _saveManager = &SaveManager::Instance();
}

void AudioManager::Start() {
    if (!_audioConfig) {
        engine::Result<AudioConfigSO> loaded = AudioConfigSO::Load();
        if (loaded) {
            _audioConfig = std::make_shared<AudioConfigSO>(std::move(loaded.value()));
        } else {
            engine::Log::Warning("AudioManager has no sound table ({}); it stays silent", loaded.error());
            // An empty table keeps the pointer valid for BuildClipTable, and each later lookup
            // simply finds no clip.
            _audioConfig = std::make_shared<AudioConfigSO>();
        }
    }
    if (!_soundEmitterPool) {
        _soundEmitterPool = std::make_shared<SoundEmitterPoolSO>(std::make_shared<SoundEmitterFactorySO>());
    }
    BuildClipTable();
    _soundEmitterPool->_parent = &gameObject();
    _soundEmitterPool->Prewarm(PrewarmCount);
    // This emitter is never released, so effects cannot be handed it while music uses it.
    musicEmitter = &_soundEmitterPool->Get();
}

void AudioManager::BuildClipTable() {
    for (const AudioItem& item : _audioConfig->AudioItems()) {
        // One clip per sound: a second row for the same sound is a table mistake, and the first row stands.
        if (!clipTable.emplace(item.SoundType, item.AudioClip).second) {
            // emplace leaves an existing entry alone, so its false result marks the duplicate.
            engine::Log::Warning("sound table lists {} twice; the first clip is kept",
                                 SoundIdName(item.SoundType));
        }
    }
}

bool AudioManager::TryGetClip(SoundId id, AudioClip& clip) const {
    const auto it = clipTable.find(id);
    if (it == clipTable.end()) return false;
    // Written only on success; a failed lookup leaves the caller's clip as it was.
    clip = it->second;
    return true;
}

void AudioManager::PlaySound(SoundId id) {
    AudioClip clip;
    if (!TryGetClip(id, clip) || !_soundEmitterPool) return;
    SoundEmitter& emitter = _soundEmitterPool->Get();
    emitter.PlaySound(clip);
    emitter.OnPlayFinished.Add(this, &AudioManager::OnSoundFinished);
}

void AudioManager::PlayMusic(SoundId id) {
    AudioClip clip;
    if (!TryGetClip(id, clip)) return;
    // The handle is empty until Start has run.
    if (SoundEmitter* emitter = musicEmitter.Get()) emitter->PlayMusic(clip);
}

void AudioManager::StopMusic() {
    if (SoundEmitter* emitter = musicEmitter.Get()) emitter->Stop();
}

void AudioManager::OnSoundFinished(SoundEmitter* emitter) {
    // PlaySound subscribes anew on each use, so the subscription must go before the emitter
    // returns to the pool.
    emitter->OnPlayFinished.Remove(this, &AudioManager::OnSoundFinished);
    emitter->Stop();
    _soundEmitterPool->Release(*emitter);
}
