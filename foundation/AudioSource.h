#pragma once
// A sound player on an object, over the engine's one audio backend (AudioSystem), shared by the game's sound
// manager and the framework's music player. It has a main clip (Play, looping or not) and any number of
// one-shots (PlayOneShot, which leaves the main clip alone). Volume and mute apply at once to everything it
// plays; the clip's own volume is multiplied in. Stop ends all of it, and so do disabling the source or
// deactivating its object, as with the engine's usual audio sources.
#include <vector>

#include "engine/audio/IAudio.h"
#include "engine/core/Behaviour.h"
#include "foundation/AudioClip.h"

class AudioSource : public engine::Behaviour {
public:
    const AudioClip& Clip() const { return _clip; }
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Restarts the main clip (it does nothing without one).
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    // The main clip is playing.
    bool IsPlaying() const;
    // The main clip or any one-shot is playing.
    bool IsPlayingAnything() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Voice {
        engine::VoiceId id = 0;
        float clipVolume = 1;
    };
    // The backend of the object's engine; `forPlay` makes the audio system if the engine has none yet.
    engine::IAudio* Backend(bool forPlay = false) const;
    float Effective(float clipVolume) const;
    void ApplyVolumes();
    void DropFinishedOneShots();

    AudioClip _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    Voice _main;
    std::vector<Voice> _oneShots;
};
