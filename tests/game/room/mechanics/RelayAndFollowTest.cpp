// Wiring between pieces of content: the relay that waits for several
// reactions, the name relay, followers and re-parenting objects that find a
// holder loaded after them.
#include "support/RulesTestUtil.h"

#include "engine/core/Transform.h"
#include "game/room/mechanics/FollowObject.h"
#include "game/room/mechanics/FollowObjectHolder.h"
#include "game/room/mechanics/MultiEventController.h"
#include "game/room/mechanics/MultipleReactionEventInvoker.h"
#include "game/room/mechanics/ParentChange.h"
#include "game/room/mechanics/ParentHolder.h"

using namespace rules_test;
using engine::Vec3;
using game::MultipleReactionEventInvoker;
using Heard = std::vector<std::string>;

namespace {

class RelayTest : public RulesFixture {
protected:
    // A relay waiting for A without a delay and for B with the given one. It returns listening and
    // with an empty log, so a test sees just what it raises itself.
    MultipleReactionEventInvoker* relay(float delayOfB) {
        auto* r = add<MultipleReactionEventInvoker>("Relay");
        r->reactionEventList = {{false, "A", 0}, {false, "B", delayOfB}};
        r->mainReactionEvent = "Both";
        seconds(0.15); // it listens 0.1 s after it is enabled
        take();
        return r;
    }
    // Raised on the same bus the log hears, so the raised reactions show up in take() next to the
    // relay's own.
    void raise(const std::string& id, CompletionType type = CompletionType::Normal) { bus->hint.raise(id, type); }
};

// B comes before A, so the order of the list does not matter. The entries have no delay and no
// frame runs, so the main reaction follows within the raise that completes the set.
TEST_F(RelayTest, TheMainReactionComesOnceWhenEveryAwaitedOneHasCome) {
    relay(0);
    raise("B");
    EXPECT_EQ(take(), Heard{"B/Normal"});
    raise("A", CompletionType::BeforeHint);
    raise("A", CompletionType::Simulation);
    EXPECT_EQ(take(), (Heard{"A/BeforeHint", "A/Simulation"})) << "only Normal counts";
    raise("A");
    EXPECT_EQ(take(), (Heard{"A/Normal", "Both/Normal"}));
    raise("A");
    raise("B");
    EXPECT_EQ(take(), (Heard{"A/Normal", "B/Normal"})) << "once in its life";
}

// B counts 1 s after it was raised: nothing at 0.9 s, the main reaction by 1.1 s, although A was
// complete from the start.
TEST_F(RelayTest, ADelayedEntryCountsAfterItsDelayAndRaisesTheMainReactionThen) {
    relay(1);
    raise("A");
    raise("B");
    seconds(0.9);
    EXPECT_EQ(take(), (Heard{"A/Normal", "B/Normal"}));
    seconds(0.2);
    EXPECT_EQ(take(), Heard{"Both/Normal"});
}

TEST_F(RelayTest, ItHearsNothingBeforeItListensNorWhileDisabled) {
    // Built by hand because relay() waits until it listens, and the first raise has to fall within
    // that wait. With a single entry, one wrongly heard A would be enough to set Raised().
    auto* r = add<MultipleReactionEventInvoker>("Relay");
    r->reactionEventList = {{false, "A", 0}};
    r->mainReactionEvent = "Done";
    raise("A");
    seconds(0.15);
    r->setEnabled(false);
    raise("A");
    EXPECT_FALSE(r->Raised());
    r->setEnabled(true);
    // Enabling starts the wait of 0.1 s anew, so the last raise has to come after it.
    seconds(0.15);
    raise("A");
    EXPECT_TRUE(r->Raised());
}

// Listeners are called in the order they were added, within InvokeMultiEvent itself, so no frame
// is needed before the check.
TEST_F(RelayTest, TheNameRelayPassesTheNameToEveryListener) {
    auto* names = add<game::MultiEventController>("Names");
    Heard got;
    names->multiEvent.add([&](std::string n) { got.push_back("first " + n); });
    names->multiEvent.add([&](std::string n) { got.push_back("second " + n); });
    names->InvokeMultiEvent("Lamp");
    EXPECT_EQ(got, (Heard{"first Lamp", "second Lamp"}));
    EXPECT_EQ(game::MultiEventController::instance.get(), names);
}

// The calls authored in data: one without an argument whose method takes a
// string gets the relayed name, one with its own argument keeps it, and one
// whose target is gone is passed over without stopping the rest.
TEST_F(RelayTest, TheNameRelaysDataCallsGetTheNameUnlessTheyCarryTheirOwn) {
    auto* names = add<game::MultiEventController>("Names");
    engine::GameObject* named = world().createObject("Named");
    engine::GameObject* fixed = world().createObject("Fixed");
    engine::GameObject* gone = world().createObject("Gone");
    // A call that renames its target, so the argument that reached it can be read back as the
    // object's name. A null argument stands for a call without one.
    auto call = [](engine::GameObject* target, engine::Json argument) {
        engine::PersistentCall c;
        c.target = target;
        c.component = "GameObject";
        c.method = "SetName";
        c.argument = std::move(argument);
        return c;
    };
    // The call with the lost target comes first: if it ended the round, the two behind it would
    // leave their objects' names unchanged.
    names->multiEvent.calls = {call(gone, nullptr), call(named, nullptr), call(fixed, "Kept")};
    // Destroyed after its call is stored and at once, so the target is already gone when the event
    // is invoked.
    world().destroyImmediate(gone);
    Heard got;
    names->multiEvent.add([&](std::string n) { got.push_back(n); });
    names->InvokeMultiEvent("Lamp");
    EXPECT_EQ(got, Heard{"Lamp"});
    EXPECT_EQ(named->name(), "Lamp");
    EXPECT_EQ(fixed->name(), "Kept");
}

// Two roots stand for two separately loaded pieces of content.
class FollowTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        first = world().createObject("First piece");
        second = world().createObject("Second piece");
    }
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
};

