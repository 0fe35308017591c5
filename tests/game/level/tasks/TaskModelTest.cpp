// The task records on their own: matching, counting down, undo, AND and OR,
// dependencies and automatic finishing.
#include "support/RulesTestUtil.h"

using namespace rules_test;
using game::SingleTask;
using game::TaskCollection;
using game::TaskCondition;

namespace {

// Builds an open condition whose reaction is "C", so a completion shows up in take() as "C/Normal"
// and an undo as "C/Undone". The order of the names matters, because they are compared position by
// position with the names of an event.
TaskCondition makeCondition(ConditionEvent kind, std::vector<std::string> names, int amount = 1) {
    TaskCondition c;
    c.conditionEvent = kind;
    c.interactableNames = std::move(names);
    c.amount = amount;
    c.reactionID = "C";
    return c;
}

} // namespace

// CheckCondition only asks whether an event fits, without counting or completing anything, so the
// rows can share one loop and need no clean-up between them.
TEST(TaskConditionMatch, ComparesKindAndNamesInOrderButNotState) {
    struct Case {
        TaskCondition condition;
        ConditionEvent kind;
        std::vector<std::string> names;
        bool match;
    };
    // A completed condition still matches its event, so a match alone does not tell a caller that
    // the condition is open.
    TaskCondition done = makeCondition(ConditionEvent::Clicked, {"Box"});
    done.completed = true;
    // Names must be equal including case. A condition with more names than the event still
    // matches, as {"Box", "Extra"} does for "Box", but one with fewer names than the event does
    // not. The last row shows that two similar kinds with equal names stay apart.
    const std::vector<Case> cases = {
        {makeCondition(ConditionEvent::Clicked, {"Box"}), ConditionEvent::Clicked, {"Box"}, true},
        {makeCondition(ConditionEvent::Clicked, {"Box"}), ConditionEvent::Clicked, {"box"}, false},
        {makeCondition(ConditionEvent::Clicked, {"Box"}), ConditionEvent::Collected, {"Box"}, false},
        {makeCondition(ConditionEvent::Clicked, {}), ConditionEvent::Clicked, {""}, false},
        {makeCondition(ConditionEvent::Clicked, {"Box", "Extra"}), ConditionEvent::Clicked, {"Box"}, true},
        {done, ConditionEvent::Clicked, {"Box"}, true},
        {makeCondition(ConditionEvent::DroppedOn, {"Key", "Door"}), ConditionEvent::DroppedOn, {"Key", "Door"}, true},
        {makeCondition(ConditionEvent::DroppedOn, {"Key", "Door"}), ConditionEvent::DroppedOn, {"Door", "Key"}, false},
        {makeCondition(ConditionEvent::DroppedOn, {"Key"}), ConditionEvent::DroppedOn, {"Key", ""}, false},
        {makeCondition(ConditionEvent::StayInTime, {"Key", "Door"}), ConditionEvent::StayOnMove, {"Key", "Door"}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The number of names picks the overload. Both branches read names[0], so each row needs
        // at least one name.
        bool got = c.names.size() == 1 ? c.condition.CheckCondition(c.kind, c.names[0])
                                       : c.condition.CheckCondition(c.kind, c.names[0], c.names[1]);
        EXPECT_EQ(got, c.match) << "case " << i;
    }
}

// This runs without the rules fixture, so no bus is set up by the test. An amount of 2 goes to 1
// on the first fake click and completes on the second.
TEST(TaskConditionMatch, FakeOperationsChangeStateOnly) {
    TaskCondition c = makeCondition(ConditionEvent::Clicked, {"Box"}, 2);
    // True means that the event matched, not that the condition is finished: the first of two
    // clicks returns true and leaves it open.
    EXPECT_TRUE(c.CheckAndExecuteFakeCondition(ConditionEvent::Clicked, "Box"));
    EXPECT_FALSE(c.completed);
    EXPECT_TRUE(c.CheckAndExecuteFakeCondition(ConditionEvent::Clicked, "Box"));
    EXPECT_TRUE(c.completed);
    EXPECT_TRUE(c.CheckAndUndoneFakeCondition(ConditionEvent::Clicked, "Box"));
    EXPECT_FALSE(c.completed);
    // Undo does not bring back the starting count of 2. It leaves 1, so a single further match
    // would complete the condition again.
    EXPECT_EQ(c.amount, 1);
    EXPECT_FALSE(c.CheckAndUndoneFakeCondition(ConditionEvent::Collected, "Box"));
}

// In these tests take() returns the reactions raised since the last call, written as id and
// completion type, and empties the list. Each expectation therefore covers just the steps since
// the take() before it, and adding or removing a call shifts what the next one sees.
class TaskModelTest : public RulesFixture {};

TEST_F(TaskModelTest, CountsDownAndRaisesOnlyWhenTheCountRunsOut) {
    TaskCondition three = makeCondition(ConditionEvent::Clicked, {"Box"}, 3);
    EXPECT_TRUE(three.CheckAndExecuteCondition(ConditionEvent::Clicked, "Box"));
    EXPECT_TRUE(three.CheckAndExecuteCondition(ConditionEvent::Clicked, "Box"));
    // After two of three clicks the amount is down to 1. Both clicks were accepted, yet no
    // reaction may be out before the third.
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(three.completed);
    EXPECT_TRUE(three.CheckAndExecuteCondition(ConditionEvent::Clicked, "Box"));
    EXPECT_TRUE(three.completed);
    EXPECT_EQ(take(), std::vector<std::string>{"C/Normal"});

    // An amount of 0 does not make a condition complete from the start. It still waits for one
    // matching event and then raises its reaction once, just as an amount of 1 does.
    TaskCondition zero = makeCondition(ConditionEvent::Clicked, {"Box"}, 0);
    EXPECT_TRUE(zero.CheckAndExecuteCondition(ConditionEvent::Clicked, "Box"));
    EXPECT_TRUE(zero.completed);
    EXPECT_FALSE(zero.CheckAndExecuteCondition(ConditionEvent::Collected, "Box"));
    EXPECT_EQ(take(), std::vector<std::string>{"C/Normal"});
}

TEST_F(TaskModelTest, UndoReopensWithAnAmountOfOneAndRaisesUndone) {
    TaskCondition c = makeCondition(ConditionEvent::Clicked, {"Lamp"}, 3);
    for (int i = 0; i < 3; ++i) c.CheckAndExecuteCondition(ConditionEvent::Clicked, "Lamp");
    // The result is dropped on purpose: it removes the "C/Normal" of the third click, so that the
    // next take() holds the undo alone.
    take();
    EXPECT_TRUE(c.CheckAndUndoneCondition(ConditionEvent::Clicked, "Lamp"));
    EXPECT_FALSE(c.completed);
    EXPECT_EQ(c.amount, 1);
    EXPECT_EQ(take(), std::vector<std::string>{"C/Undone"});
    // The condition took three clicks the first time, but one is enough after an undo, because the
    // amount was set to 1.
    EXPECT_TRUE(c.CheckAndExecuteCondition(ConditionEvent::Clicked, "Lamp"));
    EXPECT_TRUE(c.completed);
}

TEST_F(TaskModelTest, WithoutABusCompletionsAreSilentAndTasksTellTheHintSystem) {
    auto* hints = add<game::HintManager>("Hints");
    // The bus has to be gone before the condition completes, since this checks that raising a
    // reaction without one neither fails nor stops the state from changing.
    world().destroyImmediate(bus->gameObject());
    TaskCondition c = makeCondition(ConditionEvent::Clicked, {"Box"});
    EXPECT_TRUE(c.CheckAndExecuteCondition(ConditionEvent::Clicked, "Box"));
    SingleTask task;
    // The task gets a copy of the already completed condition, so CheckConditions finds everything
    // done and changes the task to completed in one call.
    task.conditions = {c};
    task.CheckConditions();
    EXPECT_TRUE(task.isCompleted);
    // The hint manager hears of the change once even with no bus, so it cannot depend on a
    // reaction being delivered. The change by itself asks for no tutorial hint.
    EXPECT_EQ(hints->tasksChangedCount, 1);
    EXPECT_EQ(hints->tutorialHintRequests, 0);
}

TEST_F(TaskModelTest, AndAndOrTasks) {
    struct Case {
        bool isAnd;
        std::vector<bool> completed;
        bool expected;
    };
    // The first two rows fix the empty case: AND over no conditions is true and OR over none is
    // false.
    const std::vector<Case> cases = {
        {true, {}, true},          {false, {}, false},       {true, {true, false}, false},
        {true, {true, true}, true}, {false, {false, true}, true}, {false, {false, false}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SingleTask task;
        task.conditionLinkIsAnd = cases[i].isAnd;
        // A new task already holds one open condition. Without this clear, the rows with no
        // conditions would test that one instead, and the AND row would come out false.
        task.conditions.clear();
        for (bool done : cases[i].completed) {
            TaskCondition c;
            c.completed = done;
            task.conditions.push_back(c);
        }
        EXPECT_EQ(task.AreAllConditionFinished(), cases[i].expected) << "case " << i;
    }
    // Both constructors create one condition, which the other tests rely on when they write to
    // conditions[0] without adding one.
    EXPECT_EQ(SingleTask().conditions.size(), 1u);
    EXPECT_EQ(SingleTask("Named").conditions.size(), 1u);
}

TEST_F(TaskModelTest, ATaskRaisesItsReactionAtEachChangeToCompleted) {
    SingleTask task;
    task.reactionID = "T";
    task.conditions[0] = makeCondition(ConditionEvent::Clicked, {"Lamp"});
    // With no reaction on the condition, whatever take() returns below comes from the task itself.
    task.conditions[0].reactionID.clear();
    task.conditions[0].completed = true;
    task.CheckConditions();
    // The second check finds no change and must stay quiet. The pair of "T/Normal" expected below
    // comes from the first check and from the last one, after the task was reopened; the reopening
    // itself raises nothing.
    task.CheckConditions();
    task.conditions[0].completed = false;
    task.CheckConditions();
    EXPECT_FALSE(task.isCompleted);
    task.conditions[0].completed = true;
    task.CheckConditions();
    EXPECT_EQ(take(), (std::vector<std::string>{"T/Normal", "T/Normal"}));

    // a reaction that checks the task again (a puzzle finished by it) is raised once
    SingleTask again;
    again.reactionID = "R";
    again.conditions[0].completed = true;
    // The listener calls CheckConditions while the outer call is still raising "R". That gives one
    // reaction only if isCompleted is already set before the raise; set afterwards, the inner
    // check would see an open task and raise again.
    bus->hint.add([&again](std::string id, CompletionType) {
        if (id == "R") again.CheckConditions();
    });
    again.CheckConditions();
    EXPECT_TRUE(again.isCompleted);
    EXPECT_EQ(take(), (std::vector<std::string>{"R/Normal"}));
}

TEST_F(TaskModelTest, CollectionsWithoutTasksFollowTheirDependencies) {
    load(levelWith(R"({"taskCollectionName": "AndEmpty", "reactionID": "A"},
                      {"taskCollectionName": "OrEmpty", "reactionID": "O", "taskDependencyIsAnd": false})"));
    // Neither collection has tasks or dependencies, so the link alone decides: AND over nothing is
    // finished at load, OR over nothing is not, and "O" is never raised.
    EXPECT_TRUE(collection(0).isFinished);
    EXPECT_TRUE(collection(0).isActive) << "a collection without tasks keeps its activity";
    EXPECT_FALSE(collection(1).isFinished);
    EXPECT_EQ(take(), std::vector<std::string>{"A/Normal"});
    rules->RefreshTaskCollection();
    EXPECT_TRUE(take().empty()) << "the reaction comes once per change to finished";
}

TEST_F(TaskModelTest, DependenciesGateEventsAndAMissingNameIsLeftOut) {
    // The capture has to exist before load, because the missing dependency is logged while the
    // level is read in.
    engine::LogCapture log;
    load(levelWith(R"({"taskCollectionName": "First", "reactionID": "F",
                       "tasks": [{"conditions": [)" + cond("Clicked", R"("Box")", "box") + R"(]}]},
                      {"taskCollectionName": "Second", "reactionID": "S", "dependentTasks": ["First", "Nowhere"],
                       "tasks": [{"conditions": [)" + cond("Clicked", R"("Door")", "door") + R"(]}]},
                      {"taskCollectionName": "Either", "taskDependencyIsAnd": false, "dependentTasks": ["Second", "First"],
                       "tasks": [{"conditions": [)" + cond("Clicked", R"("Safe")", "safe") + R"(]}]})"));
    // The message gives the position of the bad entry, index 1 in the list of collection 1, so
    // that a level author can find it.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "collection Second, taskCollection[1].dependentTasks[1]: depends on \"Nowhere\", which the level does not have"));
    EXPECT_FALSE(collection(1).isActive);
    EXPECT_FALSE(collection(2).isActive);

    auto* door = object("Door");
    click(door);
    // The early click is lost, not stored for later, which is why the door has to be clicked a
    // second time once "Second" is active.
    EXPECT_FALSE(condition(1).completed) << "an inactive collection takes no events";
    click(object("Box"));
    EXPECT_TRUE(collection(0).isFinished);
    // "Second" opens with "First" alone finished. The unknown "Nowhere" can never finish, so
    // counting it in the AND would block the collection for good.
    EXPECT_TRUE(collection(1).isActive);
    EXPECT_TRUE(collection(2).isActive) << "OR: one finished dependency is enough";
    click(door);
    EXPECT_TRUE(collection(1).isFinished);
    // Within one click the condition's reaction comes before that of its collection. The tasks
    // have no reaction here, and the early door click left no trace.
    EXPECT_EQ(take(), (std::vector<std::string>{"box/Normal", "F/Normal", "door/Normal", "S/Normal"}));
}

TEST_F(TaskModelTest, AutoFinishedCollectionsEndWithoutTheirReactions) {
    load(levelWith(R"({"taskCollectionName": "Main", "reactionID": "M",
                       "autoFinishTasks": [{"autoFinishTask": "Side"}, {"autoFinishTask": "Hint", "stayActive": true},
                                           {"autoFinishTask": ""}],
                       "tasks": [{"conditions": [)" + cond("Clicked", R"("Box")", "") + R"(]}]},
                      {"taskCollectionName": "Side", "reactionID": "SideDone",
                       "tasks": [{"reactionID": "SideTask", "conditions": [)" + cond("Clicked", R"("Side")", "side") + R"(]}]},
                      {"taskCollectionName": "Hint", "reactionID": "HintDone",
                       "tasks": [{"conditions": [)" + cond("Clicked", R"("Hint")", "hint") + R"(]}]})"));
    click(object("Box"));
    // "Side" has reactions on its condition, task and collection, and "Hint" on its condition and
    // collection, yet finishing "Main" raises only "M".
    EXPECT_EQ(take(), std::vector<std::string>{"M/Normal"});
    EXPECT_TRUE(collection(1).isFinished);
    // Without stayActive the collection is closed at once. With it, the collection only gets
    // skipHint and can still be played to its own end.
    EXPECT_FALSE(collection(1).isActive);
    EXPECT_TRUE(collection(1).skipHint);
    EXPECT_TRUE(collection(2).skipHint);
    EXPECT_TRUE(collection(2).isActive);

    click(object("Side"));
    EXPECT_FALSE(condition(1).completed) << "an auto-finished collection takes no events";
    // The condition of "Side" is still open, so a refresh that worked the state out from the tasks
    // alone would reopen it. The automatic finish has to survive the refresh.
    rules->RefreshTaskCollection();
    EXPECT_TRUE(collection(1).isFinished);
    EXPECT_FALSE(collection(1).isActive);
    click(object("Hint"));
    EXPECT_EQ(take(), (std::vector<std::string>{"hint/Normal", "HintDone/Normal"})) << "stayActive keeps it playable";
}

TEST_F(TaskModelTest, AConditionThatNothingRaisesNeverCompletesItsTask) {
    load(levelWith(R"({"taskCollectionName": "Wait", "reactionID": "W",
                       "tasks": [{"conditions": [)" + cond("IsInTime", R"("Clock")", "") + "," +
                   cond("Clicked", R"("Clock")", "") + R"(]}]})"));
    click(object("Clock"));
    // The indices are collection, task and condition. The click completes the second condition,
    // but the link defaults to AND, so the first one keeps both the task and the collection open.
    EXPECT_TRUE(condition(0, 0, 1).completed);
    EXPECT_FALSE(collection(0).tasks[0].isCompleted);
    EXPECT_FALSE(collection(0).isFinished);
}
