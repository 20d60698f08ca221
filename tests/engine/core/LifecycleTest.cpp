/*
 * Drives a whole Engine and checks the exact order in which behaviours are woken, started,
 * updated, disabled and destroyed. Recorder components append "object.callback" strings to one log
 * owned by the fixture, so a single vector comparison proves both which callbacks ran and their
 * order across objects. Callbacks fire inside AddComponentWith, SetActive, SetParent and Destroy
 * as well as in Step, so where a test calls log.clear() decides what its next comparison covers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    // Dereferences log unconditionally, so the pointer must be set before the first callback,
    // which can come while the component is still being added.
    void Note(const char* what) { log->push_back(gameObject().Name() + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // declared first: the engine's teardown still writes to it
    Engine engine;
    Recorder& Add(GameObject& go) {
        // The pointer is set in the initialiser because on an active object Awake and OnEnable run
        // before AddComponentWith returns; setting it on the returned reference would be too late.
        return go.AddComponentWith<Recorder>([this](Recorder& r) { r.log = &log; });
    }
};

TEST_F(LifecycleTest, AwakeAndEnableOnAddStartBeforeFirstUpdate) {
    GameObject& a = engine.scene().CreateGameObject("a");
    Add(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    // Two steps give two Updates but one Start, and that Start falls in the same frame as the
    // first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, SubtreeActivationRunsPreOrderAndAwakeOnce) {
    Scene& s = engine.scene();
    GameObject& root = s.CreateGameObject("root");
    // Switched off before the children exist, so none of the four Add calls below can wake
    // anything early.
    root.SetActive(false);
    GameObject& c1 = s.CreateGameObject("c1", &root);
    GameObject& g1 = s.CreateGameObject("g1", &c1);
    GameObject& c2 = s.CreateGameObject("c2", &root);
    Add(root);
    Add(c1);
    Add(g1);
    Add(c2);
    EXPECT_TRUE(log.empty()) << "nothing wakes under an inactive root";
    root.SetActive(true);
    // Each object gets Awake and OnEnable as a pair before the walk goes on, and g1 comes before
    // c2 because the subtree of c1 is finished before its sibling begins.
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "c1.Awake", "c1.OnEnable",
                                             "g1.Awake", "g1.OnEnable", "c2.Awake", "c2.OnEnable"}));
    log.clear();
    root.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"root.OnDisable", "c1.OnDisable", "g1.OnDisable", "c2.OnDisable"}));
    log.clear();
    root.SetActive(true);
    // The second activation repeats the same walk without Awake, which runs once in a component's
    // life.
    EXPECT_EQ(log, (std::vector<std::string>{"root.OnEnable", "c1.OnEnable", "g1.OnEnable", "c2.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveChildStaysAsleepWhenParentActivates) {
    Scene& s = engine.scene();
    GameObject& root = s.CreateGameObject("root");
    GameObject& child = s.CreateGameObject("child", &root);
    child.SetActive(false);
    Add(child);
    // Turning the parent off and on makes an activation pass reach the child, whose own inactive
    // flag must still keep it asleep.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyAndHandlesReadNull) {
    Scene& s = engine.scene();
    GameObject& root = s.CreateGameObject("root");
    GameObject& child = s.CreateGameObject("child", &root);
    Add(root);
    Recorder& cr = Add(child);
    // Both handles are taken while the objects live; after Destroy they are the way to ask about
    // them, since the plain references cannot tell that their target is gone.
    Handle<GameObject> hroot(&root);
    Handle<Recorder> hchild(&cr);
    log.clear();
    s.Destroy(&root);
    // Destruction makes two passes: the whole subtree is disabled first, then OnDestroy runs from
    // the parent down. A child's OnDisable therefore comes before its parent's OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "root.OnDestroy",
                                             "child.OnDestroy"}));
    // Handles read null as soon as Destroy returns, although the memory is kept until the frame
    // ends.
    EXPECT_TRUE(hroot.IsNull());
    EXPECT_TRUE(hchild.IsNull());
    EXPECT_EQ(s.RootCount(), 0);
    engine.Step(1.0 / 60);  // memory released at the end of the frame
    EXPECT_EQ(s.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, HandleStaysNullAfterSlotReuse) {
    Scene& s = engine.scene();
    GameObject& a = s.CreateGameObject("a");
    Handle<GameObject> ha(&a);
    s.Destroy(&a);
    // Without this step the memory of a would still be held, and b could not land in its slot.
    engine.Step(1.0 / 60);
    GameObject& b = s.CreateGameObject("b");  // takes the freed slot
    Handle<GameObject> hb(&b);
    EXPECT_TRUE(ha.IsNull());
    EXPECT_EQ(hb.Get(), &b);
    // Both handles point into one slot, so comparing slots alone would make them equal; the stale
    // handle has to differ by more than its place.
    EXPECT_FALSE(ha == hb);
}

TEST_F(LifecycleTest, DisabledBehaviourDefersStartUntilEnabled) {
    GameObject& a = engine.scene().CreateGameObject("a");
    Recorder& r = a.AddComponentWith<Recorder>([this](Recorder& x) {
        x.log = &log;
        // Runs before the component wakes, so OnEnable is held back while Awake still happens.
        x.SetEnabled(false);
    });
    engine.Step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
    r.SetEnabled(true);
    engine.Step(1.0 / 60);
    // SetEnabled(true) supplies the OnEnable, and the next frame runs the postponed Start ahead of
    // the first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        std::vector<std::string>* log = nullptr;
        bool done = false;
        void Update() override {
            // Limits the spawning to one object; otherwise the second Step would add another n and
            // its entries to the log.
            if (done) return;
            done = true;
            GameObject& n = scene().CreateGameObject("n");
            // Here this is the Spawner, so log is its pointer member and not the fixture's vector.
            n.AddComponentWith<Recorder>([this](Recorder& r) { r.log = log; });
        }
    };
    GameObject& a = engine.scene().CreateGameObject("a");
    a.AddComponentWith<Spawner>([this](Spawner& sp) { sp.log = &log; });
    engine.Step(1.0 / 60);
    // Awake and OnEnable run at once, inside the Spawner's Update, but Start and Update of the new
    // component are not squeezed into the frame already under way.
    EXPECT_EQ(log, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
    engine.Step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.Start", "n.Update"}));
}

TEST_F(LifecycleTest, ReparentingIntoInactiveParentDisables) {
    Scene& s = engine.scene();
    GameObject& hidden = s.CreateGameObject("hidden");
    hidden.SetActive(false);
    GameObject& a = s.CreateGameObject("a");
    Add(a);
    log.clear();
    // The active flag of a is not touched; its state in the hierarchy changes because its new
    // parent is inactive, and that alone triggers OnDisable.
    a.SetParent(&hidden);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable"}));
    EXPECT_FALSE(a.activeInHierarchy());
}

TEST_F(LifecycleTest, InstantiateWakesPrefabOnlyWhenBuilt) {
    engine.prefabs().Register("thing", [this](Scene& s, GameObject& parent) -> GameObject& {
        GameObject& go = s.CreateGameObject("thing", &parent);
        Add(go);
        // Marks the moment the builder is about to return. The holder is active, so a recorder
        // added here by ordinary means would wake before this entry; the expected log shows
        // Instantiate holding the callbacks back until the object is complete.
        log.push_back("built");
        return go;
    });
    GameObject& holder = engine.scene().CreateGameObject("holder");
    GameObject* made = engine.Instantiate("thing", &holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &holder);
    EXPECT_EQ(log, (std::vector<std::string>{"built", "thing.Awake", "thing.OnEnable"}));
    // An unregistered name yields null instead of an empty object.
    EXPECT_EQ(engine.Instantiate("missing"), nullptr);
}

}  // namespace
