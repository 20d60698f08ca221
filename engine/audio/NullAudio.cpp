/*
 * Simulates playback with a map of live voices. Both kinds of play share one path that clamps the
 * volume, allots an id, then counts and records the request. Stop and SetVolume are recorded even
 * when the voice is unknown, while queries leave no trace. One-shots leave the map when stopped,
 * when finished together or after enough Advance time; loops stay until they are stopped.
 */
#include "engine/audio/NullAudio.h"

#include <algorithm>

namespace engine {

bool NullAudio::HasClip(const std::string& clip) const {
    if (clip.empty()) return false;
    // Without a set of known clips, any non-empty name will do.
    return !_known || _known->count(clip) != 0;
}

VoiceId NullAudio::Play(Op op, const std::string& clip, float volume, bool loop) {
    // A request for 1.5 is both stored and recorded as 1.
    volume = std::clamp(volume, 0.f, 1.f);
    VoiceId id = 0;
    if (HasClip(clip)) {
        id = ++_lastVoice;
        if (id == 0) id = ++_lastVoice;  // 0 means "no voice", even after wrapping
        _voices[id] = Voice{clip, volume, loop, 0};
    }
    // Counted even when the clip is unknown and no voice started.
    ++_playCounts[clip];
    Record(Call{op, clip, volume, id});
    return id;
}

// The list grows to 20000 entries; the next call drops the oldest 10000 and is appended, leaving
// 10001.
void NullAudio::Record(Call call) {
    // Trimmed in halves so that keeping the record bounded costs nothing per call.
    if (_calls.size() >= 2 * RecordedCalls)
        _calls.erase(_calls.begin(), _calls.begin() + static_cast<std::ptrdiff_t>(RecordedCalls));
    _calls.push_back(std::move(call));
}

void NullAudio::ClearCalls() {
    _calls.clear();
    _playCounts.clear();
}

VoiceId NullAudio::PlayOneShot(const std::string& clip, float volume) {
    return Play(Op::PlayOneShot, clip, volume, false);
}

VoiceId NullAudio::PlayLoop(const std::string& clip, float volume) {
    return Play(Op::PlayLoop, clip, volume, true);
}

void NullAudio::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    // Recorded before the erase, because the clip name is read from the voice.
    Record(Call{Op::Stop, it == _voices.end() ? std::string() : it->second.clip, 0, voice});
    if (it != _voices.end()) _voices.erase(it);
}

void NullAudio::StopAll() {
    Record(Call{Op::StopAll, {}, 0, 0});
    _voices.clear();
}

bool NullAudio::IsPlaying(VoiceId voice) const {
    return _voices.count(voice) != 0;
}

void NullAudio::SetVolume(VoiceId voice, float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    auto it = _voices.find(voice);
    Record(Call{Op::SetVolume, it == _voices.end() ? std::string() : it->second.clip, volume, voice});
    if (it != _voices.end()) it->second.volume = volume;
}

void NullAudio::SetMuted(bool muted) {
    // Voices keep playing and keep their volumes, so unmuting has nothing to restore.
    Record(Call{Op::SetMuted, {}, muted ? 1.f : 0.f, 0});
    _muted = muted;
}

int NullAudio::PlayCount(const std::string& clip) const {
    const auto it = _playCounts.find(clip);
    return it == _playCounts.end() ? 0 : it->second;
}

std::optional<std::string> NullAudio::ClipOf(VoiceId voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return std::nullopt;
    return it->second.clip;
}

float NullAudio::VolumeOf(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.f : it->second.volume;
}

bool NullAudio::IsLooping(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && it->second.loop;
}

void NullAudio::FinishOneShots() {
    std::erase_if(_voices, [](const auto& v) { return !v.second.loop; });
}

void NullAudio::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative time.
    if (!(seconds > 0)) return;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        if (!voice.loop) voice.played += seconds;
        // Taking erase's return value keeps the iterator valid. In steps of 0.5 a one-shot goes on
        // the fourth, when played reaches 2.
        it = !voice.loop && voice.played >= OneShotSeconds ? _voices.erase(it) : std::next(it);
    }
}

}  // namespace engine
