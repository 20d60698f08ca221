/*
 * Checks the single music player that is created on first use: its stored settings, its pool of
 * sources for effects, its looping background source and its shake feedback. The engine plays
 * through a silent backend that records calls, so the tests judge sound by the recorded calls,
 * voices and volumes. Settings are loaded from the preferences when the player is first asked for
 * in a run, so a test that prepares stored settings must restart first and write them before
 * calling Instance. Effects that have ended are returned to the pool by the player's frame update.
 */
#include <gtest/gtest.h>

#include <string>

#include "../GameTestFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/Application.h"
#include "foundation/MusicSettings.h"
#include "foundation/MusicUtil.h"
#include "support/LogCapture.h"

using Orvo::UI::MusicSettings;
using Orvo::UI::MusicUtil;
using Orvo::UI::ShakeKind;

namespace {

class MusicUtilTest : public GameTestFixture {
protected:
    // Dereferences the pointer without a test, so the fixture's engine must be running on the null
    // backend.
    engine::NullAudio& Audio() { return *Engine().System<engine::AudioSystem>().NullBackend(); }
    engine::SettingsStore& Prefs() { return engine::Application::Prefs(); }
    std::optional<MusicSettings> StoredSettings() {
        return MusicSettings::FromJson(Prefs().GetString(MusicUtil::SettingsKey));
    }
    // The voice most recently started for a clip.
    engine::VoiceId LastVoiceOf(const std::string& clip) {
        // Voice 0 means that the clip was never started. The calls are scanned in order, so a
        // later match replaces an earlier one.
        engine::VoiceId voice = 0;
        for (const auto& call : Audio().Calls()) {
            if ((call.op == engine::NullAudio::Op::PlayOneShot ||
                 call.op == engine::NullAudio::Op::PlayLoop) &&
                call.clip == clip)
                voice = call.voice;
        }
        return voice;
    }
    void Frame() { Engine().Step(1.0 / 60); }
};

TEST_F(MusicUtilTest, FirstUseMakesOnePlayerAndStoresTheDefaults) {
    MusicUtil& player = MusicUtil::Instance();
    EXPECT_EQ(&MusicUtil::Instance(), &player);
    EXPECT_EQ(player.gameObject().Name(), "Music");
    EXPECT_EQ(player.EffectSourceCount(), MusicUtil::InitialEffectSources);
    ASSERT_NE(player.BgSource(), nullptr);
    EXPECT_TRUE(player.BgSource()->Loop());
    EXPECT_EQ(StoredSettings(), MusicSettings{});
    // The defaults are not just set in memory; they have been saved by the time Instance returns.
    EXPECT_FALSE(Prefs().IsDirty());
    EXPECT_TRUE(player.Clips().count("DL_Btn"));
    EXPECT_TRUE(player.Clips().count("reward_gold_show"));
}

// The flag decides what lasts: the background volume 0.4 was asked to be stored and comes back,
// while the effect volume 0.3 was not, so the next run has the default.
TEST_F(MusicUtilTest, SwitchesAndAskedForVolumesSurviveARun) {
    MusicUtil& player = MusicUtil::Instance();
    player.SetBgMusicSwitch(false);
    player.SetShakeSwitch(false);
    player.SetBgMusicValue(0.4f, true);
    player.SetEffectMusicValue(0.3f, false);  // not stored
    Restart();
    MusicUtil& next = MusicUtil::Instance();
    MusicSettings expected;
    expected.bgOn = false;
    expected.shakeOn = false;
    expected.bgVolume = 0.4f;
    EXPECT_EQ(next.MusicInfo, expected);
    // The loaded switch is also applied to the new source, not merely remembered.
    EXPECT_TRUE(next.BgSource()->Mute());
}

TEST_F(MusicUtilTest, UnreadableStoredSettingsFallBackToTheDefaults) {
    MusicSettings partial;
    partial.bgOn = false;
    // Volume 7 is brought down to 1, which is the default already, so only the effect volume,
    // raised from -2 to 0, differs here.
    MusicSettings clamped;
    clamped.effectVolume = 0;
    const std::pair<const char*, MusicSettings> cases[] = {
        {"not json", MusicSettings{}},
        {"[1, 2]", MusicSettings{}},
        {"\"bgOn\"", MusicSettings{}},
        {R"({"bgVolume": "loud", "bgOn": false})", partial},  // a bad member keeps its default
        {R"({"bgVolume": 7, "effectVolume": -2})", clamped},  // volumes brought into 0 to 1
    };
    for (const auto& [stored, expected] : cases) {
        engine::LogCapture quiet;
        // The player reads its settings once, on first use in a run. Without a restart the second
        // row would still see the first row's player.
        Restart();
        Prefs().SetString(MusicUtil::SettingsKey, stored);
        EXPECT_EQ(MusicUtil::Instance().MusicInfo, expected) << stored;
    }
}

TEST_F(MusicUtilTest, EffectsPlayOnPooledSourcesThatAreFreedWhenTheyEnd) {
    MusicUtil& player = MusicUtil::Instance();
    for (int i = 0; i < 11; ++i) player.PlayEffectMusic("DL_Btn", false);
    EXPECT_EQ(Audio().PlayCount("DL_Btn"), 11);
    EXPECT_EQ(player.EffectSourceCount(), 11);  // the eleventh needed a new source
    EXPECT_EQ(player.PlayingCount("DL_Btn"), 11);
    Frame();
    EXPECT_EQ(player.PlayingCount("DL_Btn"), 11);  // still playing: kept

    // Ending the sounds does not free the sources by itself. The player notices it in its next
    // frame, disables them and makes them available again.
    Audio().FinishOneShots();
    Frame();
    EXPECT_EQ(player.PlayingCount("DL_Btn"), 0);
    for (const auto& source : player.EffectSources()) EXPECT_FALSE(source->enabled());
    player.PlayEffectMusic("DL_Btn", false);  // freed sources are reused: the pool does not grow
    EXPECT_EQ(player.EffectSourceCount(), 11);
}

TEST_F(MusicUtilTest, StoppingByNameLeavesTheOtherEffects) {
    MusicUtil& player = MusicUtil::Instance();
    player.PlayEffectMusic("DL_Btn", false);
    player.PlayEffectMusic("reward_gold_show", false);
    // Voices are noted before anything stops, because a later play of the same clip gets a voice
    // of its own.
    const engine::VoiceId button = LastVoiceOf("DL_Btn");
    const engine::VoiceId gold = LastVoiceOf("reward_gold_show");
    player.StopTargetEffectMusic("DL_Btn");
    EXPECT_FALSE(Audio().IsPlaying(button));
    EXPECT_TRUE(Audio().IsPlaying(gold));
    EXPECT_EQ(player.PlayingCount("DL_Btn"), 0);

    // The second argument stops the effects still playing before the new one starts, so the gold
    // sound ends here.
    player.PlayEffectMusic("DL_Btn", true);  // stop others first
    EXPECT_FALSE(Audio().IsPlaying(gold));
    EXPECT_TRUE(Audio().IsPlaying(LastVoiceOf("DL_Btn")));
}

// The two switches work differently. With effects off, a play request never reaches the backend;
// with music off, the loop is started all the same but muted, at volume 0.
TEST_F(MusicUtilTest, SwitchesSilenceWithoutReachingTheGamesAudio) {
    MusicUtil& player = MusicUtil::Instance();
    player.SetEffectMusicSwitch(false);
    player.PlayEffectMusic("DL_Btn", false);
    EXPECT_EQ(Audio().PlayCount("DL_Btn"), 0);
    for (const auto& source : player.EffectSources()) EXPECT_TRUE(source->Mute());

    player.SetBgMusicSwitch(false);
    player.PlayBGMusic("reward_gold_show");  // any listed clip can be music
    const engine::VoiceId music = LastVoiceOf("reward_gold_show");
    // Guards the two lookups below, which need a voice that was really started.
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(Audio().IsLooping(music));
    EXPECT_EQ(Audio().VolumeOf(music), 0.f);
    EXPECT_TRUE(player.BgSource()->Mute());
    EXPECT_FALSE(StoredSettings()->bgOn);
}

// An unknown name is dropped before the backend is touched, even when the call also asks for other
// effects to stop.
TEST_F(MusicUtilTest, UnlistedClipsPlayNothing) {
    MusicUtil& player = MusicUtil::Instance();
    player.PlayBGMusic("nope");
    player.PlayEffectMusic("nope", true);
    player.StopTargetEffectMusic("nope");
    EXPECT_TRUE(Audio().Calls().empty());
}

TEST_F(MusicUtilTest, OnlyAShortShakeWithTheSwitchOnIsFelt) {
    MusicUtil& player = MusicUtil::Instance();
    int felt = 0;
    // A counter takes the place of the device's haptic call, so a shake can be observed without
    // hardware.
    player.SelectionHaptic = [&felt] { ++felt; };
    player.PlayShake(ShakeKind::Long);
    EXPECT_EQ(felt, 0);
    player.PlayShake(ShakeKind::Short);
    EXPECT_EQ(felt, 1);
    player.SetShakeSwitch(false);
    player.PlayShake(ShakeKind::Short);
    EXPECT_EQ(felt, 1);
}

// Of five entries two are kept. The second "a", the empty name and the volume of 2 are each
// refused with a warning, and "b", which gives no volume, gets 1.
TEST(MusicClipListTest, ARepeatedNameKeepsItsFirstEntry) {
    engine::LogCapture log;
    const auto clips = MusicUtil::ParseClips(R"({"clips": [
        {"name": "a", "length": 0.5, "volume": 0.5},
        {"name": "a", "length": 9, "volume": 1},
        {"name": "", "length": 1},
        {"name": "loud", "length": 1, "volume": 2},
        {"name": "b", "length": 1}
    ]})");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips.at("a").length, 0.5f);
    EXPECT_EQ(clips.at("b").volume, 1.f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "listed twice"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(MusicUtil::ParseClips("{}").empty());
}

}  // namespace
