// The end-of-frame destroy pass: many objects removed in one frame, in any
// order, and what callbacks running inside the pass see of the hierarchy.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs a callback from onDestroy.
class OnDestroy : public Behaviour {
public:
    explicit OnDestroy(std::function<void(GameObject&)> fn) : fn_(std::move(fn)) {}
    void onDestroy() override {
        if (fn_) fn_(*gameObject());
    }

private:
    std::function<void(GameObject&)> fn_;
};

std::vector<std::string> names(const std::vector<GameObject*>& list) {
    std::vector<std::string> out;
    for (GameObject* g : list) out.push_back(g->name());
    return out;
}

std::vector<std::string> rootNames(World& w) {
    std::vector<std::string> out;
    w.forEachRoot([&](GameObject* g) { out.push_back(g->name()); });
    return out;
}

} // namespace

// Every other sibling, queued in shuffled order, for roots and for children.
TEST(DestroyPass, ManyRemovalsInAnyOrderKeepSurvivorsInOrder) {
    for (bool asChildren : {false, true}) {
        SCOPED_TRACE(asChildren ? "children" : "roots");
        World w;
        GameObject* parent = asChildren ? w.createObject("Parent") : nullptr;
        std::vector<GameObject*> all, doomed;
        std::vector<std::string> expected;
        for (int i = 0; i < 200; ++i) {
            GameObject* g = w.createObject("o" + std::to_string(i), parent);
            w.createObject("leaf", g);
            all.push_back(g);
            if (i % 2) doomed.push_back(g);
            else expected.push_back(g->name());
        }
        std::shuffle(doomed.begin(), doomed.end(), std::mt19937(7));
        std::vector<Handle<GameObject>> handles(doomed.begin(), doomed.end());
        for (GameObject* g : doomed) w.destroy(g);
        w.processDestroys(0.0);

        const auto& list = asChildren ? parent->children() : w.scene(w.activeScene())->roots;
        EXPECT_EQ(asChildren ? names(list) : rootNames(w), expected);
        for (auto& h : handles) EXPECT_FALSE(h);
        EXPECT_EQ(w.objectCount(), (asChildren ? 1u : 0u) + 100u * 2u);
        for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->siblingIndex(), static_cast<int>(i));
    }
}

