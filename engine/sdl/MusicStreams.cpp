/*
 * Keeps a list of playing voices and renders them block by block into one stereo mix. Fill and
 * FillFloat hold _rendering for the whole block, and Mix takes _mutex only twice inside it: to
 * copy the voices, and to write their progress back. The list may therefore change while a block
 * is rendered, and the second step has to match its copies to the voices still there. Where both
 * locks are held, _rendering comes first.
 */
#include "engine/sdl/MusicStreams.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MusicStreams::Start(VoiceId id, std::shared_ptr<const SynthScore> score, float volume, bool loop) {
    // An empty score would have nothing to render; it never becomes a voice, so IsPlaying stays
    // false for its id.
    if (!score || score->Frames() <= 0) return;
    const float v = std::clamp(volume, 0.f, 1.f);
    std::lock_guard lock(_mutex);
    // The target and the applied volume start equal, so a new voice begins at its full volume
    // without a glide.
    _voices.push_back({id, std::move(score), 0, v, v, loop});
}

void MusicStreams::Stop(VoiceId id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [id](const Voice& v) { return v.id == id; });
}

void MusicStreams::StopAll() {
    std::lock_guard lock(_mutex);
    _voices.clear();
}

void MusicStreams::StopScore(const SynthScore* score) {
    std::lock_guard lock(_mutex);
    // Compares addresses only; the score itself is not read.
    std::erase_if(_voices, [score](const Voice& v) { return v.score.get() == score; });
}

bool MusicStreams::IsPlaying(VoiceId id) const {
    std::lock_guard lock(_mutex);
    // An id of 0 never counts as playing.
    return id != 0 && std::any_of(_voices.begin(), _voices.end(), [id](const Voice& v) { return v.id == id; });
}

void MusicStreams::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        // Sets only the target; the next block glides to it from the applied volume.
        if (v.id == id) v.volume = std::clamp(volume, 0.f, 1.f);
    }
}

void MusicStreams::SetMuted(bool muted) {
    std::lock_guard lock(_mutex);
    _muted = muted;
}

int MusicStreams::PlayingCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

void MusicStreams::Mix(int frames) {
    // The voices as they stand; the rendering itself runs unlocked, so the game's calls never wait for it.
    struct Part {
        VoiceId id;
        // Shares ownership, so a score stays alive to the end of the block even if its voice is
        // stopped meanwhile.
        std::shared_ptr<const SynthScore> score;
        int64_t position;
        float from, to;
        int count;
    };
    std::vector<Part> parts;
    {
        std::lock_guard lock(_mutex);
        parts.reserve(_voices.size());
        for (const Voice& v : _voices) {
            int count = frames;
            // A one-shot renders only what is left: at position 900 of 1000 a block of 256 gets
            // 100 frames, and the rest stays zero. A looping voice renders the full block, and its
            // position grows on past the score's end without being wrapped here.
            if (!v.loop) count = static_cast<int>(std::clamp<int64_t>(v.score->Frames() - v.position, 0, frames));
            parts.push_back({v.id, v.score, v.position, v.applied, v.volume, count});
        }
        // Copied under the lock, so one block is either wholly muted or wholly audible.
        _silent = _muted;
    }
    const size_t n = static_cast<size_t>(frames) * 2;
    if (_mix.size() < n) {
        _mix.resize(n);
        _voice.resize(n);
    }
    std::fill_n(_mix.begin(), n, 0.f);
    for (const Part& part : parts) {
        std::fill_n(_voice.begin(), n, 0.f);
        part.score->Render(part.position, part.count, _voice.data());
        for (int i = 0; i < part.count; ++i) {
            // The i + 1 makes the last frame land on the target: from 0.2 to 1.0 over 4 frames the
            // gains are 0.4, 0.6, 0.8 and 1.0.
            const float gain = part.from + (part.to - part.from) * static_cast<float>(i + 1) / static_cast<float>(frames);
            _mix[2 * i] += _voice[2 * i] * gain;
            _mix[2 * i + 1] += _voice[2 * i + 1] * gain;
        }
    }
    std::lock_guard lock(_mutex);
    for (const Part& part : parts) {
        for (Voice& v : _voices) {
            // A voice stopped during rendering is not found, and one restarted under the same id
            // with another score is not moved on by mistake.
            if (v.id != part.id || v.score != part.score) continue;
            v.position += part.count;
            // The volume this block ended on, not v.volume, which may have changed since; the next
            // glide then starts where the sound left off.
            v.applied = part.to;
        }
    }
    std::erase_if(_voices, [](const Voice& v) { return !v.loop && v.position >= v.score->Frames(); });
}

void MusicStreams::Fill(int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard render(_rendering);
    Mix(frames);
    const size_t n = static_cast<size_t>(frames) * 2;
    for (size_t i = 0; i < n; ++i) {
        // Several voices can add up past full scale, which would not fit in 16 bits. Muting comes
        // after Mix, so positions move on in silence.
        const float v = _silent ? 0.f : std::clamp(_mix[i], -1.f, 1.f);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.f));
    }
}

void MusicStreams::FillFloat(float* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard render(_rendering);
    Mix(frames);
    // Not clamped, so sums beyond 1 stay visible to the caller.
    for (size_t i = 0; i < static_cast<size_t>(frames) * 2; ++i) out[i] = _silent ? 0.f : _mix[i];
}

}  // namespace engine
