#pragma once
// Plays the game's sound effects and its one music track by SoundId; callers never touch clips or emitters.
// Effects play on pooled emitters that go back to the pool once their clip has had time to end (any number
// may overlap: the pool grows); music loops on one emitter kept for it. The save record's switches mute
// effects and music (see SoundEmitter).
//
// At its first frame the manager builds the clip table from its sound table, parents the emitter pool to
// itself, prewarms five emitters and keeps one of them for music. Before that nothing plays. A sound without
// a clip is skipped silently. Made by Instance() without editor data, it reads the sound table from
// assets/config and uses the default emitter pool.
#include <map>
#include <memory>

#include "data/SaveManager.h"
#include "engine/core/Handle.h"
#include "foundation/AudioClip.h"
#include "foundation/AudioConfigSO.h"
#include "foundation/Singleton.h"
#include "foundation/SoundEmitter.h"
#include "foundation/SoundEmitterPoolSO.h"
#include "foundation/SoundId.h"

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr int PrewarmCount = 5;

    std::shared_ptr<AudioConfigSO> _audioConfig;
    std::shared_ptr<SoundEmitterPoolSO> _soundEmitterPool;

    void PlaySound(SoundId id);
    void PlayMusic(SoundId id);
    void StopMusic();
    bool TryGetClip(SoundId id, AudioClip& clip) const;

    void OnEnable() override;
    void Start() override;

    // Read-only views for tests and diagnostics.
    const std::map<SoundId, AudioClip>& ClipTable() const { return clipTable; }
    SoundEmitter* MusicEmitter() const { return musicEmitter.Get(); }

private:
    void BuildClipTable();
    void OnSoundFinished(SoundEmitter* emitter);

    engine::Handle<SaveManager> _saveManager;
    std::map<SoundId, AudioClip> clipTable;
    engine::Handle<SoundEmitter> musicEmitter;
};