// A callback inside the pass sees a sibling destroyed earlier in it as gone:
// its handle is null and finds, visits and sibling indexes skip it.
TEST(DestroyPass, CallbacksInsideThePassDoNotSeeEarlierRemovals) {
    World w;
    GameObject* parent = w.createObject("Parent");
    GameObject* a = w.createObject("A", parent);
    GameObject* b = w.createObject("B", parent);
    GameObject* c = w.createObject("C", parent);
    Handle<GameObject> ha(a);
    bool ran = false;
    c->addComponent<OnDestroy>([&](GameObject& self) {
        ran = true;
        EXPECT_FALSE(ha);
        EXPECT_EQ(parent->findChild("A"), nullptr);
        EXPECT_EQ(w.find("Parent/A"), nullptr);
        EXPECT_EQ(b->siblingIndex(), 0);
        EXPECT_EQ(self.siblingIndex(), 1);
        int seen = 0;
        parent->visit(true, [&](const GameObject&) { return ++seen, true; });
        EXPECT_EQ(seen, 3); // Parent, B, C
    });
    w.destroy(a);
    w.destroy(c);
    w.processDestroys(0.0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(names(parent->children()), (std::vector<std::string>{"B"}));
}

// What a callback in the pass may do to the hierarchy, each checked for the
// resulting lists (ASan catches a freed object still listed).
TEST(DestroyPass, StructuralChangesFromCallbacks) {
    struct Case {
        const char* name;
        // Builds under root R with children X, Y, Z; returns what is queued.
        std::function<std::vector<GameObject*>(World&, GameObject* r, GameObject* x, GameObject* y, GameObject* z)> setUp;
        std::vector<std::string> children; // R's children after the pass
        size_t objects;                    // live objects after the pass
    };
    const std::vector<Case> cases = {
        {"child first, then its parent",
         [](World&, GameObject* r, GameObject* x, GameObject*, GameObject*) {
             return std::vector<GameObject*>{x, r};
         },
         {}, 0},
        {"a grandchild detached before its parent tree goes",
         [](World& w, GameObject*, GameObject* x, GameObject*, GameObject*) {
             GameObject* g = w.createObject("G", x);
             return std::vector<GameObject*>{g, x};
         },
         {"Y", "Z"}, 3},
        {"reorder a sibling while one is detached",
         [](World&, GameObject*, GameObject* x, GameObject*, GameObject* z) {
             z->addComponent<OnDestroy>([](GameObject& self) {
                 GameObject* y = self.parent()->findChild("Y");
                 y->setAsLastSibling();
             });
             return std::vector<GameObject*>{x, z};
         },
         {"Y"}, 2},
        {"create objects while slots are free",
         [](World& w, GameObject* r, GameObject* x, GameObject*, GameObject* z) {
             z->addComponent<OnDestroy>([&w, r](GameObject&) {
                 for (int i = 0; i < 4; ++i) w.createObject("N" + std::to_string(i), r);
             });
             return std::vector<GameObject*>{x, z};
         },
         {"Y", "N0", "N1", "N2", "N3"}, 6},
        {"destroy immediately from inside the pass",
         [](World& w, GameObject*, GameObject* x, GameObject* y, GameObject*) {
             x->addComponent<OnDestroy>([&w, y](GameObject&) { w.destroyImmediate(y); });
             return std::vector<GameObject*>{x};
         },
         {"Z"}, 2},
        {"move a child out of a dying parent",
         [](World&, GameObject*, GameObject* x, GameObject*, GameObject* z) {
             GameObject* keep = z;
             x->addComponent<OnDestroy>([keep](GameObject& self) {
                 keep->setParent(&self);
                 keep->setParent(nullptr);
             });
             return std::vector<GameObject*>{x};
         },
         {"Y"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject* r = w.createObject("R");
        GameObject* x = w.createObject("X", r);
        GameObject* y = w.createObject("Y", r);
        GameObject* z = w.createObject("Z", r);
        Handle<GameObject> hr(r);
        for (GameObject* g : c.setUp(w, r, x, y, z)) w.destroy(g);
        w.processDestroys(0.0);
        if (hr) {
            EXPECT_EQ(names(r->children()), c.children);
        }
        EXPECT_EQ(w.objectCount(), c.objects);
    }
}

// Unloading a scene from a callback in the pass empties it at once.
TEST(DestroyPass, SceneUnloadFromACallback) {
    World w;
    int level = w.createScene("Level");
    w.setActiveScene(level);
    GameObject* a = w.createObject("A");
    w.createObject("B");
    GameObject* trigger = w.createObject("Trigger");
    trigger->addComponent<OnDestroy>([&](GameObject&) { w.unloadScene(level); });
    w.destroy(a);
    w.destroy(trigger);
    w.processDestroys(0.0);
    EXPECT_EQ(w.scene(level), nullptr);
    EXPECT_EQ(w.objectCount(), 0u);
}

namespace {

// Notes its updates, disable and destroy.
class Witness : public Behaviour {
public:
    explicit Witness(std::vector<std::string>* log) : log_(log) {}
    void update() override { log_->push_back("update " + gameObject()->name()); }
    void onDisable() override { log_->push_back("disable " + gameObject()->name()); }
    void onDestroy() override { log_->push_back("destroy " + gameObject()->name()); }

private:
    std::vector<std::string>* log_;
};

} // namespace

// Parents and their children queued together in one frame, children before,
// after and without their parents: every component is disabled and destroyed
// once, each queued tree in queue order, and the rest keep their places.
TEST(DestroyPass, ParentsAndChildrenInOneFrame) {
    std::vector<std::string> log; // outlives the world, whose teardown still notes
    World w;
    const size_t before = ObjectRegistry::liveCount();
    // Roots P0..P5, each with children C0..C3, each child with a leaf L.
    std::vector<GameObject*> parents;
    for (int p = 0; p < 6; ++p) {
        GameObject* parent = w.createObject("P" + std::to_string(p));
        parent->addComponent<Witness>(&log);
        for (int c = 0; c < 4; ++c) {
            GameObject* child = w.createObject("P" + std::to_string(p) + "C" + std::to_string(c), parent);
            child->addComponent<Witness>(&log);
            w.createObject(child->name() + "L", child)->addComponent<Witness>(&log);
        }
        parents.push_back(parent);
    }
    w.runStarts();
    auto child = [&](int p, int c) { return parents[static_cast<size_t>(p)]->child(static_cast<size_t>(c)); };
    std::vector<Handle<GameObject>> gone = {parents[0], parents[2], child(0, 1), child(2, 3), child(1, 0), child(1, 2),
                                            child(3, 3), child(3, 3)->child(0)};
    w.destroy(child(0, 1));     // before its parent
    w.destroy(parents[0]);
    w.destroy(parents[2]);
    w.destroy(child(2, 3));     // after its parent
    w.destroy(child(1, 0));     // without their parent
    w.destroy(child(1, 2));
    w.destroy(child(3, 3)->child(0)); // a leaf, then its parent
    w.destroy(child(3, 3));
    w.runUpdate();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& s) { return s.rfind("destroy", 0) == 0; }))
        << "nothing goes before the end of the frame";
    log.clear();
    w.processDestroys(0.0);

    // Each tree goes in queue order: its disables, then its destroys, parent first.
    std::vector<std::string> expected;
    auto tree = [&](std::vector<std::string> names) {
        for (auto& n : names) expected.push_back("disable " + n);
        for (auto& n : names) expected.push_back("destroy " + n);
    };
    tree({"P0C1", "P0C1L"});
    tree({"P0", "P0C0", "P0C0L", "P0C2", "P0C2L", "P0C3", "P0C3L"});
    tree({"P2", "P2C0", "P2C0L", "P2C1", "P2C1L", "P2C2", "P2C2L", "P2C3", "P2C3L"});
    tree({"P1C0", "P1C0L"});
    tree({"P1C2", "P1C2L"});
    tree({"P3C3L"});
    tree({"P3C3"});
    EXPECT_EQ(log, expected);

    for (auto& h : gone) EXPECT_FALSE(h);
    std::vector<std::string> roots;
    w.forEachRoot([&](GameObject* r) { roots.push_back(r->name()); });
    EXPECT_EQ(roots, (std::vector<std::string>{"P1", "P3", "P4", "P5"}));
    EXPECT_EQ(names(parents[1]->children()), (std::vector<std::string>{"P1C1", "P1C3"}));
    EXPECT_EQ(names(parents[3]->children()), (std::vector<std::string>{"P3C0", "P3C1", "P3C2"}));
    EXPECT_EQ(parents[1]->child(1)->siblingIndex(), 1);
    // 6 trees of 9 objects, less 2 whole trees and 3 children with their leaves.
    EXPECT_EQ(w.objectCount(), 6u * 9u - 2u * 9u - 3u * 2u);
    EXPECT_EQ(ObjectRegistry::liveCount(), before + 2 * w.objectCount());
    log.clear();
    w.runUpdate();
    EXPECT_EQ(log.size(), w.objectCount()) << "only the survivors update";
    EXPECT_EQ(std::count(log.begin(), log.end(), "update P1C1"), 1);
}
