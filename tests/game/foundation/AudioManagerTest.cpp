/*
 * Runs the audio manager against a silent backend that records its calls, so playback, volume and
 * looping can be checked without sound. StartManager supplies a sound table and steps one frame,
 * after which the emitters exist as children of the manager's object. Tests then play sounds, move
 * time with Seconds and compare three views: the pool's idle count, the active children and the
 * backend's voices. The save manager's switches feed into the volumes. The last two tests cover
 * loading and parsing the table itself, without a manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../GameTestFixture.h"
#include "data/SaveManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "foundation/AudioConfigSO.h"
#include "foundation/AudioManager.h"
#include "support/LogCapture.h"

namespace {

// Effects of known lengths; music at full clip volume so the switch volumes read plainly.
std::shared_ptr<AudioConfigSO> SmallTable() {
    // Each clip is a name, a length in seconds and a volume. CoinCollect is left out, which lets a
    // test use it as a sound without a clip.
    return std::make_shared<AudioConfigSO>(std::vector<AudioItem>{
        {SoundId::PickupPuzzle, {"pickup", 0.5f, 1.f}},
        {SoundId::BlockDrop, {"drop", 1.0f, 0.5f}},
        {SoundId::MainMenuBg, {"menu_music", 30.f, 1.f}},
        {SoundId::LevelBg, {"level_music", 30.f, 1.f}},
    });
}

class AudioManagerTest : public GameTestFixture {
protected:
    AudioManager& StartManager(std::shared_ptr<AudioConfigSO> table = SmallTable()) {
        engine::GameObject& object = Scene().CreateGameObject("AudioManager");
        // The table is assigned in the set-up callback so that it is in place before the first
        // frame, when the manager reads it.
        AudioManager& manager =
            object.AddComponentWith<AudioManager>([&](AudioManager& m) { m._audioConfig = table; });
        Engine().Step(1.0 / 60);  // its first frame builds the table and the emitters
        return manager;
    }
    engine::NullAudio& Audio() { return *Engine().System<engine::AudioSystem>().NullBackend(); }
    SaveManager& Saves() { return SaveManager::Instance(); }
    // The voice most recently started for a clip.
    engine::VoiceId LastVoiceOf(const std::string& clip) {
        // Zero stands for no voice found, which is why callers assert that the result is not 0.
        // The log is scanned to its end, so a later start of the same clip replaces an earlier
        // one.
        engine::VoiceId voice = 0;
        for (const auto& call : Audio().Calls()) {
            if ((call.op == engine::NullAudio::Op::PlayOneShot ||
                 call.op == engine::NullAudio::Op::PlayLoop) &&
                call.clip == clip)
                voice = call.voice;
        }
        return voice;
    }
    // The music emitter is active even when silent, so a manager with no effect playing gives 1,
    // not 0.
    int ActiveEmitters(const AudioManager& manager) {
        int active = 0;
        for (int i = 0; i < manager.gameObject().ChildCount(); ++i)
            active += manager.gameObject().GetChild(i)->activeSelf();
        return active;
    }
    void Seconds(double s) { Engine().Advance(s); }
};

TEST_F(AudioManagerTest, StartUpPrewarmsFiveEmittersAndKeepsOneForMusic) {
    engine::GameObject& object = Scene().CreateGameObject("AudioManager");
    AudioManager& manager =
        object.AddComponentWith<AudioManager>([](AudioManager& m) { m._audioConfig = SmallTable(); });
    // Before its first frame the table is empty: nothing plays, and stopping music is harmless.
    manager.PlaySound(SoundId::PickupPuzzle);
    // No frame has run since the manager was added, so these calls meet an empty table and no
    // emitters, and the backend must have recorded nothing.
    manager.PlayMusic(SoundId::MainMenuBg);
    manager.StopMusic();
    EXPECT_TRUE(Audio().Calls().empty());

    Engine().Step(1.0 / 60);
    EXPECT_EQ(object.ChildCount(), AudioManager::PrewarmCount);
    // Five emitters are made and one is taken out for music, which leaves four idle.
    EXPECT_EQ(manager._soundEmitterPool->IdleCount(), 4);
    ASSERT_NE(manager.MusicEmitter(), nullptr);
    EXPECT_TRUE(manager.MusicEmitter()->gameObject().activeSelf());
    EXPECT_EQ(ActiveEmitters(manager), 1);
}

TEST_F(AudioManagerTest, AnEffectReturnsToThePoolAfterItsClipLengthInGameTime) {
    AudioManager& manager = StartManager();
    manager.PlaySound(SoundId::PickupPuzzle);  // 0.5 s
    EXPECT_EQ(manager._soundEmitterPool->IdleCount(), 3);
    const engine::VoiceId voice = LastVoiceOf("pickup");
    ASSERT_NE(voice, 0u);
    EXPECT_FALSE(Audio().IsLooping(voice));

    // With game time stopped, two seconds of stepping must not bring the 0.5 s effect to its end.
    engine::Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(manager._soundEmitterPool->IdleCount(), 3) << "the finish wait runs on game time";
    // The scale is set through a static call, not on this manager, so it goes back to 1 here; at 0
    // the wait below would never finish.
    engine::Time::SetTimeScale(1);
    // 0.4 s of game time is still short of the 0.5 s clip; the further 0.2 s makes 0.6 s and
    // passes its end.
    Seconds(0.4);
    EXPECT_EQ(manager._soundEmitterPool->IdleCount(), 3);
    Seconds(0.2);
    EXPECT_EQ(manager._soundEmitterPool->IdleCount(), 4);
    EXPECT_FALSE(Audio().IsPlaying(voice));
    EXPECT_EQ(ActiveEmitters(manager), 1);
}

TEST_F(AudioManagerTest, SixEffectsInOneFrameUseTheFourIdleEmittersAndTwoNewOnesAndAllComeBack) {
    AudioManager& manager = StartManager();
    for (int i = 0; i < 6; ++i) manager.PlaySound(SoundId::PickupPuzzle);
    // Four effects empty the pool and two more emitters are created, so the children are 5 + 2 =
    // 7, the music emitter among them.
    EXPECT_EQ(manager.gameObject().ChildCount(), 7);
    EXPECT_EQ(Audio().PlayCount("pickup"), 6);
    Seconds(0.6);
    // The extra emitters are kept: all six that played are now idle, where the pool began with
    // four.
    EXPECT_EQ(manager._soundEmitterPool->IdleCount(), 6);
    EXPECT_EQ(ActiveEmitters(manager), 1);
}

TEST_F(AudioManagerTest, WithEffectsSwitchedOffAnEffectStillPlaysAtVolumeZeroAndReturns) {
    AudioManager& manager = StartManager();
    // The switch is a toggle, so the assertion after it also confirms that effects were on to
    // begin with.
    Saves().SwitchSound();
    ASSERT_FALSE(Saves().Save().IsSoundEffectOn);
    manager.PlaySound(SoundId::BlockDrop);
    const engine::VoiceId voice = LastVoiceOf("drop");
    // A muted effect still gets a voice. It is the volume that is zero, so the emitter goes
    // through its normal wait and comes back to the pool.
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(Audio().VolumeOf(voice), 0.f);
    // Just over the 1.0 s length of the clip.
    Seconds(1.1);
    EXPECT_EQ(manager._soundEmitterPool->IdleCount(), 4);
}

TEST_F(AudioManagerTest, TheSwitchesReachWhatIsPlayingAtTheNextSaveUpdateWithoutRestartingIt) {
    AudioManager& manager = StartManager();
    manager.PlayMusic(SoundId::MainMenuBg);
    manager.PlaySound(SoundId::BlockDrop);
    const engine::VoiceId music = LastVoiceOf("menu_music");
    const engine::VoiceId effect = LastVoiceOf("drop");
    // The music clip has volume 1, so 0.25 is the level the manager applies to music that is
    // switched on.
    EXPECT_FLOAT_EQ(Audio().VolumeOf(music), 0.25f);
    EXPECT_FLOAT_EQ(Audio().VolumeOf(effect), 0.5f);  // the clip's own volume times 1

    // Each row toggles one switch and gives the volumes expected of both voices afterwards. The
    // rows build on each other: music off, effects off, music on, effects on, which ends in the
    // starting state.
    struct Step {
        void (SaveManager::*toggle)();
        float music, effect;
    };
    for (const Step& step :
         {Step{&SaveManager::SwitchMusic, 0.f, 0.5f}, Step{&SaveManager::SwitchSound, 0.f, 0.f},
          Step{&SaveManager::SwitchMusic, 0.25f, 0.f}, Step{&SaveManager::SwitchSound, 0.25f, 0.5f}}) {
        (Saves().*step.toggle)();
        // No frame is stepped between the toggle and this check, so the new volume has to arrive
        // with the save update itself. The voice ids are those taken before the loop, which ties
        // the check to the original playback.
        EXPECT_FLOAT_EQ(Audio().VolumeOf(music), step.music);
        EXPECT_FLOAT_EQ(Audio().VolumeOf(effect), step.effect);
    }
    // One start per clip after four toggles: switching back on changes the volume and does not
    // play the clip again.
    EXPECT_EQ(Audio().PlayCount("menu_music"), 1);
    EXPECT_EQ(Audio().PlayCount("drop"), 1);
}

TEST_F(AudioManagerTest, OnlyTheMusicEmitterAndPlayingEffectsListenToSaveUpdates) {
    AudioManager& manager = StartManager();
    manager.PlaySound(SoundId::PickupPuzzle);
    int listening = 0;
    for (int i = 0; i < manager.gameObject().ChildCount(); ++i) {
        auto* emitter = manager.gameObject().GetChild(i)->GetComponent<SoundEmitter>();
        // An emitter has to subscribe when it becomes active and unsubscribe when it goes idle;
        // otherwise switching would also reach emitters waiting in the pool.
        const bool listens = Saves().OnSaveUpdated.Contains(emitter, &SoundEmitter::RefreshVolume);
        EXPECT_EQ(listens, emitter->gameObject().activeSelf());
        listening += listens;
    }
    // One is the music emitter, active although no music was started, the other the effect now
    // playing.
    EXPECT_EQ(listening, 2);
}

TEST_F(AudioManagerTest, MusicSwitchesTracksOnTheSameEmitterAndAnUnknownTrackLeavesItPlaying) {
    AudioManager& manager = StartManager(std::make_shared<AudioConfigSO>(std::vector<AudioItem>{
        {SoundId::MainMenuBg, {"menu_music", 30.f, 1.f}}, {SoundId::LevelBg, {"level_music", 30.f, 1.f}}}));
    // Kept for comparison after the change of track, to show that no second emitter is taken from
    // the pool.
    SoundEmitter* emitter = manager.MusicEmitter();
    manager.PlayMusic(SoundId::MainMenuBg);
    const engine::VoiceId menu = LastVoiceOf("menu_music");
    manager.PlayMusic(SoundId::LevelBg);
    const engine::VoiceId level = LastVoiceOf("level_music");
    EXPECT_EQ(manager.MusicEmitter(), emitter);
    EXPECT_FALSE(Audio().IsPlaying(menu));
    EXPECT_TRUE(Audio().IsPlaying(level));
    EXPECT_TRUE(Audio().IsLooping(level));

    manager.PlayMusic(SoundId::CoinCollect);  // no clip in this table
    manager.PlaySound(SoundId::CoinCollect);
    EXPECT_TRUE(Audio().IsPlaying(level));
    // Only the level music is left: the old track was stopped, and neither call for the missing
    // sound started a voice or cut the music off.
    EXPECT_EQ(Audio().PlayingCount(), 1);

    manager.StopMusic();
    EXPECT_FALSE(Audio().IsPlaying(level));
    // Twice the 30 s length of the track, so a restart at its end would show up as a second play.
    Seconds(60);
    EXPECT_EQ(Audio().PlayCount("level_music"), 1) << "music is never handed back or restarted on its own";
}

TEST_F(AudioManagerTest, ASoundListedTwiceKeepsItsFirstClip) {
    AudioManager& manager = StartManager(std::make_shared<AudioConfigSO>(
        std::vector<AudioItem>{{SoundId::Bomb, {"first", 1.f, 1.f}}, {SoundId::Bomb, {"second", 1.f, 1.f}}}));
    AudioClip clip;
    // The clip is returned through the second argument and the result says whether the sound was
    // found.
    ASSERT_TRUE(manager.TryGetClip(SoundId::Bomb, clip));
    EXPECT_EQ(clip.name, "first");
    EXPECT_FALSE(manager.TryGetClip(SoundId::IceBreak, clip));
    EXPECT_EQ(clip.name, "first") << "a failed look-up leaves the clip alone";
}

TEST_F(AudioManagerTest, MadeOnFirstUseItPlaysTheShippedSoundTable) {
    AudioManager& manager = AudioManager::Instance();
    // The instance is created by the call above, but its table is only built on its first frame,
    // so a sound played before this step would be dropped.
    Engine().Step(1.0 / 60);
    manager.PlaySound(SoundId::PickupPuzzle);
    AudioClip clip;
    ASSERT_TRUE(manager.TryGetClip(SoundId::PickupPuzzle, clip));
    // The clip name comes from the manager's own table, so the test does not depend on what the
    // shipped data calls it.
    EXPECT_EQ(Audio().PlayCount(clip.name), 1);
}

TEST(AudioConfigTest, TheShippedTableGivesEverySoundButNoneItsOwnClip) {
    engine::Resources::SetRoot({});
    engine::Result<AudioConfigSO> table = AudioConfigSO::Load();
    ASSERT_TRUE(table.ok()) << table.error();
    std::set<SoundId> sounds;
    std::set<std::string> clips;
    for (const AudioItem& item : table.value().AudioItems()) {
        // Inserting into a set reports false for a value already present, so a sound or clip
        // listed twice fails here and is named in the message.
        EXPECT_TRUE(sounds.insert(item.SoundType).second) << SoundIdName(item.SoundType);
        EXPECT_TRUE(clips.insert(item.AudioClip.name).second) << item.AudioClip.name;
        EXPECT_GT(item.AudioClip.length, 0.f) << item.AudioClip.name;
    }
    // One less than the count because None has no clip. The size alone would also fit a table that
    // lists None and lacks a real sound, hence the separate check for None.
    EXPECT_EQ(sounds.size(), static_cast<size_t>(SoundIdCount - 1));
    EXPECT_EQ(sounds.count(SoundId::None), 0u);
}

TEST(AudioConfigTest, RowsThatAreNotASoundWithAClipAreSkipped) {
    engine::LogCapture log;
    // A sound may be given by number or by name, and a missing volume becomes 1. Two of the eight
    // rows are valid. The others fail for the None id, an id out of range, a missing clip name, a
    // negative length, a volume above 1 and a row that is no object, which gives six warnings.
    engine::Result<AudioConfigSO> table = AudioConfigSO::Parse(R"({"_audioItems": [
        {"SoundType": 4, "AudioClip": {"name": "star", "length": 0.5}},
        {"SoundType": "IceBreak", "AudioClip": {"name": "ice", "length": 0.4, "volume": 0.5}},
        {"SoundType": 0, "AudioClip": {"name": "nothing", "length": 1}},
        {"SoundType": 21, "AudioClip": {"name": "beyond", "length": 1}},
        {"SoundType": 5, "AudioClip": {"length": 1}},
        {"SoundType": 6, "AudioClip": {"name": "negative", "length": -1}},
        {"SoundType": 7, "AudioClip": {"name": "loud", "length": 1, "volume": 2}},
        "not a row"
    ]})");
    ASSERT_TRUE(table.ok());
    const auto& items = table.value().AudioItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6u);
    EXPECT_EQ(items[0].SoundType, SoundId::StarCollected);
    EXPECT_EQ(items[0].AudioClip, (AudioClip{"star", 0.5f, 1.f}));
    EXPECT_EQ(items[1].SoundType, SoundId::IceBreak);
    EXPECT_FLOAT_EQ(items[1].AudioClip.volume, 0.5f);

    // When the outer structure is wrong the whole parse fails, unlike a single bad row, which
    // costs only a warning.
    for (const char* broken : {"", "[]", R"({"_audioItems": 3})"}) {
        EXPECT_FALSE(AudioConfigSO::Parse(broken).ok()) << broken;
    }
}

}  // namespace
