#pragma once
// The notes of one synthesised clip, ready to render at one sample rate. A one-shot lasts until its last
// note ends. A loop lasts a fixed time and repeats without a seam: notes still sounding at its end ring on
// into the start of the next pass, as they would in a longer recording, but not into the very first pass.
#include <cstdint>
#include <vector>

#include "engine/sdl/SynthNote.h"

namespace engine {

class SynthScore {
public:
    SynthScore() = default;
    // A one-shot when `loopSeconds` is 0. Every note's level is multiplied by `gain`; a loop drops notes
    // that start at or after its end.
    SynthScore(const std::vector<SynthNote>& notes, int sampleRate, double loopSeconds = 0, double gain = 1);

    int SampleRate() const { return _rate; }
    bool Loops() const { return _loopFrames > 0; }
    // The loop's length, or the one-shot's length.
    int64_t Frames() const { return _loopFrames > 0 ? _loopFrames : _endFrame; }
    size_t NoteCount() const { return _notes.size(); }

    // Adds interleaved stereo frames [position, position + frames) into `stereo`. For a loop, `position`
    // counts from the start of the first pass and may lie in any later pass; a one-shot is silent past its
    // end.
    void Render(int64_t position, int frames, float* stereo) const;

    // The whole one-shot, or one pass of the loop as it sounds from the second pass on.
    std::vector<float> RenderAll() const;

private:
    // Adds the notes sounding in [from, from + count) of a timeline where notes begin at their start frame
    // plus `shift`.
    void RenderSpan(int64_t from, int count, int64_t shift, float* stereo) const;

    std::vector<PreparedNote> _notes;  // by start frame
    int _rate = 44100;
    int64_t _loopFrames = 0;
    int64_t _endFrame = 0;
    int64_t _longest = 0;  // frames of the longest note, to bound the search for sounding notes
};

}  // namespace engine
