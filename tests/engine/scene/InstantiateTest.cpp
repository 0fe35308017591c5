/*
 * Copies object trees in two ways, from a live object with instantiate() and from a JSON file with
 * Template, and checks what the copy shares with its source. CopyFixture builds a small tree whose
 * components point at each other and at an object outside it; the tests copy the tree and compare
 * links, placement, active state and the journal of wake-up steps. The template tests do the same
 * with fixture files, where two copies must not affect each other and load problems go back to the
 * caller.
 */
#include "SceneTestTypes.h"

#include "engine/log/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace scenetest;

namespace {

using Steps = std::vector<std::string>;

// World positions and scales are computed through the parents' transforms, so they are compared
// per axis with a small tolerance instead of exactly.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// Anchor, and Chest > Lid > Secret (inactive), cross-linked.
struct CopyFixture : SceneFixture {
    // These initializers run in the order written: a parent has to stand above its children, and
    // an object above the components added to it.
    GameObject* anchor = world().createObject("Anchor");
    GameObject* chest = world().createObject("Chest");
    GameObject* lid = world().createObject("Lid", chest);
    GameObject* secret = world().createObject("Secret", lid);
    SceneTestComponent* chestC = chest->addComponent<SceneTestComponent>();
    SceneTestComponent* lidC = lid->addComponent<SceneTestComponent>();
    SceneTestComponent* secretC = secret->addComponent<SceneTestComponent>();

    CopyFixture() {
        chest->addComponent<SceneTestMarker>()->value = 9;
        chest->setTag("Player");
        lid->setLayer(5);
        chestC->number = 5;
        chestC->label = "chest";
        chestC->content = {"Rooms/A1/Door"};
        chestC->target = anchor;
        // Chest and Lid name each other as partner, so one of the two links points forward and the
        // other back, whichever order a copy is made in.
        chestC->partner = lidC;
        // This list mixes two targets inside the tree with one outside it, so a single field shows
        // both rules at once.
        chestC->targets = {chest, lid, anchor};
        lidC->target = chest;
        lidC->partner = chestC;
        lidC->setEnabled(false);
        secretC->partner = chestC;
        secret->setActive(false);
        // Comes last, because adding and switching components above may write steps too; the tests
        // then see nothing but what the copy does.
        journal().clear();
    }
};

} // namespace

TEST_F(CopyFixture, InnerReferencesPointIntoTheCopyOuterOnesKeepTheirTarget) {
    GameObject* copy = instantiate(*chest);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, chest);
    EXPECT_EQ(copy->name(), "Chest(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->getComponent<SceneTestMarker>()->value, 9);
    GameObject* copyLid = copy->findChild("Lid");
    GameObject* copySecret = copy->findChild("Lid/Secret");
    ASSERT_NE(copyLid, nullptr);
    ASSERT_NE(copySecret, nullptr);
    EXPECT_NE(copyLid, lid);
    EXPECT_EQ(copyLid->layer(), 5);

    auto* c = copy->getComponent<SceneTestComponent>();
    auto* l = copyLid->getComponent<SceneTestComponent>();
    auto* s = copySecret->getComponent<SceneTestComponent>();
    EXPECT_EQ(c->number, 5);
    EXPECT_EQ(c->label, "chest");
    EXPECT_EQ(c->content.address, "Rooms/A1/Door");
    EXPECT_EQ(c->target.get(), anchor) << "outside the tree: the original target";
    EXPECT_EQ(c->partner.get(), l) << "inside the tree: the copy";
    // The source list is chest, lid, anchor: the first two are replaced by their copies, the third
    // stays, and the order is kept.
    EXPECT_EQ(c->targets, (std::vector<Handle<GameObject>>{copy, copyLid, anchor}));
    EXPECT_EQ(l->target.get(), copy);
    EXPECT_EQ(l->partner.get(), c);
    EXPECT_EQ(s->partner.get(), c);
    EXPECT_EQ(chestC->partner.get(), lidC) << "the original is untouched";

    EXPECT_FALSE(l->enabled()) << "a disabled behaviour stays disabled";
    EXPECT_FALSE(copySecret->activeSelf()) << "an inactive object stays inactive";
    EXPECT_FALSE(s->isAwake());
    // Lid wakes although its component is disabled, but gets no enable step. Secret is inactive
    // and leaves no step at all.
    EXPECT_EQ(journal(), (Steps{"Chest(Clone):awake", "Chest(Clone):enable", "Lid:awake"}));
}

TEST_F(CopyFixture, CopyOfAnInactiveRootStaysInactiveAndAsleep) {
    chest->setActive(false);
    journal().clear();
    GameObject* copy = instantiate(*chest);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(journal().empty());
    // Activating the root wakes the copy with the same steps as copying an active one. Secret
    // still sleeps, since its own active flag was copied as false.
    copy->setActive(true);
    EXPECT_EQ(journal(), (Steps{"Chest(Clone):awake", "Chest(Clone):enable", "Lid:awake"}));
}

