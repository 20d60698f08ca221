/*
 * Drives SdlAudio with a dummy driver, so no sound hardware is needed. A test registers clips by
 * name, plays them to get voice ids, and follows the voices through IsPlaying. Music is counted by
 * the stream player as it plays, while effects are built in the background, so checks on a
 * finished effect come after WaitForClips. The last test stands outside the fixture because it
 * needs opening to fail.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/sdl/SdlAudio.h"

namespace engine::sdltest {
namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs with SDL_AUDIODRIVER=dummy; by hand, make sure no speaker is needed.
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(0), 0);
        audio = SdlAudio::Open(ShippedBank());
        ASSERT_TRUE(audio) << "the dummy audio driver should always open";
    }
    // The backend has to go first: SDL_Quit shuts down the audio subsystem that it still uses.
    void TearDown() override {
        audio.reset();
        SDL_Quit();
    }
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, PlaysRegisteredClipsAsVoicesThatCanBeStopped) {
    audio->SynthesiseClip("music_level", ClipKind::Music);
    audio->SynthesiseClip("sfx_block_drop", ClipKind::Effect);
    EXPECT_TRUE(audio->HasClip("music_level"));
    EXPECT_TRUE(audio->HasClip("sfx_block_drop"));
    EXPECT_FALSE(audio->HasClip("Nothing"));
    // Id 0 stands for no voice, which is what an unknown clip gives. The checks on real voices
    // below compare against it.
    EXPECT_EQ(audio->PlayOneShot("Nothing", 1), 0u);

    const VoiceId music = audio->PlayLoop("music_level", 0.5f);
    const VoiceId blip = audio->PlayOneShot("sfx_block_drop", 1);  // wanted before the worker got to it
    ASSERT_NE(music, 0u);
    ASSERT_NE(blip, 0u);
    EXPECT_NE(music, blip);
    EXPECT_TRUE(audio->IsPlaying(music));
    EXPECT_TRUE(audio->IsPlaying(blip));
    audio->Stop(music);
    EXPECT_FALSE(audio->IsPlaying(music));
    audio->SetMuted(true);
    EXPECT_TRUE(audio->Muted());
    audio->StopAll();
    EXPECT_FALSE(audio->IsPlaying(blip));
}

TEST_F(SdlAudioTest, MusicStreamsFromItsScoreAndEffectsAreBuiltInTheBackground) {
    for (const std::string& name : ShippedBank().EffectNames()) audio->SynthesiseClip(name, ClipKind::Effect);
    audio->SynthesiseClip("music_main_menu", ClipKind::Music);
    const VoiceId music = audio->PlayLoop("music_main_menu", 0.25f);
    ASSERT_NE(music, 0u);
    EXPECT_EQ(audio->Streams().PlayingCount(), 1);
    // Silence is not a stop: a voice at volume 0 goes on playing and keeps its id.
    audio->SetVolume(music, 0.f);
    EXPECT_TRUE(audio->IsPlaying(music));
    audio->WaitForClips();
    for (const std::string& name : ShippedBank().EffectNames()) {
        EXPECT_TRUE(audio->HasClip(name));
        EXPECT_NE(audio->PlayOneShot(name, 1), 0u) << name;
    }
    // Music played once ends by itself, like an effect.
    const VoiceId once = audio->PlayOneShot("music_main_menu", 1);
    EXPECT_TRUE(audio->IsPlaying(once));
    audio->StopAll();
    EXPECT_EQ(audio->Streams().PlayingCount(), 0);
}

TEST_F(SdlAudioTest, ReplacingAClipStopsTheVoicesStillPlayingIt) {
    audio->SynthesiseClip("music_level", ClipKind::Music);
    const VoiceId v = audio->PlayLoop("music_level", 1);
    ASSERT_TRUE(audio->IsPlaying(v));
    // Registering the name again ends the old voice at once for music, so no wait is needed before
    // the check. The old id stays dead, and a new play gives a working voice.
    audio->SynthesiseClip("music_level", ClipKind::Music);
    EXPECT_FALSE(audio->IsPlaying(v));
    EXPECT_TRUE(audio->IsPlaying(audio->PlayLoop("music_level", 1)));

    audio->SynthesiseClip("sfx_bomb", ClipKind::Effect);
    // Looped so that the effect cannot end by itself. If it has stopped at the end, the
    // replacement stopped it.
    const VoiceId bomb = audio->PlayLoop("sfx_bomb", 1);
    ASSERT_TRUE(audio->IsPlaying(bomb));
    audio->SynthesiseClip("sfx_bomb", ClipKind::Effect);
    // An effect's replacement is built in the background, so the old voice is checked only once
    // that work is done.
    audio->WaitForClips();
    EXPECT_FALSE(audio->IsPlaying(bomb));
}

TEST(SdlAudioOpenTest, NoDeviceMeansNoBackend) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    EXPECT_EQ(SdlAudio::Open(), nullptr);
    SDL_Quit();
    // An unset variable is restored by unsetting it, since an empty value is not the same as none.
    // Later tests in this process read the variable too.
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace engine::sdltest
