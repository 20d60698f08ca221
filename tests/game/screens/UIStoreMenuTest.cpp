/*
 * Drives the store screen's restore button, back button and content refresh. The restore cases
 * share one parameterised body: the ledger is prepared, the screen built, the store started, and
 * then the restore is pressed and answered. The recorded ad calls are checked together with the
 * tips, the player record and the offer's visibility.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreTestFixture.h"
#include "gameplay/GameState.h"

using namespace hud_test;

namespace {

class UIStoreMenuTest : public StoreTestFixture {
protected:
    bool AdsAsked(const std::string& call) const {
        return std::find(ads->calls.begin(), ads->calls.end(), call) != ads->calls.end();
    }
};

struct RestoreCase {
    const char* name;
    const char* owned;  // in the store's ledger before it starts
    bool recordFlag;    // the player record says ads are removed (set after the offer's first frame)
    bool failing;       // every product of the restore fails
    bool adsRestored;
};

class UIStoreRestoreTest : public UIStoreMenuTest, public ::testing::WithParamInterface<RestoreCase> {};

}  // namespace

TEST_P(UIStoreRestoreTest, RestoreAlwaysSaysOkAndBringsAdRemovalBackOnlyWhenItIsOwned) {
    const RestoreCase& c = GetParam();
    // An empty string means that no ledger is prepared. The condition reads the first character,
    // so owned must not be null.
    if (*c.owned) OwnBeforeTheStoreStarts(c.owned);
    BuildStore();
    StartStore();
    // The offer has to be showing first, or its disappearance below would prove nothing. A record
    // flag set before the offer's first frame would already have taken it away.
    ASSERT_TRUE(InStore("UIRemoveAdsPanel").activeSelf());
    if (c.recordFlag) PlayManStore::Instance().SetRemoveAd(true);
    if (c.failing) Sdk().LocalStore().FailNextRestore();
    // Cleared here so that the ad calls found later come from the restore and not from the
    // start-up.
    ads->calls.clear();

    ASSERT_TRUE(PressInStore("RestoreButton"));
    EXPECT_TRUE(Loading());
    EXPECT_EQ(LoadingText(), "Loading...");
    LetTheStoreAnswer();
    EXPECT_FALSE(Loading());
    // The OK tip comes in both branches, even when the restore fails; the second tip needs owned
    // ad removal.
    if (c.adsRestored) {
        EXPECT_EQ(Tips(), (std::vector<std::string>{"OK.", "Remove Ads Restore Purchases."}));
        EXPECT_FALSE(InStore("UIRemoveAdsPanel").activeSelf());
        EXPECT_TRUE(Record().IsBoughtRemoveAds);
        EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved());
        EXPECT_TRUE(AdsAsked("HideBanner(removeads,removeads)"));
        EXPECT_TRUE(AdsAsked("HideMREC(removeads,removeads)"));
    } else {
        EXPECT_EQ(Tips(), std::vector<std::string>{"OK."});
        EXPECT_TRUE(InStore("UIRemoveAdsPanel").activeSelf());
        EXPECT_FALSE(Record().IsBoughtRemoveAds);
        EXPECT_FALSE(AdsAsked("HideMREC(removeads,removeads)"));
    }
}

// GoogleTest builds the test names from the name field, so it must be unique in this list and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Owned, UIStoreRestoreTest,
    ::testing::Values(RestoreCase{"NothingOwned", "", false, false, false},
                      RestoreCase{"OnlyTheBoosterBundle", R"("tools_pack_03")", false, false, false},
                      RestoreCase{"AdRemovalAtTheStore", R"("remove_ads")", false, false, true},
                      RestoreCase{"AdRemovalInTheRecord", "", true, false, true},
                      RestoreCase{"FailingRestoreStillAnswers", R"("tools_pack_03")", false, true, false}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST_F(UIStoreMenuTest, BackHandsTheScreenBackToTheGameManager) {
    BuildStore();
    int closed = 0;
    Game().OnStoreMenuClose.Add([&closed] { ++closed; });
    // The game is started first so that the store has a Gameplay state to return to.
    Game().StartSudokuGame();
    Game().CallStoreMenu();
    ASSERT_EQ(Game().GameState(), GameState::StoreMenu);
    ASSERT_TRUE(PressInStore("Header/BackButton"));
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Game().GameState(), GameState::Gameplay) << "back to where the store was opened from";
}

TEST_F(UIStoreMenuTest, TheStoreHandsOutItsCanvasGroupAndRefreshesTheFreeCoinsWhenAsked) {
    UIStoreMenu& menu = BuildStore();
    EXPECT_EQ(menu.CanvasGroup(), menu.GetComponent<engine::CanvasGroup>());
    engine::Transform& claimed = InStore("UIDailyGift/InvalidPanel").transform();
    // Taken before the claim, because the refresh is expected to put the invalid panel where the
    // valid one stood.
    const engine::Vector3 daily = InStore("UIDailyGift/ValidPanel").transform().LocalPosition();
    Saves().GetDailyFreeCoins();  // claimed elsewhere meanwhile
    menu.UpdateContent();
    EXPECT_EQ(claimed.LocalPosition(), daily);
}
