#pragma once
// The silent backend of tests, headless runs and machines without a sound device. It keeps the state a
// real backend would (voices, volumes, mute) and records calls in order so tests can check what was
// played. It knows every clip unless given a set of known clips.
//
// A game may run on it for hours, so nothing it keeps grows without end: a one-shot plays for
// OneShotSeconds of real time (Advance, which the engine's audio system calls every frame) and is then
// dropped, as a real sound ends; FinishOneShots() ends them all at once. The record keeps the most recent
// calls (at least RecordedCalls of them); play counts are kept per clip and cover every call since the
// last ClearCalls().
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/IAudio.h"

namespace engine {

class NullAudio final : public IAudio {
public:
    enum class Op { PlayOneShot, PlayLoop, Stop, StopAll, SetVolume, SetMuted };

    struct Call {
        Op op;
        std::string clip;   // the voice's clip for Stop and SetVolume; empty for StopAll and SetMuted
        float volume = 0;   // the volume asked for; for SetMuted, 1 when muting and 0 when unmuting
        VoiceId voice = 0;  // the voice started or addressed; 0 for a play of an unknown clip
        bool operator==(const Call&) const = default;
    };

    // Every clip is known.
    NullAudio() = default;
    // Only these clips are known; plays of any other return no voice.
    explicit NullAudio(std::set<std::string> knownClips) : _known(std::move(knownClips)) {}

    bool HasClip(const std::string& clip) const override;
    VoiceId PlayOneShot(const std::string& clip, float volume) override;
    VoiceId PlayLoop(const std::string& clip, float volume) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMuted(bool muted) override;
    bool Muted() const override { return _muted; }

    static constexpr double OneShotSeconds = 2;
    static constexpr size_t RecordedCalls = 10000;

    // Oldest first; the most recent calls only once there were more than RecordedCalls.
    const std::vector<Call>& Calls() const { return _calls; }
    void ClearCalls();
    // How many plays (one-shot or loop) of the clip were asked for.
    int PlayCount(const std::string& clip) const;
    // The clip a voice plays, or nothing when it is not playing.
    std::optional<std::string> ClipOf(VoiceId voice) const;
    float VolumeOf(VoiceId voice) const;
    bool IsLooping(VoiceId voice) const;
    // Ends every one-shot, as if they had all played out.
    void FinishOneShots();
    // Lets `seconds` of real time pass: one-shots that have played for OneShotSeconds end.
    void Advance(double seconds);
    int PlayingCount() const { return static_cast<int>(_voices.size()); }

private:
    struct Voice {
        std::string clip;
        float volume = 1;
        bool loop = false;
        double played = 0;  // seconds
    };
    VoiceId Play(Op op, const std::string& clip, float volume, bool loop);
    void Record(Call call);

    std::optional<std::set<std::string>> _known;
    std::map<VoiceId, Voice> _voices;
    std::vector<Call> _calls;
    std::map<std::string, int> _playCounts;
    VoiceId _lastVoice = 0;
    bool _muted = false;
};

}  // namespace engine
