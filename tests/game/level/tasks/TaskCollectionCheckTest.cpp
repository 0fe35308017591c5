// The parts of task collections that can never work: found, reported with
// their place in the level asset, and left out by the level set-up.
#include "support/RulesTestUtil.h"

#include "game/level/tasks/TaskCollectionCheck.h"

using namespace rules_test;
using game::TaskCollectionCheck;
using game::TaskProblem;

namespace {

// Wraps the fragment in a level, reads it and hands back only the collections, still with their
// bad parts. A level that cannot be read aborts the run, because a GoogleTest ASSERT cannot be
// used in a function that returns a value.
std::vector<game::TaskCollection> collectionsOf(const std::string& collections) {
    engine::LogCapture quiet;
    auto level = game::LevelAssets::ReadLevel(engine::Json::parse(levelWith(collections)), "test level");
    if (!level) std::abort();
    return level->taskCollection;
}

// Joins the three fields into one line, such as "A @ taskCollection[0].dependentTasks[0]: ...", so
// one comparison covers the collection, the path, the message and the order.
std::vector<std::string> texts(const std::vector<TaskProblem>& problems) {
    std::vector<std::string> out;
    for (const TaskProblem& p : problems) out.push_back(p.collection + " @ " + p.path + ": " + p.message);
    return out;
}

// Returns a complete object including its opening brace. A caller that adds it to a collection has
// to cut that brace off.
std::string task(const std::string& conditions) { return R"({"tasks": [{"conditions": [)" + conditions + "]}]}"; }

} // namespace

class TaskCollectionCheckTest : public LevelFixture {};

// Drop and stay-in-time conditions need two names, while the others used here need at least one.
// An empty problem text marks a condition that must pass.
TEST_F(TaskCollectionCheckTest, ConditionsWithoutTheNamesTheirKindNeeds) {
    struct Case {
        std::string condition;
        std::string problem; // empty: fine
    };
    const std::vector<Case> cases = {
        {cond("DroppedOn", R"("Key", "Door")", "ok"), ""},
        {cond("Clicked", R"("Lamp")", "ok"), ""},
        {cond("DroppedOn", R"("Key")", "x"), "DroppedOn condition needs two interactable names, has 1"},
        {cond("StayInTime", R"("Key")", "x"), "StayInTime condition needs two interactable names, has 1"},
        {cond("StayOnMove", "", "x"), "StayOnMove condition has no interactable names"},
        {cond("Clicked", "", "x"), "Clicked condition has no interactable names"},
    };
    for (const Case& c : cases) {
        // substr(1) drops the opening brace of the task object, so its "tasks" field continues the
        // object begun with the collection name and its closing brace ends it.
        auto collections = collectionsOf(R"({"taskCollectionName": "A", )" + task(c.condition).substr(1));
        std::vector<TaskProblem> found = TaskCollectionCheck::Find(collections);
        if (c.problem.empty()) {
            EXPECT_TRUE(found.empty()) << c.condition << ": " << testing::PrintToString(texts(found));
            continue;
        }
        // An ASSERT, not an EXPECT, because found[0] is read right after it.
        ASSERT_EQ(found.size(), 1u) << c.condition;
        EXPECT_EQ(found[0].collection, "A");
        EXPECT_EQ(found[0].path, "taskCollection[0].tasks[0].conditions[0]");
        EXPECT_EQ(found[0].message, c.problem + "; the condition is left out") << c.condition;
        // The bad condition is still there: Find only reports, although its message already says
        // "is left out". Removing is the work of LeaveOutBadParts.
        EXPECT_EQ(collections[0].tasks[0].conditions.size(), 1u) << "Find changes nothing";
    }
}

