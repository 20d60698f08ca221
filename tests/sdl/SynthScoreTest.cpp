/*
 * Renders short scores to interleaved stereo floats and compares samples, peaks and energy.
 * RenderInBlocks drives Render with an absolute frame position and a frame count, so a stretch can
 * be cut into blocks or started in the middle of a score. RenderAll serves the tests that look at
 * a whole one-shot. Buffers hold two floats per frame, left first, so float indices are twice the
 * frame number.
 */
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/sdl/SynthScore.h"

namespace engine::sdltest {
namespace {

constexpr int kRate = 8000;  // small, so the renders stay quick

// The starts, lengths and the 0.9 second end are relied on by the length and note-count checks
// below, so changing a note here changes their numbers.
std::vector<SynthNote> SomeNotes() {
    return {
        {.start = 0.0, .length = 0.3, .wave = SynthWave::Pluck, .frequency = 440, .amplitude = 0.4, .decay = 5},
        {.start = 0.1, .length = 0.5, .wave = SynthWave::Bell, .frequency = 660, .amplitude = 0.3, .pan = -0.5},
        {.start = 0.2, .length = 0.4, .wave = SynthWave::Noise, .frequency = 2000, .frequencyEnd = 300,
         .amplitude = 0.2, .pan = 0.7, .seed = 3},
        {.start = 0.25, .length = 0.3, .wave = SynthWave::Triangle, .frequency = 110, .frequencyEnd = 55,
         .amplitude = 0.5},
        {.start = 0.4, .length = 0.5, .wave = SynthWave::Soft, .frequency = 330, .amplitude = 0.2, .attack = 0.1},
    };
}

std::vector<float> RenderInBlocks(const SynthScore& score, int64_t from, int frames, int block) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.f);
    // The last block is cut to what remains: 21600 frames in blocks of 256 end with one of 96.
    for (int done = 0; done < frames; done += block) {
        score.Render(from + done, std::min(block, frames - done), out.data() + 2 * done);
    }
    return out;
}

TEST(SynthScoreTest, RenderingInBlocksOfAnySizeGivesTheSameSamples) {
    for (double loop : {0.0, 0.7}) {
        SCOPED_TRACE(loop);
        const SynthScore score(SomeNotes(), kRate, loop);
        const int frames = static_cast<int>(score.Frames() * 3);
        // The comparison is exact, so a sample must not depend on where its block began.
        const std::vector<float> whole = RenderInBlocks(score, 0, frames, frames);
        for (int block : {1, 7, 256, 1000}) EXPECT_EQ(RenderInBlocks(score, 0, frames, block), whole) << block;
    }
}

TEST(SynthScoreTest, ALoopJoinsWithoutASeam) {
    // One note that starts near the end of a one-second loop and rings on past it.
    const SynthNote note{.start = 0.8, .length = 0.5, .wave = SynthWave::Sine, .frequency = 300, .amplitude = 0.5};
    const SynthScore loop({note}, kRate, 1.0);
    const SynthScore once({note}, kRate);
    ASSERT_EQ(loop.Frames(), kRate);

    // From the second pass on, the loop sounds exactly like the note played straight through its end.
    const std::vector<float> joined = RenderInBlocks(loop, kRate - 1000, 3000, 64);
    // The note sounds from frame 6400 to 10400, so the window from 7000 to 10000 lies inside it
    // and crosses the loop's end at 8000.
    const std::vector<float> straight = RenderInBlocks(once, kRate - 1000, 3000, 3000);
    // Frame 39000 is 1000 frames before the end of the fifth pass.
    const std::vector<float> later = RenderInBlocks(loop, 5 * kRate - 1000, 3000, 512);
    EXPECT_EQ(joined, straight);
    EXPECT_EQ(later, straight);
    // The very first pass starts from silence: nothing rings in from a pass that never played.
    const std::vector<float> first = RenderInBlocks(loop, 0, 1000, 1000);
    EXPECT_EQ(Peak(first), 0.0);
    // Float 2000 is frame 1000 of the window, exactly the loop point. Two silent tails would also
    // compare equal, so this proves the note really rings on.
    EXPECT_GT(Peak(std::vector<float>(joined.begin() + 2000, joined.end())), 0.1);
}

TEST(SynthScoreTest, NotesStartAndEndInSilenceSoTheyNeverClick) {
    for (SynthWave wave : {SynthWave::Sine, SynthWave::Triangle, SynthWave::Soft, SynthWave::Pluck, SynthWave::Bell,
                           SynthWave::Noise}) {
        const SynthScore score({{.length = 0.2, .wave = wave, .frequency = 523, .amplitude = 1}}, kRate);
        const std::vector<float> out = score.RenderAll();
        ASSERT_EQ(out.size(), 2u * 1600);
        // Float 2 is the left sample of the second frame, and size - 2 is that of the last.
        EXPECT_LT(std::fabs(out[2]), 0.05f);
        EXPECT_LT(std::fabs(out[out.size() - 2]), 0.05f);
        EXPECT_GT(Peak(out), 0.4);
    }
}

TEST(SynthScoreTest, AOneShotLastsUntilItsLastNoteEndsAndIsSilentAfter) {
    const SynthScore score(SomeNotes(), kRate);
    EXPECT_FALSE(score.Loops());
    // The last note ends at 0.4 + 0.5 seconds, which is 7200 frames.
    EXPECT_EQ(score.Frames(), static_cast<int64_t>(0.9 * kRate));
    std::vector<float> after(200, 0.f);
    score.Render(score.Frames(), 100, after.data());
    EXPECT_EQ(Peak(after), 0.0);
    // A loop drops what would start after its end; notes without length are dropped anywhere.
    std::vector<SynthNote> notes = SomeNotes();
    notes.push_back({.start = 0.1, .length = 0});
    EXPECT_EQ(SynthScore(notes, kRate).NoteCount(), 5u);
    // Only the note starting at 0.4 goes. The one at 0.25 stays, though it ends after the loop
    // does.
    EXPECT_EQ(SynthScore(SomeNotes(), kRate, 0.3).NoteCount(), 4u);
}

TEST(SynthScoreTest, PanningMovesANoteBetweenTheSidesAtEqualLoudness) {
    const auto sides = [](double pan) {
        const SynthScore score({{.length = 0.1, .frequency = 400, .amplitude = 0.5, .pan = pan}}, kRate);
        const std::vector<float> out = score.RenderAll();
        double left = 0, right = 0;
        for (size_t i = 0; i < out.size(); i += 2) {
            left += out[i] * out[i];
            right += out[i + 1] * out[i + 1];
        }
        return std::make_pair(left, right);
    };
    const auto [cl, cr] = sides(0);
    const auto [ll, lr] = sides(-1);
    EXPECT_NEAR(cl, cr, 1e-9);
    EXPECT_NEAR(lr, 0, 1e-6);
    // Energy is the sum of squares, so a note panned fully left must carry on one side what the
    // centred note splits over two.
    EXPECT_NEAR(ll, cl + cr, (cl + cr) * 1e-3);
}

}  // namespace
}  // namespace engine::sdltest
