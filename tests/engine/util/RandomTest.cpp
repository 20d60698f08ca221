/*
 * Checks the seeded random generator: repeatable sequences, range bounds, id format and shuffling.
 * The tests use fixed seeds, so even the checks that sound statistical give the same answer on
 * each run. Draws from one generator share its state, so the order of calls is part of what the
 * sequence tests compare.
 */
#include "engine/util/Random.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// One draw of every kind, so a sequence compares the whole surface at once.
std::vector<std::string> Draws(Random& random) {
    std::vector<std::string> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(std::to_string(random.Range(-50, 50)));
        out.push_back(std::to_string(random.Range(0.0f, 10.0f)));
        out.push_back(std::to_string(random.Value()));
    }
    out.push_back(random.NewId());
    std::vector<int> deck(10);
    std::iota(deck.begin(), deck.end(), 0);
    random.Shuffle(deck.begin(), deck.end());
    for (int card : deck) out.push_back(std::to_string(card));
    return out;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndReseedingRestartsIt) {
    Random a(1234);
    Random b(1234);
    const auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));

    // `a` has already made a full round of draws, so a match here shows that Seed discards the old
    // state rather than continuing from it.
    a.Seed(1234);
    EXPECT_EQ(first, Draws(a));

    Random other(1235);
    EXPECT_NE(first, Draws(other));
}

// Seeded games and replays depend on these exact numbers; they are fixed by mt19937 and our own
// distributions, not by the standard library's, so they must not change between platforms.
TEST(RandomTest, SequenceForAKnownSeedIsPinned) {
    Random random(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(random.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26, 35}));
    // This draw and the id continue from the state the six integers left, so one draw more or
    // fewer in Range would change them as well.
    EXPECT_FLOAT_EQ(random.Value(), 0.5986585f);
    EXPECT_EQ(random.NewId(), "98cb2c1427f0d6667222187927ef41d2");
}

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndReachesEveryValue) {
    Random random(7);
    std::set<int> seen;
    // With six possible values, 2000 draws leave practically no chance of missing one, so a gap in
    // the set points to the mapping onto the range.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(RandomTest, IntRangeEdgeCases) {
    Random random(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(random.Range(4, 5), 4);
        EXPECT_EQ(random.Range(5, 5), 5);   // empty range answers its start
        EXPECT_EQ(random.Range(9, -9), 9);  // reversed range too
        // The width of this range is 4294967295, which does not fit in an int, so it has to be
        // computed in a wider or unsigned type.
        const int wide = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, FloatRangesStayInsideTheirClosedInterval) {
    Random random(99);
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float scaled = random.Range(0.3f, 0.8f);
        ASSERT_GE(scaled, 0.3f);
        ASSERT_LE(scaled, 0.8f);
        // Reversed float bounds still give a value between them, unlike the integer version, which
        // answers its first bound.
        const float reversed = random.Range(5.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, NewIdIsThirtyTwoLowercaseHexDigitsAndUnique) {
    Random random(5);
    std::set<std::string> ids;
    for (int i = 0; i < 500; ++i) {
        const std::string id = random.NewId();
        ASSERT_EQ(id.size(), 32u);
        ASSERT_TRUE(std::all_of(id.begin(), id.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        })) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 500u);
}

TEST(RandomTest, ShuffleIsAPermutation) {
    Random random(3);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<int> shuffled = deck;
    random.Shuffle(shuffled.begin(), shuffled.end());

    EXPECT_NE(shuffled, deck);
    // Sorting a copy back into the starting deck shows that no card was lost or doubled; the
    // inequality above would accept either.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, deck);

    // Ranges of zero and one element have nothing to swap, so the call must return without
    // reaching past them.
    std::vector<int> none;
    random.Shuffle(none.begin(), none.end());
    std::vector<int> one{7};
    random.Shuffle(one.begin(), one.end());
    EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
}  // namespace engine
