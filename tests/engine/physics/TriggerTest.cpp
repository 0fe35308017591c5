// Trigger callbacks across fixed steps: the exact sequence on both objects,
// and what disabling, deactivating and destroying (also from inside a
// callback) does to it.

#include "PhysicsTestUtil.h"

#include "engine/core/World.h"

#include <functional>

using namespace physicstest;

namespace {

std::vector<std::string>* g_log = nullptr;

// Writes "<tag>:<call> <other's object>" for every trigger callback.
class TriggerProbe : public Behaviour {
public:
    explicit TriggerProbe(std::string tag = {}) : tag_(std::move(tag)) {}
    std::function<void(TriggerProbe&, Collider2D*)> onEnter, onStay, onExit;

    void onTriggerEnter2D(Collider2D* other) override {
        note("enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void onTriggerStay2D(Collider2D* other) override {
        note("stay", other);
        if (onStay) onStay(*this, other);
    }
    void onTriggerExit2D(Collider2D* other) override {
        note("exit", other);
        if (onExit) onExit(*this, other);
    }

private:
    void note(const char* call, Collider2D* other) {
        if (!g_log) return;
        std::string tag = tag_.empty() ? gameObject()->name() : tag_;
        g_log->push_back(tag + ":" + call + " " + (other ? other->gameObject()->name() : std::string("null")));
    }
    std::string tag_;
};

// Runs a function in its update.
class Updater : public Behaviour {
public:
    std::function<void()> fn;
    void update() override {
        if (fn) fn();
    }
};

using Calls = std::vector<std::string>;

struct TriggerFixture : PhysicsFixture {
    std::vector<std::string> log;
    void SetUp() override {
        PhysicsFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        g_log = nullptr;
        PhysicsFixture::TearDown();
    }
    // An object with a box collider and a probe.
    BoxCollider2D* actor(const std::string& name, Vec3 position, bool trigger = false, Vec2 size = {1, 1}) {
        auto* b = box(name, position, size);
        b->isTrigger = trigger;
        b->gameObject()->addComponent<TriggerProbe>();
        return b;
    }
    // One frame (one fixed step); the callbacks it made.
    Calls frame() {
        loop.frame();
        return taken();
    }
    Calls taken() { return std::exchange(log, {}); }
};

} // namespace

TEST_F(TriggerFixture, EnterOnTheFirstStepStayOnEveryLaterOneExitWhenApart) {
    actor("A", {0, 0, 0}, true);
    auto* b = actor("B", {5, 0, 0});
    EXPECT_EQ(frame(), Calls{});
    b->transform().setPosition({0.5f, 0, 0});
    EXPECT_EQ(taken(), Calls{}); // nothing until the step
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    EXPECT_EQ(frame(), (Calls{"A:stay B", "B:stay A"}));
    EXPECT_EQ(frame(), (Calls{"A:stay B", "B:stay A"}));
    b->transform().setPosition({1.0f, 0, 0}); // touching still counts
    EXPECT_EQ(frame(), (Calls{"A:stay B", "B:stay A"}));
    b->transform().setPosition({5, 0, 0});
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A"}));
    EXPECT_EQ(frame(), Calls{});
    b->transform().setPosition({-0.5f, 0.5f, 0});
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
}

TEST_F(TriggerFixture, EveryComponentOfBothObjectsHearsItInComponentOrder) {
    auto* a = box("A", {0, 0, 0});
    a->isTrigger = true;
    a->gameObject()->addComponent<TriggerProbe>("A1");
    a->gameObject()->addComponent<TriggerProbe>("A2")->setEnabled(false); // disabled components hear it too
    auto* b = box("B", {0.2f, 0, 0});
    b->gameObject()->addComponent<TriggerProbe>("B1");
    b->gameObject()->addComponent<TriggerProbe>("B2");
    EXPECT_EQ(frame(), (Calls{"A1:enter B", "A2:enter B", "B1:enter A", "B2:enter A"}));
    EXPECT_EQ(frame(), (Calls{"A1:stay B", "A2:stay B", "B1:stay A", "B2:stay A"}));
}

TEST_F(TriggerFixture, OnlyPairsWithATriggerOnDifferentObjectsMeet) {
    actor("Plain1", {0, 0, 0});
    actor("Plain2", {0.3f, 0, 0});
    auto* self = actor("Self", {0, 0, 0}, true);
    self->gameObject()->addComponent<CircleCollider2D>(); // a second collider on the same object
    EXPECT_EQ(frame(), (Calls{"Plain1:enter Self", "Self:enter Plain1", "Plain2:enter Self", "Self:enter Plain2"}));
    // Two triggers meet once.
    actor("T1", {20, 0, 0}, true);
    actor("T2", {20.5f, 0, 0}, true);
    Calls calls = frame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "T1:enter T2"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "T2:enter T1"), 1);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(TriggerFixture, PairsRunInCreationOrderWithEntersStaysAndExitsMixed) {
    actor("T", {0, 0, 0}, true, {2, 2});
    auto* x = actor("X", {1, 0, 0});
    actor("Y", {-1, 0, 0});
    actor("Z", {2, 0, 0}, true); // meets X only
    EXPECT_EQ(frame(), (Calls{"T:enter X", "X:enter T", "T:enter Y", "Y:enter T", "X:enter Z", "Z:enter X"}));
    x->transform().setPosition({1, 10, 0});
    EXPECT_EQ(frame(), (Calls{"T:exit X", "X:exit T", "T:stay Y", "Y:stay T", "X:exit Z", "Z:exit X"}));
    x->transform().setPosition({1, 0, 0});
    EXPECT_EQ(frame(), (Calls{"T:enter X", "X:enter T", "T:stay Y", "Y:stay T", "X:enter Z", "Z:enter X"}));
}

