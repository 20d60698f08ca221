/*
 * Checks small stateless helpers with values worked out by hand: size fitting, remapping,
 * rotation, tree searches and random picks. Only the tree test needs an engine, to build its
 * objects.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/EnumerableExtensions.h"
#include "foundation/MathExtensions.h"
#include "foundation/MathUtil.h"
#include "foundation/TransformExtensions.h"
#include "foundation/UIExtensions.h"
#include "foundation/VectorExtensions.h"

TEST(ExtensionsTest, FitSizeKeepsTheAspectAndFillsTheLongSide) {
    struct Case {
        engine::Vector2 native, target, expected;
    };
    // The longer native side sets the scale: 200x100 in 50x50 scales by 50/200 to 50x25. A square
    // follows the target's height, so 80x80 for 40x60 becomes 60x60, wider than the target. A zero
    // side gives a zero size.
    for (const Case& c : {Case{{200, 100}, {50, 50}, {50, 25}}, Case{{100, 200}, {50, 50}, {25, 50}},
                          Case{{80, 80}, {40, 60}, {60, 60}}, Case{{0, 10}, {50, 50}, {0, 0}}}) {
        const engine::Vector2 got = UIExtensions::FitSize(c.native, c.target);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

TEST(ExtensionsTest, ArithmeticHelpers) {
    EXPECT_EQ(MathUtil::Square(9), 81);
    EXPECT_FLOAT_EQ(MathUtil::Square(1.5f), 2.25f);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(0, 10, 100, 200, 5), 150);
    // The two Remap functions order their arguments differently: here the value comes first, above
    // it comes last. Both map 5 from 0..10 to 150 in 100..200.
    EXPECT_FLOAT_EQ(VectorExtensions::Remap(5, 0, 10, 100, 200), 150);
    // The angle is in degrees and turns counterclockwise: (1, 0) becomes (0, 1).
    const engine::Vector2 r = VectorExtensions::RotateVector({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    int a = 1, b = 2;
    MathUtil::Swap(a, b);
    EXPECT_EQ(a * 10 + b, 21);
    int calls = 0;
    EnumerableExtensions::ForEach(std::vector<int>{}, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ExtensionsTest, TreeSearchesVisitInTheirOrder) {
    engine::Engine e;
    auto& root = e.scene().CreateGameObject("x-root");
    auto& a = e.scene().CreateGameObject("x-a", &root);
    e.scene().CreateGameObject("x-a1", &a);
    e.scene().CreateGameObject("b", &root);
    const auto marked = [](engine::Transform& t) { return t.gameObject().Name().rfind("x-", 0) == 0; };
    // The search starts with the given transform itself, so a matching root is returned before its
    // children are looked at.
    EXPECT_EQ(TransformExtensions::FindChild(root.transform(), marked), &root.transform());
    const auto names = [](const std::vector<engine::Transform*>& list) {
        std::string s;
        for (auto* t : list) s += t->gameObject().Name() + " ";
        return s;
    };
    EXPECT_EQ(names(TransformExtensions::FindAll(root.transform(), marked)), "x-root x-a x-a1 ");
    EXPECT_EQ(names(TransformExtensions::FindAllPostOrder(root.transform(), marked)), "x-a1 x-a x-root ");
    engine::Random random(3);
    // An empty map yields a value-initialized pair, and a single entry leaves no choice, so
    // neither result depends on the seed.
    EXPECT_EQ(TransformExtensions::RandomEntry(std::map<int, int>{}, random), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(TransformExtensions::RandomEntry(std::map<int, int>{{4, 5}}, random),
              (std::pair<int, int>{4, 5}));
}