// The offset is the follower's position less the holder's at the moment they meet: (1, 1) - (4, 0)
// = (-3, 1). Before that the follower runs its frames without a target.
TEST_F(FollowTest, AFollowerWaitsForItsHolderThenKeepsTheOffsetOfThatMoment) {
    auto* go = world().createObject("Follower", first);
    go->transform().setPosition({1, 1, 0});
    go->transform().setLocalScale({2, 2, 2});
    auto* follower = go->addComponent<game::FollowObject>();
    follower->followObjectId = "cart";
    follower->followRotation = follower->followScale = true;
    frames(3);
    EXPECT_FALSE(follower->Following());

    auto* holderObject = world().createObject("Cart", second);
    holderObject->transform().setPosition({4, 0, 0});
    auto* other = world().createObject("Other", second);
    // A holder with another id is registered before the right one, so taking the first holder
    // found would give the wrong target.
    other->addComponent<game::FollowObjectHolder>()->followObjectId = "other";
    holderObject->addComponent<game::FollowObjectHolder>()->followObjectId = "cart";
    frames(1);
    EXPECT_TRUE(follower->Following());
    EXPECT_EQ(follower->offset, (Vec3{-3, 1, 0}));
    EXPECT_EQ(follower->target.get(), holderObject);

    // The offset is added unrotated: (10, 2) + (-3, 1) = (7, 3), where turning it by 90 degrees
    // would give (9, -1). The scale is taken over as it is, 3, and not multiplied by the
    // follower's own 2.
    holderObject->transform().setPosition({10, 2, 0});
    holderObject->transform().setEulerAngles({0, 0, 90});
    holderObject->transform().setLocalScale({3, 3, 3});
    frames(1);
    EXPECT_EQ(go->transform().position(), (Vec3{7, 3, 0}));
    EXPECT_EQ(go->transform().localScale(), (Vec3{3, 3, 3}));
    EXPECT_NEAR(go->transform().eulerAngles().z, 90, 1e-3);

    follower->ReturnToOriginal();
    // Still following, the object would jump to (-3, 1) in the next frame. Scale and rotation are
    // back at their values from before the holder was found.
    holderObject->transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(go->transform().position(), (Vec3{7, 3, 0})) << "the position stays";
    EXPECT_EQ(go->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(go->transform().eulerAngles().z, 0, 1e-3);
}

// The key stays under its own parent until a holder with its id appears, then takes
// localPositionInParent below it. Going back restores both the old parent and the world position
// (1, 2, 0).
TEST_F(FollowTest, AnObjectMovesUnderTheHolderOfAnotherPieceAndCanGoBack) {
    auto* go = world().createObject("Key", first);
    go->transform().setPosition({1, 2, 0});
    auto* mover = go->addComponent<game::ParentChange>();
    mover->parentId = "box";
    mover->localPositionInParent = {0, 0.5f, 0};
    frames(2);
    EXPECT_EQ(go->parent(), first);

    auto* gone = world().createObject("Old box", second);
    gone->addComponent<game::ParentHolder>()->parentId = "box";
    frames(1);
    ASSERT_EQ(go->parent(), gone);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{0, 0.5f, 0}));
    mover->ReturnToOriginalParent();
    EXPECT_EQ(go->parent(), first);
    EXPECT_EQ(go->transform().position(), (Vec3{1, 2, 0}));
    // The key has left the box already, so it is not destroyed along with it as a child.
    world().destroy(gone);
    frames(1);

    // A holder that no longer exists is passed over.
    auto* later = add<game::ParentChange>("Coin");
    // The coin looks for the id while the destroyed box is the one holder that ever had it, and
    // must go on waiting until the new box comes. It sets no local position and so lands exactly
    // on the box, at (5, 5).
    later->parentId = "box";
    frames(1);
    auto* box = world().createObject("Box", second);
    box->transform().setPosition({5, 5, 0});
    box->addComponent<game::ParentHolder>()->parentId = "box";
    frames(2);
    EXPECT_EQ(later->gameObject()->parent(), box);
    EXPECT_EQ(later->transform().position(), (Vec3{5, 5, 0}));
}

} // namespace
