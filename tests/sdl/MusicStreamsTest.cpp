/*
 * Pulls interleaved stereo blocks out of MusicStreams and compares them with what the same
 * SynthScore renders directly. Tune builds the score, Mix advances the streams by whole blocks and
 * Expected renders the reference from a chosen frame. Calling Mix is what moves time on here, so
 * the number of blocks mixed so far tells where in the score a stream should be.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/sdl/MusicStreams.h"

namespace engine::sdltest {
namespace {

constexpr int kRate = 8000;
constexpr int kBlock = 256;

// Four notes start 0.1 s apart and last 0.15 s, so neighbours overlap and the last one ends at
// 0.45 s. A loop of 0.5 s is 4000 frames at kRate; the one-shot test passes 0.
std::shared_ptr<const SynthScore> Tune(double loopSeconds) {
    std::vector<SynthNote> notes;
    for (int i = 0; i < 4; ++i) {
        notes.push_back({.start = i * 0.1, .length = 0.15, .wave = SynthWave::Triangle, .frequency = 200.0 + 100 * i,
                         .amplitude = 0.5});
    }
    return std::make_shared<const SynthScore>(notes, kRate, loopSeconds);
}

// Two floats per frame, left and right, hence the factor of 2 in both the size and the offset. The
// result is discarded where a test just needs time to pass.
std::vector<float> Mix(MusicStreams& streams, int blocks) {
    std::vector<float> out(static_cast<size_t>(blocks) * kBlock * 2);
    for (int b = 0; b < blocks; ++b) streams.FillFloat(out.data() + b * kBlock * 2, kBlock);
    return out;
}

// One Render call covers the whole span, so a match with Mix also shows that block borders leave
// no trace in the sound.
std::vector<float> Expected(const SynthScore& score, int64_t from, int frames, float volume) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.f);
    score.Render(from, frames, out.data());
    for (float& v : out) v *= volume;
    return out;
}

TEST(MusicStreamsTest, ALoopPlaysOnAtItsVolumeUntilStopped) {
    MusicStreams streams;
    const auto tune = Tune(0.5);
    streams.Start(7, tune, 0.5f, true);
    const std::vector<float> heard = Mix(streams, 40);  // 1.28 s: past two joins
    const std::vector<float> wanted = Expected(*tune, 0, 40 * kBlock, 0.5f);
    ASSERT_EQ(heard.size(), wanted.size());
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], wanted[i], 1e-6) << i;
    EXPECT_TRUE(streams.IsPlaying(7));
    EXPECT_FALSE(streams.IsPlaying(8));
    streams.Stop(7);
    EXPECT_FALSE(streams.IsPlaying(7));
    EXPECT_EQ(Peak(Mix(streams, 2)), 0.0);
}

TEST(MusicStreamsTest, VolumeGlidesOverOneBlockAndMutingKeepsThePlace) {
    MusicStreams streams;
    const auto tune = Tune(0.5);
    streams.Start(1, tune, 1.f, true);
    Mix(streams, 2);
    streams.SetVolume(1, 0.f);
    const std::vector<float> fade = Mix(streams, 1);
    // Twenty floats are the first ten stereo frames of the glide; they must still be audible.
    EXPECT_GT(Peak(std::vector<float>(fade.begin(), fade.begin() + 20)), 0.01);  // no sudden cut
    // The glide is complete after its one block, and a stream at volume 0 still counts as playing.
    EXPECT_EQ(Peak(Mix(streams, 2)), 0.0);
    EXPECT_TRUE(streams.IsPlaying(1));

    streams.SetVolume(1, 1.f);
    Mix(streams, 1);  // the glide back up
    streams.SetMuted(true);
    EXPECT_EQ(Peak(Mix(streams, 3)), 0.0);
    streams.SetMuted(false);
    // Nine blocks have gone by, heard or not.
    const std::vector<float> resumed = Mix(streams, 1);
    // 2 + 1 + 2 + 1 + 3 blocks have passed, so the stream stands at frame 2304, inside the first
    // loop. Matching at full volume from the first sample means that unmuting does not glide.
    const std::vector<float> wanted = Expected(*tune, 9 * kBlock, kBlock, 1.f);
    for (size_t i = 0; i < resumed.size(); ++i) ASSERT_NEAR(resumed[i], wanted[i], 1e-6) << i;
}

TEST(MusicStreamsTest, AOneShotEndsByItselfAndReplacedScoresStop) {
    MusicStreams streams;
    const auto once = Tune(0);
    const auto loop = Tune(0.5);
    streams.Start(1, once, 1.f, false);
    streams.Start(2, loop, 1.f, true);
    streams.Start(3, loop, 1.f, true);
    EXPECT_EQ(streams.PlayingCount(), 3);
    // The division rounds down and the extra block makes up for it: 3600 frames would give 14 + 1
    // blocks, or 3840 frames.
    Mix(streams, static_cast<int>(once->Frames() / kBlock) + 1);
    EXPECT_FALSE(streams.IsPlaying(1));
    // Streams 2 and 3 share one score, and stopping by its pointer ends both.
    streams.StopScore(loop.get());
    EXPECT_EQ(streams.PlayingCount(), 0);
    streams.Start(4, loop, 1.f, true);
    streams.StopAll();
    EXPECT_FALSE(streams.IsPlaying(4));
}

TEST(MusicStreamsTest, TheMixerGetsRoundedSamplesThatNeverWrapAround) {
    MusicStreams streams;
    const auto loud = std::make_shared<const SynthScore>(
        std::vector<SynthNote>{{.length = 0.5, .frequency = 100, .amplitude = 1},
                               {.length = 0.5, .frequency = 100, .amplitude = 1}},
        kRate, 0.5);
    // Two equal full-amplitude notes in step add up to twice full scale.
    streams.Start(1, loud, 1.f, true);
    std::vector<int16_t> out(kBlock * 2 * 8);
    for (int b = 0; b < 8; ++b) streams.Fill(out.data() + b * kBlock * 2, kBlock);
    // Twice full scale is held at full scale rather than folding over into the other sign.
    int16_t highest = 0;
    for (int16_t v : out) highest = std::max(highest, v);
    EXPECT_EQ(highest, 32767);
}

}  // namespace
}  // namespace engine::sdltest
