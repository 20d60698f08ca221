/*
 * Runs purchases through a local billing store that asks for confirmation in an on-screen dialog,
 * and checks what the dialog shows and how each answer settles the purchase. The fixture gives the
 * confirmer to the billing object and keeps a share of it, so that a test can reach the open
 * dialog. Buy starts a purchase, Tap answers it through the pointer, and the result lands in
 * answer, which stays empty until the purchase callback runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "sdk/billing/LocalBilling.h"
#include "sdk/billing/UiPurchaseConfirmer.h"
#include "support/ScriptedPointer.h"

namespace sdk {
namespace {

using engine::Vector2;

// The card is 900 x 700 in the middle of the reference canvas; its buttons sit 110 above its bottom edge.
constexpr Vector2 kCancel{540 - 210, 960 - 350 + 110};
// The canvas centre is (540, 960), so the card's bottom edge is at 960 - 350 = 610 and both
// buttons are at 720: Cancel at (330, 720), Buy at (750, 720).
constexpr Vector2 kBuy{540 + 210, 960 - 350 + 110};

class UiPurchaseConfirmerTest : public testing::SdkTest {
protected:
    void SetUp() override {
        engine.System<engine::EventSystem>();
        engine.System<engine::PointerInput>().SetSource(&pointer);
        confirmer = std::make_shared<UiPurchaseConfirmer>();
        billing = std::make_unique<LocalBilling>(
            std::vector<StoreProduct>{
                {"remove_ads", "", ProductKind::NonConsumable, 2.99, "USD", "", false, ""}},
            Folder(), confirmer);
        billing->Initialize(nullptr);
        Advance(0.5);
    }
    // The pointer belongs to this class and is destroyed before the base class is, so the input
    // system has to let go of it here.
    void TearDown() override { engine.System<engine::PointerInput>().SetSource(nullptr); }

    void Tap(Vector2 at) {
        pointer.Tap(at);
        // Input is handled as frames run, so a tap needs a few of them before its effect can be
        // checked.
        for (int i = 0; i < 4; ++i) Frame();
    }
    void Buy() {
        billing->Purchase("remove_ads",
                          [this](BillingStatus s, const std::string&, const StoreProduct&) { answer = s; });
        Frame();
    }

    engine::ScriptedPointer pointer;
    std::shared_ptr<UiPurchaseConfirmer> confirmer;
    std::unique_ptr<LocalBilling> billing;
    std::optional<BillingStatus> answer;
};

TEST_F(UiPurchaseConfirmerTest, TheDialogNamesTheProductAndItsPrice) {
    Buy();
    ASSERT_NE(confirmer->Dialog(), nullptr);
    EXPECT_EQ(confirmer->Dialog()->FindChild("Card/Price")->GetComponent<engine::Text>()->text, "$2.99");
    EXPECT_EQ(confirmer->Dialog()->FindChild("Card/Product")->GetComponent<engine::Text>()->text,
              "remove_ads");
    EXPECT_FALSE(answer.has_value()) << "nothing is decided until the player answers";
}

TEST_F(UiPurchaseConfirmerTest, TheDialogsWordsComeThroughTheGamesLookupButTheProductAndPriceDoNot) {
    // The brackets mark each string that went through the lookup, so a bare string is one that did
    // not.
    confirmer->SetTexts(SdkTexts([](const std::string& key) { return "[" + key + "]"; }));
    Buy();
    ASSERT_NE(confirmer->Dialog(), nullptr);
    auto text = [this](const char* path) {
        return confirmer->Dialog()->FindChild(path)->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(text("Card/Title"), "[Confirm purchase (local store)]");
    EXPECT_EQ(text("Card/Note"), "[No money is charged]");
    EXPECT_EQ(text("Card/BuyButton/Caption"), "[Buy]");
    EXPECT_EQ(text("Card/CancelButton/Caption"), "[Cancel]");
    EXPECT_EQ(text("Card/Price"), "$2.99");
    EXPECT_EQ(text("Card/Product"), "remove_ads");
}

TEST_F(UiPurchaseConfirmerTest, BuyCompletesThePurchase) {
    Buy();
    Tap(kBuy);
    EXPECT_EQ(confirmer->Dialog(), nullptr);
    EXPECT_EQ(answer, BillingStatus::Success);
    EXPECT_TRUE(billing->IsActive("remove_ads"));
}

TEST_F(UiPurchaseConfirmerTest, CancelOrADestroyedDialogCancelsIt) {
    Buy();
    Tap(kCancel);
    EXPECT_EQ(answer, BillingStatus::Cancelled);

    // The first cancel left Cancelled here. Without the reset the check below would pass even if
    // the second purchase never answered.
    answer.reset();
    Buy();
    engine.scene().Destroy(confirmer->Dialog());
    Frame();
    EXPECT_EQ(answer, BillingStatus::Cancelled);
    EXPECT_FALSE(billing->HasPendingPurchase());
}

}  // namespace
}  // namespace sdk
