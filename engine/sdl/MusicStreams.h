#pragma once
// Music played straight from its score: the mixer's music hook asks for each block of samples as the
// device needs it, so a long loop costs no memory for samples and no wait before it starts. Any number of
// scores can play at once, each at its own volume; volume changes glide over one block, so they never
// click. Calls from the game's thread and the mixer's thread meet under one lock, held only to read or
// update the list of voices, never while a block is rendered.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/IAudio.h"
#include "engine/sdl/SynthScore.h"

namespace engine {

class MusicStreams {
public:
    // `id` is the caller's voice id. A score that does not loop ends by itself.
    void Start(VoiceId id, std::shared_ptr<const SynthScore> score, float volume, bool loop);
    void Stop(VoiceId id);
    void StopAll();
    // Stops every voice playing this score (before it is replaced).
    void StopScore(const SynthScore* score);
    bool IsPlaying(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    // Muted voices go on silently, so unmuting resumes the music where it would be.
    void SetMuted(bool muted);
    int PlayingCount() const;

    // The mixer's side: `frames` frames of interleaved 16-bit stereo, silence when nothing plays.
    void Fill(int16_t* out, int frames);
    // The same in floats, for tests and measurement: adds nothing, writes the mix.
    void FillFloat(float* out, int frames);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const SynthScore> score;
        int64_t position = 0;
        float volume = 1;
        float applied = 1;  // the volume reached at the end of the last block
        bool loop = true;
    };
    // Renders the next block of every voice into _mix and moves the voices on.
    void Mix(int frames);

    mutable std::mutex _mutex;  // the voices and the mute
    std::vector<Voice> _voices;
    bool _muted = false;
    std::mutex _rendering;      // one block at a time; what follows belongs to the block in progress
    std::vector<float> _mix;    // grows to the largest block once, then is reused
    std::vector<float> _voice;
    bool _silent = false;
};

}  // namespace engine