TEST_F(CopyFixture, PlacementWithAndWithoutParent) {
    GameObject* holder = world().createObject("Holder");
    holder->transform().setLocalPosition({10, 0});
    holder->transform().setLocalScale({2, 2, 1});
    // With false the chest keeps its local values under the new parent; they are then set
    // explicitly below.
    chest->setParent(holder, false);
    chest->transform().setLocalPosition({1, 2});
    chest->transform().setLocalEulerAngles({0, 0, 90});
    chest->transform().setLocalScale({3, 3, 1});
    GameObject* other = world().createObject("Other");
    other->transform().setLocalPosition({0, 5});

    // Without a parent the copy keeps the world placement of the source, not its local values. The
    // holder is at (10, 0) with scale 2, so the chest's local (1, 2) lies at (10 + 2 * 1, 0 + 2 *
    // 2) = (12, 4), and its scale is 2 * 3 = 6.
    GameObject* loose = instantiate(*chest);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->sceneId(), world().activeScene());
    expectNear(loose->transform().position(), {12, 4, 0});
    expectNear(loose->transform().lossyScale(), {6, 6, 1});

    // With false the local values are taken over as they are, so the copy moves along with its new
    // parent: under Other at (0, 5) it stands at (1, 7) in the world.
    GameObject* local = instantiate(*chest, other, false);
    EXPECT_EQ(local->parent(), other);
    expectNear(local->transform().localPosition(), {1, 2, 0});
    expectNear(local->transform().localScale(), {3, 3, 1});
    EXPECT_NEAR(local->transform().localEulerAngles().z, 90, 1e-3);

    // With true the world placement wins and the local values are worked out anew: to stand at
    // (12, 4) under Other, the local position becomes (12, -1).
    GameObject* kept = instantiate(*chest, other, true);
    EXPECT_EQ(kept->parent(), other);
    expectNear(kept->transform().position(), {12, 4, 0});
    expectNear(kept->transform().lossyScale(), {6, 6, 1});
    EXPECT_NEAR(kept->transform().eulerAngles().z, 90, 1e-3);
}

TEST_F(CopyFixture, ComponentsOfUnregisteredTypesAreLeftOut) {
    chest->addComponent<SceneTestUnregistered>();
    LogCapture capture;
    GameObject* copy = instantiate(*chest);
    // One component that cannot be copied costs a warning, not the copy: the marker beside it is
    // still there.
    EXPECT_EQ(copy->getComponent<SceneTestUnregistered>(), nullptr);
    EXPECT_NE(copy->getComponent<SceneTestMarker>(), nullptr);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "left out"));
}

TEST_F(SceneFixture, TemplateCopiesAreIndependentAndCallsReachTheirOwnCopy) {
    std::string error;
    auto chest = Template::fromFile(fixturePath("chest.json"), &error);
    ASSERT_NE(chest, nullptr) << error;
    EXPECT_EQ(chest->name(), "Chest");

    GameObject* a = chest->instantiate(world());
    GameObject* b = chest->instantiate(world());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Chest(Clone)");
    auto* ac = a->getComponent<SceneTestComponent>();
    auto* bc = b->getComponent<SceneTestComponent>();
    // The reference in the file is resolved anew for each of the two copies; a shared result would
    // make both point into the same tree.
    EXPECT_EQ(ac->target.get(), a->findChild("Lid"));
    EXPECT_EQ(bc->target.get(), b->findChild("Lid"));
    // The copy is called Chest(Clone), yet a reference that names the root Chest still finds it.
    EXPECT_EQ(a->findChild("Lid")->getComponent<SceneTestComponent>()->target.get(), a)
        << "paths name the root as written in the file";

    ac->use(); // SetActive(false) on its Lid, SetNumber(1) on itself
    EXPECT_FALSE(a->findChild("Lid")->activeSelf());
    EXPECT_TRUE(b->findChild("Lid")->activeSelf());
    EXPECT_EQ(ac->number, 1);
    EXPECT_EQ(bc->number, 0);

    GameObject* holder = world().createObject("Holder");
    holder->transform().setLocalPosition({10, 0});
    // The file places the root at (1, 2). With false that is its local position, so under the
    // holder it stands at (11, 2) in the world. With true it is the world position, which makes
    // the local one (-9, 2).
    expectNear(chest->instantiate(world(), holder, false)->transform().localPosition(), {1, 2, 0});
    expectNear(chest->instantiate(world(), holder, true)->transform().position(), {1, 2, 0});
}

TEST_F(SceneFixture, TemplateProblems) {
    LogCapture capture;
    std::string error;
    EXPECT_EQ(Template::fromFile(fixturePath("missing.json"), &error), nullptr);
    EXPECT_NE(error.find("file not found"), std::string::npos) << error;
    EXPECT_EQ(Template::fromFile(fixturePath("broken.json"), &error), nullptr);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    // A template must be an object, and a "root" key, if used, must hold one too. The label passed
    // in stands at the front of the logged message.
    EXPECT_EQ(Template::fromJson(Json::array(), "list"), nullptr);
    EXPECT_EQ(Template::fromJson(Json{{"root", 5}}, "five"), nullptr);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "five: root: expected an object"));

    auto crate = Template::fromFile(fixturePath("problems.json"), &error);
    ASSERT_NE(crate, nullptr);
    std::vector<LoadProblem> problems;
    // Problems inside the tree do not stop the building; they are gathered in the list passed
    // here.
    GameObject* built = crate->instantiate(world(), nullptr, false, &problems);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "Crate(Clone)");
    EXPECT_NE(built->findChild("Lid"), nullptr) << "the object with the bad component is still built";
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].path, "Crate/Lid") << "paths follow the file";
}

TEST_F(CopyFixture, PersistentCallsInACopyTargetTheCopy) {
    // Calls stored in an event follow the same rule as reference fields: the first aims at Lid
    // inside the tree, the second at Anchor outside it.
    chestC->onUse.calls.push_back({Handle<GameObject>(lid), "", "SetActive", Json(false), {}});
    chestC->onUse.calls.push_back({Handle<GameObject>(anchor), "GameObject", "SetTag", Json("Used"), {}});
    GameObject* copy = instantiate(*chest);
    copy->getComponent<SceneTestComponent>()->use();
    EXPECT_FALSE(copy->findChild("Lid")->activeSelf());
    // The original Lid staying active shows that the call was redirected, not run on both.
    EXPECT_TRUE(lid->activeSelf());
    EXPECT_EQ(anchor->tag(), "Used") << "a call aimed outside the tree keeps its target";
}
