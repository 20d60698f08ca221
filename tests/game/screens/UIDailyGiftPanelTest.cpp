#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HudTestFixture.h"
#include "engine/resources/Resources.h"
#include "screens/DailyGiftConfigSO.h"
#include "screens/GiftPrefabs.h"
#include "screens/HudBuild.h"

using namespace hud_test;
using namespace std::chrono_literals;

namespace {

class UIDailyGiftPanelTest : public HudTestFixture {
protected:
    UIDailyGiftPanelTest()
        : target(HudBuild::Ui(Scene(), *canvas, "CoinTarget", {80, 80}, {-360, 860})),
          panel(GiftPrefabs::MakeDailyGiftPanel(Scene(), *canvas, &target)) {
        Frame();
    }

    void Open() {
        panel.OnDailyGiftClick();
        Run(0.55);
    }
    void Close() {
        ASSERT_TRUE(Press(panel.gameObject(), "ExitButton"));
        Run(0.35);
    }
    bool Claim() { return Press(panel.gameObject(), "ClaimButton"); }
    void Amounts(std::vector<int> amounts) {
        panel._dailyGiftConfig = std::make_shared<DailyGiftConfigSO>(std::move(amounts));
    }

    UIDailyGiftItem& Item(int day) const { return *panel._dailyGiftItems[static_cast<size_t>(day - 1)]; }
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
    bool ClaimUsable() const { return panel._claimButton->IsInteractable(); }
    int Coins() { return Record().CoinCount().Value(); }
    float Alpha() const { return panel.GetComponent<engine::CanvasGroup>()->alpha; }
    // Claims today's gift through the panel and lets the burst land.
    void ClaimToday() {
        Open();
        ASSERT_TRUE(Claim());
        Run(1.5);
        Close();
    }

    engine::GameObject& target;
    UIDailyGiftPanel& panel;
};

}  // namespace

TEST_F(UIDailyGiftPanelTest, TheBuilderShowsTheShippedAmountsAndStartsHidden) {
    const std::vector<int> amounts = DailyGiftConfigSO::LoadOrDefault().GiftsCount();
    ASSERT_EQ(amounts.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(Item(day)._giftCountText->text, std::to_string(amounts[static_cast<size_t>(day - 1)]));
        if (day > 1) {
            EXPECT_GT(amounts[static_cast<size_t>(day - 1)], amounts[static_cast<size_t>(day - 2)]);
        }
    }
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(ClaimUsable());
    EXPECT_EQ(panel._bg->color.a, 0.f);
}

