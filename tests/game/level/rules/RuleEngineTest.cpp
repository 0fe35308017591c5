// The rule engine: one condition per event, undo only when nothing open
// matches, the order of reactions, inventory selection, drops, progress and
// forced collection states.
#include "support/RulesTestUtil.h"

#include "game/localization/ItemsLocalizationController.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/localization/SingleAssetNameLocalizationHolder.h"
#include "game/room/DontMoveDroppable.h"
#include "game/room/DraggableOnDropObject.h"
#include "game/room/InteractionController.h"

#include <functional>

using namespace rules_test;

// Levels are written as JSON and their state is read back by index, counting from 0 for
// collection, task and condition: condition(2, 0, 1) is the second condition in the first task of
// the third collection. Left-out indices are 0. take() returns the reactions raised since the last
// call as "id/completion" and empties the record.
class RuleEngineTest : public RulesFixture {};

TEST_F(RuleEngineTest, AnEventChangesOnlyTheFirstOpenMatch) {
    // Three open conditions wait for the same click, and the first needs two. Four clicks are used
    // up in the order 1, 1, 2, 3, across tasks and then across collections.
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [
                         {"conditions": [)" + cond("Clicked", R"("Box")", "first", R"("amount": 2)") + R"(]},
                         {"conditions": [)" + cond("Clicked", R"("Box")", "second") + R"(]}]},
                      {"taskCollectionName": "B", "tasks": [
                         {"conditions": [)" + cond("Clicked", R"("Box")", "third") + R"(]}]})"));
    auto* box = object("Box");
    click(box);
    EXPECT_EQ(condition(0).amount, 1);
    EXPECT_EQ(condition(0, 1).amount, 1) << "the second condition got nothing from the first click";
    // A click that only lowers the count from 2 to 1 raises no reaction; that waits until the
    // count is used up.
    EXPECT_TRUE(take().empty());
    click(box);
    EXPECT_EQ(take(), std::vector<std::string>{"first/Normal"});
    click(box);
    EXPECT_EQ(take(), std::vector<std::string>{"second/Normal"});
    click(box);
    EXPECT_EQ(take(), std::vector<std::string>{"third/Normal"});
}

