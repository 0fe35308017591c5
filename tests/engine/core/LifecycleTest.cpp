/*
 * Drives a world frame by frame and compares the callbacks that components receive, and their
 * order, with expected lists. Probe components write tagged entries such as "P:awake" through a
 * file-level pointer into the running fixture's log; a test acts on objects, runs frames and
 * empties the log with take(), so a check sees just the entries added since the last take(). Later
 * tests look at the objects themselves to follow handles, component removal and scene unloading.
 * The fixture must aim the pointer at its own vector before the first callback and clear it before
 * that vector dies.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Null while no fixture is set up, and Probe then drops its entries. Being global, it can also be
// reached from the table's actions, which cannot capture the fixture.
std::vector<std::string>* g_log = nullptr;

class Probe : public Behaviour {
public:
    explicit Probe(std::string tag = "P") : tag_(std::move(tag)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) {
        if (g_log) g_log->push_back(tag_ + ":" + what);
    }
    std::string tag_;
};

// Execution order is set by typeid, so this needs a type of its own; a plain Probe tagged "E"
// would share the order of the other Probes.
class Early : public Probe {
public:
    Early() : Probe("E") {}
};

struct LifecycleFixture : ::testing::Test {
    FakeClock clock;
    // Built from the clock's address, so the clock has to be declared first; members die in
    // reverse order, so it also outlives the loop.
    FrameLoop loop{&clock, 1};
    std::vector<std::string> log;
    void SetUp() override {
        g_log = &log;
        // The fake clock is not advanced in these tests. Time passes because each frame counts as
        // 1/60 s.
        loop.setFixedFrameStep(1.0f / 60.0f);
    }
    // The log is declared after the loop and so dies before it. With the pointer cleared, a
    // callback during the world's teardown cannot write into a dead vector.
    void TearDown() override { g_log = nullptr; }
    World& world() { return loop.world(); }
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Steps = std::vector<std::string>;

} // namespace

// Each case: what the test does to a fresh object with one Probe, and the
// callbacks that must follow, in order.
struct LifecycleCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must be free of captures and get what
    // they need as arguments.
    void (*act)(World&, GameObject*, FrameLoop&);
    Steps expected;
};

TEST_F(LifecycleFixture, CallbackOrderTable) {
    // An action starts after the Probe was added, and adding it to an active object has already
    // logged awake and enable. That is why the filled lists open with those two.
    const LifecycleCase cases[] = {
        {"add to active object then two frames",
         [](World&, GameObject*, FrameLoop& l) { l.frame(); l.frame(); },
         {"P:awake", "P:enable", "P:start", "P:update", "P:late", "P:update", "P:late"}},
        {"deactivate and reactivate",
         [](World&, GameObject* go, FrameLoop& l) { l.frame(); go->setActive(false); go->setActive(true); },
         {"P:awake", "P:enable", "P:start", "P:update", "P:late", "P:disable", "P:enable"}},
        {"disabled before first frame gets no start until enabled",
         [](World&, GameObject* go, FrameLoop& l) {
             // The start is postponed, not lost: the first frame logs nothing for the disabled
             // Probe, and the second runs start just ahead of its first update.
             go->getComponent<Probe>()->setEnabled(false);
             l.frame();
             go->getComponent<Probe>()->setEnabled(true);
             l.frame();
         },
         {"P:awake", "P:enable", "P:disable", "P:enable", "P:start", "P:update", "P:late"}},
        {"destroy at end of frame",
         [](World& w, GameObject* go, FrameLoop& l) {
             l.frame();
             // Only marks the object. The next frame still updates it, hence the second update and
             // late, and disable and destroy come when that frame ends.
             w.destroy(go);
             l.frame();
         },
         {"P:awake", "P:enable", "P:start", "P:update", "P:late", "P:update", "P:late", "P:disable", "P:destroy"}},
        {"destroy immediately",
         [](World& w, GameObject* go, FrameLoop&) { w.destroyImmediate(go); },
         {"P:awake", "P:enable", "P:disable", "P:destroy"}},
        {"destroy while inactive skips disable",
         [](World& w, GameObject* go, FrameLoop&) {
             // This call logs the single disable in the list; the destruction after it adds
             // destroy alone.
             go->setActive(false);
             w.destroyImmediate(go);
         },
         {"P:awake", "P:enable", "P:disable", "P:destroy"}},
        {"destroy delayed by 0.5 s",
         [](World& w, GameObject* go, FrameLoop& l) {
             // At 1/60 s a frame, 29 frames make about 0.483 s, short of the delay, and the 30th
             // reaches 0.5 s. One more frame allows for rounding in the summed steps.
             w.destroy(go, 0.5f);
             for (int i = 0; i < 29; ++i) l.frame();
             g_log->push_back("-- 29 frames");
             l.frame();
             l.frame();
         },
         {}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = world().createObject("Obj");
        go->addComponent<Probe>();
        c.act(world(), go, loop);
        Steps got = take();
        // Matched by name, so renaming the case in the table would send it to the other branch,
        // where its empty list fails.
        if (std::string(c.name) == "destroy delayed by 0.5 s") {
            // Alive for the first 29 frames, gone by frame 31.
            auto mark = std::find(got.begin(), got.end(), "-- 29 frames");
            ASSERT_NE(mark, got.end());
            EXPECT_EQ(std::count(got.begin(), mark, "P:destroy"), 0);
            EXPECT_EQ(std::count(mark, got.end(), "P:destroy"), 1);
        } else {
            EXPECT_EQ(got, c.expected);
        }
        // The cases share one world, so what a case leaves behind is removed here. The roots are
        // copied first, because destroying them inside forEachRoot would change the set being
        // walked.
        std::vector<GameObject*> roots;
        world().forEachRoot([&](GameObject* r) { roots.push_back(r); });
        for (GameObject* r : roots) world().destroyImmediate(r);
        // Throws away the callbacks of this cleanup, which would otherwise open the next case's
        // list.
        take();
    }
}

TEST_F(LifecycleFixture, AwakeOnFirstActivationOnly) {
    GameObject* go = world().createObject("Obj");
    go->setActive(false);
    // Adding to an inactive object calls nothing, and a frame does not wake it either. Awake waits
    // for the activation, and start for the frame after that.
    go->addComponent<Probe>();
    loop.frame();
    EXPECT_TRUE(take().empty());
    go->setActive(true);
    EXPECT_EQ(take(), (Steps{"P:awake", "P:enable"}));
    loop.frame();
    EXPECT_EQ(take(), (Steps{"P:start", "P:update", "P:late"}));
}

TEST_F(LifecycleFixture, DeactivatingParentDisablesDescendants) {
    GameObject* root = world().createObject("Root");
    GameObject* child = world().createObject("Child", root);
    GameObject* grandchild = world().createObject("Grandchild", child);
    child->addComponent<Probe>("C");
    grandchild->addComponent<Probe>("G");
    take();
    root->setActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // The object's own flag is untouched by its parent; only the state worked out through the
    // hierarchy turns false.
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_EQ(take(), (Steps{"C:disable", "G:disable"}));
    // An inactive child stays off when the parent comes back.
    grandchild->setActive(false);
    root->setActive(true);
    EXPECT_EQ(take(), (Steps{"C:enable"}));
}

TEST_F(LifecycleFixture, BatchWakesInAddOrderAdjustedByExecutionOrder) {
    world().setExecutionOrder(typeid(Early), -100);
    {
        // Holds back the wake callbacks until the batch is destroyed at the closing brace, so the
        // log is still empty inside the block.
        World::WakeBatch batch(world());
        GameObject* a = world().createObject("A");
        a->addComponent<Probe>("A");
        GameObject* b = world().createObject("B", a);
        b->addComponent<Probe>("B");
        b->addComponent<Early>();
        EXPECT_TRUE(take().empty());
    }
    // Early was added last but has the lowest order, so it goes first. Awake and enable run as a
    // pair for one component before the next one wakes.
    EXPECT_EQ(take(), (Steps{"E:awake", "E:enable", "A:awake", "A:enable", "B:awake", "B:enable"}));
    // Within a frame the phases are not paired: the starts all run, then the updates, then the
    // late updates, each in the same adjusted order.
    loop.frame();
    EXPECT_EQ(take(), (Steps{"E:start", "A:start", "B:start", "E:update", "A:update", "B:update", "E:late", "A:late",
                             "B:late"}));
}

TEST_F(LifecycleFixture, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        bool done = false;
        void update() override {
            // Without this guard every update would add another Probe, and the second frame would
            // log a new awake and enable as well.
            if (done) return;
            done = true;
            gameObject()->addComponent<Probe>("N");
        }
    };
    world().createObject("S")->addComponent<Spawner>();
    loop.frame();
    EXPECT_EQ(take(), (Steps{"N:awake", "N:enable"}));
    loop.frame();
    EXPECT_EQ(take(), (Steps{"N:start", "N:update", "N:late"}));
}

TEST_F(LifecycleFixture, SelfDestroyImmediateDuringUpdateIsSafe) {
    struct Suicide : Behaviour {
        // Removes the object whose update is still running, so nothing may touch a member after
        // this call. B comes later in the same pass and must still get its full frame.
        void update() override { gameObject()->world().destroyImmediate(gameObject()); }
    };
    GameObject* a = world().createObject("A");
    a->addComponent<Suicide>();
    GameObject* b = world().createObject("B");
    b->addComponent<Probe>("B");
    Handle<GameObject> ha(a);
    take();
    loop.frame();
    EXPECT_FALSE(ha);
    EXPECT_EQ(take(), (Steps{"B:start", "B:update", "B:late"}));
}

TEST_F(LifecycleFixture, HandlesReadNullAfterDestroy) {
    GameObject* go = world().createObject("Obj");
    Probe* p = go->addComponent<Probe>();
    Handle<GameObject> hgo(go);
    Handle<Probe> hp(p);
    // Made from a handle to the derived type; it has to turn null together with the handle it came
    // from.
    Handle<Component> hc(hp);
    world().destroy(go);
    EXPECT_TRUE(hgo) << "deferred destroy keeps the object until the frame ends";
    EXPECT_TRUE(hgo->isDestroying());
    loop.frame();
    EXPECT_FALSE(hgo);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    // A new object reusing the slot is not reached through the stale handle.
    GameObject* fresh = world().createObject("Fresh");
    EXPECT_EQ(hgo.get(), nullptr);
    EXPECT_EQ(Handle<GameObject>(fresh).get(), fresh);
}

TEST_F(LifecycleFixture, DestroyingOnlyAComponentKeepsTheObject) {
    GameObject* go = world().createObject("Obj");
    Probe* p = go->addComponent<Probe>();
    take();
    // Given a component instead of an object, destroy takes just that component away, again at the
    // end of the frame.
    world().destroy(p);
    loop.frame();
    EXPECT_EQ(go->getComponent<Probe>(), nullptr);
    // Still updated in the frame it was destroyed in.
    EXPECT_EQ(take(), (Steps{"P:start", "P:update", "P:late", "P:disable", "P:destroy"}));
    EXPECT_EQ(world().find("Obj"), go);
}

TEST_F(LifecycleFixture, SurvivingObjectsOutliveSceneUnload) {
    int scene = world().createScene("Level");
    world().setActiveScene(scene);
    GameObject* keep = world().createObject("Keep");
    GameObject* child = world().createObject("Child", keep);
    world().createObject("Drop");
    world().dontDestroyOnLoad(child); // moves the whole root
    // The raw pointers may be used after the unload only because the objects survive it, so the
    // handle is checked first.
    Handle<GameObject> hk(keep);
    world().unloadScene(scene);
    EXPECT_TRUE(hk);
    EXPECT_EQ(world().find("Drop"), nullptr);
    EXPECT_EQ(world().find("Keep/Child"), child);
    EXPECT_EQ(keep->sceneId(), World::kPersistentScene);
}
