// The small components around the reaction bus: the ambient simulator, the
// negative feedback, the registrar for reaction objects outside the level's
// holders and the older action payloads.
#include "ReactionTestUtil.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/reactions/ActionToPerform.h"
#include "game/level/reactions/AddReactionObjectListener.h"
#include "game/level/reactions/NegativeReaction.h"
#include "game/level/reactions/ReactionSimulator.h"
#include "game/level/audio/VibrationController.h"

using namespace rules_test;
using namespace reactions_test;
using game::ReactionEvent;
using game::ReactionType;

namespace {

// Counted outside the component, so a test needs no pointer to the instance that was rung. SetUp
// sets it back to zero, as it outlives a single test.
int rings = 0;

class Bell : public engine::Behaviour {
public:
    void Ring() { ++rings; }
};

// Builds an entry of kind PlayHint. The tests count its answers through hintButtonClicks on the
// hint manager, which goes up by one per answer.
ReactionEvent finishOn(const std::string& id) {
    ReactionEvent e;
    e.reactionId = id;
    e.reactionType = ReactionType::PlayHint;
    return e;
}

} // namespace

class ReactionUtilitiesTest : public ReactionFixture {
protected:
    static void SetUpTestSuite() {
        ReactionFixture::SetUpTestSuite();
        // A message names its method as a string, so "Ring" must be in the registry before an
        // action can reach it. The registry is shared by the whole process, hence one registration
        // per suite and not one per test.
        engine::TypeRegistry::instance().addComponent<Bell, engine::Behaviour>("UtilitiesTest.Bell").method("Ring", &Bell::Ring).fromData();
    }
    void SetUp() override {
        ReactionFixture::SetUp();
        rings = 0;
        // The base set-up must have run by now, as it provides the bus. Only Simulation events are
        // kept, so other events raised during a test don't disturb the counts.
        bus->hint.add([this](std::string id, CompletionType type) {
            if (type == CompletionType::Simulation) simulated.emplace_back(id, engine::Time::time());
        });
    }

    std::vector<std::pair<std::string, double>> simulated; // id and the time it was raised
};

TEST_F(ReactionUtilitiesTest, TheSimulatorRaisesItsSessionsInTurnWithTheirPauses) {
    const double start = engine::Time::time();
    auto* simulator = add<game::ReactionSimulator>("Ambience");
    simulator->initialDelay = 0.5f;
    // Each session has an id and the shortest and longest pause after it. "Wind" has no pause, so
    // "Birds" should follow on the next frame.
    simulator->sessions = {{"Birds", 1, 2}, {"Wind", 0, 0}};
    // Even if every "Birds" pause takes the full 2 s, the sixth event comes at about 6.6 s: 0.5 s
    // of delay, three long pauses and two single frames. Eight seconds therefore covers the six
    // events required below.
    seconds(8);

    ASSERT_GE(simulated.size(), 6u);
    EXPECT_NEAR(simulated[0].second - start, 0.5, 0.04) << "after the initial delay";
    for (size_t i = 0; i + 1 < simulated.size(); ++i) {
        const bool birds = i % 2 == 0;
        EXPECT_EQ(simulated[i].first, birds ? "Birds" : "Wind") << i;
        const double pause = simulated[i + 1].second - simulated[i].second;
        if (birds) {
            // The pause is random within its range, so only the bounds are checked, with a margin
            // for events landing on whole frames.
            EXPECT_GE(pause, 1 - 0.02) << i;
            EXPECT_LE(pause, 2 + 0.04) << i;
        } else {
            EXPECT_NEAR(pause, 1 / 60.0, 1e-3) << "the next session a frame later";
        }
    }

    simulator->StopAnims();
    EXPECT_FALSE(simulator->enabled());
    const size_t heardSoFar = simulated.size();
    seconds(3);
    EXPECT_EQ(simulated.size(), heardSoFar);

    simulator->gameObject()->setActive(false);
    // The order matters: the refresh comes while the object is inactive, and activating it
    // afterwards must not start the loop by itself.
    simulator->RefreshSimulator();
    simulator->gameObject()->setActive(true);
    seconds(3);
    EXPECT_EQ(simulated.size(), heardSoFar) << "refreshed while inactive: the loop does not restart";

    simulator->RefreshSimulator();
    // The initial delay of 0.5 s applies again, so "Birds" sounds once; "Wind" is at least another
    // second away.
    seconds(0.6);
    EXPECT_EQ(simulated.size(), heardSoFar + 1) << "refreshed while active: it starts over";
}

