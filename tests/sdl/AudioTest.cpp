#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/sdl/ClipSynthesiser.h"
#include "engine/sdl/SdlAudio.h"

namespace engine::sdltest {
namespace {

int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(ClipSynthesiserTest, EffectsAreShortDistinctTonesAndTheSameEveryTime) {
    const auto a = ClipSynthesiser::Synthesise("PickupPuzzle", ClipKind::Effect);
    const auto b = ClipSynthesiser::Synthesise("PutDownPuzzle", ClipKind::Effect);
    EXPECT_EQ(a, ClipSynthesiser::Synthesise("PickupPuzzle", ClipKind::Effect));
    EXPECT_NE(a, b);
    const double seconds = a.size() / 2.0 / ClipSynthesiser::kSampleRate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.6);
    EXPECT_GT(Peak(a), 3000);   // audible
    EXPECT_LT(Peak(a), 32767);  // not clipped
}

TEST(ClipSynthesiserTest, MusicIsALongerLoopThatStartsAndEndsInSilence) {
    const auto m = ClipSynthesiser::Synthesise("LevelBg", ClipKind::Music);
    const double seconds = m.size() / 2.0 / ClipSynthesiser::kSampleRate;
    EXPECT_GT(seconds, 4.0);
    EXPECT_LT(seconds, 20.0);
    EXPECT_LT(Peak(m), 32767);
    EXPECT_NE(m, ClipSynthesiser::Synthesise("MainMenuBg", ClipKind::Music));
    // Seamless: no click where the loop wraps around.
    EXPECT_LT(std::abs(m.front()), 200);
    EXPECT_LT(std::abs(m.back()), 200);
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs with SDL_AUDIODRIVER=dummy; by hand, make sure no speaker is needed.
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(0), 0);
        audio = SdlAudio::Open();
        ASSERT_TRUE(audio) << "the dummy audio driver should always open";
    }
    void TearDown() override {
        audio.reset();
        SDL_Quit();
    }
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, PlaysRegisteredClipsAsVoicesThatCanBeStopped) {
    audio->SynthesiseClip("LevelBg", ClipKind::Music);
    audio->SynthesiseClip("BlockDrop", ClipKind::Effect);
    EXPECT_TRUE(audio->HasClip("LevelBg"));
    EXPECT_FALSE(audio->HasClip("Nothing"));
    EXPECT_EQ(audio->PlayOneShot("Nothing", 1), 0u);

    const VoiceId music = audio->PlayLoop("LevelBg", 0.5f);
    const VoiceId blip = audio->PlayOneShot("BlockDrop", 1);
    ASSERT_NE(music, 0u);
    ASSERT_NE(blip, 0u);
    EXPECT_NE(music, blip);
    EXPECT_TRUE(audio->IsPlaying(music));
    audio->Stop(music);
    EXPECT_FALSE(audio->IsPlaying(music));
    audio->SetMuted(true);
    EXPECT_TRUE(audio->Muted());
    audio->StopAll();
    EXPECT_FALSE(audio->IsPlaying(blip));
}

TEST_F(SdlAudioTest, ReplacingAClipStopsTheVoicesStillPlayingIt) {
    audio->SynthesiseClip("LevelBg", ClipKind::Music);
    const VoiceId v = audio->PlayLoop("LevelBg", 1);
    ASSERT_TRUE(audio->IsPlaying(v));
    audio->SynthesiseClip("LevelBg", ClipKind::Music);
    EXPECT_FALSE(audio->IsPlaying(v));
    EXPECT_TRUE(audio->IsPlaying(audio->PlayLoop("LevelBg", 1)));
}

TEST(SdlAudioOpenTest, NoDeviceMeansNoBackend) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    EXPECT_EQ(SdlAudio::Open(), nullptr);
    SDL_Quit();
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace engine::sdltest
