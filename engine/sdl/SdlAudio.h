#pragma once
// Sound through SDL_mixer. Clips are registered by name and synthesised (see ClipSynthesiser) until the
// project has recordings: effects on a worker thread, then held whole as mixer chunks; music as scores
// that the mixer's music hook renders block by block while they play (MusicStreams), so starting a track
// costs nothing and a long loop takes no sample memory. Each effect voice is a mixer channel; a voice id
// stays valid until its channel plays something else, so a finished or replaced voice simply reads as not
// playing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudio.h"
#include "engine/sdl/ClipBuilder.h"
#include "engine/sdl/ClipSynthesiser.h"
#include "engine/sdl/MusicStreams.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

class SdlAudio final : public IAudio {
public:
    static constexpr int kVoices = 32;

    // Null when no audio device opens (the caller keeps the silent backend); the reason goes to the log.
    // The recipes come from the sound bank given, or from the assets' sound file.
    static std::unique_ptr<SdlAudio> Open();
    static std::unique_ptr<SdlAudio> Open(SoundBank bank);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Makes (or remakes) the clip `name` procedurally. An effect is ready a little later (or at once when
    // it is played first); music is ready at once.
    void SynthesiseClip(const std::string& name, ClipKind kind);
    // Registers 16-bit stereo samples at the mixer's rate under `name`.
    bool AddClip(const std::string& name, std::vector<int16_t> samples);
    // Blocks until every effect asked for is built (tests and measurements).
    void WaitForClips();

    bool HasClip(const std::string& clip) const override;
    VoiceId PlayOneShot(const std::string& clip, float volume) override { return Play(clip, volume, false); }
    VoiceId PlayLoop(const std::string& clip, float volume) override { return Play(clip, volume, true); }
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMuted(bool muted) override;
    bool Muted() const override { return _muted; }

    const MusicStreams& Streams() const { return *_streams; }

private:
    explicit SdlAudio(SoundBank bank);
    struct Clip {
        std::vector<int16_t> samples;  // the chunk plays straight from here
        ChunkPtr chunk;
    };
    struct Voice {
        VoiceId id = 0;
        const Mix_Chunk* chunk = nullptr;
    };
    VoiceId Play(const std::string& clip, float volume, bool loop);
    // Registers the effects the worker has finished.
    void AdoptBuilt();
    int ChannelOf(VoiceId voice) const;

    std::shared_ptr<const ClipSynthesiser> _synthesiser;
    std::unique_ptr<MusicStreams> _streams;  // the mixer's hook points at it
    std::map<std::string, std::unique_ptr<Clip>> _clips;
    std::map<std::string, std::shared_ptr<const SynthScore>> _scores;
    std::unique_ptr<ClipBuilder> _builder;
    std::vector<Voice> _voices;  // by mixer channel
    VoiceId _lastVoice = 0;
    bool _muted = false;
};

}  // namespace engine
