#pragma once
// One pooled sound player (an object carrying an AudioSource and this). An effect plays once as a one-shot
// and, after the clip's length in game time, OnPlayFinished is raised so its owner can hand it back; music
// loops on the source's own clip. The volume follows the save record's switches: while enabled the emitter
// listens to SaveManager's OnSaveUpdated, so a switch turned off silences what plays at once and turned on
// restores it without restarting anything. Idle emitters are inactive and do not listen.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "foundation/AudioClip.h"
#include "foundation/AudioSource.h"

class SoundEmitter : public engine::Behaviour {
public:
    static constexpr float MusicVolume = 0.25f;
    static constexpr float EffectVolume = 1.f;

    engine::Handle<AudioSource> audioSource;
    engine::Event<SoundEmitter*> OnPlayFinished;
    bool isMusic = false;

    void PlaySound(const AudioClip& clip);
    void PlayMusic(const AudioClip& clip);
    void Stop();
    void RefreshVolume();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FinishRoutine(float length);
};
