/*
 * Drives the random reward from the event's trigger to the closed popup, with a recording ad
 * manager, a hand-moved clock and fixed draws. A trigger asks the pacing for an offer; if one is
 * made, the popup shows the rolled stacks, and its claim or give-up button leads through an ad to
 * the close, when the caller gets its answer. The fixture logs granted items and callback answers
 * in order, so tests can check both what happened and how often. The pacing's cool-down links
 * these steps: collecting credits or giving up starts it, and the clock must pass it before
 * another offer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../gameplay/FlowTestSupport.h"
#include "HudTestFixture.h"
#include "data/CoinItemSO.h"
#include "data/CreditsItemSO.h"
#include "data/RefreshItemSO.h"
#include "engine/storage/Application.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "gameplay/GameEventRegistry.h"
#include "screens/HudBuild.h"
#include "screens/RandomRewardEvent.h"
#include "screens/RewardPrefabs.h"
#include "services/MediationAdManager.h"
#include "services/PlayManStore.h"
#include "services/RewardPointsManager.h"
#include "services/ServiceRuntime.h"

using namespace hud_test;
using Tovric::GameEvent::GameEventRegistry;
using Tovric::GameEvent::Impls::RandomRewardEvent;
using Tovric::GameEvent::Impls::RandomRewardTableSO;
using Tovric::InventorySystem::ItemStack;

namespace {

// The recording ad manager logs a call as text with its arguments, so comparing with these strings
// checks the ad kind and both arguments at once.
constexpr const char* kClaimAd = "ShowRewarded(RandomRewardPopupUI,RandomRewardPopupUI)";
constexpr const char* kGiveUpAd = "ShowInterstitial(GiveUpFixObj,GiveUpFixObj)";

// Lower and upper bound are the same, so the roll gives exactly this amount whatever the random
// source draws.
RandomRewardTableSO::RandomGroup Fixed(std::shared_ptr<Tovric::InventorySystem::ItemSO> item, int amount) {
    RandomRewardTableSO::RandomGroup group;
    group._valueRangeGroups = {{amount, amount}};
    group._item = std::move(item);
    return group;
}

class RandomRewardPopupTest : public HudTestFixture {
protected:
    RandomRewardPopupTest() {
        // The store is static, so state from an earlier test is dropped before this test's clock
        // goes in.
        PlayManStore::ResetInstance();
        PlayManStore::SetWallClock(clock);
        ServiceRuntime::Current().SetWallClock(clock);
        // Revenue since the last reward, so the pacing sizes a reward worth paying.
        engine::Application::Prefs().SetInt("Xxxs_Revenue_adTotal_BUS1", 1000);
        // Every draw at its lowest: the chance roll always offers a reward.
        RewardPointsManager::Instance().SetDraw([](int lo, int) { return lo; });

        // The manager set up below refers to the popup by name only; the prefab behind that name
        // is registered first.
        RewardPrefabs::Register(Engine().prefabs());
        container = &HudBuild::Layer(Scene(), *canvas, "Popups");
        canvas->AddComponentWith<PopupManager>([&](PopupManager& m) {
            m._popups = {RewardPrefabs::RandomRewardPopupName};
            m._popupsContainer = container;
        });

        // With these groups a roll gives 50 coins, then 1 refresh, then the pacing's points as
        // credits.
        auto table = std::make_shared<RandomRewardTableSO>();
        table->_randomGroups = {Fixed(coins, 50), Fixed(refresh, 1)};
        table->_scoreItem = credits;
        event->SetTable(table);
        // An item's name is logged when its Changed event fires, so the log holds the order of
        // payment, and an item paid twice would appear twice.
        for (Tovric::InventorySystem::ItemSO* item : std::initializer_list<Tovric::InventorySystem::ItemSO*>{
                 coins.get(), refresh.get(), credits.get()}) {
            item->Changed.Add([this, item] { granted.push_back(item->NameKey()); });
        }
        Frame();
    }
    // The static store outlives the fixture, so its state and its clock are both cleared here
    // instead of leaking into the next test.
    ~RandomRewardPopupTest() override {
        PlayManStore::ResetInstance();
        PlayManStore::SetWallClock(nullptr);
    }

    // Looks at the container's children rather than asking the manager, so a popup that is still
    // playing its hide counts as open until its object is destroyed.
    std::vector<RandomRewardPopupUI*> Open() const {
        std::vector<RandomRewardPopupUI*> out;
        for (int i = 0; i < container->ChildCount(); ++i) {
            if (auto* popup = container->GetChild(i)->GetComponent<RandomRewardPopupUI>())
                out.push_back(popup);
        }
        return out;
    }
    // The amounts the popup's views show, in order.
    static std::vector<std::string> Shown(const RandomRewardPopupUI& popup) {
        std::vector<std::string> out;
        for (const auto& view : popup.ItemViews()) out.push_back(view->_itemCountText->text);
        return out;
    }
    // Triggers the event through the registry and keeps its answer.
    RandomRewardPopupUI* Trigger() {
        // A declined offer has already added its answer when this call returns; an opened popup
        // adds one only when it closes.
        GameEventRegistry::Trigger(RandomRewardEvent::Name, [this](bool done) { answers.push_back(done); });
        const auto open = Open();
        // The newest popup is the last child. Null means that the container holds none.
        return open.empty() ? nullptr : open.back();
    }
    bool Press(RandomRewardPopupUI& popup, const char* button) {
        return HudTestFixture::Press(popup.gameObject(), button);
    }
    RewardPointsManager& Pacing() { return RewardPointsManager::Instance(); }

    std::shared_ptr<Tovric::InventorySystem::CoinItemSO> coins =
        std::make_shared<Tovric::InventorySystem::CoinItemSO>("Coins", "", "coin");
    std::shared_ptr<Tovric::InventorySystem::RefreshItemSO> refresh =
        std::make_shared<Tovric::InventorySystem::RefreshItemSO>("Refresh", "", "refresh");
    std::shared_ptr<Tovric::InventorySystem::CreditsItemSO> credits =
        std::make_shared<Tovric::InventorySystem::CreditsItemSO>("Credits", "", "star");
    std::shared_ptr<RandomRewardEvent> event = std::make_shared<RandomRewardEvent>();
    flowtest::ScopedGameEvent standIn{event};
    engine::GameObject* container = nullptr;
    std::vector<std::string> granted;
    std::vector<bool> answers;
};

}  // namespace

TEST(RandomRewardEventRegistryTest, TheRegistryHoldsTheRandomRewardEvent) {
    const std::shared_ptr<Tovric::GameEvent::IGameEvent> registered =
        GameEventRegistry::Unregister(GameEventRegistry::RandomRewardEventName);
    ASSERT_NE(registered, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RandomRewardEvent>(registered), nullptr);
    EXPECT_EQ(registered->GetName(), "RandomRewardEvent");
    // Unregistering was the way to get hold of the event. It goes back in because the registry is
    // shared with later tests.
    EXPECT_TRUE(GameEventRegistry::Register(registered));
}

TEST_F(RandomRewardPopupTest, WhenThePacingDeclinesNoPopupOpensAndTheCallerHearsFalseAtOnce) {
    // The upper bound of a draw is exclusive, so hi - 1 is the highest roll, the opposite of the
    // fixture's lowest.
    Pacing().SetDraw([](int, int hi) { return hi - 1; });  // 99: above the offer chance
    EXPECT_EQ(Trigger(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The return value and the callback say different things: a declined offer still returns true
    // here, while the callback above heard false.
    EXPECT_TRUE(GameEventRegistry::Trigger(RandomRewardEvent::Name));  // no callback: nothing to answer
    EXPECT_TRUE(Open().empty());
}

TEST_F(RandomRewardPopupTest, WithoutAPopupToOpenTheCallerStillHearsFalse) {
    // Takes away the manager while the pacing would still offer, so the false below comes from the
    // failed opening and not from the chance roll.
    Scene().Destroy(canvas->GetComponent<PopupManager>());
    Frame();
    EXPECT_EQ(Trigger(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(RandomRewardPopupTest, ClaimingGivesEveryStackInOrderAfterTheAdAndAnswersTrueOnClose) {
    // Read before the trigger; with the draw fixed, the popup's score stack must show this same
    // number.
    const int points = Pacing().GetReward();
    // With 0 points there would be no score stack, and the three amounts expected below would not
    // match.
    ASSERT_GT(points, 0);
    RandomRewardPopupUI* popup = Trigger();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"50", "1", std::to_string(points)}))
        << "the score stack last, plain numbers";
    EXPECT_EQ(popup->ItemViews().back()->_itemIconImage->sprite, "star");
    EXPECT_TRUE(answers.empty()) << "the caller waits for the popup";

    // Not ready, then skipped: nothing is given and the popup stays usable.
    for (RecordingAds::Answer answer : {RecordingAds::Answer::Failed, RecordingAds::Answer::Skipped}) {
        ads->calls.clear();
        ASSERT_TRUE(Press(*popup, "ClaimButton"));
        EXPECT_EQ(ads->calls, std::vector<std::string>{kClaimAd});
        ads->AnswerRewarded(answer);
        EXPECT_TRUE(granted.empty());
        EXPECT_TRUE(Tips().empty()) << "the popup says nothing itself";
        EXPECT_TRUE(answers.empty());
    }
    // Taken before the claim so that the check below measures only what this claim adds.
    const int balance = Pacing().GetBalance();
    // Two taps before the ad answers: whichever answer comes second finds the popup closing.
    ASSERT_TRUE(Press(*popup, "ClaimButton"));
    // One slot holds the pending callback, so the first tap's callback is copied out before the
    // second tap puts its own there.
    const AdManagerBase::Callback firstAnswer = ads->pendingRewarded;
    ASSERT_TRUE(Press(*popup, "ClaimButton"));
    ads->AnswerRewarded(RecordingAds::Answer::Rewarded);
    // The late first answer must do nothing: three grants and one true, not six and two.
    firstAnswer();
    EXPECT_EQ(granted, (std::vector<std::string>{"Coins", "Refresh", "Credits"}));
    EXPECT_EQ(Record().CoinCount().Value(), 50);
    EXPECT_EQ(Record().RefreshCount().Value(), 1);
    EXPECT_EQ(Record().Credits().Value(), points);
    EXPECT_EQ(Pacing().GetBalance(), balance + points) << "the credits count as collected points";
    EXPECT_EQ(answers, std::vector<bool>{true});

    EXPECT_FALSE(Press(*popup, "ClaimButton")) << "closing: no second claim";
    // Calls the handler directly, since a press no longer gets through, to show that the popup
    // itself also refuses a claim while closing.
    popup->OnClaimClick();
    ads->AnswerRewarded(RecordingAds::Answer::Rewarded);
    EXPECT_EQ(granted.size(), 3u);
    // Long enough for the hide to finish and the popup object to be destroyed.
    Run(0.3);
    EXPECT_TRUE(Open().empty()) << "destroyed after its hide";
    EXPECT_EQ(answers, std::vector<bool>{true});

    EXPECT_EQ(Trigger(), nullptr) << "the collected reward starts the pacing's cool-down";
}

// Unlike a claim, giving up does not wait for the ad: the popup answers although the test never
// answers the interstitial. That answer is true with nothing granted, so true tells the caller
// that the popup has run its course, not that a reward was paid.
TEST_F(RandomRewardPopupTest, GivingUpStartsTheCooldownShowsAnInterstitialAndCloses) {
    RandomRewardPopupUI* popup = Trigger();
    ASSERT_NE(popup, nullptr);
    ads->calls.clear();
    ASSERT_TRUE(Press(*popup, "GiveUpButton"));
    EXPECT_EQ(ads->calls, std::vector<std::string>{kGiveUpAd});
    EXPECT_FALSE(Pacing().IsCooldownOver());
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(answers, std::vector<bool>{true});
    Run(0.3);
    EXPECT_TRUE(Open().empty());

    clock->Advance(std::chrono::seconds(121));
    EXPECT_NE(Trigger(), nullptr) << "offered again once the give-up time has passed";
}

TEST_F(RandomRewardPopupTest, AnEmptyRollStillOpensAndClaimingJustPlaysTheAdAndCloses) {
    // No groups, and a score item that gets 0 points, so the roll yields no stacks at all.
    auto empty = std::make_shared<RandomRewardTableSO>();
    empty->_scoreItem = credits;
    event->SetTable(empty);
    // Offered, but worth less than the smallest reward paid out, so 0 points.
    Pacing().ApplyConfigJson(R"({"MinRdm": 1000000, "FixTmpSec": 120, "FixTmpGuSec": 120, "XRandom": 80})");
    // Guards the premise: any points here would add a credits stack and the popup would not be
    // empty.
    ASSERT_EQ(Pacing().GetReward(), 0);
    RandomRewardPopupUI* popup = Trigger();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ItemViews().empty());
    EXPECT_EQ(popup->gameObject().FindDescendant("ItemContainer")->ChildCount(), 0);
    ASSERT_TRUE(Press(*popup, "ClaimButton"));
    ads->AnswerRewarded(RecordingAds::Answer::Rewarded);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RandomRewardPopupTest, ARefillReplacesTheEarlierViews) {
    RandomRewardPopupUI* popup = Trigger();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* items = popup->gameObject().FindDescendant("ItemContainer");
    // Replaces the three stacks from the trigger with one, so leftover views would show up in both
    // checks below.
    popup->SetItemStacks({ItemStack(coins, 70)});
    Frame();  // destroyed views are gone after the frame
    EXPECT_EQ(Shown(*popup), std::vector<std::string>{"70"});
    EXPECT_EQ(items->ChildCount(), 1);

    popup->SetUI(PopupArgs::Make(RandomRewardPopupUI::Stacks{ItemStack(refresh, 2), ItemStack(coins, 9)}));
    // Read without running a frame: the list of views is replaced at once, even though the old
    // objects stay under the container until the frame ends.
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"2", "9"}));
    // SetUI acts only on arguments that hold stacks. A string and an empty argument are both
    // ignored, rather than clearing the views.
    popup->SetUI(PopupArgs::Make(std::string("not stacks")));
    popup->SetUI(PopupArgs{});
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"2", "9"})) << "other arguments leave it as it is";
}

TEST_F(RandomRewardPopupTest, IconsFitTheirFrameKeepingTheirShape) {
    RandomRewardPopupUI* popup = Trigger();
    ASSERT_NE(popup, nullptr);
    for (const auto& view : popup->ItemViews()) {
        const engine::Vector2 frame = view->_itemIconContainer->rectTransform()->Size();
        const engine::Vector2 icon = view->_itemIconImage->rectTransform()->Size();
        // Fitting means that one side fills the frame exactly and the other does not pass it: an
        // icon twice as wide as high becomes 100 by 50 in a 100 by 100 frame. The small tolerance
        // below allows for float rounding on the scaled side.
        EXPECT_TRUE(icon.x == frame.x || icon.y == frame.y);
        EXPECT_LE(icon.x, frame.x + 0.01f);
        EXPECT_LE(icon.y, frame.y + 0.01f);
    }
}

// With ads removed the ad manager answers at once: claim gives and closes, give up closes after its
// cool-down starts, and no ad is shown either way.
TEST_F(RandomRewardPopupTest, WithAdsRemovedBothButtonsActAtOnce) {
    // Takes the recording manager's place, so this test looks only at grants, closing and the
    // cool-down, not at recorded ad calls.
    PlatformServices::Instance().adManager = std::make_unique<MediationAdManager>();
    PlayManStore::Instance().SetRemoveAd(true);
    PopupManager* manager = PopupManager::Singleton();
    ASSERT_NE(manager, nullptr);

    // Opened through the manager and not the event, so neither the pacing nor the chance roll can
    // turn it down and the test picks the stacks itself.
    RandomRewardPopupUI* claimed = manager->OpenPopup<RandomRewardPopupUI>();
    ASSERT_NE(claimed, nullptr);
    claimed->SetItemStacks({ItemStack(coins, 40), ItemStack(credits, 120)});
    ASSERT_TRUE(Press(*claimed, "ClaimButton"));
    // No ad answer is sent in between: the grants are complete when the press returns.
    EXPECT_EQ(granted, (std::vector<std::string>{"Coins", "Credits"}));
    EXPECT_TRUE(claimed->IsClosing());

    RandomRewardPopupUI* givenUp = manager->OpenPopup<RandomRewardPopupUI>();
    ASSERT_NE(givenUp, nullptr);
    clock->Advance(std::chrono::seconds(200));  // past the cool-down of the credits just collected
    // Needed for the later check to mean anything: the cool-down found after the press must come
    // from giving up, not from the 120 credits claimed before.
    ASSERT_TRUE(Pacing().IsCooldownOver());
    ASSERT_TRUE(Press(*givenUp, "GiveUpButton"));
    EXPECT_TRUE(givenUp->IsClosing());
    EXPECT_FALSE(Pacing().IsCooldownOver());
    Run(0.3);
    EXPECT_TRUE(Open().empty());
    // Still the two grants of the claimed popup; giving up added none.
    EXPECT_EQ(granted.size(), 2u);
}

// Built only when it opens, long after the screens were translated, it still speaks the player's language.
TEST_F(RandomRewardPopupTest, ThePopupOpensInThePlayersLanguageAndFollowsAChange) {
    Orvo::Language::LanguageManager& language = Orvo::Language::LanguageManager::Instance();
    // Set before the popup exists, so the French words must be put in when it is built.
    language.SetLanguage(Orvo::Language::SheetLanguageColumn::Fr);
    RandomRewardPopupUI* popup = Trigger();
    ASSERT_NE(popup, nullptr);
    Frame();
    auto words = [&](const char* path) {
        return popup->gameObject().FindDescendant(path)->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(words("Txt-Congratulations!-"), "Félicitations !");
    EXPECT_EQ(words("Txt-Give up-"), "Abandonner");
    // Changed while the popup is open; the new word is read with no frame in between, so the text
    // must follow the change directly.
    language.SetLanguage(Orvo::Language::SheetLanguageColumn::De);
    EXPECT_EQ(words("Txt-Claim-"), "Abholen");
}
