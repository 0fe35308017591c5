// The World's update list and root lists under churn: objects added, removed,
// disabled and destroyed while a phase runs, and the order that must survive.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* g_updates = nullptr;

class Ticker : public Behaviour {
public:
    std::string tag;
    std::function<void(Ticker&)> onUpdate;
    void update() override {
        if (g_updates) g_updates->push_back(tag);
        if (!onUpdate) return;
        auto fn = onUpdate; // the call may replace onUpdate
        fn(*this);
    }
    void onDestroy() override {
        if (g_updates) g_updates->push_back("~" + tag);
    }
};
class EarlyTicker : public Ticker {};
class LateTicker : public Ticker {};

struct UpdateListFixture : ::testing::Test {
    World world;
    std::vector<std::string> log;
    void SetUp() override {
        g_updates = &log;
        world.setExecutionOrder(typeid(EarlyTicker), -10);
        world.setExecutionOrder(typeid(LateTicker), 10);
    }
    void TearDown() override { g_updates = nullptr; }

    template <class T = Ticker> T* add(const std::string& tag, GameObject* parent = nullptr) {
        auto* t = world.createObject(tag, parent)->addComponent<T>();
        t->tag = tag;
        return t;
    }
    std::vector<std::string> frame() {
        log.clear();
        world.runStarts();
        world.runUpdate();
        world.processDestroys(0.0);
        return log;
    }
    std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        for (GameObject* r : world.scene(world.activeScene())->roots) names.push_back(r->name());
        return names;
    }
};

using Names = std::vector<std::string>;

} // namespace

// A model of the list (execution order, then creation) checked after every
// frame of adds, removals and enable flips at the front, middle and back.
TEST_F(UpdateListFixture, OrderFollowsExecutionOrderThenCreationThroughChurn) {
    struct Entry {
        int order;
        int created;
        std::string tag;
        Ticker* ticker;
    };
    std::vector<Entry> model;
    int created = 0;
    auto spawn = [&](int kind) {
        std::string tag = "t" + std::to_string(created);
        Ticker* t = kind == 0 ? add<EarlyTicker>(tag) : kind == 1 ? add<Ticker>(tag) : add<LateTicker>(tag);
        model.push_back({kind == 0 ? -10 : kind == 1 ? 0 : 10, created++, tag, t});
    };
    auto expected = [&] {
        std::vector<Entry> sorted = model;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.created < b.created; });
        Names names;
        for (const Entry& e : sorted)
            if (e.ticker->enabled()) names.push_back(e.tag);
        return names;
    };
    for (int i = 0; i < 30; ++i) spawn(i % 3);
    frame();
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Remove one at the front, one in the middle and the newest.
        for (size_t at : {size_t(0), model.size() / 2, model.size() - 1}) {
            world.destroy(model[at].ticker->gameObject());
            model.erase(model.begin() + static_cast<long>(at));
        }
        world.processDestroys(0.0);
        spawn(round % 3);
        spawn((round + 1) % 3);
        Ticker* flip = model[static_cast<size_t>(round * 7) % model.size()].ticker;
        flip->setEnabled(!flip->enabled());
        EXPECT_EQ(frame(), expected());
    }
}

TEST_F(UpdateListFixture, DestroyedDuringUpdateAreSkippedAndTheRestRunOnce) {
    Ticker* a = add("a");
    add("b");
    Ticker* c = add("c");
    add("d");
    frame();
    // a removes c at once and d at the end of the frame; d still updates this frame.
    a->onUpdate = [&](Ticker&) {
        a->onUpdate = nullptr;
        world.destroyImmediate(c->gameObject());
        world.destroy(world.findByName("d"));
    };
    EXPECT_EQ(frame(), (Names{"a", "~c", "b", "d", "~d"}));
    EXPECT_EQ(frame(), (Names{"a", "b"}));
    EXPECT_EQ(rootNames(), (Names{"a", "b"}));
}

TEST_F(UpdateListFixture, AnObjectAddedAndRemovedInOneFrameNeverUpdates) {
    Ticker* host = add("host");
    frame();
    // Before any phase: added, then gone while its update is still waiting to merge.
    Ticker* early = add("early");
    world.destroyImmediate(early->gameObject());
    // During the update: added and destroyed by the same call.
    host->onUpdate = [&](Ticker&) {
        host->onUpdate = nullptr;
        Ticker* brief = add("brief");
        world.destroy(brief->gameObject());
        add("kept");
    };
    EXPECT_EQ(frame(), (Names{"host", "~brief"}));
    EXPECT_EQ(frame(), (Names{"host", "kept"}));
    EXPECT_EQ(world.objectCount(), 2u);
}