TEST_F(RuleEngineTest, UndoHappensOnlyWhenNoOpenConditionTakesTheEvent) {
    // Only "lamp" may be undone. "Later" waits for the same click but opens once the "Lamp"
    // collection is finished, so one object serves both conditions in turn.
    load(levelWith(R"({"taskCollectionName": "Lamp", "reactionID": "LampDone", "tasks": [
                         {"reactionID": "LampTask", "conditions": [)" +
                   cond("Clicked", R"("Lamp")", "lamp", R"("canBeUnfinished": true)") + R"(]}]},
                      {"taskCollectionName": "Later", "dependentTasks": ["Lamp"], "tasks": [
                         {"conditions": [)" + cond("Clicked", R"("Lamp")", "again") + R"(]}]})"));
    auto* lamp = object("Lamp");
    click(lamp);
    EXPECT_EQ(take(), (std::vector<std::string>{"lamp/Normal", "LampTask/Normal", "LampDone/Normal"}));
    click(lamp); // the open condition of "Later" takes it; nothing is undone
    EXPECT_EQ(take(), std::vector<std::string>{"again/Normal"});
    EXPECT_TRUE(condition(0).completed);
    click(lamp); // nothing open matches now: the first undoable match is undone
    // Undoing raises the condition's own reaction alone. The task and the collection go back to
    // unfinished without an Undone event of their own, as the checks below show.
    EXPECT_EQ(take(), std::vector<std::string>{"lamp/Undone"});
    EXPECT_FALSE(collection(0).tasks[0].isCompleted);
    EXPECT_FALSE(collection(0).isFinished);
    EXPECT_TRUE(collection(0).isActive);
    // The reopened condition takes the click again, and the whole chain of reactions is repeated,
    // task and collection included.
    click(lamp);
    EXPECT_EQ(take(), (std::vector<std::string>{"lamp/Normal", "LampTask/Normal", "LampDone/Normal"}));
}

TEST_F(RuleEngineTest, ReactionsFollowConditionTaskCollectionOrderCollectionByCollection) {
    // "Last" depends on "Late", which comes after it: it settles only in the
    // second pass of the refresh, so its reaction comes last.
    load(levelWith(R"({"taskCollectionName": "Last", "reactionID": "LastDone", "dependentTasks": ["Late"]},
                      {"taskCollectionName": "Early", "reactionID": "EarlyDone", "tasks": [
                         {"reactionID": "EarlyTask", "conditions": [)" + cond("Clicked", R"("Key")", "earlyKey") + R"(]}],
                       "nonFlowConditions": [)" + cond("Clicked", R"("Key")", "nonFlow") + R"(]},
                      {"taskCollectionName": "Late", "reactionID": "LateDone", "tasks": [
                         {"reactionID": "LateTask", "conditionLinkIsAnd": false, "conditions": [)" +
                   cond("Clicked", R"("Key")", "lateKey") + "," + cond("Clicked", R"("Key")", "lateOther") + R"(]}]})"));
    auto* key = object("Key");
    click(key);
    // One click gives one condition's chain. "nonFlow" and "lateKey" wait for the same object but
    // get nothing from it.
    EXPECT_EQ(take(), (std::vector<std::string>{"earlyKey/Normal", "EarlyTask/Normal", "EarlyDone/Normal"}));
    EXPECT_FALSE(game::SingleLevelController::isCurrentConditionNonFlow);
    click(key); // the flow of the finished "Early" is closed; its non-flow condition is too
    // "Last" has no tasks, so it finishes as soon as "Late" does.
    EXPECT_EQ(take(), (std::vector<std::string>{"lateKey/Normal", "LateTask/Normal", "LateDone/Normal", "LastDone/Normal"}));
    click(key); // the OR task is completed: its other condition takes nothing
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(condition(2, 0, 1).completed);
    // Progress is full although "lateOther" was never met, because its OR task was settled by the
    // first condition.
    EXPECT_FLOAT_EQ(rules->progress, 1.0f);
}

TEST_F(RuleEngineTest, NonFlowConditionsComeAfterTheTasksAndDoNotCount) {
    load(levelWith(R"({"taskCollectionName": "A", "reactionID": "ADone", "tasks": [
                         {"conditions": [)" + cond("Clicked", R"("Box")", "box") + R"(]}],
                       "nonFlowConditions": [)" + cond("Clicked", R"("Lamp")", "lamp") + R"(]})"));
    // The non-flow condition answers while the collection's task is still open, yet neither
    // finishes the collection nor moves the progress.
    click(object("Lamp"));
    EXPECT_EQ(take(), std::vector<std::string>{"lamp/Normal"});
    EXPECT_TRUE(game::SingleLevelController::isCurrentConditionNonFlow);
    EXPECT_FALSE(collection(0).isFinished);
    EXPECT_FLOAT_EQ(rules->progress, 0.0f);
    // Called directly, the check returns whether a condition took the event. The flag describes
    // the latest match, so a task condition must turn it off again.
    EXPECT_TRUE(rules->CheckCondition(ConditionEvent::Clicked, "Box"));
    EXPECT_FALSE(game::SingleLevelController::isCurrentConditionNonFlow);
}

TEST_F(RuleEngineTest, TappingAnItemWhileAnotherIsSelected) {
    // The first tap on Old also counts down Clicked(Old), hence its amount 2.
    std::string conditions = cond("Deselected", R"("Old")", "Deselected(Old)") + "," +
                             cond("Clicked", R"("Old")", "Clicked(Old)", R"("amount": 2)") + ",";
    // The list deliberately differs from the order in which the events are raised. Each reaction
    // id names its event, so take() shows the event order and not the order of the conditions.
    for (std::string kind : {"Selected", "Clicked"})
        conditions += cond(kind, R"("New")", kind + "(New)") + ",";
    conditions += cond("Selected", R"("Old")", "Selected(Old)");
    load(levelWith(R"({"taskCollectionName": "Items", "tasks": [{"conditionLinkIsAnd": true, "conditions": [)" +
                   conditions + "]}]}"));
    auto* oldItem = item("Old");
    auto* newItem = item("New");
    // The first tap raises Selected and Clicked for Old, but Clicked only drops from 2 to 1 and
    // stays silent.
    events->inventorySelect.raise(oldItem);
    EXPECT_EQ(take(), std::vector<std::string>{"Selected(Old)/Normal"});
    EXPECT_EQ(rules->selectedInventoryItem.get(), oldItem);
    events->inventorySelect.raise(newItem);
    // The old item is deselected and clicked before the new one is selected and clicked.
    // Clicked(Old) now uses up its second count, which is why it becomes visible here.
    EXPECT_EQ(take(), (std::vector<std::string>{"Deselected(Old)/Normal", "Clicked(Old)/Normal", "Selected(New)/Normal",
                                                "Clicked(New)/Normal"}));
    EXPECT_EQ(rules->selectedInventoryItem.get(), newItem);
    events->inventorySelect.raise(newItem);
    EXPECT_EQ(rules->selectedInventoryItem.get(), nullptr) << "tapping the selected item deselects it";
    events->inventorySelect.raise(oldItem);
    // Automatic deselection clears the selection without another tap on the item.
    rules->AutoDeselectInvoked();
    EXPECT_EQ(rules->selectedInventoryItem.get(), nullptr);
}

TEST_F(RuleEngineTest, DropsAreJudgedAndTheDroppedObjectIsHidden) {
    load(levelWith(R"({"taskCollectionName": "Door", "reactionID": "Open", "tasks": [
                         {"conditions": [)" + cond("DroppedOn", R"("Key", "Door")", "unlocked") + R"(]}]})"));
    int goodDrops = 0;
    events->dropIsGood.add([&](game::InteractableObject*, game::InteractableObject*) { ++goodDrops; });
    auto* door = object("Door");
    auto* coin = object("Coin");
    coin->transform().setPosition({1, 2, 3});
    events->interactableDroppedOn.raise(coin, door);
    EXPECT_EQ(goodDrops, 0);
    EXPECT_FALSE(coin->gameObject()->activeSelf()) << "a bad drop still hides an object without DraggableOnDropObject";
    // Besides being hidden, the dropped object is moved by 100 in x and y while z is kept: (1, 2,
    // 3) becomes (101, 102, 3).
    EXPECT_EQ(coin->transform().position(), (engine::Vec3{101, 102, 3}));

    auto* stone = object("Stone");
    // With disableOnDrop off the object stays visible, even though this drop is a bad one too.
    stone->gameObject()->addComponent<game::DraggableOnDropObject>()->disableOnDrop = false;
    events->interactableDroppedOn.raise(stone, door);
    EXPECT_TRUE(stone->gameObject()->activeSelf());

    auto* key = object("Key");
    // This component keeps the object where it is, so the position checked at the end must still
    // be (1, 1, 0), without the shift seen on the coin.
    key->gameObject()->addComponent<game::DontMoveDroppable>();
    key->transform().setPosition({1, 1, 0});
    events->interactableDroppedOn.raise(key, nullptr);
    EXPECT_EQ(goodDrops, 0) << "a drop onto a missing target is not good";
    // Made active again so that the later check shows the good drop hiding it, whatever the drop
    // onto nothing did.
    key->gameObject()->setActive(true);
    // Asking doesn't use up the condition: the real drop right after it still matches and raises
    // its reactions.
    EXPECT_TRUE(rules->IsDropGood(key, door));
    events->interactableDroppedOn.raise(key, door);
    EXPECT_EQ(goodDrops, 1);
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_EQ(key->transform().position(), (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(take(), (std::vector<std::string>{"unlocked/Normal", "Open/Normal"}));
}

TEST_F(RuleEngineTest, AShakeCompletesItsConditionButWaitsForTheNextRefresh) {
    load(levelWith(R"({"taskCollectionName": "Tree", "reactionID": "TreeDone", "tasks": [
                         {"reactionID": "ShakeTask", "conditions": [)" + cond("Shaken", R"("Tree")", "shaken") + R"(]}]})"));
    events->objectShaken.raise(object("Tree"));
    // The condition's reaction comes at once, but the task and the collection aren't settled yet,
    // so theirs are absent.
    EXPECT_EQ(take(), std::vector<std::string>{"shaken/Normal"});
    // No condition waits for "Other". The click merely brings about the refresh that settles the
    // task and collection completed by the shake.
    click(object("Other"));
    EXPECT_EQ(take(), (std::vector<std::string>{"ShakeTask/Normal", "TreeDone/Normal"}));
}

TEST_F(RuleEngineTest, ProgressCountsTasksUpToTheLastMiniGame) {
    load(levelWith(R"({"taskCollectionName": "Zoom", "tasks": [{"conditions": [)" + cond("OpenZoomZone", R"("Zone")", "") + R"(]}]})"));
    // Zoom-zone conditions carry no points, so there is nothing to divide by, and progress is
    // given as 1 rather than 0.
    EXPECT_FLOAT_EQ(rules->progress, 1.0f) << "a level of zoom-zone conditions only shows full progress";

    // Points: Box 1, Game1 3, Game2 (last mini-game) 1; Tail after it is not counted.
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [
                         {"conditions": [)" + cond("Clicked", R"("Box")", "") + R"(]},
                         {"conditions": [)" + cond("CompleteMiniGame", R"("Game1")", "") + R"(]},
                         {"conditions": [)" + cond("OpenZoomZone", R"("Zone")", "") + R"(]},
                         {"conditions": [)" + cond("CompleteMiniGame", R"("Game2")", "") + R"(]},
                         {"conditions": [)" + cond("Clicked", R"("Tail")", "") + R"(]}]})"));
    EXPECT_FLOAT_EQ(rules->progress, 0.0f);
    events->completeMinigame.raise(object("Game1"));
    // The points add up to 1 + 3 + 1 = 5, with none for the zoom zone, so Game1 gives 3/5.
    EXPECT_FLOAT_EQ(rules->progress, 3.0f / 5.0f);
    events->completeMinigame.raise(object("Game2"));
    // As the last mini-game, Game2 is worth 1 and not 3, which makes 4/5. "Tail" then changes
    // nothing, and "Box" brings the final point.
    EXPECT_FLOAT_EQ(rules->progress, 4.0f / 5.0f);
    click(object("Tail"));
    EXPECT_FLOAT_EQ(rules->progress, 4.0f / 5.0f);
    click(object("Box"));
    EXPECT_FLOAT_EQ(rules->progress, 1.0f);
}

TEST_F(RuleEngineTest, PairEventsAndTheirGuards) {
    load(levelWith(R"({"taskCollectionName": "Spots", "tasks": [{"conditionLinkIsAnd": true, "conditions": [)" +
                   cond("StayInTime", R"("Ball", "Cup")", "stay") + "," + cond("StayOnMove", R"("Ball", "Cup")", "move") +
                   R"(]}]})"));
    auto* ball = object("Ball");
    auto* cup = object("Cup");
    // A missing partner and a swapped pair must both be ignored. "Ball", "Cup" is an ordered pair,
    // so cup on ball doesn't match.
    events->interactableStayingInTime.raise(ball, nullptr);
    events->interactableStayingOnMove.raise(cup, ball);
    EXPECT_TRUE(take().empty());
    events->interactableStayingInTime.raise(ball, cup);
    events->interactableStayingOnMove.raise(ball, cup);
    EXPECT_EQ(take(), (std::vector<std::string>{"stay/Normal", "move/Normal"}));
}

TEST_F(RuleEngineTest, ForcedFinishAndReopenOfACollection) {
    load(levelWith(R"({"taskCollectionName": "Box", "reactionID": "BoxDone", "tasks": [
                         {"conditions": [)" + cond("Clicked", R"("Box")", "box") + R"(]}]})"));
    // Forcing the finish also marks the conditions as completed, but raises no reactions, not even
    // "BoxDone".
    rules->FinishTaskWithName("Box");
    EXPECT_TRUE(collection(0).isFinished);
    EXPECT_FALSE(collection(0).isActive);
    EXPECT_TRUE(condition(0).completed);
    EXPECT_TRUE(take().empty());
    rules->UnFinishTaskWithName("Box");
    EXPECT_FALSE(collection(0).isFinished);
    EXPECT_TRUE(collection(0).isActive);
    // The reopened collection takes the click, so its condition must have been opened again as
    // well, and the normal finish now raises both reactions.
    click(object("Box"));
    EXPECT_EQ(take(), (std::vector<std::string>{"box/Normal", "BoxDone/Normal"}));
    rules->FinishTaskWithName("Unknown"); // only refreshes
    EXPECT_TRUE(take().empty());
}

TEST_F(RuleEngineTest, TheItemNameLabelShowsTheLocalisedNameForThreeSeconds) {
    load(levelWith(""));
    auto* table = add<game::ItemsLocalizationController>("Items");
    // Keys are made of the level name, an underscore and the object name; values are text ids
    // written as strings. "4x" isn't a whole number, which the second half of the test relies on.
    table->items = {{"Room T1_Key", "42"}, {"Room T1_Broken", "4x"}};
    auto* texts = add<game::ScriptableTextContainer>("Texts");
    texts->scriptableTexts = {std::make_shared<game::ScriptableText>()};
    texts->scriptableTexts[0]->SetData(42, "Brass key");
    add<game::LanguageManager>("Language");
    auto* label = world().createObject("ItemName");
    auto* holder = label->addComponent<game::SingleAssetNameLocalizationHolder>();
    // Hidden at first, so that the label being active later can only come from the event.
    label->setActive(false);
    rules->itemNameObject = label;

    auto* key = item("Key");
    // The instance suffix is left out of the lookup: "Key(Clone)" in "Room T1" leads to "Room
    // T1_Key", then id 42 and "Brass key".
    key->gameObject()->setName("Key(Clone)");
    key->transform().setPosition({2, 3, 0});
    events->inventorySelectShowName.raise(key);
    EXPECT_EQ(holder->text, "Brass key");
    EXPECT_TRUE(label->activeSelf());
    // The label is placed at the position of the item it names.
    EXPECT_EQ(label->transform().position(), (engine::Vec3{2, 3, 0}));
    seconds(3.1);
    EXPECT_FALSE(label->activeSelf());

    auto* broken = item("Broken");
    broken->gameObject()->setName("Broken");
    events->inventorySelectShowName.raise(broken);
    // The text container has no entry for id 0, so the holder shows its error text.
    EXPECT_EQ(holder->text, "name error") << "a number that cannot be read is id 0";

    events->inventorySelect.raise(broken);
    // The text is emptied first; otherwise the "name error" left from before couldn't be told from
    // a newly written one.
    holder->text.clear();
    events->inventorySelectShowName.raise(broken);
    EXPECT_EQ(holder->text, "") << "the selected item shows no label";
}

TEST_F(RuleEngineTest, AReplayStartsFromTheAuthoredCounts) {
    SingleLevel& l = load(levelWith(R"({"taskCollectionName": "Box", "tasks": [
                         {"conditions": [)" + cond("Clicked", R"("Box")", "box", R"("amount": 3)") + R"(]}],
                       "nonFlowConditions": [)" + cond("Clicked", R"("Lamp")", "lamp") + R"(]})"));
    l.RestoreAuthoredTaskValues(); // as the loader does at every load
    auto* box = object("Box");
    click(box);
    click(object("Lamp"));
    // One click takes the authored 3 down to 2, and "Lamp" is completed as well, so both kinds of
    // condition now have changed state to restore.
    EXPECT_EQ(condition(0).amount, 2);
    l.RestoreAuthoredTaskValues();
    // Restoring brings back the values in the level data, and Setup then makes the rule engine
    // start over from them.
    rules->Setup();
    EXPECT_EQ(condition(0).amount, 3);
    EXPECT_FALSE(collection(0).nonFlowConditions[0].completed);
    click(box);
    // Only "lamp" was raised, before the restart. The count of "box" went from 3 to 2 in both runs
    // and never reached its end.
    EXPECT_TRUE(take() == std::vector<std::string>{"lamp/Normal"});
}

