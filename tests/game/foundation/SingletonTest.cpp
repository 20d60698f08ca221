/*
 * These tests pin down how five singleton bases find, create, name and keep their instance. Small
 * probe classes derive from the bases, and the fixture gives each test a fresh engine whose scene
 * the component-based ones live in. Instance() fills a stored pointer on first use, so the tests
 * control what the scene holds before that first call and then compare addresses, object names,
 * root counts and the persistent mark.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "foundation/LazySingleton.h"
#include "foundation/OrvoUISingleton.h"
#include "foundation/PersistentObject.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonMono.h"
#include "foundation/TovricSingleton.h"

namespace SingletonProbes {

// Calls Instance() from inside its own Awake, the moment at which a stored pointer set too late
// would lead to a second object being created.
class Manager : public Singleton<Manager> {
public:
    void Awake() override { seenInAwake = &Instance(); }
    Manager* seenInAwake = nullptr;
};
class Mono : public Orvo::UI::SingletonMono<Mono> {};
class View : public Orvo::UI::Singleton<View> {};
class Locked : public Tovric::Runtime::Singleton<Locked> {};
// Derives from the lazy base and has no game object, so its test checks just identity and a shared
// value.
struct Plain : LazySingleton<Plain> {
    int value = 0;
};

}  // namespace SingletonProbes

using namespace SingletonProbes;

class SingletonTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    engine::Scene& scene() { return engine_->scene(); }
};

TEST_F(SingletonTest, FindsThePlacedInstanceAndDoesNotMakeItPersistent) {
    engine::GameObject& placed = scene().CreateGameObject("Placed");
    Manager& manager = placed.AddComponent<Manager>();
    // Counted after the placed object exists but before the first lookup, so a root added by
    // either Instance() call would show up as a difference.
    const int roots = scene().RootCount();
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_EQ(scene().RootCount(), roots);
    EXPECT_FALSE(PersistentObject::IsMarked(placed));
}

TEST_F(SingletonTest, CreatesOnePersistentObjectNamedWithTheFullTypeName) {
    Manager& created = Manager::Instance();
    EXPECT_EQ(created.gameObject().Name(), "SingletonProbes.Manager");
    EXPECT_TRUE(PersistentObject::IsMarked(created.gameObject()));
    EXPECT_EQ(&Manager::Instance(), &created);
    // The scene had no roots before, so the one counted here is the created object: a persistent
    // object still counts among the scene's roots.
    EXPECT_EQ(scene().RootCount(), 1);
    // Awake already sees the instance it belongs to, instead of creating a second one.
    EXPECT_EQ(created.seenInAwake, &created);
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedUpAgain) {
    engine::GameObject& first = scene().CreateGameObject("A");
    first.AddComponent<Manager>();
    engine::GameObject& second = scene().CreateGameObject("B");
    Manager& spare = second.AddComponent<Manager>();
    // Besides checking that the first of two candidates is found, this lookup stores A's
    // component, so that the destroy below hits the stored instance and not merely a spare.
    ASSERT_EQ(Manager::Instance().gameObject().Name(), "A");
    scene().Destroy(&first);
    // A frame passes between each destroy and the next lookup; the test makes no statement about a
    // lookup in the same frame.
    engine_->Step(1.0 / 60);
    EXPECT_EQ(&Manager::Instance(), &spare);
    scene().Destroy(&second);
    engine_->Step(1.0 / 60);
    EXPECT_EQ(Manager::Instance().gameObject().Name(), "SingletonProbes.Manager");
}

TEST_F(SingletonTest, ANewEngineGetsItsOwnInstance) {
    Manager* old = &Manager::Instance();
    // Reset first, because assigning directly would build the new engine while the old one was
    // still alive.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    // Must come before the next Instance() call, which would fill the stored pointer again.
    EXPECT_EQ(Manager::Stored(), nullptr);
    Manager& fresh = Manager::Instance();
    // Compares scenes, not addresses: the new component may be allocated where the old one was.
    // After the reset the old pointer dangles and must not be dereferenced.
    EXPECT_EQ(&fresh.scene(), &scene());
    (void)old;
}

TEST_F(SingletonTest, MonoAlwaysCreatesItsOwnObjectWithTheShortName) {
    engine::GameObject& placed = scene().CreateGameObject("Placed");
    // Unlike the Manager case, a component already placed in the scene is not adopted.
    Mono& inScene = placed.AddComponent<Mono>();
    Mono& mono = Mono::Instance();
    EXPECT_NE(&mono, &inScene);
    EXPECT_EQ(mono.gameObject().Name(), "Mono");
    EXPECT_TRUE(PersistentObject::IsMarked(mono.gameObject()));
    EXPECT_EQ(&Mono::Instance(), &mono);
}

TEST_F(SingletonTest, ViewSingletonExistsOnlyOnceStoredAndIsNotPersistent) {
    EXPECT_FALSE(View::exists());
    // Setting the flag without an instance has no visible effect; exists() turns true once
    // Instance() has stored one.
    View::set_exists(true);
    EXPECT_FALSE(View::exists());
    View* view = View::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(View::exists());
    EXPECT_EQ(view->gameObject().Name(), "SingletonProbes.View");
    EXPECT_FALSE(PersistentObject::IsMarked(view->gameObject()));
}

TEST_F(SingletonTest, LockedSingletonUsesTheShortNameAndLazyOneIsShared) {
    EXPECT_EQ(Locked::Instance().gameObject().Name(), "Locked");
    EXPECT_EQ(&Locked::Instance(), &Locked::Instance());
    Plain::Instance().value = 7;
    EXPECT_EQ(&Plain::Instance(), &Plain::Instance());
    EXPECT_EQ(Plain::Instance().value, 7);
}
