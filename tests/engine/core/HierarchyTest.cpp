/*
 * Builds small object trees in a world and checks what the hierarchy does to them: sibling order,
 * lookup by path, type, tag and layer, transforms through parents, and enabling or disabling when
 * an object moves. Objects are made through the fixture's world, which belongs to its frame loop.
 * No frame is run, so the effects are checked right after the calls that cause them.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Two levels of inheritance and an unrelated type, to tell lookups by base from lookups by exact
// type.
struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};

struct HierarchyFixture : ::testing::Test {
    // Declared before the loop, which keeps a pointer to it, so that it is destroyed after the
    // loop.
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    World& world() { return loop.world(); }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

} // namespace

TEST_F(HierarchyFixture, SiblingOrderAndPaths) {
    GameObject* root = world().createObject("Root");
    GameObject* a = world().createObject("A", root);
    GameObject* b = world().createObject("B", root);
    GameObject* c = world().createObject("C", root);
    world().createObject("Leaf", b);
    EXPECT_EQ(b->siblingIndex(), 1);
    // The children go from A, B, C to C, A, B, and moving A last then gives C, B, A.
    c->setSiblingIndex(0);
    EXPECT_EQ(root->child(0), c);
    EXPECT_EQ(root->child(1), a);
    a->setAsLastSibling();
    EXPECT_EQ(root->child(2), a);
    EXPECT_EQ(root->findChild("B/Leaf")->name(), "Leaf");
    EXPECT_EQ(root->findChild("B/Nope"), nullptr);
    b->setActive(false);
    EXPECT_NE(root->findChild("B/Leaf"), nullptr) << "child lookup includes inactive objects";
    EXPECT_EQ(world().find("Leaf"), nullptr) << "world find only sees active objects";
    EXPECT_EQ(world().find("Root/C"), c);
}

TEST_F(HierarchyFixture, ComponentQueries) {
    GameObject* root = world().createObject("Root");
    GameObject* mid = world().createObject("Mid", root);
    GameObject* off = world().createObject("Off", root);
    mid->addComponent<Derived>();
    off->addComponent<Base>();
    off->setActive(false);
    root->addComponent<Other>();

    EXPECT_NE(mid->getComponent<Base>(), nullptr) << "is-a";
    EXPECT_EQ(mid->getComponentExact<Base>(), nullptr) << "exact type";
    EXPECT_NE(mid->getComponentExact<Derived>(), nullptr);
    // Off is inactive, so its Base is left out unless the call passes true; Mid's Derived counts
    // as a Base.
    EXPECT_EQ(root->getComponentsInChildren<Base>().size(), 1u);
    auto all = root->getComponentsInChildren<Base>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject(), mid) << "hierarchy order";
    // Mid has no Other of its own, so the search has to climb to Root.
    EXPECT_EQ(mid->getComponentInParent<Other>(), root->getComponent<Other>());
    EXPECT_EQ(world().findObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(world().findObjectsOfType<Base>(true).size(), 2u);
}

TEST_F(HierarchyFixture, TagsAndLayers) {
    GameObject* root = world().createObject("Root");
    GameObject* child = world().createObject("Child", root);
    root->setTagRecursively("Zone");
    root->setLayerRecursively(9);
    EXPECT_TRUE(child->compareTag("Zone"));
    EXPECT_EQ(child->layer(), 9);
    EXPECT_EQ(world().findAllWithTag("Zone").size(), 2u);
    child->setLayer(40); // rejected
    // A refused layer leaves the old value in place; it is not clamped.
    EXPECT_EQ(child->layer(), 9);
}

TEST_F(HierarchyFixture, TransformsThroughParents) {
    GameObject* parent = world().createObject("Parent");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* child = world().createObject("Child", parent);
    child->transform().setLocalPosition({1, 0, 0});
    // Scale, then rotation, then offset: (1, 0, 0) doubles to (2, 0, 0), turns 90 degrees about z
    // to (0, 2, 0), and moves by 10 to (10, 2, 0).
    expectNear(child->transform().position(), {10, 2, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3f);
    expectNear(parent->transform().inverseTransformPoint({10, 2, 0}), {1, 0, 0});

    // Euler angles read back in [0, 360).
    child->transform().setLocalEulerAngles({0, 0, -30});
    EXPECT_NEAR(child->transform().localEulerAngles().z, 330, 1e-3f);

    // Re-parenting keeps the world placement, or the local one.
    GameObject* other = world().createObject("Other");
    other->transform().setLocalPosition({-5, 0, 0});
    Vec3 before = child->transform().position();
    child->setParent(other, true);
    // The new parent sits at (-5, 0, 0) without rotation or scale, so keeping the world position
    // (10, 2, 0) makes the local one (15, 2, 0).
    expectNear(child->transform().position(), before);
    child->setParent(parent, false);
    // Passing false keeps that local position of (15, 2, 0) under the old parent, so the world
    // position changes instead.
    expectNear(child->transform().localPosition(), before + Vec3{5, 0, 0});
}

TEST_F(HierarchyFixture, ReparentUnderInactiveParentDisables) {
    struct Flag : Behaviour {
        int enables = 0, disables = 0;
        void onEnable() override { ++enables; }
        void onDisable() override { ++disables; }
    };
    GameObject* hidden = world().createObject("Hidden");
    hidden->setActive(false);
    GameObject* go = world().createObject("Go");
    Flag* f = go->addComponent<Flag>();
    go->setParent(hidden);
    EXPECT_EQ(f->disables, 1);
    go->setParent(nullptr);
    // The first enable came when the component was added to an active object, the second from
    // leaving the hidden parent.
    EXPECT_EQ(f->enables, 2);
    // A parent cannot move under its own child.
    GameObject* kid = world().createObject("Kid", go);
    // Accepting this would close a loop between the two objects; the call is ignored and Go stays
    // a root.
    go->setParent(kid);
    EXPECT_EQ(go->parent(), nullptr);
}
