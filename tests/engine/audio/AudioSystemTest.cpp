/*
 * Exercises the silent audio backend, first alone and then through the engine's audio system. The
 * first test drives NullAudio by hand and compares its whole call record, the second steps an
 * engine so that sounds end with time, and the third swaps the backend of a live audio system. The
 * voice ids returned by the play calls tie later checks to their sounds.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

using Op = NullAudio::Op;

TEST(NullAudioTest, TracksVoicesAndRecordsEveryCall) {
    NullAudio audio({"Click", "Music"});
    EXPECT_TRUE(audio.HasClip("Click"));
    EXPECT_FALSE(audio.HasClip("Nope"));
    const VoiceId shot = audio.PlayOneShot("Click", 2.f);
    const VoiceId music = audio.PlayLoop("Music", 0.25f);
    // An unknown clip yields voice 0, yet the call is still recorded and counted.
    const VoiceId none = audio.PlayOneShot("Nope", 1);
    EXPECT_NE(shot, 0u);
    EXPECT_NE(music, shot);
    EXPECT_EQ(none, 0u);
    EXPECT_TRUE(audio.IsPlaying(shot));
    EXPECT_EQ(audio.VolumeOf(shot), 1.f) << "volumes are clamped to [0, 1]";
    audio.SetVolume(music, 0);
    audio.FinishOneShots();
    EXPECT_FALSE(audio.IsPlaying(shot));
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsLooping(music));
    audio.Stop(music);
    audio.Stop(music);  // stopping twice is harmless
    EXPECT_FALSE(audio.IsPlaying(music));
    audio.SetMuted(true);

    // The volume of 2 is recorded as 1, after clamping. FinishOneShots leaves no entry, and the
    // second Stop carries an empty clip name, the voice having been stopped already.
    const std::vector<NullAudio::Call> expected{
        {Op::PlayOneShot, "Click", 1.f, shot},
        {Op::PlayLoop, "Music", 0.25f, music},
        {Op::PlayOneShot, "Nope", 1.f, 0},
        {Op::SetVolume, "Music", 0.f, music},
        {Op::Stop, "Music", 0.f, music},
        {Op::Stop, "", 0.f, music},
        {Op::SetMuted, "", 1.f, 0},
    };
    EXPECT_EQ(audio.Calls(), expected);
    EXPECT_EQ(audio.PlayCount("Nope"), 1);
    EXPECT_TRUE(audio.Muted());
}

// A game without a sound device runs on the silent backend for as long as it is played: one-shots end
// in real time and the record stays bounded, however many sounds play.
TEST(NullAudioTest, FinishedOneShotsAreDroppedAndTheRecordStaysBounded) {
    Engine engine;
    NullAudio& audio = *engine.System<AudioSystem>().NullBackend();
    const VoiceId music = audio.PlayLoop("Music", 1);
    const VoiceId shot = audio.PlayOneShot("Click", 1);
    for (int frame = 0; frame < 60; ++frame) engine.Step(1.0 / 60);
    EXPECT_TRUE(audio.IsPlaying(shot)) << "a sound plays for a while";
    // With the 60 frames before, this makes 130, about 2.17 s, by which time the one-shot must
    // have ended.
    for (int frame = 0; frame < 70; ++frame) engine.Step(1.0 / 60);
    EXPECT_FALSE(audio.IsPlaying(shot));
    EXPECT_TRUE(audio.IsPlaying(music)) << "music plays until stopped";

    for (int placement = 0; placement < 50000; ++placement) {
        const VoiceId v = audio.PlayOneShot("Drop", 1);
        audio.SetVolume(v, 0.5f);
        if (placement % 10 == 0) engine.Step(1.0 / 60);
    }
    // Ten sounds a frame, each playing about 120 frames.
    EXPECT_LE(audio.PlayingCount(), 1300);
    // The loop makes 100000 calls, two per placement. The record may hold between one and two
    // times RecordedCalls, and its last entry must be the newest call.
    EXPECT_LE(audio.Calls().size(), 2 * NullAudio::RecordedCalls);
    EXPECT_GE(audio.Calls().size(), NullAudio::RecordedCalls);
    EXPECT_EQ(audio.Calls().back().op, Op::SetVolume);
    EXPECT_EQ(audio.PlayCount("Drop"), 50000) << "counts cover every play, not only the kept record";
    audio.ClearCalls();
    EXPECT_EQ(audio.PlayCount("Drop"), 0);
}

TEST(AudioSystemTest, OneSharedBackendPerEngineThatCanBeReplaced) {
    Engine engine;
    AudioSystem& audio = engine.System<AudioSystem>();
    ASSERT_NE(audio.NullBackend(), nullptr);
    EXPECT_TRUE(audio.Backend().HasClip("AnyClip"));
    const VoiceId v = engine.System<AudioSystem>().Backend().PlayLoop("Music", 1);
    EXPECT_TRUE(audio.Backend().IsPlaying(v)) << "every caller reaches the same backend";
    audio.Backend().SetMuted(true);

    auto replacement = std::make_unique<NullAudio>(std::set<std::string>{"Only"});
    NullAudio* raw = replacement.get();
    NullAudio* old = audio.NullBackend();
    // PlayLoop and SetMuted are the two calls; the HasClip and IsPlaying queries are not recorded.
    // This is read before SetBackend replaces the backend that old points to.
    EXPECT_EQ(old->Calls().size(), 2u);
    audio.SetBackend(std::move(replacement));
    EXPECT_EQ(&audio.Backend(), raw);
    EXPECT_TRUE(raw->Muted()) << "the mute carries over";
    EXPECT_FALSE(raw->HasClip("Music"));
    // Null does not leave the system without a backend: a NullAudio takes the place.
    audio.SetBackend(nullptr);
    EXPECT_NE(audio.NullBackend(), nullptr);
}

}  // namespace
