/*
 * Covers a value holder that notifies listeners on change: writing through Value, storing through
 * SetValue, adding and removing listeners, and the JSON form. Listeners append what they receive
 * to a vector or raise a counter, so the checks see both the number of calls and their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/Json.h"
#include "foundation/CallbackValue.h"

using Tovric::Runtime::CallbackValue;

TEST(CallbackValueTest, WritingValueRaisesOnlyOnAChange) {
    CallbackValue<int> v(5);
    std::vector<int> seen;
    v.AddListener([&](int x) { seen.push_back(x); });
    v.Value(5);
    EXPECT_TRUE(seen.empty());
    v.Value(6);
    EXPECT_EQ(seen, std::vector<int>{6});
    EXPECT_EQ(v.Value(), 6);
}

TEST(CallbackValueTest, SetValueStoresAlwaysAndRaisesWhenAsked) {
    CallbackValue<int> v(1);
    std::vector<int> seen;
    v.AddListener([&](int x) { seen.push_back(x); });
    // SetValue takes the choice to notify from its second argument; with true it raises even
    // though 5 replaces 5.
    v.SetValue(5, false);
    EXPECT_EQ(v.Value(), 5);
    EXPECT_TRUE(seen.empty());
    v.SetValue(5, true);
    EXPECT_EQ(seen, std::vector<int>{5});
}

TEST(CallbackValueTest, HandlersRunInOrderSeeTheNewValueAndCanBeRemoved) {
    CallbackValue<int> v;
    std::vector<int> order;
    // Each entry is the stored value times ten plus the listener's number, so 31 means listener 1
    // saw 3. Had the value been stored after notifying, the entries would be 1 and 2.
    auto first = v.AddListener([&](int) { order.push_back(v.Value() * 10 + 1); });
    v.AddListener([&](int) { order.push_back(v.Value() * 10 + 2); });
    v.Value(3);
    EXPECT_EQ(order, (std::vector<int>{31, 32}));
    v.RemoveListener(first);
    v.RemoveListener(first);  // not there any more: nothing
    v.Value(4);
    EXPECT_EQ(order, (std::vector<int>{31, 32, 42}));
}

TEST(CallbackValueTest, JsonFormIsASingleValueMemberAndReadingIsSilent) {
    CallbackValue<int> v;
    EXPECT_EQ(v.ToJson().dump(), R"({"value":0})");
    int raised = 0;
    v.AddListener([&](int) { ++raised; });
    EXPECT_TRUE(v.ReadJson(*engine::json::Parse(R"({"value":42})")));
    EXPECT_EQ(v.Value(), 42);
    EXPECT_EQ(raised, 0);
    // Wrong type, null, missing member and a document that is no object: each makes the read
    // return false and leaves 42 in place.
    for (const char* bad : {R"({"value":"x"})", R"({"value":null})", R"({})", "7"}) {
        EXPECT_FALSE(v.ReadJson(*engine::json::Parse(bad))) << bad;
        EXPECT_EQ(v.Value(), 42) << bad;
    }
}
