/*
 * Drives purchases from the buy call to the goods in the save, against a local store whose
 * confirmer is scripted. A confirmed purchase becomes an order in the ledger file, and its answer
 * reaches the game in a later frame. The goods must be in the save before the buyer hears of
 * success, and afterwards both the order and its claim are gone. Ledger and save are separate
 * files, so several tests end a run between two steps and expect the next store start to finish
 * the delivery once. A second fixture checks how owned ad removal reaches the player's flag and
 * the ad views.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServicesTestFixture.h"
#include "data/SaveManager.h"
#include "engine/storage/WriteFaultInjector.h"
#include "sdk/billing/PurchaseLedger.h"
#include "sdk/billing/ScriptedPurchaseConfirmer.h"
#include "services/AttributionEventTable.h"
#include "services/IAPManager.h"
#include "services/ProductIds.h"
#include "services/PurchaseSystem.h"
#include "services/RewardPointsManager.h"
#include "services/StoreAdapter.h"

namespace {

using Answer = std::pair<bool, std::string>;

class PurchasesTest : public ServicesTestFixture {
protected:
    void SetUp() override { StartServices(); }
    // What the store screens tell the purchases manager at every start.
    void StartServices() {
        // A new confirmer for each run, so queued answers or the manual mode of one run do not
        // carry over into the next.
        confirmer = std::make_shared<sdk::ScriptedPurchaseConfirmer>();
        Sdk().SetPurchaseConfirmer(confirmer);
        // CoinsPack06 must stay out of this setup: a later test needs a product that can be paid
        // for but has no known content.
        for (const char* pack : {ProductIds::CoinsPack01, ProductIds::CoinsPack02, ProductIds::CoinsPack03})
            Store().SetProductContent(pack, {600, 0, 0});
        // The three numbers are coins, refreshes and rotates: from an empty save this pack gives a
        // CoinCount of 100, a RefreshCount of 2 and a RotateCount of 3.
        Store().SetProductContent(ProductIds::ToolsPack01, {100, 2, 3});
    }
    // Goes on with the files the last run left. The confirmer and the product contents are set
    // again, but the store is not started, so a test can look at the save before anything is
    // delivered.
    void NextRun() {
        RestartRun();
        StartServices();
    }
    IAPManager& Store() { return IAPManager::Instance(); }
    void StartStore() {
        Store().Init();
        Engine().Advance(0.5, kFrame);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(Store().IsInitialized());
    }
    // Buys and lets the store answer; the answers the callback heard.
    std::vector<Answer> Buy(const std::string& productId) {
        // The callback holds a reference to this local list, so the answer has to arrive within
        // the 0.2 seconds below. Tests that hold the confirmer in manual mode call Store().Buy
        // with a list of their own instead.
        std::vector<Answer> answers;
        Store().Buy(productId,
                    [&answers](bool ok, const std::string& message) { answers.emplace_back(ok, message); });
        Engine().Advance(0.2, kFrame);
        return answers;
    }
    std::vector<sdk::SdkCall> AttributionEvents() {
        std::vector<sdk::SdkCall> events;
        for (const auto& call : Sdk().LocalAttributionService().Recorded().Calls()) {
            // The recorder is filtered by call name, so other calls to the service do not disturb
            // the counts. The arguments of an event are the token, the amount as text and the
            // currency.
            if (call.name == "TrackEvent") events.push_back(call);
        }
        return events;
    }
    // Takes the inside of a JSON array, quotes included, such as "remove_ads", "tools_pack_03".
    // Call it before StartStore, so that the store finds the products as already owned.
    void OwnBeforeTheStoreStarts(const std::string& owned) {
        WriteData(sdk::PurchaseLedger::kFileName, R"({"version": 1, "owned": [)" + owned + "]}");
    }

    int Coins() { return SaveManager::Instance().Save().CoinCount().Value(); }
    std::vector<sdk::PurchaseOrder> Unconsumed() { return Sdk().LocalStore().UnconsumedPurchases(); }
    nlohmann::json LedgerFile() const {
        // With exceptions switched off, a ledger that cannot be parsed comes back as a discarded
        // value instead of throwing here.
        return nlohmann::json::parse(ReadData(sdk::PurchaseLedger::kFileName), nullptr, false);
    }

    std::shared_ptr<sdk::ScriptedPurchaseConfirmer> confirmer;
};

TEST_F(PurchasesTest, ACompletedPurchaseIsReportedWithItsPriceAndCountsForTheRewardPoints) {
    // The first line of the table names the product and the second its token, so a purchase of
    // remove_ads is reported as tokra.
    AttributionEventTable::Instance().ReadText("remove_ads\ntokra");
    StartStore();
    const int before = RewardPointsManager::Instance().RevenueSinceReward();
    EXPECT_EQ(Buy(ProductIds::RemoveAds), (std::vector<Answer>{{true, "completed"}}));
    const auto events = AttributionEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args[0], "tokra");
    EXPECT_DOUBLE_EQ(std::stod(events[0].args[1]), 2.99);
    EXPECT_EQ(events[0].args[2], "USD");
    const int gained = RewardPointsManager::Instance().RevenueSinceReward() - before;
    // ToPoints turns one unit of money into 10000 points, which would make 29900 of a price of
    // 2.99. A purchase counts for less than that, and the test accepts a range instead of one
    // number.
    EXPECT_GE(gained, 1000);
    EXPECT_LE(gained, 5000);
    EXPECT_TRUE(Store().IsBought(ProductIds::RemoveAds));
}

TEST_F(PurchasesTest, APurchaseWithoutAnAttributionTokenStillCountsForTheRewardPoints) {
    AttributionEventTable::Instance().ReadText("remove_ads\ntokra");
    StartStore();
    const int before = RewardPointsManager::Instance().RevenueSinceReward();
    // This pack has no column in the table read above, so no event is sent, yet its revenue must
    // still be counted.
    EXPECT_EQ(Buy(ProductIds::CoinsPack03), (std::vector<Answer>{{true, "completed"}}));
    EXPECT_TRUE(AttributionEvents().empty());
    EXPECT_GT(RewardPointsManager::Instance().RevenueSinceReward(), before);
}

TEST_F(PurchasesTest, AFailedOrCancelledPurchaseGrantsAndReportsNothing) {
    StartStore();
    const int before = RewardPointsManager::Instance().RevenueSinceReward();
    // One queued answer covers one purchase. The next attempt is confirmed again and fails in the
    // store instead, which tests the two ways to fail separately.
    confirmer->PushAnswer(false);
    EXPECT_EQ(Buy(ProductIds::CoinsPack01), (std::vector<Answer>{{false, "cancelled by the player"}}));
    Sdk().LocalStore().FailNextPurchase("payment declined");
    EXPECT_EQ(Buy(ProductIds::CoinsPack01), (std::vector<Answer>{{false, "payment declined"}}));
    // An unknown product must still get exactly one answer; a silent refusal would leave the
    // caller waiting. Its message is left open.
    EXPECT_EQ(Buy("no_such_product").size(), 1u);
    EXPECT_FALSE(Buy("no_such_product").front().first);
    EXPECT_TRUE(AttributionEvents().empty());
    EXPECT_EQ(RewardPointsManager::Instance().RevenueSinceReward(), before);
}

TEST_F(PurchasesTest, ASecondPurchaseBeforeTheFirstHasAnsweredIsRefusedOnItsOwn) {
    StartStore();
    // Manual mode keeps the first purchase open until Answer is called, so the second one meets a
    // busy store.
    confirmer->SetManual(true);
    std::vector<Answer> first, second;
    Store().Buy(ProductIds::RemoveAds, [&](bool ok, const std::string& m) { first.emplace_back(ok, m); });
    Store().Buy(ProductIds::CoinsPack01, [&](bool ok, const std::string& m) { second.emplace_back(ok, m); });
    EXPECT_TRUE(second.empty()) << "never answered inside the call";
    Frame();
    // One frame is enough for the refusal, while the first purchase still waits for its
    // confirmation.
    EXPECT_EQ(second, (std::vector<Answer>{{false, StoreAdapter::BusyMessage}}));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(confirmer->AskedProductId(), ProductIds::RemoveAds);
    confirmer->Answer(true);
    Engine().Advance(0.2, kFrame);
    EXPECT_EQ(first, (std::vector<Answer>{{true, "completed"}}));
    EXPECT_EQ(second.size(), 1u) << "the second caller never hears the first one's result";
    // The refused purchase never got as far as the store, so only the first one is recorded there.
    EXPECT_EQ(Sdk().LocalStore().Recorded().Count("Purchase"), 1);

    confirmer->SetManual(false);
    EXPECT_EQ(Buy(ProductIds::CoinsPack01), (std::vector<Answer>{{true, "completed"}}))
        << "the store is free again";
}

TEST_F(PurchasesTest, AQuantityOfFiveBuysOneUnit) {
    StartStore();
    // The empty callback shows that a buyer may leave out the handler. The quantity of 5 must lead
    // neither to five orders nor to five questions to the player.
    Store().Buy(ProductIds::CoinsPack02, {}, 5);
    Engine().Advance(0.2, kFrame);
    EXPECT_EQ(Sdk().LocalStore().Recorded().Count("Purchase"), 1);
    EXPECT_EQ(confirmer->TimesAsked(), 1);
}

TEST_F(PurchasesTest, EveryRestoredProductTellsEveryInitListenerOnce) {
    // Two owned products are needed to tell "once for the start" from "once for each restored
    // product".
    OwnBeforeTheStoreStarts(R"("remove_ads", "tools_pack_03")");
    std::vector<std::string> heard;
    Store().AddInitListener([&](bool ok) { heard.push_back(ok ? "a:true" : "a:false"); });
    const auto token = Store().AddInitListener([&](bool ok) { heard.push_back(ok ? "b:true" : "b:false"); });
    StartStore();
    EXPECT_EQ(heard, (std::vector<std::string>{"a:true", "b:true"}));

    heard.clear();
    int done = 0;
    Store().Restore([&] { ++done; });
    Engine().Advance(0.2, kFrame);
    // The start gave one call to each listener. A restore repeats that for each product: 2
    // products times 2 listeners makes 4 entries, grouped by product. The restore's own callback
    // still runs once.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:true", "b:true", "a:true", "b:true"}));
    EXPECT_EQ(done, 1);

    // From here on only listener a is left, and the failing restore must not reach it either.
    Store().RemoveInitListener(token);
    heard.clear();
    Sdk().LocalStore().FailNextRestore();
    Store().Restore([&] { ++done; });
    Engine().Advance(0.2, kFrame);
    EXPECT_TRUE(heard.empty()) << "failed products are only logged";
    EXPECT_EQ(done, 2) << "the restore still completes";
}

TEST_F(PurchasesTest, AStoreThatFailsToStartTellsItsListenersAndSellsNothing) {
    std::vector<bool> heard;
    Store().AddInitListener([&](bool ok) { heard.push_back(ok); });
    Sdk().LocalStore().FailNextInitialize();
    Store().Init();
    Engine().Advance(0.5, kFrame);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(Store().IsInitialized());
    EXPECT_EQ(Store().GetPriceString(ProductIds::RemoveAds), "");
    // Buying from a store that did not start is still answered, with a refusal; front() relies on
    // that answer being there.
    EXPECT_EQ(Buy(ProductIds::RemoveAds).front().first, false);
}

// --- delivering what was paid for ---------------------------------------------------------------------

TEST_F(PurchasesTest, AConsumableIsInTheSaveBeforeItsBuyerHearsOfTheSuccessAndThenLeavesTheLedger) {
    StartStore();
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that found no
    // coins.
    int coinsHeard = -1;
    Store().Buy(ProductIds::ToolsPack01, [&](bool ok, const std::string&) {
        EXPECT_TRUE(ok);
        // Reads the save inside the callback: delivery has to come first, or this would still see
        // 0.
        coinsHeard = Coins();
    });
    Engine().Advance(0.2, kFrame);
    EXPECT_EQ(coinsHeard, 100);
    EXPECT_EQ(SaveManager::Instance().Save().RefreshCount().Value(), 2);
    EXPECT_EQ(SaveManager::Instance().Save().RotateCount().Value(), 3);
    EXPECT_TRUE(Unconsumed().empty());
    EXPECT_EQ(LedgerFile()["unconsumed"], nlohmann::json::array());
    // A claim is needed only while its order could still be delivered again, so none remains once
    // the order is consumed.
    EXPECT_TRUE(SaveManager::Instance().Save().Claims.empty());
}

// The run ends after the payment was recorded and before the game heard of it: the next start delivers the
// goods once, however often it starts again.
TEST_F(PurchasesTest, APaymentTheGameNeverHeardOfIsDeliveredOnceAtTheNextStart) {
    StartStore();
    confirmer->SetManual(true);
    Store().Buy(ProductIds::CoinsPack01, {});
    Frame();
    confirmer->Answer(true);  // the store records the order; its answer comes in a later frame
    ASSERT_EQ(LedgerFile()["unconsumed"].size(), 1u);
    NextRun();  // ... which never comes
    // A new run alone delivers nothing; the open order is picked up when the store starts.
    EXPECT_EQ(Coins(), 0);
    StartStore();
    EXPECT_EQ(Coins(), 600);
    EXPECT_TRUE(Unconsumed().empty());
    EXPECT_TRUE(SaveManager::Instance().Save().Claims.empty());
    for (int run = 0; run < 2; ++run) {
        NextRun();
        StartStore();
        EXPECT_EQ(Coins(), 600) << "once";
    }
}

// The three states a stop can leave between the save and the ledger, each finished once at the next start.
TEST_F(PurchasesTest, EachStateAStopCanLeaveIsFinishedOnceAtTheNextStart) {
    // A claim in the save says that the goods of that order are already there. Order without claim
    // means deliver, order with claim means only consume, and claim without order means only drop
    // the claim.
    struct Case {
        const char* name;
        bool orderInLedger;
        bool claimInSave;
        int coinsInSave;
        int coinsAfter;
    };
    const Case cases[] = {
        {"paid, not delivered", true, false, 0, 600},
        {"delivered, not consumed", true, true, 600, 600},
        {"consumed, claim not yet dropped", false, true, 600, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first NextRun ends the previous case before its files are overwritten, and the
        // second makes a new run load the files written here.
        NextRun();
        WriteData(sdk::PurchaseLedger::kFileName,
                  std::string(R"({"version": 1, "owned": [], "lastOrder": 7, "unconsumed": [)") +
                      (c.orderInLedger ? R"({"order": "order-7", "product": "coins_pack_01"})" : "") + "]}");
        // The claim is the order id behind "order:", so order-7 is claimed as order:order-7. In
        // the second case that match keeps the coins at 600 instead of raising them to 1200.
        WriteData(SaveManager::SaveFileName,
                  R"({"CoinCount": {"value": )" + std::to_string(c.coinsInSave) + "}" +
                      (c.claimInSave ? R"(, "Claims": ["order:order-7"])" : "") + "}");
        NextRun();
        EXPECT_EQ(Coins(), c.coinsInSave);
        StartStore();
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_TRUE(Unconsumed().empty());
        EXPECT_TRUE(SaveManager::Instance().Save().Claims.empty());
        // One more start shows that nothing is left over that could be delivered again.
        NextRun();
        StartStore();
        EXPECT_EQ(Coins(), c.coinsAfter);
    }
}

TEST_F(PurchasesTest, GoodsThatCannotBeSavedAreNotReportedAsSoldAndComeAtTheNextStart) {
    StartStore();
    std::vector<Answer> answers;
    confirmer->SetManual(true);
    Store().Buy(ProductIds::CoinsPack02, [&](bool ok, const std::string& m) { answers.emplace_back(ok, m); });
    Frame();
    confirmer->Answer(true);  // the store records the order
    {
        // The fault begins after the order is in the ledger and ends with the block, so it hits
        // the delivery but not the later start.
        engine::ScopedWriteFault fault(engine::WriteFault::Rename);
        Engine().Advance(0.2, kFrame);  // and answers while the save cannot be written
    }
    EXPECT_EQ(answers, (std::vector<Answer>{{false, IAPManager::NotDeliveredMessage}}));
    // The coins must also be taken back in memory. Otherwise the player could spend them now and
    // get them again at the next start.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Unconsumed().size(), 1u) << "kept for later";
    NextRun();
    StartStore();
    EXPECT_EQ(Coins(), 600);
    EXPECT_TRUE(Unconsumed().empty());
}

TEST_F(PurchasesTest, AnOrderOfAProductNoScreenDescribesStaysWithTheStore) {
    StartStore();
    std::vector<Answer> answers = Buy(ProductIds::CoinsPack06);
    EXPECT_EQ(answers, (std::vector<Answer>{{false, IAPManager::NotDeliveredMessage}}));
    EXPECT_EQ(Unconsumed().size(), 1u);
    // No frame passes between this call and the checks, so describing the product must itself
    // deliver the waiting order.
    Store().SetProductContent(ProductIds::CoinsPack06, {5000, 0, 0});  // a screen that sells it appears
    EXPECT_EQ(Coins(), 5000);
    EXPECT_TRUE(Unconsumed().empty());
}

// --- the remove-ads state ----------------------------------------------------------------------------

class RemoveAdsStateTest : public PurchasesTest {
protected:
    // The ads up with a banner and an MREC on screen, then the store and the purchase state.
    void StartGame() {
        // App open ads get no fill, so none is there to be presented while the test looks at the
        // other formats.
        Sdk().LocalMediation().SetDefaultLoadOutcome(sdk::AdFormat::AppOpen,
                                                     sdk::LocalAdMediation::LoadOutcome::NoFill);
        PlatformServices::Instance().InitAds();
        Engine().Advance(1.5, kFrame);
        Ads().ShowBanner("defult", "defult");
        Ads().ShowMREC("defult", "defult");
        // Added before the store starts, so that the first completion is counted too.
        PurchaseSystem::Instance().OnInitCompleted.Add([this] { ++completed; });
        StartStore();
    }
    bool Visible(sdk::AdFormat format) {
        const auto& units = Sdk().Settings().mediation;
        // Any format other than Banner is looked up under the MREC unit, so pass only Banner or
        // MRec.
        return Sdk().LocalMediation().IsViewVisible(
            format, format == sdk::AdFormat::Banner ? units.bannerUnitId : units.mrecUnitId);
    }
    int completed = 0;
};

TEST_F(RemoveAdsStateTest, OwnedAdRemovalSetsTheFlagAndTakesTheAdsOffTheScreen) {
    OwnBeforeTheStoreStarts(R"("remove_ads")");
    StartGame();
    EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved());
    EXPECT_FALSE(Visible(sdk::AdFormat::Banner));
    EXPECT_FALSE(Visible(sdk::AdFormat::MRec));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PurchaseSystem::Instance().GetPrice(ProductIds::RemoveAds), "$2.99");
}

TEST_F(RemoveAdsStateTest, TheToolsPackAloneChangesNothingHere) {
    OwnBeforeTheStoreStarts(R"("tools_pack_03")");
    StartGame();
    EXPECT_FALSE(PlayManStore::Instance().IsAdRemoved());
    EXPECT_TRUE(Visible(sdk::AdFormat::Banner));
    EXPECT_EQ(completed, 1);
}

TEST_F(RemoveAdsStateTest, AFlagAlreadySetIsNeverClearedHere) {
    // The flag is set while the ledger owns nothing. The store start must not take the missing
    // product as a reason to show ads again.
    RemoveAds();
    StartGame();
    EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved());
    EXPECT_EQ(completed, 1);
}

TEST_F(RemoveAdsStateTest, AGameStartAfterTheStoreIsReadyHandsThePricesOut) {
    StartGame();
    PurchaseSystem::Instance().HandleGameStart();
    EXPECT_EQ(completed, 2);
}

TEST_F(RemoveAdsStateTest, APurchaseRestoredSurvivesARestart) {
    StartGame();
    EXPECT_EQ(Buy(ProductIds::RemoveAds), (std::vector<Answer>{{true, "completed"}}));
    Store().Restore({});
    Engine().Advance(0.2, kFrame);
    EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved());
    // The store start accounts for the first completion, so the purchase and the restore of the
    // one owned product together add only one.
    EXPECT_EQ(completed, 2);

    // RestartRun is used without StartServices, and the store is not started yet, so the flag
    // checked next cannot come from the ledger.
    RestartRun();
    EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved()) << "kept in the player record";
    int rewarded = 0;
    Ads().ShowRewarded("game_fail", "UIGameFailMenu", [&] { ++rewarded; }, {}, {});
    // No frame is advanced: the reward has to come within the call to ShowRewarded.
    EXPECT_EQ(rewarded, 1) << "a player without ads is rewarded without watching";
    Store().Init();
    Engine().Advance(0.5, kFrame);
    EXPECT_TRUE(Store().IsBought(ProductIds::RemoveAds)) << "and in the store's ledger";
    Ads().ShowInterstitial("Continue", "Continue", {});
    Frame();
    EXPECT_FALSE(presenter->IsPresenting());
}

}  // namespace