TEST_F(TaskCollectionCheckTest, BadPartsAreLeftOutAtTheirPlacesInTheFile) {
    auto collections = collectionsOf(
        R"({"taskCollectionName": "A", "dependentTasks": ["Nowhere", "B"], "autoFinishTasks": [{"autoFinishTask": "Gone"}],
            "tasks": [{"conditions": [)" + cond("Clicked", R"("Box")", "keep") + "," + cond("DroppedOn", R"("Key")", "drop") +
        R"(]}], "nonFlowConditions": [)" + cond("Clicked", "", "nonFlow") + R"(]},
           {"taskCollectionName": "B", "dependentTasks": ["C"]},
           {"taskCollectionName": "C", "dependentTasks": ["A", "C"]})");
    // The paths give positions as they were before anything was removed. In C both entries go, yet
    // the second is still reported as dependentTasks[1], so the message matches the level asset.
    std::vector<TaskProblem> problems = TaskCollectionCheck::LeaveOutBadParts(collections);
    EXPECT_EQ(texts(problems),
              (std::vector<std::string>{
                  "A @ taskCollection[0].tasks[0].conditions[1]: DroppedOn condition needs two interactable names, has 1; "
                  "the condition is left out",
                  "A @ taskCollection[0].nonFlowConditions[0]: Clicked condition has no interactable names; the condition "
                  "is left out",
                  "A @ taskCollection[0].dependentTasks[0]: depends on \"Nowhere\", which the level does not have; left out",
                  "A @ taskCollection[0].autoFinishTasks[0]: finishes \"Gone\", which the level does not have; left out",
                  "C @ taskCollection[2].dependentTasks[0]: depends on \"A\", which closes a cycle (A -> B -> C -> A); left out",
                  "C @ taskCollection[2].dependentTasks[1]: depends on \"C\", which closes a cycle (C -> C); left out",
              }));
    EXPECT_EQ(collections[0].tasks[0].conditions.size(), 1u);
    EXPECT_EQ(collections[0].tasks[0].conditions[0].reactionID, "keep");
    EXPECT_TRUE(collections[0].nonFlowConditions.empty());
    // Only the link that closes a cycle is cut. For A -> B -> C -> A that is C's link to A, so A
    // keeps B and B keeps C.
    EXPECT_EQ(collections[0].dependentTasks, std::vector<std::string>{"B"});
    EXPECT_TRUE(collections[0].autoFinishTasks.empty());
    EXPECT_EQ(collections[1].dependentTasks, std::vector<std::string>{"C"});
    EXPECT_TRUE(collections[2].dependentTasks.empty());
    // A second pass over the cleaned collections finds nothing, so removing the parts created no
    // new problem.
    EXPECT_TRUE(TaskCollectionCheck::LeaveOutBadParts(collections).empty()) << "nothing bad is left";
}

// Base is reached from Top through L, through R, and through R and then L. Meeting a collection
// again is fine as long as no path leads back to its own start.
TEST_F(TaskCollectionCheckTest, SharedAndDiamondDependenciesAreNoCycle) {
    auto collections = collectionsOf(R"({"taskCollectionName": "Top", "dependentTasks": ["L", "R"]},
                                        {"taskCollectionName": "L", "dependentTasks": ["Base"]},
                                        {"taskCollectionName": "R", "dependentTasks": ["Base", "L"]},
                                        {"taskCollectionName": "Base"})");
    EXPECT_TRUE(TaskCollectionCheck::Find(collections).empty());

    // A long chain closed at its end is found without deep recursion.
    std::string chain;
    const int n = 5000;
    // C0 depends on C1, C1 on C2 and so on, and the modulo sends the last one, C4999, back to C0.
    // The 5000 collections form a single cycle.
    for (int i = 0; i < n; ++i)
        chain += (i ? "," : "") + std::string(R"({"taskCollectionName": "C)") + std::to_string(i) +
                 R"(", "dependentTasks": ["C)" + std::to_string((i + 1) % n) + R"("]})";
    auto long_ = collectionsOf(chain);
    std::vector<TaskProblem> problems = TaskCollectionCheck::LeaveOutBadParts(long_);
    ASSERT_EQ(problems.size(), 1u);
    // The walk starts at C0, so the closing link belongs to the last collection and the path is
    // taskCollection[4999].dependentTasks[0].
    EXPECT_EQ(problems[0].path, "taskCollection[" + std::to_string(n - 1) + "].dependentTasks[0]");
}

class TaskSetUpTest : public RulesFixture {};

// Before, a cycle kept both collections inactive forever and a one-name
// drop condition could never complete; set-up now logs and leaves them out.
TEST_F(TaskSetUpTest, SetUpLogsTheBadPartsAndTheRoomStillPlays) {
    engine::LogCapture log;
    // Door and Lock depend on each other, and each has a bad condition followed by a good one. The
    // room can be finished only if set-up removes both bad conditions and one of the two links.
    load(levelWith(R"({"taskCollectionName": "Door", "reactionID": "DoorDone", "dependentTasks": ["Lock"], "tasks": [
                         {"conditions": [)" + cond("DroppedOn", R"("Key")", "never") + "," +
                   cond("Clicked", R"("Door")", "door") + R"(]}]},
                      {"taskCollectionName": "Lock", "reactionID": "LockDone", "dependentTasks": ["Door"], "tasks": [
                         {"conditions": [)" + cond("Clicked", "", "empty") + "," + cond("Clicked", R"("Lock")", "lock") +
                   R"(]}]})"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Room T1: collection Door, taskCollection[0].tasks[0].conditions[0]: DroppedOn condition "
                             "needs two interactable names, has 1; the condition is left out"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Room T1: collection Lock, taskCollection[1].tasks[0].conditions[0]: Clicked condition has "
                             "no interactable names"));
    // Door comes first in the level, so its link to Lock is kept and Lock's link back is the one
    // cut. With the order reversed, Lock would wait for Door instead.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Room T1: collection Lock, taskCollection[1].dependentTasks[0]: depends on \"Door\", which "
                             "closes a cycle (Door -> Lock -> Door); left out"));
    EXPECT_TRUE(collection(1).isActive);
    EXPECT_FALSE(collection(0).isActive) << "Door waits for Lock";
    // A click on the door while its collection is inactive must give no reaction at all.
    click(object("Door"));
    EXPECT_TRUE(take().empty());
    click(object("Lock"));
    // The condition's reaction comes before the collection's own. Lock finishes with this one
    // click because its nameless condition is gone, and that makes Door active.
    EXPECT_EQ(take(), (std::vector<std::string>{"lock/Normal", "LockDone/Normal"}));
    EXPECT_TRUE(collection(0).isActive);
    click(object("Door"));
    EXPECT_EQ(take(), (std::vector<std::string>{"door/Normal", "DoorDone/Normal"}));
    // Full progress after two clicks shows that the conditions left out are not counted as work
    // still to do.
    EXPECT_FLOAT_EQ(rules->progress, 1.0f);
}