TEST_F(UpdateListFixture, AComponentDisabledAndEnabledMidFrameKeepsItsPlace) {
    Ticker* a = add("a");
    Ticker* b = add("b");
    add("c");
    frame();
    a->onUpdate = [&](Ticker&) { b->setEnabled(false); };
    EXPECT_EQ(frame(), (Names{"a", "c"}));
    // Back on during a's update: skipped for the rest of this frame, in place from the next.
    a->onUpdate = [&](Ticker&) {
        a->onUpdate = nullptr;
        b->setEnabled(true);
    };
    EXPECT_EQ(frame(), (Names{"a", "c"}));
    EXPECT_EQ(frame(), (Names{"a", "b", "c"}));
    // Off and on again within one update: it stays in place.
    a->onUpdate = [&](Ticker&) {
        a->onUpdate = nullptr;
        b->setEnabled(false);
        b->setEnabled(true);
    };
    frame();
    EXPECT_EQ(frame(), (Names{"a", "b", "c"}));
}

TEST_F(UpdateListFixture, RootAndChildOrderAfterRemovals) {
    for (const char* n : {"r0", "r1", "r2", "r3", "r4", "r5"}) world.createObject(n);
    GameObject* parent = world.findByName("r5");
    for (const char* n : {"c0", "c1", "c2", "c3"}) world.createObject(n, parent);
    frame();
    world.destroy(world.findByName("r0"));
    world.destroy(world.findByName("r3"));
    world.destroy(world.findByName("c1"));
    world.processDestroys(0.0);
    world.destroyImmediate(world.findByName("r5")->child(2)); // c3
    EXPECT_EQ(rootNames(), (Names{"r1", "r2", "r4", "r5"}));
    EXPECT_EQ(world.findByName("r4")->siblingIndex(), 2);
    ASSERT_EQ(parent->childCount(), 2u);
    EXPECT_EQ(parent->child(0)->name(), "c0");
    EXPECT_EQ(parent->child(1)->name(), "c2");
    // A root that moves under another object and back goes to the end.
    world.findByName("r1")->setParent(parent);
    world.findByName("r1")->setParent(nullptr);
    EXPECT_EQ(rootNames(), (Names{"r2", "r4", "r5", "r1"}));
}

TEST(WorldTeardown, DestroysEveryRootNewestFirstAndPersistentLast) {
    std::vector<std::string> log;
    g_updates = &log;
    {
        World world;
        for (int i = 0; i < 5; ++i) {
            auto* t = world.createObject("o" + std::to_string(i))->addComponent<Ticker>();
            t->tag = std::to_string(i);
        }
        auto* kept = world.createObject("kept")->addComponent<Ticker>();
        kept->tag = "kept";
        world.dontDestroyOnLoad(kept->gameObject());
        // One made and never merged into the update list.
        world.createObject("late")->addComponent<Ticker>()->tag = "late";
        world.runStarts();
        world.createObject("fresh")->addComponent<Ticker>()->tag = "fresh";
    }
    g_updates = nullptr;
    EXPECT_EQ(log, (Names{"~fresh", "~late", "~4", "~3", "~2", "~1", "~0", "~kept"}));
}

namespace {

// Types that override different phases; each notes the phase it is called in.
class PhaseProbe : public Behaviour {
public:
    std::string tag;
    void onApplicationPause(bool) override {
        if (g_updates) g_updates->push_back("pause:" + tag);
    }
    void onDestroy() override {
        if (g_updates) g_updates->push_back("~" + tag);
    }

protected:
    void note(const char* phase) {
        if (g_updates) g_updates->push_back(std::string(phase) + ":" + tag);
    }
};
class UpdateOnly : public PhaseProbe {
public:
    std::function<void()> onUpdate;
    void update() override {
        note("u");
        if (!onUpdate) return;
        auto fn = onUpdate; // the call may replace onUpdate
        fn();
    }
};
class LateOnly : public PhaseProbe {
public:
    void lateUpdate() override { note("l"); }
};
class FixedOnly : public PhaseProbe {
public:
    void fixedUpdate() override { note("f"); }
};
class AllPhases : public PhaseProbe {
public:
    void update() override { note("u"); }
    void lateUpdate() override { note("l"); }
    void fixedUpdate() override { note("f"); }
};
class EarlyLate : public LateOnly {};          // inherits its override
class NoPhase : public PhaseProbe {};          // only the broadcasts reach it

} // namespace

