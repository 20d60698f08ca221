/*
 * Checks the seven-day gift panel: its slide in and out, the payment of a claim, the streak over
 * days, the ad on closing and the fallback amounts. A claim writes the day and its coins to the
 * save at the tap; a coin burst follows, and after it the day's icon changes to finished. Checks
 * right after Claim therefore look at the record and the file, while checks after Run look at the
 * icons. Days pass by moving the test clock, and the panel works out the due day when it is
 * opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoinBurstChecks.h"
#include "HudTestFixture.h"
#include "engine/resources/Resources.h"
#include "engine/storage/WriteFaultInjector.h"
#include "screens/DailyGiftConfigSO.h"
#include "screens/GiftPrefabs.h"
#include "screens/HudBuild.h"

using namespace hud_test;

using namespace std::chrono_literals;

namespace {

class UIDailyGiftPanelTest : public HudTestFixture {
protected:
    UIDailyGiftPanelTest()
        : target(&HudBuild::Ui(Scene(), *canvas, "CoinTarget", {80, 80}, {-360, 860})),
          panel(&GiftPrefabs::MakeDailyGiftPanel(Scene(), *canvas, target)) {
        Frame();
    }

    // Calls the handler directly and waits until the slide is over, when the content rests at the
    // origin and the backdrop has its full alpha.
    void Open() {
        panel->OnDailyGiftClick();
        Run(0.55);
    }
    // A failed ASSERT ends this helper but not the test that called it, so later failures in that
    // test may stem from here.
    void Close() {
        ASSERT_TRUE(Press(panel->gameObject(), "ExitButton"));
        Run(0.35);
    }
    // Lets no time pass, so the caller can look at the state before the burst has moved. The
    // result says whether the button took the press, not whether a gift was paid.
    bool Claim() { return Press(panel->gameObject(), "ClaimButton"); }
    void Amounts(std::vector<int> amounts) {
        panel->_dailyGiftConfig = std::make_shared<DailyGiftConfigSO>(std::move(amounts));
    }

    // Days count from 1 and the item list from 0, so day 7 is index 6. The day is not
    // range-checked.
    UIDailyGiftItem& Item(int day) const { return *panel->_dailyGiftItems[static_cast<size_t>(day - 1)]; }
    // Per day, from day 1: 'F' finished, 'H' highlighted, '.' neither ('*' would be both).
    std::string Days() const {
        std::string out;
        for (int day = 1; day <= 7; ++day) {
            const UIDailyGiftIcon& icon = *Item(day).Icon();
            out +=
                icon.IsFinished() ? (icon.IsHighlighted() ? '*' : 'F') : (icon.IsHighlighted() ? 'H' : '.');
        }
        return out;
    }
    bool ClaimUsable() const { return panel->_claimButton->IsInteractable(); }
    int Coins() { return Record().CoinCount().Value(); }
    float Alpha() const { return panel->GetComponent<engine::CanvasGroup>()->alpha; }
    // Claims today's gift through the panel and lets the burst land.
    void ClaimToday() {
        Open();
        ASSERT_TRUE(Claim());
        // A gift of 100 has a burst of 1.1 s in the case table below, so 1.5 s lets it land and
        // the icon change before the panel closes.
        Run(1.5);
        Close();
    }

    // Parses the file on disk and not the record in memory, so it proves what would survive a stop
    // of the game.
    nlohmann::json SavedFile() const { return nlohmann::json::parse(ReadData(SaveManager::SaveFileName)); }
    // After a restart: the scene again, as the game builds it.
    void RebuildPanel() {
        // The test clock has to be in place before the panel is opened, or the due day would be
        // judged by another time.
        SaveManager::Instance().SetWallClock(clock);
        GameManager::Instance();
        InstallKit(Engine());
        canvas = &Scene().CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        target = &HudBuild::Ui(Scene(), *canvas, "CoinTarget", {80, 80}, {-360, 860});
        panel = &GiftPrefabs::MakeDailyGiftPanel(Scene(), *canvas, target);
        Frame();
    }

    // Declared before the panel because members are initialised in declaration order and the
    // panel's builder is handed the target. Both are pointers so that RebuildPanel can aim them at
    // the new scene's objects after a restart.
    engine::GameObject* target;
    UIDailyGiftPanel* panel;
};

}  // namespace

TEST_F(UIDailyGiftPanelTest, TheBuilderShowsTheShippedAmountsAndStartsHidden) {
    const std::vector<int> amounts = DailyGiftConfigSO::LoadOrDefault().GiftsCount();
    ASSERT_EQ(amounts.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(Item(day)._giftCountText->text, std::to_string(amounts[static_cast<size_t>(day - 1)]));
        if (day > 1) {
            // The amounts must rise strictly from day to day; day 1 has no day before it to
            // compare with.
            EXPECT_GT(amounts[static_cast<size_t>(day - 1)], amounts[static_cast<size_t>(day - 2)]);
        }
    }
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(ClaimUsable());
    EXPECT_EQ(panel->_bg->color.a, 0.f);
}

TEST_F(UIDailyGiftPanelTest, OpeningSlidesTheContentInOverTheBackdropAndClosingSlidesItAway) {
    panel->gameObject().SetActive(false);  // the screen switched off and on before the first visit
    panel->gameObject().SetActive(true);
    const engine::Vector3 rest = panel->_content->transform().LocalPosition();
    // Guards the value read above: had the switching off and on moved the content, every later
    // comparison with it would be wrong.
    ASSERT_EQ(rest.y, GiftPrefabs::ContentRestY);
    panel->OnDailyGiftClick();
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    // The panel's group is opaque at once. What takes time is the slide of the content and the
    // fade of the backdrop.
    EXPECT_EQ(Alpha(), 1.f);
    Run(0.55);
    EXPECT_EQ(panel->_content->transform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(panel->_bg->color.a, 0.7f, 0.01f);

    ASSERT_TRUE(Press(panel->gameObject(), "ExitButton"));
    // The refused press also makes no sound, which is why the close click below counts 1.
    EXPECT_FALSE(Press(panel->gameObject(), "ExitButton")) << "no presses while it leaves";
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    Run(0.35);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_NEAR(panel->_content->transform().LocalPosition().y, rest.y, 0.01f);
    EXPECT_EQ(panel->_bg->color.a, 0.f);

    Open();  // the kept sequences play again
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_EQ(panel->_content->transform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(panel->_bg->color.a, 0.7f, 0.01f);

    // The screen switched off while the panel is open, and on again: it comes back hidden and still
    // knows its backdrop colour and the content's resting place.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(Alpha(), 0.f);
    Open();
    EXPECT_NEAR(panel->_bg->color.a, 0.7f, 0.01f);
    Close();
    EXPECT_NEAR(panel->_content->transform().LocalPosition().y, rest.y, 0.01f);
}

// One coin flies per 10 of the amount; the day and its full amount are saved together at the tap, and the
// burst only shows them.
TEST_F(UIDailyGiftPanelTest, AClaimSavesTheDayWithItsCoinsAndFliesOneCoinPerTen) {
    struct Case {
        int amount;
        size_t flying;
        double burstSeconds;
    };
    // The coin count rounds down: 25 / 10 gives 2 flying coins, and 9 gives none. The payment does
    // not round, so the balance still grows by 25 and by 9. With no coin to fly, the icon still
    // changes only after a short wait.
    for (const Case& c : {Case{25, 2, 0.3}, Case{9, 0, 0.2}, Case{100, 10, 1.1}}) {
        SCOPED_TRACE(c.amount);
        Amounts({c.amount, 30, 40, 50, 60, 80, 100});
        // With the day flags and the last claim time both cleared, each case claims day 1 afresh
        // without moving the clock.
        Record().DailyLoginGifts.assign(7, false);
        Record().LastGetDailyGiftTime.clear();
        const int before = Coins();
        Open();
        ASSERT_TRUE(Claim());
        EXPECT_TRUE(Record().DailyLoginGifts[0]);
        EXPECT_EQ(Coins(), before + c.amount) << "credited with the claim";
        const nlohmann::json file = SavedFile();
        EXPECT_EQ(file["DailyLoginGifts"][0], true);
        EXPECT_EQ(file["CoinCount"]["value"], before + c.amount) << "in the same write";
        EXPECT_FALSE(ClaimUsable());
        EXPECT_EQ(panel->_coinEmitter->Coins().size(), c.flying);
        // The emitter is moved to the claimed day's coin, so the burst starts from that item.
        EXPECT_EQ(panel->_coinEmitter->transform().Position(), Item(1).CoinTransform()->Position());
        // Stops 0.05 s before the burst ends, at 0.25 s for the amount 25. The 0.7 s that follow
        // reach well past the end.
        Run(c.burstSeconds - 0.05);
        EXPECT_EQ(Days(), "H......") << "the day shows as claimed only after the burst";
        Run(0.7);
        EXPECT_EQ(Days(), "F......");
        EXPECT_EQ(Coins(), before + c.amount) << "credited once";
        Close();
    }
}

// The game stopped at any frame of the burst: the file already holds the day and its coins, once, and the
// game started again on that file neither pays again nor offers the day again.
TEST_F(UIDailyGiftPanelTest, AGameStoppedAtAnyFrameOfTheBurstKeepsTheDayAndItsCoinsOnce) {
    const int amount = DailyGiftConfigSO::LoadOrDefault().AmountOfDay(1);
    // Zero frames is the moment right after the tap, before the burst has moved at all; the others
    // stop the game ever later.
    for (const int frames : {0, 1, 6, 30, 70}) {
        SCOPED_TRACE(frames);
        Record().DailyLoginGifts.assign(7, false);
        Record().LastGetDailyGiftTime.clear();
        // The previous round left a claimed day in the file, so the cleared flags have to be
        // written out before the next claim. The coins stay and add up, which is why they are read
        // anew.
        Saves().SaveToDisk();
        const int before = Coins();
        Open();
        ASSERT_TRUE(Claim());
        for (int f = 0; f < frames; ++f) Frame();
        // What a crash at this frame leaves.
        const nlohmann::json file = SavedFile();
        EXPECT_EQ(file["CoinCount"]["value"], before + amount);
        EXPECT_EQ(file["DailyLoginGifts"][0], true);
        EXPECT_EQ(file["DailyLoginGifts"][1], false);

        // A close at this frame, and the game started again on the file.
        Restart();
        SaveManager::Instance().SetWallClock(clock);
        EXPECT_EQ(Coins(), before + amount);
        int day = 0;
        // A refusal is a false result with the balance left alone, as the next check confirms.
        EXPECT_FALSE(Saves().TryGetDailyGift(day)) << "today's gift is taken";
        EXPECT_EQ(Coins(), before + amount);
        // Restart took the old scene with it, so the next round needs a new canvas, target and
        // panel.
        RebuildPanel();
    }
}

TEST_F(UIDailyGiftPanelTest, AClaimThatCannotBeSavedGrantsNothingAndStaysOpen) {
    Open();
    const int before = Coins();
    {
        // The fault lasts for this block alone, so the second claim further down can be written.
        // The press itself still succeeds: the button reaches the handler, and the handler grants
        // nothing.
        engine::ScopedWriteFault fault(engine::WriteFault::Rename);
        ASSERT_TRUE(Claim());
    }
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Record().DailyLoginGifts[0]);
    EXPECT_TRUE(Record().LastGetDailyGiftTime.empty());
    EXPECT_TRUE(panel->_coinEmitter->Coins().empty()) << "no burst for coins that are not there";
    EXPECT_TRUE(ClaimUsable());
    // Waits as long as a paid claim would need, to show that no late step marks the day as
    // finished.
    Run(1.5);
    EXPECT_EQ(Days(), "H......");

    ASSERT_TRUE(Claim());
    EXPECT_EQ(Coins(), before + DailyGiftConfigSO::LoadOrDefault().AmountOfDay(1));
}

TEST_F(UIDailyGiftPanelTest, FastTapsClaimTheDayOnce) {
    Open();
    const int before = Coins();
    // Ten tries in five rounds, and the very first one pays. The result of Press is ignored
    // because the button stops being usable after that claim.
    for (int tap = 0; tap < 5; ++tap) {
        panel->OnClaimClick();  // straight to the handler, as taps within one frame would reach it
        Press(panel->gameObject(), "ClaimButton");
    }
    Run(2);
    EXPECT_EQ(Coins(), before + DailyGiftConfigSO::LoadOrDefault().AmountOfDay(1));
    EXPECT_EQ(Days(), "F......");
}

TEST_F(UIDailyGiftPanelTest, TheClaimsCoinsFlyAboveThePanelAndItsDarkBackdrop) {
    Amounts({100, 30, 40, 50, 60, 80, 100});
    Open();
    ASSERT_TRUE(Claim());
    // Looks at 0.2, 0.4, 0.6 and 0.8 s, all inside the 1.1 s that a burst of 100 lasts, so coins
    // are in the air each time.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        Run(0.2);
        ExpectCoinsAbove(Scene(), panel->gameObject(), *panel->_coinEmitter);
    }
}

TEST_F(UIDailyGiftPanelTest, OnlyTheFirstUnclaimedDayIsHighlightedAndNoneOnceTodayIsClaimed) {
    Open();
    EXPECT_EQ(Days(), "H......");
    EXPECT_TRUE(ClaimUsable());
    ASSERT_TRUE(Claim());
    Run(1.5);
    Close();

    Open();  // the same day
    EXPECT_EQ(Days(), "F......");
    EXPECT_FALSE(ClaimUsable());
    Close();

    clock->Advance(24h);
    Open();
    EXPECT_EQ(Days(), "FH.....");
    EXPECT_TRUE(ClaimUsable());
    Close();
}

// The cycle runs again from day 1 after a missed day, or a day after the seventh gift.
TEST_F(UIDailyGiftPanelTest, TheCycleStartsAgainAfterAGapOrAfterTheSeventhDay) {
    ClaimToday();
    // A claim 25 h after the last one continues the streak; the gap need not be exactly a day.
    clock->Advance(25h);
    ClaimToday();
    clock->Advance(47h);
    Open();
    EXPECT_EQ(Days(), "FFH....") << "under two days: the streak holds";
    Close();
    // 47 + 2 = 49 h since the second claim. Opening the panel at 47 h without claiming did not
    // extend the streak.
    clock->Advance(2h);
    Open();
    EXPECT_EQ(Days(), "H......") << "two days since the last claim";
    Close();

    for (int day = 1; day <= 7; ++day) {
        // Day 1 can be claimed without waiting because the cycle has just started again.
        if (day > 1) clock->Advance(24h);
        ClaimToday();
    }
    // 23 h after the seventh gift all days still show as finished and nothing is due. One more
    // hour makes 24, and day 1 is offered again.
    clock->Advance(23h);
    Open();
    EXPECT_EQ(Days(), "FFFFFFF");
    EXPECT_FALSE(ClaimUsable());
    Close();
    clock->Advance(1h);
    Open();
    EXPECT_EQ(Days(), "H......");
    EXPECT_TRUE(ClaimUsable());
}

TEST_F(UIDailyGiftPanelTest, TheInterstitialTellsWhetherTheVisitClaimed) {
    Open();
    // Cleared after opening, so the list compared below holds just what closing asked for.
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(defult,defult)"}));

    Open();
    ASSERT_TRUE(Claim());
    Run(1.5);
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(DailyGiftPanel,DailyGiftPanel)"}));

    // Whether a claim was made is remembered per visit, so opening again forgets the last one.
    Open();  // a new visit
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(defult,defult)"}));

    // A claim with nothing to claim pays nothing but still counts as a claiming visit.
    Open();
    const int coins = Coins();
    // Goes straight to the handler because the button is not usable once today's gift is taken.
    panel->OnClaimClick();
    Run(0.5);
    EXPECT_EQ(Coins(), coins);
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(DailyGiftPanel,DailyGiftPanel)"}));
}

TEST(DailyGiftConfigSOTest, AMissingOrDamagedAssetFallsBackToTheBuiltInAmounts) {
    const std::vector<int> builtIn = DailyGiftConfigSO().GiftsCount();
    EXPECT_EQ(builtIn, (std::vector<int>{20, 30, 40, 50, 60, 80, 100}));
    // A wrong type, a list of the wrong length, a text among the numbers or a negative amount each
    // reject the whole table. Valid entries beside a bad one are not kept.
    for (const char* text : {"", "{", "{\"_giftsCount\": 5}", "{\"_giftsCount\": [1, 2, 3]}",
                             "{\"_giftsCount\": [10, 20, \"x\", 40, 50, 60, 70]}",
                             "{\"_giftsCount\": [10, 20, -30, 40, 50, 60, 70]}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DailyGiftConfigSO::Parse(text).ok());
    }
    const auto parsed = DailyGiftConfigSO::Parse("{\"_giftsCount\": [5, 10, 15, 20, 25, 30, 35]}");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value().AmountOfDay(7), 35);
    // A day past the seventh yields 0 instead of reading beyond the list.
    EXPECT_EQ(parsed.value().AmountOfDay(8), 0);
    EXPECT_EQ(DailyGiftConfigSO::LoadOrDefault("config/NoSuchAsset").GiftsCount(), builtIn);
}
