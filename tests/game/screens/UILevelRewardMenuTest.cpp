/*
 * Plays the reward menu after a won level, from the end-of-level delays through the claim to the
 * next level. A plain claim credits coins at once, while the doubled one waits for the ad's
 * answer. In both cases the record and the save file change first, then the coins fly, the counter
 * catches up, the menu fades and the next level starts. Tests therefore read the coins in three
 * places, the record, the file and the counter's text, and which of them may differ depends on the
 * moment. The ads are a recorder whose calls are compared as exact strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "../gameplay/FlowTestSupport.h"

#include "CoinBurstChecks.h"
#include "HudTestFixture.h"
#include "engine/storage/WriteFaultInjector.h"
#include "gameplay/DataManager.h"
#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"
#include "screens/RewardPrefabs.h"
#include "screens/UIRewardLevelId.h"
#include "services/PlayManStore.h"

using namespace hud_test;

namespace {

// The spelling has to stay as it is, because the recorded calls are matched letter by letter.
const std::string kDefault = "(defult,defult)";
const std::string kInterstitial = "ShowInterstitial(level_complete,NextBtn)";
const std::string kRewarded = "ShowRewarded(level_complete,UILevelRewardMenu_claim_x2_button)";

class UILevelRewardMenuTest : public HudTestFixture {
protected:
    UILevelRewardMenuTest() {
        // The store is reset before the scene is built, so the menu does not meet a login day left
        // by an earlier test.
        PlayManStore::ResetInstance();
        PlayManStore::SetWallClock(clock);
        Build();
    }
    ~UILevelRewardMenuTest() override {
        PlayManStore::ResetInstance();
        // The clock belongs to this fixture, so the store must let go of it before the next test.
        PlayManStore::SetWallClock(nullptr);
    }

    // Wins the level (for the first time or again) and lets the reward menu slide in.
    void Win(int levelId, bool firstTime) {
        // The record decides what the win is worth: for level 2, a last passed level of 1 makes it
        // a first win and 2 makes it a replay.
        Record().LastPassedLevelId = firstTime ? levelId - 1 : levelId;
        Game().StartLevel(levelId);
        Game().GameOver(true, GameOverType::Normal);
        // The menu comes after three delays in a row; the extra 0.05 s carries the run just over
        // the last of them.
        Run(GameManager::WinToEffectSeconds + GameManager::EffectToExitSeconds +
            GameManager::ExitToRewardSeconds + 0.05);
        ASSERT_EQ(Alpha(), 1.f) << "the reward menu opens";
        Run(0.5);
        // Drops the calls made while the menu opened, so that tests see just what the claim itself
        // asks for.
        ads->calls.clear();
    }
    float Alpha() const { return menu->GetComponent<engine::CanvasGroup>()->alpha; }
    engine::Transform& Panel() const { return menu->_container->transform(); }
    std::string CoinLabel() const { return menu->_coinCount->text; }
    std::string LevelLabel() const { return menu->_levelId->text; }
    bool Press(const char* button) { return HudTestFixture::Press(menu->gameObject(), button); }
    int Coins() { return Record().CoinCount().Value(); }
    // What the player reads, which lags behind the record while coins are in the air.
    std::string CounterText() const {
        return counter->gameObject().FindChild("CountText")->GetComponent<engine::Text>()->text;
    }
    // Reads the file again at each call, so it shows what is on disk and not what the running game
    // holds.
    nlohmann::json SavedFile() const { return nlohmann::json::parse(ReadData(SaveManager::SaveFileName)); }
    int SavedCoins() const { return SavedFile()["CoinCount"]["value"].get<int>(); }
    int SavedPassed() const { return SavedFile()["LastPassedLevelId"].get<int>(); }
    // The scene again after a restart, as the fixture first built it.
    void Rebuild() {
        // Meant to follow Restart. The canvas is made anew before Build, which places the counter
        // and the menu on it and replaces the pointers to the old ones.
        SaveManager::Instance().SetWallClock(clock);
        GameManager::Instance();
        GoalSystem::Instance();
        canvas = &Scene().CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        InstallKit(Engine());
        Build();
    }
    void Build() {
        // The counter comes first because the menu is given its coin icon.
        counter = &HudPrefabs::MakeCoinCounter(Scene(), *canvas);
        menu = &RewardPrefabs::MakeLevelRewardMenu(Scene(), *canvas,
                                                   counter->gameObject().FindChild("CoinIcon"));
        Frame();
    }

    // The random reward declines at once, so the menu follows the win without a popup.
    flowtest::ScopedGameEvent noReward{
        std::make_shared<flowtest::ScriptedRewardEvent>(flowtest::ScriptedRewardEvent::Reply::AtOnce, false)};
    // Member initialisers run before the constructor's body, so the declining reward is in place
    // when Build runs, and these nulls do not overwrite what Build assigns.
    UILevelRewardMenu* menu = nullptr;
    UICoinCounter* counter = nullptr;
};

}  // namespace

TEST_F(UILevelRewardMenuTest, StartsHiddenBelowTheScreenAndIgnoresPresses) {
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_EQ(Panel().LocalPosition().y, RewardPrefabs::HiddenPanelY);
    EXPECT_FALSE(Press("ClaimButton"));
    EXPECT_FALSE(Press("ClaimX2Button"));
}

// A first win: the label shows 30; the claim saves the 30 at once, ten coins fly for 1.1 s while the
// counter counts them in, the menu fades out in 0.2 s and the next level starts.
TEST_F(UILevelRewardMenuTest, AFirstWinClaimsThirtyCoinsThenStartsTheNextLevel) {
    // Kept to check that the panel goes back to exactly this hidden position after the claim.
    const engine::Vector3 rest = Panel().LocalPosition();
    Record().LastPassedLevelId = 4;
    Game().StartLevel(5);
    Game().GameOver(true, GameOverType::Normal);
    Run(7.05);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_EQ(LevelLabel(), "Level 5");
    EXPECT_EQ(CoinLabel(), "30");
    EXPECT_EQ(ads->calls,
              (std::vector<std::string>{"HideBanner" + kDefault, "ShowMREC" + kDefault, kInterstitial}));
    Run(0.5);
    EXPECT_EQ(Panel().LocalPosition(), engine::Vector3(0, 0, 0));

    const int before = Coins();
    // Taken as text before the press, to show that the credit does not touch the counter at once.
    const std::string shown = CounterText();
    ads->calls.clear();
    ASSERT_TRUE(Press("ClaimButton"));
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    EXPECT_TRUE(menu->IsBusy());
    EXPECT_EQ(Coins(), before + 30) << "credited with the claim";
    EXPECT_EQ(SavedCoins(), before + 30) << "and on disk before anything flies";
    EXPECT_EQ(CounterText(), shown) << "the counter waits for the coins";
    // Presses during the burst do nothing: no second burst, sound, credit or ad.
    Press("ClaimButton");
    Press("ClaimX2Button");
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    EXPECT_TRUE(ads->calls.empty());

    Run(0.6);
    EXPECT_GT(std::stoi(CounterText()), std::stoi(shown)) << "counting up as they land";
    EXPECT_LT(std::stoi(CounterText()), before + 30);
    // Now 1.15 s after the press, just past the 1.1 s burst but still within the fade.
    Run(0.55);
    EXPECT_EQ(CounterText(), std::to_string(before + 30));
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 10);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowBanner" + kDefault, "HideMREC" + kDefault}));
    EXPECT_EQ(Game().GameState(), GameState::GameOver) << "the level starts once the fade is over";
    Run(0.25);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_EQ(Panel().LocalPosition(), rest);
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    EXPECT_EQ(Record().LastPlayLevelId, 6);
    EXPECT_FALSE(menu->IsBusy());
    // Long enough for a late second credit, for example one made as the coins land, to show up.
    Run(2);
    EXPECT_EQ(Coins(), before + 30) << "credited once";
}

TEST_F(UILevelRewardMenuTest, TheClaimsCoinsFlyAboveTheMenuAndItsDarkBackdrop) {
    Win(2, true);
    ASSERT_TRUE(Press("ClaimButton"));
    // Looks at 0.2, 0.4, 0.6 and 0.8 s, all within the 1.1 s that ten coins fly.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        Run(0.2);
        ExpectCoinsAbove(Scene(), menu->gameObject(), *menu->_rewardCoinEmitter);
    }
}

TEST_F(UILevelRewardMenuTest, AReplayedLevelClaimsFiveCoins) {
    Win(3, false);
    EXPECT_EQ(CoinLabel(), "5");
    const int before = Coins();
    ASSERT_TRUE(Press("ClaimButton"));
    EXPECT_EQ(Coins(), before + 5);
    // Ten coins take 1.1 s and twenty 2.1 s, so a coin adds 0.1 s and five are done after 0.6 s.
    Run(0.65);
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 5);
    Run(0.25);
    EXPECT_EQ(Record().LastPlayLevelId, 4);
    EXPECT_EQ(Coins(), before + 5);
}

// Twenty coins fly for 2.1 s and 60 are credited when the ad rewards, whether the win was the first or not.
TEST_F(UILevelRewardMenuTest, AWatchedAdClaimsSixtyCoinsOnFirstWinsAndReplaysAlike) {
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime);
        Win(2, firstTime);
        const int before = Coins();
        // Sounds add up over both rounds, so clicks are measured from here.
        const int clicks = Sounds(SoundId::ButtonClickOpen);
        ASSERT_TRUE(Press("ClaimX2Button"));
        EXPECT_EQ(ads->calls, std::vector<std::string>{kRewarded});
        Press("ClaimButton");  // while the ad plays: ignored
        EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), clicks + 1);
        // The ad has been asked for but has not answered, and until it does nothing is credited.
        EXPECT_EQ(Coins(), before);
        ads->AnswerRewarded(RecordingAds::Answer::Rewarded);
        EXPECT_EQ(Coins(), before + 60);
        EXPECT_EQ(SavedCoins(), before + 60);
        Run(2.15);
        EXPECT_EQ(CounterText(), std::to_string(before + 60));
        Run(0.25);
        EXPECT_EQ(Record().LastPlayLevelId, 3);
        EXPECT_EQ(Alpha(), 0.f);
        EXPECT_EQ(Coins(), before + 60);
        // The claim has started level 3; it is left here so that the second round can begin from
        // outside a level.
        Game().ExitCurrentLevel(true);
    }
}

// The game stopped at any frame of the claim's burst: the file holds the claim's coins once, and the game
// started again on it has them.
TEST_F(UILevelRewardMenuTest, AGameStoppedAtAnyFrameOfTheBurstKeepsTheRewardOnce) {
    // Frames are a sixtieth of a second, so 66 of them are 1.1 s, the very end of the burst, and 0
    // is the moment right after the press.
    for (const int frames : {0, 1, 10, 40, 66}) {
        SCOPED_TRACE(frames);
        Win(4, true);
        const int before = Coins();
        ASSERT_TRUE(Press("ClaimButton"));
        for (int f = 0; f < frames; ++f) Frame();
        EXPECT_EQ(SavedCoins(), before + 30) << "what a crash here leaves";
        EXPECT_EQ(SavedPassed(), 4);
        Restart();
        // Read before the scene is rebuilt, so the value comes from loading the file and not from
        // anything the menu did.
        EXPECT_EQ(Saves().Save().CoinCount().Value(), before + 30) << "what the next start reads";
        // The restart took the old scene with it, and the next round needs a menu to win into.
        Rebuild();
    }
}

TEST_F(UILevelRewardMenuTest, AClaimThatCannotBeSavedGrantsNothingAndCanBeTriedAgain) {
    Win(2, true);
    const int before = Coins();
    for (const bool byAd : {false, true}) {
        SCOPED_TRACE(byAd);
        {
            // The fault lasts for this block alone. The ad's answer has to fall inside it, because
            // the doubled claim is saved on that answer and not on the press.
            engine::ScopedWriteFault fault(engine::WriteFault::FileSync);
            ASSERT_TRUE(Press(byAd ? "ClaimX2Button" : "ClaimButton"));
            if (byAd) ads->AnswerRewarded(RecordingAds::Answer::Rewarded);
        }
        // Record and file must agree: coins kept in memory after a failed save would be written by
        // the next one that works.
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(SavedCoins(), before);
        EXPECT_FALSE(menu->IsBusy());
        EXPECT_TRUE(menu->_rewardCoinEmitter->Coins().empty()) << "no burst for coins not granted";
        // Longer than a burst and its fade together, 1.1 s + 0.2 s, so a claim that went on
        // regardless would have closed the menu.
        Run(1.5);
        EXPECT_EQ(Alpha(), 1.f) << "the menu stays";
        EXPECT_EQ(Game().GameState(), GameState::GameOver);
    }
    ASSERT_TRUE(Press("ClaimButton"));
    EXPECT_EQ(Coins(), before + 30);
    Run(1.5);
    EXPECT_EQ(Record().LastPlayLevelId, 3);
}

// After the last level there is nothing to start: the claim pays and the player goes back to the menus.
TEST_F(UILevelRewardMenuTest, AfterTheLastLevelTheClaimLeavesForTheMenusInsteadOfAMissingLevel) {
    // Asked of the loaded data, so the test holds for whatever number of levels is there.
    const int last = DataManager::Instance().LoadedLevelCount();
    ASSERT_GT(last, 1);
    Win(last, true);
    const int before = Coins();
    ASSERT_TRUE(Press("ClaimButton"));
    Run(1.5);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
    EXPECT_FALSE(Logged("does not exist")) << "no level past the last is asked for";
    EXPECT_FALSE(menu->IsBusy());
    // The record stays on the last level and is not moved to one that does not exist.
    EXPECT_EQ(Record().LastPassedLevelId, last);
}

TEST_F(UILevelRewardMenuTest, AnAdNotReadyOrSkippedGivesNothingAndLeavesTheMenuOpen) {
    Win(2, true);
    struct Case {
        RecordingAds::Answer answer;
        const char* tip;
    };
    const Case cases[] = {
        {RecordingAds::Answer::Failed, "Ad is not ready yet, please try again later."},
        {RecordingAds::Answer::Skipped, "Skip ads, lose rewards."},
    };
    const int before = Coins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        Run(2.5);  // the earlier tip is gone
        ads->calls.clear();
        ASSERT_TRUE(Press("ClaimX2Button"));
        ads->AnswerRewarded(c.answer);
        // The whole list is compared, so a tip left over from the case before would fail here too.
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_FALSE(menu->IsBusy());
        Run(3);
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(Alpha(), 1.f);
        EXPECT_EQ(Game().GameState(), GameState::GameOver);
    }
    // The plain claim still works afterwards.
    ASSERT_TRUE(Press("ClaimButton"));
    Run(1.5);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(Record().LastPlayLevelId, 3);
}

// No interstitial after the first level on the player's first login day; any later level, or any later
// day, asks for one.
TEST_F(UILevelRewardMenuTest, TheInterstitialIsSparedOnlyForTheFirstLevelOnTheFirstDay) {
    struct Case {
        int level;
        int loginDay;
        bool interstitial;
    };
    for (const Case c : {Case{1, 1, false}, Case{1, 2, true}, Case{2, 1, true}, Case{7, 3, true}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " day " << c.loginDay);
        Record().LastPlayLevelId = c.level;
        PlayManStore::Instance().Bean()->loginDay = c.loginDay;
        ads->calls.clear();
        // Shown directly, without playing a win: the level comes from LastPlayLevelId and the day
        // from the store, so both are set beforehand.
        menu->Show();
        EXPECT_EQ(ads->Count(kInterstitial), c.interstitial ? 1 : 0);
        EXPECT_EQ(ads->Count("ShowMREC" + kDefault), 1);
        EXPECT_EQ(LevelLabel(), "Level " + std::to_string(c.level));
    }
}

TEST_F(UILevelRewardMenuTest, TheLevelLabelFollowsEachRewardAndStopsWhenDisabled) {
    engine::GameObject& object = HudBuild::Ui(Scene(), *canvas, "Label", {400, 80});
    engine::Text& text = HudBuild::AddText(object, "", 40);
    object.AddComponent<UIRewardLevelId>();
    Record().LastPlayLevelId = 12;
    Game().OnLevelReward.Invoke();
    EXPECT_EQ(text.text, "Level 12");
    // Once the object is off, the second reward must not reach the label, which keeps 12 although
    // the record says 13.
    object.SetActive(false);
    Record().LastPlayLevelId = 13;
    Game().OnLevelReward.Invoke();
    EXPECT_EQ(text.text, "Level 12");
}
