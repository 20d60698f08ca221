/*
 * Buys through the store screen's price buttons and checks that goods are credited and saved when
 * the purchase completes, while the coins and icons that fly afterwards only show it. Buy()
 * presses a button, answers the manual confirmer and returns once the loading overlay is gone; the
 * tests then step through the effect by time. A second fixture leaves building and starting the
 * store to its tests, so that the order of screen, store and ownership can vary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StoreTestFixture.h"
#include "services/ProductIds.h"

using namespace hud_test;

namespace {

class UIStorePurchasesTest : public StoreTestFixture {
protected:
    // The screen is built before the store starts, so its widgets see the start as a report.
    // Manual mode holds a purchase until Answer() is called, and clearing the ad calls leaves an
    // empty list for the tests to compare with.
    UIStorePurchasesTest() {
        BuildStore();
        StartStore();
        confirmer->SetManual(true);
        ads->calls.clear();
    }
    // Presses a price button and answers the purchase; the store's answer has arrived on return.
    void Buy(const char* button, bool confirmed = true) {
        // A failed ASSERT in here leaves Buy() but not the calling test, which then runs on.
        ASSERT_TRUE(PressInStore(button));
        EXPECT_TRUE(Loading());
        EXPECT_EQ(LoadingText(), "Submitting order...");
        // The confirmer is asked by the end of the frame after the press, so the check has to wait
        // for it.
        Frame();
        ASSERT_TRUE(confirmer->IsAsking());
        confirmer->Answer(confirmed);
        // Stops at the frame in which the overlay closes, ten at most, so the times that callers
        // run afterwards count from the store's answer.
        for (int i = 0; i < 10 && Loading(); ++i) Frame();
        EXPECT_FALSE(Loading()) << "the loading overlay closes with the answer";
    }
    int Refreshes() { return Record().RefreshCount().Value(); }
    // Reads the file instead of the record, so it tells what would survive if the game stopped
    // now.
    int SavedCoins() const {
        return nlohmann::json::parse(ReadData(SaveManager::SaveFileName))["CoinCount"]["value"].get<int>();
    }
    int Rotations() { return Record().RotateCount().Value(); }
    // The name must belong to a child of the mask that has this component, as both lookups are
    // dereferenced directly.
    UIRewardCoinEmitter& Emitter(const char* name) {
        return *Mask().gameObject().FindChild(name)->GetComponent<UIRewardCoinEmitter>();
    }
    // The icon copies popping over the mask (its children other than the coin emitters).
    std::vector<std::string> Popping() {
        std::vector<std::string> names;
        engine::GameObject& mask = Mask().gameObject();
        for (int i = 0; i < mask.ChildCount(); ++i) {
            const std::string& name = mask.GetChild(i)->Name();
            if (name.find("Emitter") == std::string::npos) names.push_back(name);
        }
        return names;
    }
};

}  // namespace

TEST_F(UIStorePurchasesTest, EachCoinPackIsCreditedWhenThePurchaseCompletesThenTwentyCoinsFly) {
    struct Case {
        const char* pack;
        const char* product;
        int coins;
    };
    const Case cases[] = {
        {"Cheapest", ProductIds::CoinsPack01, 600},
        {"Good", ProductIds::CoinsPack02, 2000},
        {"Great", ProductIds::CoinsPack03, 4500},
        {"Best", ProductIds::CoinsPack04, 18500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        // Tips() is compared as a whole list, so the tip of the previous pack has to expire before
        // the next purchase.
        Run(2.5);  // earlier tips are gone
        const int before = Coins();
        const int clicks = Sounds(SoundId::ButtonClickOpen);
        // The joined string lives until the end of this statement, so the pointer stays valid
        // while Buy() runs.
        Buy(("UICoinSalePanel/" + std::string(c.pack) + "/PriceButton").c_str());
        EXPECT_EQ(LastPurchase(), c.product);
        EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), clicks + 1);
        EXPECT_EQ(Tips(), std::vector<std::string>{"Pay Succed"});
        EXPECT_EQ(Coins(), before + c.coins) << "credited when the purchase completes";
        EXPECT_EQ(SavedCoins(), before + c.coins);
        EXPECT_TRUE(Sdk().LocalStore().UnconsumedPurchases().empty()) << "delivered, so consumed";
        EXPECT_TRUE(Record().Claims.empty()) << "the order's claim goes once the store has let go of it";
        EXPECT_TRUE(Mask().Image()->raycastTarget) << "the mask takes the touches from the fade-in on";

        // No coin is out 0.45 s after the answer, and twenty are out at 0.55 s, when the mask has
        // reached its full darkness. At 0.45 + 0.1 + 2.1 + 0.55 = 3.2 s the mask has gone again.
        Run(0.45);
        EXPECT_TRUE(Emitter("CoinSaleEmitter").Coins().empty()) << "the coins wait for the mask";
        Run(0.1);
        EXPECT_EQ(Emitter("CoinSaleEmitter").Coins().size(), 20u);
        EXPECT_NEAR(Mask().Image()->color.a, StorePrefabs::MaskAlpha, 0.01f);
        Run(2.1);
        Run(0.55);
        EXPECT_FALSE(Mask().Image()->raycastTarget) << "the mask lets touches through once it has faded out";
        EXPECT_FLOAT_EQ(Mask().Image()->color.a, 0.f);
        // For the Cheapest pack the total is still 600 above the start, as it was right after the
        // purchase. A flight that also paid would show up here.
        EXPECT_EQ(Coins(), before + c.coins) << "credited once";
    }
}

TEST_F(UIStorePurchasesTest, ThePackageIsCreditedWhenThePurchaseCompletesAndItsEffectOnlyShowsIt) {
    const int coins = Coins();
    const int refreshes = Refreshes();
    const int rotations = Rotations();
    Buy("UIBuyPackagePanel/PriceButton");
    EXPECT_EQ(LastPurchase(), ProductIds::ToolsPack01);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Pay Succed"});
    EXPECT_EQ(Coins(), coins + StorePrefabs::PackageCoins);
    EXPECT_EQ(Refreshes(), refreshes + StorePrefabs::PackageRefreshes);
    EXPECT_EQ(Rotations(), rotations + StorePrefabs::PackageRotations);
    EXPECT_EQ(SavedCoins(), coins + StorePrefabs::PackageCoins);
    // The names come in child order, so this also fixes the order in which the copies are put on
    // the mask.
    EXPECT_EQ(Popping(), (std::vector<std::string>{"Refresh", "Rotate", "CoinStack"}));
    // The package has its own emitter, which must stand over the coin stack of the panel so that
    // its coins seem to leave from there.
    const engine::Vector3 stack = InStore("UIBuyPackagePanel/CoinStack").transform().Position();
    const engine::Vector3 emitter = Emitter("PackageEmitter").transform().Position();
    EXPECT_NEAR(emitter.x, stack.x, 0.01f);
    EXPECT_NEAR(emitter.y, stack.y, 0.01f);

    Run(0.55);
    EXPECT_EQ(Emitter("PackageEmitter").Coins().size(), 10u);
    // Counted at 0.55 s so that the next 0.6 s show exactly one more star sound. The copies are
    // gone at 1.5 s and the mask lets touches through at 2.2 s.
    const int stars = Sounds(SoundId::StarCollected);
    Run(0.6);
    EXPECT_EQ(Sounds(SoundId::StarCollected), stars + 1) << "the coin stack has grown";
    Run(0.35);
    EXPECT_TRUE(Popping().empty()) << "the copies are gone when the pop ends";
    Run(0.7);
    EXPECT_FALSE(Mask().Image()->raycastTarget);
    EXPECT_EQ(Coins(), coins + StorePrefabs::PackageCoins) << "credited once";
    EXPECT_EQ(Refreshes(), refreshes + StorePrefabs::PackageRefreshes);
}

// Stopped at any frame after the payment (the effect, the burst), the game has the pack's coins once, and
// the next start neither pays again nor loses them.
TEST_F(UIStorePurchasesTest, AGameStoppedAtAnyFrameAfterThePaymentHasThePackOnce) {
    const int before = Coins();
    Buy("UICoinSalePanel/Cheapest/PriceButton");
    // Checks at frames 0, 37, 74, 111 and 148 after Buy() returns, which spreads five looks over
    // the effect; 185 frames have run when the loop ends.
    for (int frames = 0; frames < 150; frames += 37) {
        SCOPED_TRACE(frames);
        EXPECT_EQ(SavedCoins(), before + 600) << "what a crash here leaves";
        EXPECT_TRUE(Sdk().LocalStore().UnconsumedPurchases().empty());
        for (int f = 0; f < 37; ++f) Frame();
    }
    Restart();
    InstallKit(Engine());
    // Coins are compared twice after the restart: here they come from the save alone, and after
    // Init() they would also include a purchase that the store still held as undelivered.
    EXPECT_EQ(Coins(), before + 600);
    IAPManager::Instance().Init();
    Run(0.5);
    EXPECT_EQ(Coins(), before + 600) << "nothing is owed at the next start";
}

TEST_F(UIStorePurchasesTest, FastTapsOnAPriceButtonBuyOnce) {
    const int before = Coins();
    ASSERT_TRUE(PressInStore("UICoinSalePanel/Good/PriceButton"));
    // The results of these two presses are ignored, because it does not matter whether the buttons
    // take them. The other pack is worth 18500 coins, so buying it instead of Good would miss the
    // expected 2000.
    PressInStore("UICoinSalePanel/Good/PriceButton");
    PressInStore("UICoinSalePanel/Best/PriceButton");
    Frame();
    ASSERT_TRUE(confirmer->IsAsking());
    confirmer->Answer(true);
    Run(3);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_EQ(Coins(), before + 2000);
}

TEST_F(UIStorePurchasesTest, AFailedPurchaseShowsTheErrorAndGrantsNothing) {
    struct Case {
        const char* name;
        const char* button;
        bool confirmed;
        // Null means that the purchase fails because the player declines at the confirmer;
        // otherwise the player agrees and the store fails with this text. Both ways must show the
        // same tip.
        const char* storeFailure;
    };
    const Case cases[] = {
        {"coin pack declined", "UICoinSalePanel/Best/PriceButton", false, nullptr},
        {"coin pack refused by the store", "UICoinSalePanel/Good/PriceButton", true, "payment declined"},
        {"package refused by the store", "UIBuyPackagePanel/PriceButton", true, "card expired"},
        {"ad removal declined", "UIRemoveAdsPanel/PriceButton", false, nullptr},
        {"ad removal refused by the store", "UIRemoveAdsPanel/PriceButton", true, "payment declined"},
    };
    const int coins = Coins();
    const int refreshes = Refreshes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(2.5);
        // Armed just before its own purchase, since it concerns the next one. The declined cases
        // leave it alone, so no failure is carried over to a later case.
        if (c.storeFailure) Sdk().LocalStore().FailNextPurchase(c.storeFailure);
        Buy(c.button, c.confirmed);
        EXPECT_EQ(Tips(), std::vector<std::string>{"Pay Error, please try again later."});
        EXPECT_FALSE(Mask().Image()->raycastTarget) << "no effect plays";
        Run(3);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Refreshes(), refreshes);
        EXPECT_FALSE(Record().IsBoughtRemoveAds);
        EXPECT_FALSE(PlayManStore::Instance().IsAdRemoved());
        EXPECT_TRUE(ads->calls.empty());
    }
}

TEST_F(UIStorePurchasesTest, BuyingAdRemovalTakesTheAdsAwayAndFadesTheOfferOut) {
    Buy("UIRemoveAdsPanel/PriceButton");
    EXPECT_EQ(LastPurchase(), ProductIds::RemoveAds);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Pay Succed"});
    EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved());
    EXPECT_TRUE(Record().IsBoughtRemoveAds);
    EXPECT_EQ(ads->calls,
              (std::vector<std::string>{"HideBanner(removeads,removeads)", "HideMREC(removeads,removeads)"}));
    EXPECT_EQ(Popping(), std::vector<std::string>{"RemoveAdIcon"});

    auto& offer = Part<engine::CanvasGroup>("UIRemoveAdsPanel");
    // At 1.45 s the icon is still popping and the offer is fully visible. By 1.75 s the copy is
    // gone and the offer has faded out, and by 2.05 s the mask lets touches through.
    Run(1.45);
    EXPECT_EQ(offer.alpha, 1.f) << "the offer stays while its icon pops";
    Run(0.3);
    EXPECT_TRUE(Popping().empty());
    EXPECT_FLOAT_EQ(offer.alpha, 0.f);
    EXPECT_FALSE(offer.interactable);
    Run(0.3);
    EXPECT_FALSE(Mask().Image()->raycastTarget);

    // Even reached some other way, an owned offer only says so.
    Run(2.5);
    // The faded offer no longer takes presses, so the handler is called directly. It has to
    // recognise the ownership itself, and the purchase count stays at 1.
    Part<UIRemoveAdsPanel>("UIRemoveAdsPanel").OnRemoveAdsClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"All Ways No Ads."});
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Purchases(), 1);
}

TEST_F(UIStorePurchasesTest, PriceButtonsShowTheStoresPrices) {
    EXPECT_EQ(InStore("UICoinSalePanel/Cheapest/PriceButton/Price").GetComponent<engine::Text>()->text,
              "$0.99");
    EXPECT_EQ(InStore("UICoinSalePanel/Best/PriceButton/Price").GetComponent<engine::Text>()->text, "$9.99");
    EXPECT_EQ(InStore("UIRemoveAdsPanel/PriceButton/Price").GetComponent<engine::Text>()->text, "$2.99");

    // A button that first shows once the store is up does not wait for the next store report.
    UIPriceButton& late =
        StorePrefabs::MakePriceButton(Scene(), *canvas, "Late", ProductIds::CoinsPack06, {200, 90}, {0, 0});
    // No frame runs between making the button and this check, so the price has to be filled in
    // while the button is being set up.
    EXPECT_EQ(late._priceText->text, "$49.99");
}

// ---- the store not started yet ------------------------------------------------------------------------

namespace {

// Adds nothing to the base, and so builds and starts nothing by itself: each test chooses when
// ownership, screen and store come into being.
class UIStoreBeforeTheStoreTest : public StoreTestFixture {};

}  // namespace

TEST_F(UIStoreBeforeTheStoreTest, APurchaseBeforeTheStoreIsUpFailsAndClosesTheLoadingOverlay) {
    BuildStore();
    // Without a running store there is no price to show, so the label stays empty. The button can
    // still be pressed, and the purchase must then end in the error tip with the overlay closed.
    EXPECT_EQ(InStore("UICoinSalePanel/Good/PriceButton/Price").GetComponent<engine::Text>()->text, "");
    const int coins = Coins();
    ASSERT_TRUE(PressInStore("UICoinSalePanel/Good/PriceButton"));
    EXPECT_TRUE(Loading());
    Run(0.1);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Tips(), std::vector<std::string>{"Pay Error, please try again later."});
    Run(3);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(UIStoreBeforeTheStoreTest, AdRemovalOwnedInTheRecordRemovesTheOfferOnItsFirstFrame) {
    // The flag is set before the screen exists, so the offer can find it on its first frame
    // without any store.
    PlayManStore::Instance().SetRemoveAd(true);
    BuildStore();
    EXPECT_FALSE(InStore("UIRemoveAdsPanel").activeSelf());
    EXPECT_TRUE(Record().IsBoughtRemoveAds) << "the save learns it too";
    EXPECT_EQ(ads->calls,
              (std::vector<std::string>{"HideBanner(removeads,removeads)", "HideMREC(removeads,removeads)"}));
}

TEST_F(UIStoreBeforeTheStoreTest, AdRemovalOwnedAtAStoreAlreadyUpRemovesTheOfferOnItsFirstFrame) {
    // The ledger has to be written before the store starts, because that is when it is read; the
    // screen comes last and finds the answer waiting.
    OwnBeforeTheStoreStarts(R"("remove_ads")");
    StartStore();
    BuildStore();
    EXPECT_FALSE(InStore("UIRemoveAdsPanel").activeSelf());
    EXPECT_TRUE(Record().IsBoughtRemoveAds);
    EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved());
}

TEST_F(UIStoreBeforeTheStoreTest, AnOfferTheSaveMarksAsBoughtStartsHidden) {
    // This sets the saved flag alone and tells PlayManStore nothing. The offer then stays an
    // active object but is invisible and takes no touches, unlike the cases above, where it is
    // switched off.
    Record().IsBoughtRemoveAds = true;
    BuildStore();
    const auto& offer = Part<engine::CanvasGroup>("UIRemoveAdsPanel");
    EXPECT_TRUE(InStore("UIRemoveAdsPanel").activeSelf()) << "nothing else says it is owned";
    EXPECT_EQ(offer.alpha, 0.f);
    EXPECT_FALSE(offer.interactable);
}

TEST_F(UIStoreBeforeTheStoreTest, ATapOnAnOwnedOfferTheStoreReportsLaterBuysNothing) {
    OwnBeforeTheStoreStarts(R"("remove_ads")");
    BuildStore();
    ASSERT_TRUE(InStore("UIRemoveAdsPanel").activeSelf()) << "nothing was known on its first frame";
    // The store learns of the ownership after the offer's first frame, so the offer is still on
    // screen and can be tapped. The tap must end at the tip, before any sound, overlay or
    // purchase.
    StartStore();
    ASSERT_TRUE(PressInStore("UIRemoveAdsPanel/PriceButton"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"All Ways No Ads."});
    EXPECT_FALSE(Loading());
    Run(0.2);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 0);
}
