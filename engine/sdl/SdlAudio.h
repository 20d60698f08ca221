#pragma once
// Sound through SDL_mixer. Clips are registered by name, synthesised at start-up (see ClipSynthesiser) until
// the project has recordings. Each voice is a mixer channel; a voice id stays valid until its channel plays
// something else, so a finished or replaced voice simply reads as not playing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudio.h"
#include "engine/sdl/ClipSynthesiser.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

class SdlAudio final : public IAudio {
public:
    static constexpr int kVoices = 32;

    // Null when no audio device opens (the caller keeps the silent backend); the reason goes to the log.
    static std::unique_ptr<SdlAudio> Open();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Makes (or remakes) the clip `name` procedurally.
    void SynthesiseClip(const std::string& name, ClipKind kind);
    // Registers 16-bit stereo samples at the mixer's rate under `name`.
    bool AddClip(const std::string& name, std::vector<int16_t> samples);

    bool HasClip(const std::string& clip) const override { return _clips.count(clip) != 0; }
    VoiceId PlayOneShot(const std::string& clip, float volume) override { return Play(clip, volume, 0); }
    VoiceId PlayLoop(const std::string& clip, float volume) override { return Play(clip, volume, -1); }
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMuted(bool muted) override;
    bool Muted() const override { return _muted; }

private:
    SdlAudio();
    struct Clip {
        std::vector<int16_t> samples;  // the chunk plays straight from here
        ChunkPtr chunk;
    };
    struct Voice {
        VoiceId id = 0;
        const Mix_Chunk* chunk = nullptr;
    };
    VoiceId Play(const std::string& clip, float volume, int loops);
    int ChannelOf(VoiceId voice) const;

    std::map<std::string, std::unique_ptr<Clip>> _clips;
    std::vector<Voice> _voices;  // by mixer channel
    VoiceId _lastVoice = 0;
    bool _muted = false;
};

}  // namespace engine
