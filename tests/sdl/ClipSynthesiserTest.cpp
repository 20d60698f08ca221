#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/sdl/ClipSynthesiser.h"
#include "AudioTestSupport.h"

namespace engine::sdltest {
namespace {

// Every effect the game plays, with the time its emitter keeps it: the sound table's rows that are not
// music, and the framework player's clip list.
std::map<std::string, double> ShippedEffects() {
    std::map<std::string, double> effects;
    const auto table = nlohmann::json::parse(ReadAsset("config/SoundTable.json"));
    for (const auto& row : table["_audioItems"]) {
        const int id = row["SoundType"];
        if (id == 6 || id == 7) continue;  // the two music tracks
        effects[row["AudioClip"]["name"]] = row["AudioClip"]["length"];
    }
    const auto clips = nlohmann::json::parse(ReadAsset("Audio/Clips.json"));
    for (const auto& clip : clips["clips"]) effects[clip["name"]] = 2.0;  // released when it has ended
    return effects;
}

class ShippedSoundsTest : public ::testing::Test {
protected:
    // Synthesised once for the suite: the clips are what every test here looks at.
    static void SetUpTestSuite() {
        synth.emplace(ShippedBank());
        for (const auto& [name, length] : ShippedEffects()) clips[name] = synth->Synthesise(name, ClipKind::Effect);
    }
    static void TearDownTestSuite() {
        synth.reset();
        clips.clear();
    }
    static inline std::optional<ClipSynthesiser> synth;
    static inline std::map<std::string, std::vector<int16_t>> clips;
};

TEST_F(ShippedSoundsTest, EveryEffectHasItsOwnRecipeFitsItsEmitterAndIsMatchedInLoudness) {
    const std::map<std::string, double> effects = ShippedEffects();
    ASSERT_EQ(effects.size(), 20u);  // 18 of the sound table, 2 of the framework player
    for (const auto& [name, length] : effects) {
        SCOPED_TRACE(name);
        const EffectRecipe* recipe = synth->Bank().Effect(name);
        ASSERT_NE(recipe, nullptr) << "no recipe: the sound would be a blip made from its name";
        const std::vector<int16_t>& pcm = clips.at(name);
        EXPECT_GE(Seconds(pcm), 0.03);
        EXPECT_LE(Seconds(pcm), length) << "the emitter would cut it off";
        EXPECT_LE(Peak(pcm), ClipSynthesiser::kPeakCeiling * 32767 + 1) << "clipped";
        // The loudness every effect is brought to, give or take 1 dB, times its recipe's level.
        const double wanted = ClipSynthesiser::kEffectLoudness * recipe->level;
        EXPECT_NEAR(20 * std::log10(LoudestRms(pcm) / wanted), 0.0, 1.0);
    }
}

TEST_F(ShippedSoundsTest, SoundsAreInProportionToWhatTheyMark) {
    const auto seconds = [](const char* name) { return Seconds(clips.at(name)); };
    EXPECT_GE(seconds("sfx_level_win"), 1.0);
    EXPECT_GE(seconds("sfx_confirm_lose"), 1.0);
    EXPECT_GE(seconds("sfx_bomb"), 0.6);
    for (const char* click : {"sfx_button_open", "sfx_button_close", "DL_Btn", "sfx_pickup", "sfx_bomb_tick"}) {
        SCOPED_TRACE(click);
        EXPECT_LE(seconds(click), 0.1);
        EXPECT_LT(LoudestRms(clips.at(click)), LoudestRms(clips.at("sfx_level_win")));
    }
    // The explosion bursts out as noise: in its first tenth of a second it crosses zero far more often than
    // the deep thud of a drop.
    const auto crossings = [](const std::vector<int16_t>& pcm) {
        int n = 0;
        const size_t end = std::min(pcm.size(), size_t{ClipSynthesiser::kSampleRate / 10 * 2});
        for (size_t i = 2; i < end; i += 2) n += (pcm[i] >= 0) != (pcm[i - 2] >= 0);
        return n;
    };
    EXPECT_GT(crossings(clips.at("sfx_bomb")), 4 * crossings(clips.at("sfx_block_drop")));
    EXPECT_GT(LoudestRms(clips.at("sfx_bomb")), LoudestRms(clips.at("sfx_block_drop")));
}

TEST_F(ShippedSoundsTest, NoTwoEffectsSoundAlike) {
    for (auto a = clips.begin(); a != clips.end(); ++a) {
        for (auto b = std::next(a); b != clips.end(); ++b) {
            EXPECT_LT(Likeness(a->second, b->second), 0.8) << a->first << " and " << b->first;
        }
    }
}

TEST_F(ShippedSoundsTest, SynthesisIsTheSameEveryTime) {
    const ClipSynthesiser again(ShippedBank());
    for (const auto& [name, pcm] : clips) EXPECT_EQ(again.Synthesise(name, ClipKind::Effect), pcm) << name;
    const SynthScore a = synth->Score("music_level", ClipKind::Music);
    const SynthScore b = again.Score("music_level", ClipKind::Music);
    std::vector<float> first(2 * 44100), second(2 * 44100);
    a.Render(a.Frames() - 22050, 44100, first.data());
    b.Render(b.Frames() - 22050, 44100, second.data());
    EXPECT_EQ(first, second);
}

TEST_F(ShippedSoundsTest, MusicLoopsAreLongDoNotClipAndChangeTheirPhrase) {
    for (const char* name : {"music_main_menu", "music_level"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(synth->Bank().Music(name), nullptr);
        const SynthScore score = synth->Score(name, ClipKind::Music);
        ASSERT_TRUE(score.Loops());
        const double seconds = score.Frames() / static_cast<double>(score.SampleRate());
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(seconds, 90.0);
        const std::vector<float> pass = score.RenderAll();
        EXPECT_LT(Peak(pass), 0.95) << "the loudest moment would clip";
        EXPECT_GT(Peak(pass), 0.3);
        // The second half is no copy of the first: the piece moves to another phrase.
        const size_t quarter = pass.size() / 4;
        const std::vector<int16_t> opening = ClipSynthesiser::ToPcm({pass.begin(), pass.begin() + quarter});
        const std::vector<int16_t> middle =
            ClipSynthesiser::ToPcm({pass.begin() + 2 * quarter, pass.begin() + 3 * quarter});
        EXPECT_LT(Likeness(opening, middle), 0.5);
        // Where the loop wraps, the wave moves on no more sharply than it does anywhere in the piece.
        std::vector<float> join(2 * 2048, 0.f);
        score.Render(score.Frames() - 1024, 2048, join.data());
        double steepest = 0;
        for (size_t i = 2; i < pass.size(); ++i) steepest = std::max(steepest, std::fabs(double{pass[i]} - pass[i - 2]));
        const size_t wrap = 2 * 1024;
        for (size_t c = 0; c < 2; ++c) EXPECT_LE(std::fabs(double{join[wrap + c]} - join[wrap + c - 2]), steepest);
    }
}

TEST(ClipSynthesiserTest, ANameWithoutARecipeStillSoundsTheSameEveryTime) {
    const ClipSynthesiser synth;  // an empty bank, as with a missing sound file
    const std::vector<int16_t> click = synth.Synthesise("demo_click", ClipKind::Effect);
    EXPECT_EQ(click, ClipSynthesiser().Synthesise("demo_click", ClipKind::Effect));
    EXPECT_NE(click, synth.Synthesise("demo_other", ClipKind::Effect));
    EXPECT_GT(Seconds(click), 0.05);
    EXPECT_LT(Seconds(click), 0.6);
    EXPECT_GT(Peak(click), 3000);
    const SynthScore music = synth.Score("demo_music", ClipKind::Music);
    EXPECT_TRUE(music.Loops());
    EXPECT_GT(music.Frames(), 4 * ClipSynthesiser::kSampleRate);
}

}  // namespace
}  // namespace engine::sdltest