TEST_F(UIDailyGiftPanelTest, OpeningSlidesTheContentInOverTheBackdropAndClosingSlidesItAway) {
    panel.gameObject().SetActive(false);  // the screen switched off and on before the first visit
    panel.gameObject().SetActive(true);
    const engine::Vector3 rest = panel._content->transform().LocalPosition();
    ASSERT_EQ(rest.y, GiftPrefabs::ContentRestY);
    panel.OnDailyGiftClick();
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    EXPECT_EQ(Alpha(), 1.f);
    Run(0.55);
    EXPECT_EQ(panel._content->transform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(panel._bg->color.a, 0.7f, 0.01f);

    ASSERT_TRUE(Press(panel.gameObject(), "ExitButton"));
    EXPECT_FALSE(Press(panel.gameObject(), "ExitButton")) << "no presses while it leaves";
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    Run(0.35);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_NEAR(panel._content->transform().LocalPosition().y, rest.y, 0.01f);
    EXPECT_EQ(panel._bg->color.a, 0.f);

    Open();  // the kept sequences play again
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_EQ(panel._content->transform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(panel._bg->color.a, 0.7f, 0.01f);

    // The screen switched off while the panel is open, and on again: it comes back hidden and still
    // knows its backdrop colour and the content's resting place.
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    EXPECT_EQ(Alpha(), 0.f);
    Open();
    EXPECT_NEAR(panel._bg->color.a, 0.7f, 0.01f);
    Close();
    EXPECT_NEAR(panel._content->transform().LocalPosition().y, rest.y, 0.01f);
}

// One coin flies per 10 of the amount; the full amount is credited when the burst has landed.
TEST_F(UIDailyGiftPanelTest, AClaimFliesOneCoinPerTenAndCreditsTheWholeAmountWhenTheBurstLands) {
    struct Case {
        int amount;
        size_t flying;
        double burstSeconds;
    };
    for (const Case& c : {Case{25, 2, 0.3}, Case{9, 0, 0.2}, Case{100, 10, 1.1}}) {
        SCOPED_TRACE(c.amount);
        Amounts({c.amount, 30, 40, 50, 60, 80, 100});
        Record().DailyLoginGifts.assign(7, false);
        Record().LastGetDailyGiftTime.clear();
        const int before = Coins();
        Open();
        ASSERT_TRUE(Claim());
        EXPECT_TRUE(Record().DailyLoginGifts[0]) << "the day is saved at once";
        EXPECT_FALSE(ClaimUsable());
        EXPECT_EQ(panel._coinEmitter->Coins().size(), c.flying);
        EXPECT_EQ(panel._coinEmitter->transform().Position(), Item(1).CoinTransform()->Position());
        Run(c.burstSeconds - 0.05);
        EXPECT_EQ(Coins(), before) << "nothing before the last coin lands";
        EXPECT_EQ(Days(), "H......") << "the day shows as claimed only after the burst";
        Run(0.1);
        EXPECT_EQ(Coins(), before + c.amount);
        Run(0.6);
        EXPECT_EQ(Days(), "F......");
        Close();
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
    clock->Advance(25h);
    ClaimToday();
    clock->Advance(47h);
    Open();
    EXPECT_EQ(Days(), "FFH....") << "under two days: the streak holds";
    Close();
    clock->Advance(2h);
    Open();
    EXPECT_EQ(Days(), "H......") << "two days since the last claim";
    Close();

    for (int day = 1; day <= 7; ++day) {
        if (day > 1) clock->Advance(24h);
        ClaimToday();
    }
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
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(defult,defult)"}));

    Open();
    ASSERT_TRUE(Claim());
    Run(1.5);
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(DailyGiftPanel,DailyGiftPanel)"}));

    Open();  // a new visit
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(defult,defult)"}));

    // A claim with nothing to claim pays nothing but still counts as a claiming visit.
    Open();
    const int coins = Coins();
    panel.OnClaimClick();
    Run(0.5);
    EXPECT_EQ(Coins(), coins);
    ads->calls.clear();
    Close();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(DailyGiftPanel,DailyGiftPanel)"}));
}

TEST_F(UIDailyGiftPanelTest, TheCoinsArePaidEvenWhenThePanelGoesAwayMidBurst) {
    Open();
    ASSERT_TRUE(Claim());
    const int coins = Coins();
    Scene().Destroy(&panel.gameObject());
    Run(1.5);
    EXPECT_EQ(Coins(), coins + 20);
}

TEST(DailyGiftConfigSOTest, AMissingOrDamagedAssetFallsBackToTheBuiltInAmounts) {
    const std::vector<int> builtIn = DailyGiftConfigSO().GiftsCount();
    EXPECT_EQ(builtIn, (std::vector<int>{20, 30, 40, 50, 60, 80, 100}));
    for (const char* text : {"", "{", "{\"_giftsCount\": 5}", "{\"_giftsCount\": [1, 2, 3]}",
                             "{\"_giftsCount\": [10, 20, \"x\", 40, 50, 60, 70]}",
                             "{\"_giftsCount\": [10, 20, -30, 40, 50, 60, 70]}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DailyGiftConfigSO::Parse(text).ok());
    }
    const auto parsed = DailyGiftConfigSO::Parse("{\"_giftsCount\": [5, 10, 15, 20, 25, 30, 35]}");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value().AmountOfDay(7), 35);
    EXPECT_EQ(parsed.value().AmountOfDay(8), 0);
    EXPECT_EQ(DailyGiftConfigSO::LoadOrDefault("config/NoSuchAsset").GiftsCount(), builtIn);
}
