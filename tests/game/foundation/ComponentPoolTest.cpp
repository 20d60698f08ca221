/*
 * Exercises two ways of reusing components. ComponentPool gets new instances from a factory,
 * places them under a parent and switches them off while idle. StackPool is reached through static
 * calls, makes plain objects itself and leaves released ones as they are. Identity checks by
 * address and a count of factory calls tell a reused instance from a new one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "foundation/ComponentPool.h"
#include "foundation/Factory.h"
#include "foundation/StackPool.h"

namespace {

// Counts how often it is disabled, which shows whether a release really switched the object off.
struct Pooled : engine::Behaviour {
    int disables = 0;
    void OnDisable() override { ++disables; }
};

// A pool as the game makes them: the factory asset in a field, returned by Factory().
class PooledPool : public ComponentPool<Pooled> {
public:
    // The leading :: is needed because the member function Factory hides the class template of
    // that name inside this class.
    std::shared_ptr<::Factory<Pooled>> _factory;
    // Dereferences the field without a check, so the factory has to be assigned before the pool
    // makes its first instance.
    IComponentFactory<Pooled>& Factory() const override { return *_factory; }
};

class ComponentPoolTest : public ::testing::Test {
protected:
    ComponentPoolTest() {
        // The template builds its root away from the origin, so placing new instances is visible.
        pool._factory = std::make_shared<Factory<Pooled>>(
            [this](engine::Scene& scene, engine::GameObject& parent) -> engine::GameObject& {
                // Counts the instances the factory makes; a test that sees this number unchanged
                // knows the pool served a reused one.
                ++built;
                engine::GameObject& root = scene.CreateGameObject("Pooled", &parent);
                root.transform().SetLocalPosition({7, 8, 0});
                root.AddComponent<Pooled>();
                return root;
            });
        // The holder is away from the world origin, so a local position of zero differs from a
        // world position of zero.
        holder.transform().SetPosition({100, 50, 0});
        pool._parent = &holder;
    }

    engine::Engine engine;
    engine::GameObject& holder = engine.scene().CreateGameObject("Holder");
    PooledPool pool;
    int built = 0;
};

TEST_F(ComponentPoolTest, PrewarmedInstancesServeTheFirstGetsAndTheNextOneIsMadeAtTheParentsOrigin) {
    pool.Prewarm(5);
    ASSERT_EQ(built, 5);
    // Prewarmed instances wait as inactive children of the holder; Get is what activates them.
    for (int i = 0; i < holder.ChildCount(); ++i) EXPECT_FALSE(holder.GetChild(i)->activeSelf());

    for (int i = 0; i < 5; ++i) {
        Pooled& taken = pool.Get();
        EXPECT_TRUE(taken.gameObject().activeInHierarchy());
    }
    EXPECT_EQ(built, 5);

    Pooled& sixth = pool.Get();
    EXPECT_EQ(built, 6);
    EXPECT_TRUE(sixth.gameObject().activeInHierarchy());
    EXPECT_EQ(sixth.gameObject().parent(), &holder);
    // The template put its root at (7, 8, 0), so zero here shows that the pool moved the new
    // instance to its parent's origin.
    EXPECT_EQ(sixth.transform().LocalPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(ComponentPoolTest, PrewarmOfZeroOrLessMakesNothing) {
    for (int count : {0, -3}) {
        pool.Prewarm(count);
        EXPECT_EQ(built, 0) << count;
    }
}

TEST_F(ComponentPoolTest, TheLastReleasedComesBackFirstWhereItWasLeft) {
    Pooled& a = pool.Get();
    Pooled& b = pool.Get();
    engine::GameObject& elsewhere = engine.scene().CreateGameObject("Elsewhere");
    b.transform().SetParent(&elsewhere.transform(), false);
    b.transform().SetLocalPosition({3, 4, 0});

    // Release order decides reuse order: a goes in first and b on top of it, so b comes out first
    // and a second.
    pool.Release(a);
    pool.Release(b);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_EQ(b.disables, 1);

    Pooled& again = pool.Get();
    EXPECT_EQ(&again, &b);
    EXPECT_TRUE(again.gameObject().activeInHierarchy());
    // Reused instances are not re-parented.
    EXPECT_EQ(again.gameObject().parent(), &elsewhere);
    EXPECT_EQ(again.transform().LocalPosition(), (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(&pool.Get(), &a);
    // Two instances served four Gets, so neither reuse went to the factory.
    EXPECT_EQ(built, 2);
}

TEST_F(ComponentPoolTest, AnIdleInstanceDestroyedByTheSceneIsNeverHandedOut) {
    pool.Prewarm(2);
    Pooled& first = pool.Get();
    pool.Release(first);
    engine.scene().Destroy(&first.gameObject());
    // One of the two idle instances was destroyed from outside, and the count must leave it out at
    // once, before any Get.
    EXPECT_EQ(pool.IdleCount(), 1);

    Pooled& next = pool.Get();
    EXPECT_FALSE(next.IsDestroyed());
    // Only the address of the destroyed instance is used here; its members must not be touched.
    EXPECT_NE(&next, &first);
    EXPECT_EQ(built, 2);
}

TEST(StackPoolTest, AnEmptyStackMakesANewActiveObjectAndReleasedOnesComeBackUntouched) {
    engine::Engine engine;
    Pooled& made = StackPool<Pooled>::Get();
    EXPECT_EQ(made.gameObject().Name(), StackPool<Pooled>::DefaultObjectName);
    EXPECT_EQ(made.gameObject().parent(), nullptr);
    EXPECT_TRUE(made.gameObject().activeInHierarchy());
    // A component that is no graphic gets an ordinary object without a rect transform, unlike the
    // Image in the next test.
    EXPECT_EQ(made.gameObject().rectTransform(), nullptr);

    StackPool<Pooled>::Release(made);
    // Releasing neither hides nor moves it.
    EXPECT_TRUE(made.gameObject().activeInHierarchy());
    // The object was never deactivated, so a user of this pool has to hide or reset it before
    // releasing it.
    EXPECT_EQ(made.disables, 0);
    EXPECT_EQ(&StackPool<Pooled>::Get(), &made);
    EXPECT_EQ(StackPool<Pooled>::Count(), 0);
}

TEST(StackPoolTest, GraphicsGetAUIObjectAndInstancesOfAnEarlierEngineAreDropped) {
    {
        engine::Engine first;
        // Takes one image and gives it straight back, so the stack holds an entry when the first
        // engine is torn down at the end of this scope.
        StackPool<engine::Image>::Release(StackPool<engine::Image>::Get());
        EXPECT_EQ(StackPool<engine::Image>::Count(), 1);
    }
    engine::Engine second;
    // The stack is static and outlives the engine, so entries from the old scene have to be
    // dropped. Handing one out would give a component whose scene is gone.
    EXPECT_EQ(StackPool<engine::Image>::Count(), 0);
    engine::Image& image = StackPool<engine::Image>::Get();
    EXPECT_FALSE(image.IsDestroyed());
    EXPECT_NE(image.gameObject().rectTransform(), nullptr);
    // The new image belongs to the running engine's scene, which shows it was made afresh.
    EXPECT_EQ(&image.scene(), &second.scene());
}

}  // namespace