// Which phases a type overrides, read from its static type; an override
// inherited from a base counts.
TEST(UpdatePhases, TypesDeclareThePhasesTheyOverride) {
    EXPECT_EQ(Component::phasesOf<Behaviour>(), 0);
    EXPECT_EQ(Component::phasesOf<NoPhase>(), 0);
    EXPECT_EQ(Component::phasesOf<UpdateOnly>(), 1);
    EXPECT_EQ(Component::phasesOf<LateOnly>(), 2);
    EXPECT_EQ(Component::phasesOf<EarlyLate>(), 2);
    EXPECT_EQ(Component::phasesOf<FixedOnly>(), 4);
    EXPECT_EQ(Component::phasesOf<AllPhases>(), Component::kAllPhases);
}

// Each phase calls its components in execution order, then creation, through
// removals at the front, middle and back of every list and re-enabled
// components; the broadcasts reach every enabled component, phases or not.
TEST_F(UpdateListFixture, EachPhaseKeepsTheOrderThroughRemovals) {
    world.setExecutionOrder(typeid(EarlyLate), -5);
    world.setExecutionOrder(typeid(FixedOnly), 3);
    // Each kind with the phases it is called in (1 update, 2 late, 4 fixed).
    const std::vector<std::pair<std::function<PhaseProbe*(GameObject*)>, int>> kinds = {
        {[](GameObject* g) { return g->addComponent<UpdateOnly>(); }, 1},
        {[](GameObject* g) { return g->addComponent<LateOnly>(); }, 2},
        {[](GameObject* g) { return g->addComponent<FixedOnly>(); }, 4},
        {[](GameObject* g) { return g->addComponent<AllPhases>(); }, 7},
        {[](GameObject* g) { return g->addComponent<EarlyLate>(); }, 2},
    };
    std::vector<std::pair<PhaseProbe*, int>> all;
    auto spawn = [&](int kind, int n) {
        auto& [make, phases] = kinds[static_cast<size_t>(kind) % kinds.size()];
        PhaseProbe* p = make(world.createObject("o" + std::to_string(n)));
        p->tag = std::to_string(n);
        all.push_back({p, phases});
    };
    for (int i = 0; i < 25; ++i) spawn(i, i);
    world.createObject("quiet")->addComponent<NoPhase>()->tag = "quiet";
    world.runStarts();
    int next = 25;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (size_t at : {size_t(0), all.size() / 2, all.size() - 1}) {
            world.destroy(all[at].first->gameObject());
            all.erase(all.begin() + static_cast<long>(at));
        }
        world.processDestroys(0.0);
        spawn(round, next++);
        spawn(round + 4, next++);
        PhaseProbe* flip = all[static_cast<size_t>(round * 5) % all.size()].first;
        flip->setEnabled(false);
        world.runStarts();
        flip->setEnabled(true);

        // The model: the components of a phase in (execution order, creation).
        auto sorted = all;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return a.first->executionOrder() != b.first->executionOrder()
                       ? a.first->executionOrder() < b.first->executionOrder()
                       : a.first->sequence() < b.first->sequence();
        });
        auto expect = [&](const char* phase, int bit) {
            Names names;
            for (auto& [p, phases] : sorted)
                if (phases & bit) names.push_back(std::string(phase) + ":" + p->tag);
            return names;
        };
        world.runStarts();
        log.clear();
        world.runFixedUpdate();
        EXPECT_EQ(log, expect("f", 4));
        log.clear();
        world.runUpdate();
        EXPECT_EQ(log, expect("u", 1));
        log.clear();
        world.runLateUpdate();
        EXPECT_EQ(log, expect("l", 2));
        log.clear();
        world.broadcastApplicationPause(true);
        EXPECT_EQ(log.size(), all.size() + 1);
        EXPECT_NE(std::find(log.begin(), log.end(), "pause:quiet"), log.end());
    }
}

// An object torn down during update gets no later phase of that frame; one
// queued for the end of the frame still does.
TEST_F(UpdateListFixture, DestroyedDuringUpdateMissTheLaterPhases) {
    auto* killer = world.createObject("killer")->addComponent<UpdateOnly>();
    killer->tag = "k";
    auto* now = world.createObject("now")->addComponent<LateOnly>();
    now->tag = "now";
    auto* later = world.createObject("later")->addComponent<LateOnly>();
    later->tag = "later";
    auto* both = world.createObject("both")->addComponent<AllPhases>();
    both->tag = "both";
    world.runStarts();
    killer->onUpdate = [&] {
        killer->onUpdate = nullptr;
        world.destroyImmediate(now->gameObject());
        world.destroyImmediate(both->gameObject());
        world.destroy(later->gameObject());
    };
    log.clear();
    world.runUpdate();
    world.runLateUpdate();
    world.processDestroys(0.0);
    EXPECT_EQ(log, (Names{"u:k", "~now", "~both", "l:later", "~later"}));
    log.clear();
    world.runUpdate();
    world.runLateUpdate();
    EXPECT_EQ(log, (Names{"u:k"}));
    EXPECT_EQ(world.objectCount(), 1u);
}
