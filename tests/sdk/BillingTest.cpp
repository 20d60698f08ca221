/*
 * Runs LocalBilling through buying, restoring, consuming and restarting, against a small
 * catalogue, a scripted confirmer and a ledger file in the test's folder. Most tests open the
 * store with Start, pass a handler that collects answers into a vector, then call Advance so that
 * the queued answers arrive before they are checked. A restart is imitated by building another
 * LocalBilling over the same Folder(), so what the new store knows has to come from disk. Other
 * tests write the ledger by hand before Start, or inject a write fault around a purchase, to pin
 * down how bad input and failed saves are handled. The last test checks the product list that
 * SdkSettings::Load returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/WriteFaultInjector.h"
#include "engine/util/Json.h"
#include "sdk/billing/LocalBilling.h"
#include "sdk/billing/ScriptedPurchaseConfirmer.h"
#include "sdk/common/SdkSettings.h"

namespace sdk {
namespace {

using testing::SdkTest;

// The order matters, because tests index the result: initProducts[1] is taken to be tools_pack_03.
// The names are left empty on purpose, since the first test expects the id to stand in for a
// missing name.
std::vector<StoreProduct> Catalogue() {
    return {
        {"remove_ads", "", ProductKind::NonConsumable, 2.99, "USD", "", false, ""},
        {"tools_pack_03", "", ProductKind::NonConsumable, 4.99, "USD", "", false, ""},
        {"coins_pack_01", "", ProductKind::Consumable, 0.99, "USD", "", false, ""},
    };
}

// One handler call, reduced to the values the tests compare. Of the product only the id is kept,
// so tests that need orderId collect whole StoreProduct values instead.
struct Answer {
    BillingStatus status;
    std::string message;
    std::string productId;
};

class BillingTest : public SdkTest {
protected:
    // The test and the stores it starts share this one confirmer, so its mode and its TimesAsked
    // count carry over when a test starts a second store.
    BillingTest() { confirmer = std::make_shared<ScriptedPurchaseConfirmer>(); }

    // Returns a store whose Initialize handler has already run, and leaves what it reported in
    // initStatus and initProducts, replacing the values of an earlier Start. The handler writes to
    // a local variable, so the Advance call has to come before the return. The check is an EXPECT
    // because gtest's ASSERT macros only work in functions returning void.
    std::unique_ptr<LocalBilling> Start() {
        auto billing = std::make_unique<LocalBilling>(Catalogue(), Folder(), confirmer);
        bool answered = false;
        billing->Initialize(
            [&](BillingStatus status, const std::string&, const std::vector<StoreProduct>& products) {
                answered = true;
                initStatus = status;
                initProducts = products;
            });
        Advance(0.5);
        EXPECT_TRUE(answered);
        return billing;
    }

    // The handler keeps a reference to the vector, which must therefore outlive every answer still
    // queued. Answers are appended, so one vector can gather several purchases in the order they
    // are answered.
    PurchaseHandler Into(std::vector<Answer>& answers) {
        return [&answers](BillingStatus status, const std::string& message, const StoreProduct& product) {
            answers.push_back({status, message, product.id});
        };
    }

    std::shared_ptr<ScriptedPurchaseConfirmer> confirmer;
    // Starts as Failed so that a handler that never ran cannot pass for a successful start.
    BillingStatus initStatus = BillingStatus::Failed;
    std::vector<StoreProduct> initProducts;
};

TEST_F(BillingTest, InitialisationListsTheCatalogueWithPrices) {
    auto billing = Start();
    EXPECT_EQ(initStatus, BillingStatus::Success);
    ASSERT_EQ(initProducts.size(), 3u);
    EXPECT_EQ(initProducts[0].id, "remove_ads");
    EXPECT_EQ(initProducts[0].name, "remove_ads");
    EXPECT_EQ(billing->GetLocalizedPriceString("remove_ads"), "$2.99");
    // An id outside the catalogue gives an empty string, not an error.
    EXPECT_EQ(billing->GetLocalizedPriceString("nope"), "");
    EXPECT_FALSE(billing->IsActive("remove_ads"));
}

TEST_F(BillingTest, BeforeOrWithoutInitialisationNothingIsOwnedOrPriced) {
    LocalBilling billing(Catalogue(), Folder(), confirmer);
    billing.FailNextInitialize();
    std::vector<Answer> answers;
    // Bought before Initialize is called. The single Advance below delivers both this refusal and
    // the failed initialisation.
    billing.Purchase("remove_ads", Into(answers));
    bool failed = false;
    billing.Initialize(
        [&](BillingStatus status, const std::string&, const std::vector<StoreProduct>& products) {
            // A failed start must also hand over an empty product list, so both conditions are
            // folded into one flag.
            failed = status == BillingStatus::Failed && products.empty();
        });
    Advance(0.5);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(billing.IsInitialized());
    EXPECT_EQ(billing.GetLocalizedPriceString("remove_ads"), "");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, BillingStatus::NotInitialized);
    // The refusal comes before the player is asked anything.
    EXPECT_EQ(confirmer->TimesAsked(), 0);
}

// One row of the outcome table. confirm is the player's answer, scriptFailure makes the payment
// fail after that, and message is compared exactly. name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct PurchaseCase {
    const char* name;
    const char* product;
    bool confirm;
    bool scriptFailure;
    BillingStatus status;
    const char* message;
    bool ownedAfter;
};

// gtest finds this overload by argument-dependent lookup and prints the row's name in failures
// instead of its raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name;
}

class PurchaseOutcomeTest : public BillingTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseOutcomeTest, AnswersOnceOnTheCallersHandler) {
    const PurchaseCase& c = GetParam();
    auto billing = Start();
    confirmer->PushAnswer(c.confirm);
    // PaymentFailed sets both flags: the player agrees, and the purchase still ends as Failed.
    if (c.scriptFailure) billing->FailNextPurchase();
    std::vector<Answer> answers;
    billing->Purchase(c.product, Into(answers));
    EXPECT_TRUE(answers.empty()) << "answered through the main-thread queue, not inside the call";
    Advance(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, c.status);
    EXPECT_EQ(answers[0].message, c.message);
    // The id comes back even for gems_pack_99, which is not in the catalogue, so a caller can tell
    // which request was refused.
    EXPECT_EQ(answers[0].productId, c.product);
    // Success alone does not mean owned: ConsumableBought succeeds, yet IsActive stays false.
    EXPECT_EQ(billing->IsActive(c.product), c.ownedAfter);
    EXPECT_FALSE(billing->HasPendingPurchase());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PurchaseOutcomeTest,
    ::testing::Values(PurchaseCase{"NonConsumableBought", "remove_ads", true, false, BillingStatus::Success,
                                   "completed", true},
                      PurchaseCase{"ConsumableBought", "coins_pack_01", true, false, BillingStatus::Success,
                                   "completed", false},
                      PurchaseCase{"Cancelled", "remove_ads", false, false, BillingStatus::Cancelled,
                                   "cancelled by the player", false},
                      PurchaseCase{"PaymentFailed", "remove_ads", true, true, BillingStatus::Failed,
                                   "payment declined", false},
                      PurchaseCase{"UnknownProduct", "gems_pack_99", true, false,
                                   BillingStatus::UnknownProduct, "unknown product gems_pack_99", false}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return info.param.name; });

TEST_F(BillingTest, ASecondPurchaseBeforeTheFirstIsAnsweredIsRefusedOnItsOwnHandler) {
    auto billing = Start();
    // In manual mode the confirmer holds its reply until Answer is called, which keeps the first
    // purchase pending across Advance.
    confirmer->SetManual(true);
    std::vector<Answer> first, second;
    billing->Purchase("remove_ads", Into(first));
    billing->Purchase("coins_pack_01", Into(second));
    Advance(0.2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].status, BillingStatus::AlreadyInProgress);
    EXPECT_EQ(second[0].productId, "coins_pack_01");
    EXPECT_TRUE(first.empty()) << "the first purchase is still waiting for the player";
    EXPECT_EQ(billing->PendingProductId(), "remove_ads");
    // Asked once for two purchases: the second was turned away without troubling the player.
    EXPECT_EQ(confirmer->TimesAsked(), 1);

    confirmer->Answer(true);
    Advance(0.2);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].status, BillingStatus::Success);
    EXPECT_EQ(first[0].productId, "remove_ads");
    EXPECT_EQ(second.size(), 1u) << "the refused caller never hears the first one's result";

    // Once answered, the next purchase goes through.
    confirmer->SetManual(false);
    // No answer was pushed, so the Success below relies on the confirmer agreeing by default. The
    // vector still holds the earlier refusal, hence size 2 and index 1.
    billing->Purchase("coins_pack_01", Into(second));
    Advance(0.2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1].status, BillingStatus::Success);
}

TEST_F(BillingTest, AnOwnedNonConsumableIsNotSoldTwice) {
    auto billing = Start();
    std::vector<Answer> answers;
    billing->Purchase("remove_ads", Into(answers));
    Advance(0.2);
    billing->Purchase("remove_ads", Into(answers));
    Advance(0.2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].status, BillingStatus::AlreadyOwned);
    // The second attempt is answered from what is already owned, so the count stays at one.
    EXPECT_EQ(confirmer->TimesAsked(), 1);
}

TEST_F(BillingTest, OwnershipAndRestoreSurviveARestart) {
    {
        // The inner scope destroys this store before the next one opens the same folder.
        auto billing = Start();
        std::vector<Answer> answers;
        billing->Purchase("tools_pack_03", Into(answers));
        billing->Purchase("coins_pack_01", Into(answers));  // refused: the first is pending
        Advance(0.2);
        // This one succeeds and leaves a waiting order in the ledger, but it must show up neither
        // as ownership nor among the restored purchases below.
        billing->Purchase("coins_pack_01", Into(answers));
        Advance(0.2);
    }
    auto billing = Start();  // the next run, over the same data folder
    EXPECT_TRUE(billing->IsActive("tools_pack_03"));
    EXPECT_FALSE(billing->IsActive("remove_ads"));
    EXPECT_FALSE(billing->IsActive("coins_pack_01"));
    ASSERT_EQ(initProducts.size(), 3u);
    EXPECT_TRUE(initProducts[1].owned);

    std::vector<Answer> restored;
    bool complete = false;
    // The size is checked inside the callback because a check after Advance could not tell which
    // of the two came first.
    billing->RestorePurchases(Into(restored), [&] {
        EXPECT_EQ(restored.size(), 1u) << "completion comes after every restored product";
        complete = true;
    });
    Advance(0.2);
    EXPECT_TRUE(complete);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].status, BillingStatus::Success);
    EXPECT_EQ(restored[0].productId, "tools_pack_03");
}

TEST_F(BillingTest, AFailedRestoreStillCompletes) {
    {
        auto first = Start();
        std::vector<Answer> a;
        first->Purchase("remove_ads", Into(a));
        Advance(0.2);
    }
    auto billing = Start();
    billing->FailNextRestore();
    std::vector<Answer> restored;
    bool complete = false;
    billing->RestorePurchases(Into(restored), [&] { complete = true; });
    Advance(0.2);
    EXPECT_TRUE(complete);
    ASSERT_EQ(restored.size(), 1u);
    // The failure arrives as a single answer on the purchase handler; the completion callback
    // carries no status.
    EXPECT_EQ(restored[0].status, BillingStatus::Failed);
    EXPECT_TRUE(billing->IsActive("remove_ads")) << "a failed restore takes nothing away";
}

TEST_F(BillingTest, ADamagedLedgerIsMovedAsideAndTheStoreStartsEmpty) {
    const auto ledger = Folder() / PurchaseLedger::kFileName;
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before Start reads it.
    std::ofstream(ledger) << "{\"owned\": [\"remove_ads\"";  // cut off mid-write
    auto billing = Start();
    // A damaged ledger is not a failed start: the store opens with nothing owned.
    EXPECT_EQ(initStatus, BillingStatus::Success);
    EXPECT_FALSE(billing->IsActive("remove_ads"));
    EXPECT_FALSE(engine::FileExists(ledger)) << "moved aside, not overwritten";
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        // Comparing find with 0 makes this a prefix test, so anything may follow "damaged" in the
        // file name.
        if (entry.path().filename().string().find("purchases.json.damaged") == 0) ++asideFiles;
    }
    EXPECT_EQ(asideFiles, 1);

    std::vector<Answer> answers;
    billing->Purchase("remove_ads", Into(answers));
    Advance(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, BillingStatus::Success);
    // Reads the file itself, not the store's memory, to show that the purchase created a fresh,
    // valid ledger holding just the new id.
    const auto document = engine::json::Parse(engine::ReadTextFile(ledger).value());
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["owned"], nlohmann::json::array({"remove_ads"}));
}

TEST_F(BillingTest, ALedgerThatCannotBeWrittenFailsThePurchase) {
    auto billing = Start();
    std::vector<Answer> answers;
    {
        // The fault covers Advance as well, so a save made inside the call or while the queue runs
        // meets it either way.
        engine::ScopedWriteFault fault(engine::WriteFault::Rename);
        billing->Purchase("remove_ads", Into(answers));
        Advance(0.2);
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, BillingStatus::Failed);
    EXPECT_FALSE(billing->IsActive("remove_ads"))
        << "never reported as bought when the next run would not know";
}

// A paid consumable is an order in the ledger from before its success is reported until it is consumed,
// in this run or a later one; order names are never used twice.
TEST_F(BillingTest, APaidConsumableStaysInTheLedgerUntilItIsConsumed) {
    auto billing = Start();
    std::vector<StoreProduct> answered;
    // Keeps successful answers only, so a count of three below proves that all three purchases
    // went through.
    const PurchaseHandler keep = [&](BillingStatus status, const std::string&, const StoreProduct& product) {
        if (status == BillingStatus::Success) answered.push_back(product);
    };
    billing->Purchase("coins_pack_01", keep);
    Advance(0.2);
    billing->Purchase("coins_pack_01", keep);
    Advance(0.2);
    billing->Purchase("remove_ads", keep);
    Advance(0.2);
    ASSERT_EQ(answered.size(), 3u);
    EXPECT_EQ(answered[0].orderId, "order-1");
    EXPECT_EQ(answered[1].orderId, "order-2");
    EXPECT_EQ(answered[2].orderId, "") << "a non-consumable is owned, not an order";
    EXPECT_EQ(billing->UnconsumedPurchases(),
              (std::vector<PurchaseOrder>{{"order-1", "coins_pack_01"}, {"order-2", "coins_pack_01"}}));

    EXPECT_TRUE(billing->ConsumePurchase("order-1").ok());
    EXPECT_TRUE(billing->ConsumePurchase("order-1").ok()) << "consumed already";
    auto next = std::make_unique<LocalBilling>(Catalogue(), Folder(), confirmer);  // the next run
    // The old store is destroyed here, after the new one is built. Nothing is read until
    // Initialize, which is why the list is still empty on the next check.
    billing = std::move(next);
    EXPECT_TRUE(billing->UnconsumedPurchases().empty()) << "nothing before the store has read its ledger";
    // A null handler is accepted, and the ledger is still loaded.
    billing->Initialize(nullptr);
    Advance(0.5);
    EXPECT_EQ(billing->UnconsumedPurchases(), (std::vector<PurchaseOrder>{{"order-2", "coins_pack_01"}}));
    EXPECT_TRUE(billing->IsActive("remove_ads"));
    answered.clear();
    billing->Purchase("coins_pack_01", keep);
    Advance(0.2);
    ASSERT_EQ(answered.size(), 1u);
    // Numbering continues from the stored count: orders 1 and 2 were given out before the restart,
    // and consuming order-1 does not free its number.
    EXPECT_EQ(answered[0].orderId, "order-3");
}

TEST_F(BillingTest, AConsumableWhoseOrderCannotBeRecordedIsNotSold) {
    auto billing = Start();
    std::vector<Answer> answers;
    {
        engine::ScopedWriteFault fault(engine::WriteFault::FileSync);
        billing->Purchase("coins_pack_01", Into(answers));
        Advance(0.2);
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, BillingStatus::Failed);
    // The order must not linger in memory either, or the player would be given something the
    // ledger never recorded.
    EXPECT_TRUE(billing->UnconsumedPurchases().empty());
}

TEST_F(BillingTest, ALedgersListsAreReadOnlyAsFarAsTheyMakeSense) {
    const auto ledger = Folder() / PurchaseLedger::kFileName;
    std::string orders;
    // Ten entries more than the limit, all well formed. Each ends in a comma because one more
    // object is written after them.
    for (size_t i = 0; i < PurchaseLedger::MaxEntries + 10; ++i)
        orders += R"({"order": "order-)" + std::to_string(i + 1) + R"(", "product": "coins_pack_01"},)";
    // The text is valid JSON with bad values inside: a number and an empty string among the owned
    // ids, a negative count, three malformed orders first and a 300-character product last. Such
    // values are passed over without giving up the rest.
    std::ofstream(ledger)
        << R"({"version": 1, "owned": ["remove_ads", 7, ""], "lastOrder": -5, "unconsumed": [)"
        << R"({"order": 3}, {"product": "coins_pack_01"}, "x", )" << orders
        << R"({"order": "order-x", "product": ")" << std::string(300, 'p') << R"("}]})";
    auto billing = Start();
    EXPECT_TRUE(billing->IsActive("remove_ads"));
    // The malformed orders in front take up no places; if they did, the count would be MaxEntries
    // - 3.
    EXPECT_EQ(billing->UnconsumedPurchases().size(), PurchaseLedger::MaxEntries);
    std::vector<StoreProduct> answered;
    billing->Purchase("coins_pack_01", [&](BillingStatus, const std::string&, const StoreProduct& p) {
        answered.push_back(p);
    });
    Advance(0.2);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].orderId, "") << "no room for another waiting order: not sold";

    // A damaged order count never names a new order after one still waiting.
    std::ofstream(ledger) << R"({"version": 1, "owned": [], "lastOrder": 1, "unconsumed": [)"
                          << R"({"order": "order-41", "product": "coins_pack_01"}]})";
    // Start runs before the assignment, so the new store reads the rewritten file while the old
    // one still exists.
    billing = Start();
    answered.clear();
    billing->Purchase("coins_pack_01", [&](BillingStatus, const std::string&, const StoreProduct& p) {
        answered.push_back(p);
    });
    Advance(0.2);
    ASSERT_EQ(answered.size(), 1u);
    // The stored count of 1 would suggest order-2, but order-41 is still waiting, so the next
    // number is 41 + 1 = 42.
    EXPECT_EQ(answered[0].orderId, "order-42");
}

TEST_F(BillingTest, UnknownIdsInTheLedgerAreKept) {
    const auto ledger = Folder() / PurchaseLedger::kFileName;
    std::ofstream(ledger) << R"({"version": 1, "owned": ["old_bundle"]})";
    auto billing = Start();
    std::vector<Answer> answers;
    billing->Purchase("remove_ads", Into(answers));
    Advance(0.2);
    // old_bundle is not in the catalogue, yet it must survive both loading and the change made by
    // buying another product.
    EXPECT_EQ(billing->Ledger().Owned(), (std::set<std::string>{"old_bundle", "remove_ads"}));
}

TEST_F(BillingTest, ConfirmerAnsweringLateForAnAnsweredPurchaseIsIgnored) {
    // Stores the callbacks it is given, so the test can answer the same purchase twice.
    struct Keeper : IPurchaseConfirmer {
        std::vector<std::function<void(bool)>> answers;
        void Confirm(const StoreProduct&, std::function<void(bool)> onAnswer) override {
            answers.push_back(std::move(onAnswer));
        }
    };
    auto keeper = std::make_shared<Keeper>();
    auto billing = Start();
    billing->SetConfirmer(keeper);
    std::vector<Answer> answers;
    billing->Purchase("coins_pack_01", Into(answers));
    // Indexing here, before any Advance, relies on Purchase calling Confirm within the call
    // itself.
    keeper->answers[0](false);
    // The first answer settles the purchase: this later yes must neither turn the cancellation
    // into a sale nor add a second answer.
    keeper->answers[0](true);
    Advance(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, BillingStatus::Cancelled);
}

// Needs no store or folder, so it uses plain TEST. The order of the products is part of what is
// checked, and so are the kinds: tools_pack_03 is non-consumable while tools_pack_01 and
// tools_pack_02 are consumable.
TEST(ShippedCatalogue, HoldsEveryProductWithItsKindAndPrice) {
    const SdkSettings settings = SdkSettings::Load();
    const std::vector<std::pair<std::string, ProductKind>> expected{
        {"remove_ads", ProductKind::NonConsumable},      {"tools_pack_01", ProductKind::Consumable},
        {"tools_pack_02", ProductKind::Consumable},      {"tools_pack_03", ProductKind::NonConsumable},
        {"remove_ads_pack", ProductKind::NonConsumable}, {"coins_pack_01", ProductKind::Consumable},
        {"coins_pack_02", ProductKind::Consumable},      {"coins_pack_03", ProductKind::Consumable},
        {"coins_pack_04", ProductKind::Consumable},      {"coins_pack_05", ProductKind::Consumable},
        {"coins_pack_06", ProductKind::Consumable}};
    // An ASSERT, because the loop indexes settings.products by the expected size.
    ASSERT_EQ(settings.products.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(settings.products[i].id, expected[i].first);
        EXPECT_EQ(settings.products[i].kind, expected[i].second) << expected[i].first;
        EXPECT_GT(settings.products[i].price, 0) << expected[i].first;
        EXPECT_EQ(settings.products[i].currencyCode, "USD");
    }
}

}  // namespace
}  // namespace sdk
