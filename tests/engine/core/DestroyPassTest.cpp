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
