#pragma once
// Sound playback. Clips are named; voices are handles to something playing.
#include <cstdint>
#include <string>

namespace engine {

using VoiceId = uint32_t;  // 0 is "no voice"

class IAudio {
public:
    virtual ~IAudio() = default;
    // Does the backend know this clip (loaded or synthesised)?
    virtual bool HasClip(const std::string& clip) const = 0;
    virtual VoiceId PlayOneShot(const std::string& clip, float volume) = 0;
    virtual VoiceId PlayLoop(const std::string& clip, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool Muted() const = 0;
};

}  // namespace engine