TEST_F(RuleEngineTest, ASetUpRoomNamesConditionsThatNoObjectCarries) {
    add<game::InteractionController>("Interaction");
    // The objects and the log capture must exist before the load, because the names are compared
    // while the room is set up.
    object("Key");
    item("Note");
    engine::LogCapture log;
    load(levelWith(R"({"taskCollectionName": "Door", "tasks": [{"taskName": "Unlock", "conditions": [)" +
                   cond("DroppedOn", R"("Key", "Dor")", "") + "," + cond("Selected", R"("Note", "Ignored")", "") + R"(]}],
                       "nonFlowConditions": [)" + cond("Clicked", R"("Lmap")", "") + "]}"));
    // "Dor" and "Lmap" are reported, and "Ignored" is not: a Selected condition uses only its
    // first name. "Key" and "Note" have objects.
    EXPECT_EQ(log.count("which no room object carries"), 2u);
    // A task condition is reported by level, collection and task name; a non-flow condition has no
    // task and is marked as such instead.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Room T1: Door/Unlock waits for \"Dor\""));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Door (non-flow) waits for \"Lmap\""));
}

// Only an event that completes a condition is felt: a click and a good drop
// pop, a finished mini-game gives the classic vibration.
TEST_F(RuleEngineTest, MatchedEventsVibrateAndUnmatchedOnesDoNot) {
    using platform::VibrationCall;
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" + cond("Clicked", R"("Box")", "box") +
                   "," + cond("DroppedOn", R"("Key", "Door")", "door") + "," +
                   cond("CompleteMiniGame", R"("Safe")", "safe") + R"(]}]})"));
    auto* box = object("Box");
    auto* key = object("Key");
    auto* door = object("Door");
    auto* safe = object("Safe");
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<VibrationCall> felt;
    } cases[] = {
        {"a click nothing waits for", [&] { click(door); }, {}},
        {"a matched click", [&] { click(box); }, {VibrationCall::pulse(50)}},
        {"the same click again", [&] { click(box); }, {}},
        {"a refused drop", [&] { events->interactableDroppedOn.raise(door, key); }, {}},
        {"a good drop", [&] { events->interactableDroppedOn.raise(key, door); }, {VibrationCall::pulse(50)}},
        {"a finished mini-game", [&] { events->completeMinigame.raise(safe); }, {VibrationCall::standard()}},
        {"a finished mini-game again", [&] { events->completeMinigame.raise(safe); }, {}},
    };
    for (const Case& c : cases) {
        // Cleared before each action, so a case sees just its own vibrations and not those of the
        // cases before it.
        doubles.vibration->felt.clear();
        c.act();
        EXPECT_EQ(doubles.vibration->felt, c.felt) << c.what;
    }
}