TEST_F(ReactionUtilitiesTest, AnEmptySimulatorRaisesNothing) {
    // With no delay and no sessions the loop has nothing to wait for. Frames must still go by,
    // with no event raised.
    add<game::ReactionSimulator>("Quiet")->initialDelay = 0;
    seconds(2);
    EXPECT_TRUE(simulated.empty());
}

TEST_F(ReactionUtilitiesTest, ObjectsOutsideTheHoldersAnswerOnceTheRegistrarStarts) {
    engine::GameObject* outside = world().createObject("Outside");
    engine::GameObject* inner = world().createObject("Inner", outside);
    inner->setActive(false);
    auto* object = inner->addComponent<game::ReactionObject>();
    object->reactionEvents = {finishOn("Ping")};

    bus->InvokeReaction("Ping", CompletionType::Normal);
    EXPECT_EQ(hints->hintButtonClicks, 0) << "nobody registered it";

    outside->addComponent<game::AddReactionObjectListener>();
    // The registrar does its work when it starts, so a frame has to pass before the object can
    // answer.
    frames(1);
    bus->InvokeReaction("Ping", CompletionType::Normal);
    EXPECT_EQ(hints->hintButtonClicks, 1) << "an inactive object below the registrar answers";

    // Moving the object below a level holder lets the ordinary pass find it as well. The count
    // must go from 1 to 2; a second listener would make it 3.
    inner->setParent(holder->gameObject(), false);
    bus->FindInInteractables();
    bus->InvokeReaction("Ping", CompletionType::Normal);
    EXPECT_EQ(hints->hintButtonClicks, 2) << "registered twice, it answers once";
}

TEST_F(ReactionUtilitiesTest, NegativeFeedbackVibratesWithOrWithoutItsSound) {
    auto* negative = add<game::NegativeReaction>("Nope");
    negative->InvokeNegative(); // no sound manager: the vibration alone
    negative->InvokeNegativeNoSound();
    EXPECT_EQ(doubles.vibration->felt, (std::vector<platform::VibrationCall>{platform::VibrationCall::pattern({0, 50, 50, 50}),
                                                                             platform::VibrationCall::pattern({0, 50, 50, 50})}));
}

TEST_F(ReactionUtilitiesTest, OnlyTheOlderSendMessagePayloadDoesAnything) {
    world().createObject("Target")->addComponent<Bell>();
    game::ActionToPerform action;
    // The target is found by object name and the method by its registered name.
    action.messageToPerform = {"Target", "Ring"};
    // Toggle and Sound leave the bell alone, so the single ring comes from SendMessage. That kind
    // stays set after the loop, and the call to "Nobody" below therefore really tries to send.
    for (auto type : {game::ActionToPerform::ActionToPerformTypes::Toggle, game::ActionToPerform::ActionToPerformTypes::Sound,
                      game::ActionToPerform::ActionToPerformTypes::SendMessage}) {
        action.type = type;
        action.PerformAction();
    }
    EXPECT_EQ(rings, 1);
    action.messageToPerform.objectToSendTo = "Nobody";
    action.PerformAction();
    EXPECT_EQ(rings, 1);

    engine::LogCapture log;
    // A value outside the enumeration, as data could hold, is reported with its number and doesn't
    // stop the caller.
    action.type = static_cast<game::ActionToPerform::ActionToPerformTypes>(12);
    action.PerformAction();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "action kind 12 does not exist"));
}
