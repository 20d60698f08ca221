#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudTestFixture.h"
#include "data/RewardType.h"
#include "screens/HudPrefabs.h"
#include "screens/UIBoosterCountButton.h"

using namespace hud_test;

namespace {

class UIBoosterCountButtonTest : public HudTestFixture {
protected:
    struct Face {
        engine::GameObject* root;
        engine::GameObject* price;
        engine::GameObject* badge;
        engine::Text* text;
    };
    static Face Parts(UIBoosterCountButton& face) {
        return {&face.gameObject(), face._priceIcon.Get(), face._remaingCountIcon.Get(),
                face._remainingCountText.Get()};
    }
    // Sets the booster's counter to `count` through the save manager, as the game does.
    void SetCount(RewardType type, int count) {
        auto& counter = type == RewardType::Refresh ? Record().RefreshCount() : Record().RotateCount();
        Saves().GetReward(type, count - counter.Value());
    }
};

}  // namespace

// Both faces follow their own counter: the count while there is one, the price tag from zero down, with
// the hidden count text left as it was.
TEST_F(UIBoosterCountButtonTest, FacesSwapTheCountForThePriceWhenTheBoostersRunOut) {
    UIRefreshButton& refresh = HudPrefabs::MakeRefreshButton(Scene(), *canvas);
    UIRotateButton& rotate = HudPrefabs::MakeRotateButton(Scene(), *canvas);
    struct Case {
        const char* name;
        UIBoosterCountButton* face;
        RewardType type;
        RewardType other;
    };
    for (const Case& c : {Case{"refresh", &refresh, RewardType::Refresh, RewardType::Rotate},
                          Case{"rotate", &rotate, RewardType::Rotate, RewardType::Refresh}}) {
        SCOPED_TRACE(c.name);
        const Face f = Parts(*c.face);
        SetCount(c.other, 7);  // the other booster's count never shows here
        SetCount(c.type, 3);
        EXPECT_TRUE(f.badge->activeSelf());
        EXPECT_FALSE(f.price->activeSelf());
        EXPECT_EQ(f.text->text, "3");

        SetCount(c.type, 1);
        EXPECT_EQ(f.text->text, "1");
        Saves().UseReward(c.type, 1);  // 1 -> 0
        EXPECT_TRUE(f.price->activeSelf());
        EXPECT_FALSE(f.badge->activeSelf());
        EXPECT_EQ(f.text->text, "1") << "the hidden text keeps the last count";

        Saves().UseReward(c.type, 2);  // a caller that skips its check leaves the count at 0
        EXPECT_EQ(
            c.type == RewardType::Refresh ? Record().RefreshCount().Value() : Record().RotateCount().Value(),
            0);
        EXPECT_TRUE(f.price->activeSelf());
        EXPECT_FALSE(f.badge->activeSelf());

        SetCount(c.type, 2);
        EXPECT_TRUE(f.badge->activeSelf());
        EXPECT_FALSE(f.price->activeSelf());
        EXPECT_EQ(f.text->text, "2");
    }
}

TEST_F(UIBoosterCountButtonTest, PriceTagsShowWhatABoosterCostsInCoins) {
    const Face refresh = Parts(HudPrefabs::MakeRefreshButton(Scene(), *canvas));
    const Face rotate = Parts(HudPrefabs::MakeRotateButton(Scene(), *canvas));
    auto priceOf = [](const Face& f) {
        return f.price->FindDescendant("PriceText")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(priceOf(refresh), "60");
    EXPECT_EQ(priceOf(rotate), "50");
}

// A face switched on keeps what it showed until the next save-updated event, and a switched-off face does
// not listen at all.
TEST_F(UIBoosterCountButtonTest, AFaceFollowsTheSaveOnlyWhileItIsOn) {
    UIRefreshButton& refresh = HudPrefabs::MakeRefreshButton(Scene(), *canvas);
    const Face f = Parts(refresh);
    SetCount(RewardType::Refresh, 4);
    refresh.gameObject().SetActive(false);
    SetCount(RewardType::Refresh, 9);
    refresh.gameObject().SetActive(true);
    EXPECT_EQ(f.text->text, "4");
    Saves().SaveToDisk();
    EXPECT_EQ(f.text->text, "9");
}
