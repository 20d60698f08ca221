/*
 * Mixes the notes of a clip into blocks of stereo audio at any position. The constructor prepares
 * the notes and sorts them by start frame, which RenderSpan relies on to find the sounding ones by
 * binary search. Render cuts a request at the loop's seams and adds each stretch through
 * RenderSpan, a second time with shifted notes for the tails of the pass before. Output is added
 * to the buffer, so callers supply one that is cleared or already holds other sound.
 */
#include "engine/sdl/SynthScore.h"

#include <algorithm>
#include <cmath>

namespace engine {

SynthScore::SynthScore(const std::vector<SynthNote>& notes, int sampleRate, double loopSeconds, double gain)
    : _rate(sampleRate), _loopFrames(std::max<int64_t>(0, std::llround(loopSeconds * sampleRate))) {
    _notes.reserve(notes.size());
    for (SynthNote note : notes) {
        note.amplitude *= gain;
        PreparedNote prepared(note, sampleRate);
        if (prepared.Frames() <= 0) continue;
        if (_loopFrames > 0 && prepared.StartFrame() >= _loopFrames) continue;
        _notes.push_back(prepared);
    }
    // Stable, so notes that start together keep their given order and their samples are summed in
    // the same order, whatever the block.
    std::stable_sort(_notes.begin(), _notes.end(), [](const PreparedNote& a, const PreparedNote& b) {
        return a.StartFrame() < b.StartFrame();
    });
    for (const PreparedNote& note : _notes) {
        _endFrame = std::max(_endFrame, note.EndFrame());
        _longest = std::max(_longest, note.Frames());
    }
}

void SynthScore::RenderSpan(int64_t from, int count, int64_t shift, float* stereo) const {
    // Only notes that start within the longest note's length before the span can still be sounding.
    const int64_t earliest = from - shift - _longest;
    auto it = std::lower_bound(_notes.begin(), _notes.end(), earliest,
                               [](const PreparedNote& n, int64_t frame) { return n.StartFrame() < frame; });
    const int64_t end = from + count;
    for (; it != _notes.end() && it->StartFrame() + shift < end; ++it) {
        const int64_t start = it->StartFrame() + shift;
        if (start + it->Frames() <= from) continue;
        // Frames of the span that pass before the note begins. With from = 64, count = 128 and a
        // note starting at 100, skip is 36: the note renders 92 frames from its own frame 0, into
        // the buffer's frame 36.
        const int64_t skip = std::max<int64_t>(0, start - from);
        it->Render(from + skip - start, static_cast<int>(count - skip), stereo + 2 * skip);
    }
}

void SynthScore::Render(int64_t position, int frames, float* stereo) const {
    if (frames <= 0 || position < 0) return;
    if (_loopFrames <= 0) {
        RenderSpan(position, frames, 0, stereo);
        return;
    }
    while (frames > 0) {
        const int64_t pass = position / _loopFrames;
        const int64_t at = position % _loopFrames;
        // Stops at the loop's end: with a loop of 1000 frames, 300 frames from position 900 become
        // 100 at 900 and then 200 at 0.
        const int count = static_cast<int>(std::min<int64_t>(frames, _loopFrames - at));
        RenderSpan(at, count, 0, stereo);
        // The ringing tails of the pass before (always in the same order, so any blocking adds alike).
        if (pass > 0 && at < _endFrame - _loopFrames) RenderSpan(at, count, -_loopFrames, stereo);
        position += count;
        frames -= count;
        stereo += 2 * count;
    }
}

std::vector<float> SynthScore::RenderAll() const {
    std::vector<float> out(static_cast<size_t>(Frames()) * 2, 0.f);
    // Starting one loop length in renders the second pass, whose opening holds the tails that the
    // first pass lacks.
    Render(Loops() ? _loopFrames : 0, static_cast<int>(Frames()), out.data());
    return out;
}

}  // namespace engine