TEST_F(TriggerFixture, DisablingEitherColliderExitsOnBothSidesAtTheNextStep) {
    auto* a = actor("A", {0, 0, 0}, true);
    auto* b = actor("B", {0.5f, 0, 0});
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    b->setEnabled(false);
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A"}));
    EXPECT_EQ(frame(), Calls{});
    b->setEnabled(true);
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    a->setEnabled(false);
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A"}));
    a->setEnabled(true);
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    // Off and on again between two steps: no gap.
    a->setEnabled(false);
    a->setEnabled(true);
    EXPECT_EQ(frame(), (Calls{"A:stay B", "B:stay A"}));
    // A collider that is no trigger any more.
    a->isTrigger = false;
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A"}));
}

TEST_F(TriggerFixture, DeactivatingAnObjectOrItsParentExitsOnBothSides) {
    actor("A", {0, 0, 0}, true);
    auto* parent = object("Parent");
    auto* b = object("B", {0.5f, 0, 0}, 0, parent);
    b->addComponent<BoxCollider2D>();
    b->addComponent<TriggerProbe>();
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    b->setActive(false);
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A"})); // the inactive side still hears its exit
    b->setActive(true);
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    parent->setActive(false);
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A"}));
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(TriggerFixture, DestroyingAnObjectExitsOnTheSurvivorOnly) {
    actor("A", {0, 0, 0}, true);
    actor("B", {0.5f, 0, 0});
    actor("C", {-0.5f, 0, 0});
    actor("D", {0, 0.5f, 0});
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A", "A:enter C", "C:enter A", "A:enter D", "D:enter A"}));

    // Marked for destruction: out at once, so the next step ends the pair;
    // the object goes at the end of that frame.
    world().destroy(world().find("B"));
    EXPECT_EQ(frame(), (Calls{"A:exit B", "A:stay C", "C:stay A", "A:stay D", "D:stay A"}));
    EXPECT_EQ(world().find("B"), nullptr);

    // Destroyed at once: the survivor hears it at once, naming the collider
    // that goes.
    world().destroyImmediate(world().find("C"));
    EXPECT_EQ(taken(), (Calls{"A:exit C"}));
    EXPECT_EQ(frame(), (Calls{"A:stay D", "D:stay A"}));

    // Destroyed during a frame's update: at the end of that frame.
    auto* killer = object("Killer")->addComponent<Updater>();
    bool killed = false;
    killer->fn = [this, &killed] {
        if (killed) return;
        killed = true;
        world().destroy(world().find("D"));
    };
    EXPECT_EQ(frame(), (Calls{"A:stay D", "D:stay A", "A:exit D"}));
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(TriggerFixture, DestroyingOnlyTheColliderLeavesItsObjectsComponentsOut) {
    auto* a = actor("A", {0, 0, 0}, true);
    auto* b = actor("B", {0.5f, 0, 0});
    actor("C", {-0.5f, 0, 0});
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A", "A:enter C", "C:enter A"}));
    world().destroyImmediate(b);
    EXPECT_EQ(taken(), (Calls{"A:exit B"}));
    EXPECT_EQ(frame(), (Calls{"A:stay C", "C:stay A"}));
    // The trigger itself.
    world().destroy(a);
    EXPECT_EQ(frame(), (Calls{"C:exit A"}));
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(TriggerFixture, ACallbackThatDestroysTheOtherColliderAtOnce) {
    auto* a = actor("A", {0, 0, 0}, true);
    actor("B", {0.5f, 0, 0});
    a->gameObject()->getComponent<TriggerProbe>()->onEnter = [this](TriggerProbe&, Collider2D* other) {
        world().destroyImmediate(other);
    };
    // B's collider is gone before B hears the enter: A hears the exit at once.
    EXPECT_EQ(frame(), (Calls{"A:enter B", "A:exit B"}));
    EXPECT_EQ(frame(), Calls{});
    EXPECT_NE(world().find("B"), nullptr);
}

TEST_F(TriggerFixture, ACallbackThatDestroysTheOtherObjectAtTheEndOfTheFrame) {
    auto* a = actor("A", {0, 0, 0}, true);
    actor("B", {0.5f, 0, 0});
    a->gameObject()->getComponent<TriggerProbe>()->onEnter = [this](TriggerProbe&, Collider2D* other) {
        world().destroy(other->gameObject());
    };
    // B is being destroyed when its turn comes: it hears nothing; A hears
    // the exit when B really goes, at the end of the frame.
    EXPECT_EQ(frame(), (Calls{"A:enter B", "A:exit B"}));
    EXPECT_EQ(world().find("B"), nullptr);
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(TriggerFixture, ACallbackOfTheYoungerSideThatDestroysTheOlderObject) {
    actor("A", {0, 0, 0}, true);
    auto* b = actor("B", {0.5f, 0, 0});
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    b->gameObject()->addComponent<TriggerProbe>("B2");
    b->gameObject()->getComponent<TriggerProbe>()->onStay = [this](TriggerProbe&, Collider2D* other) {
        world().destroyImmediate(other->gameObject());
    };
    // B2 would be next with its stay, but the pair is over: B hears the exit
    // from A's destruction instead (B2 too: it is a component of B).
    EXPECT_EQ(frame(), (Calls{"A:stay B", "B:stay A", "B:exit A", "B2:exit A"}));
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(TriggerFixture, ACallbackThatDisablesItsOwnCollider) {
    auto* a = actor("A", {0, 0, 0}, true);
    actor("B", {0.5f, 0, 0});
    a->gameObject()->getComponent<TriggerProbe>()->onEnter = [a](TriggerProbe&, Collider2D*) { a->setEnabled(false); };
    // B's enter is skipped (A takes part in nothing now); A, which entered, exits.
    EXPECT_EQ(frame(), (Calls{"A:enter B"}));
    EXPECT_EQ(frame(), (Calls{"A:exit B"}));
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(TriggerFixture, ACallbackThatDestroysAColliderOfALaterPair) {
    auto* t = actor("T", {0, 0, 0}, true);
    actor("X", {0.5f, 0, 0});
    actor("Y", {-0.5f, 0, 0});
    t->gameObject()->getComponent<TriggerProbe>()->onEnter = [this](TriggerProbe&, Collider2D* other) {
        if (other->gameObject()->name() == "X") world().destroyImmediate(world().find("Y"));
    };
    EXPECT_EQ(frame(), (Calls{"T:enter X", "X:enter T"}));
    EXPECT_EQ(frame(), (Calls{"T:stay X", "X:stay T"}));
}

TEST_F(TriggerFixture, CallbacksMayMoveAndCreateColliders) {
    auto* a = actor("A", {0, 0, 0}, true);
    auto* b = actor("B", {0.5f, 0, 0});
    bool done = false;
    a->gameObject()->getComponent<TriggerProbe>()->onEnter = [this, b, &done](TriggerProbe&, Collider2D*) {
        if (done) return;
        done = true;
        b->transform().setPosition({50, 0, 0});
        actor("New", {0, 0.5f, 0});
    };
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A", "A:enter New", "New:enter A"}));
}

TEST_F(TriggerFixture, MovesMadeInUpdateAreSeenByTheNextFixedStep) {
    actor("A", {0, 0, 0}, true);
    auto* b = actor("B", {3, 0, 0});
    auto* mover = b->gameObject()->addComponent<Updater>();
    mover->fn = [b] { b->transform().translate({-1, 0, 0}); };
    EXPECT_EQ(frame(), Calls{});                        // step at x 3, then moves to 2
    EXPECT_EQ(frame(), Calls{});                        // step at x 2, then 1
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"})); // step at x 1: touching
    EXPECT_EQ(frame(), (Calls{"A:stay B", "B:stay A"}));   // x 0
    EXPECT_EQ(frame(), (Calls{"A:stay B", "B:stay A"}));   // x -1: touching
    EXPECT_EQ(frame(), (Calls{"A:exit B", "B:exit A"}));   // x -2
}

TEST_F(TriggerFixture, SeveralFixedStepsInOneFrameEachEvaluateTriggers) {
    loop.setFixedFrameStep(0.06f); // three fixed steps of 0.02 per frame
    actor("A", {0, 0, 0}, true);
    actor("B", {0.5f, 0, 0});
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A", "A:stay B", "B:stay A", "A:stay B", "B:stay A"}));
}

TEST_F(TriggerFixture, PairsStillTouchingWhenTheWorldGoesAreSafe) {
    actor("A", {0, 0, 0}, true);
    actor("B", {0.5f, 0, 0});
    EXPECT_EQ(frame(), (Calls{"A:enter B", "B:enter A"}));
    // The fixture's loop tears the world down with the pair still touching.
}
