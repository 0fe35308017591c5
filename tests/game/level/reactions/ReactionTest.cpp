// The reaction bus and reaction entries: dispatch by id, completion type and
// level, delays on the bus's own object, registration, the finishing entry
// and the first-room tutorial hint timing.
#include "ReactionTestUtil.h"

#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/story/StoryController.h"

using namespace rules_test;
using namespace reactions_test;
using game::ReactionEvent;
using game::ReactionObject;
using game::ReactionType;

namespace {

// The level fields keep their defaults, so a test that needs a level-bound entry sets
// isLevelDependant and levelName on its own copy.
ReactionEvent entry(const std::string& id, ReactionType type = ReactionType::Animation, float delay = 0,
                    CompletionType completion = CompletionType::Normal) {
    ReactionEvent e;
    e.reactionId = id;
    e.reactionType = type;
    e.delay = delay;
    e.completionType = completion;
    return e;
}

// Renders each log entry as "object:id" in log order, for example "Box:Open". Reaction type,
// completion type and time are dropped, so tests that care about those read the entries directly.
std::vector<std::string> logged() {
    std::vector<std::string> out;
    for (const auto& e : game::ReactionLog::entries()) out.push_back(e.objectName + ":" + e.reactionId);
    return out;
}

} // namespace

class ReactionTest : public ReactionFixture {
protected:
    // Renames the loaded level in place, so a test can switch rooms without loading again and
    // losing its registered objects.
    void inRoom(const std::string& name) { level->levelName = name; }
    // Frames of 1/60 s with the real-time clock moving along.
    void play(double s) {
        // The small subtraction keeps a product that lands a hair above a whole number from
        // costing an extra frame: play(0.3) runs 18 frames, play(1.0) runs 60.
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            // The clock moves before the frame runs, so code that reads real time inside the frame
            // already sees this step.
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
};

TEST_F(ReactionTest, EntriesAnswerByIdCompletionTypeAndLevel) {
    ReactionEvent undone = entry("Lamp", ReactionType::Animation, 0, CompletionType::Undone);
    ReactionEvent thisLevel = entry("Lamp");
    thisLevel.isLevelDependant = true;
    thisLevel.levelName = "Room T1";
    ReactionEvent otherLevel = thisLevel;
    otherLevel.levelName = "Room T2";
    // An entry marked level dependent but with an empty level name must match no level, rather
    // than every level.
    ReactionEvent noLevel = thisLevel;
    noLevel.levelName.clear();
    // For "Lamp" with Normal, the first entry and thisLevel answer. The others each miss for one
    // reason: completion type, a different level, an empty level name, or the lower-case id, since
    // ids are compared with case.
    auto* o = reactionObject("Lamp", {entry("Lamp"), undone, thisLevel, otherLevel, noLevel, entry("lamp")});

    bus->InvokeReaction("Lamp", CompletionType::Normal);
    EXPECT_EQ(game::ReactionLog::entries().size(), 2u) << "the plain entry and the one of this level";
    game::ReactionLog::Clear();
    bus->InvokeReaction("Lamp", CompletionType::Undone);
    ASSERT_EQ(game::ReactionLog::entries().size(), 1u);
    EXPECT_EQ(game::ReactionLog::entries()[0].completionType, CompletionType::Undone);
    game::ReactionLog::Clear();
    // Neither call finds an entry: no "Lamp" entry has BeforeHint as its completion type, and no
    // entry has an empty id.
    bus->InvokeReaction("Lamp", CompletionType::BeforeHint);
    bus->InvokeReaction("", CompletionType::Normal);
    EXPECT_TRUE(game::ReactionLog::entries().empty());

    // Even thisLevel, which was already level dependent and named the loaded level, falls silent.
    // The call therefore has to do more than set the flag on the plain entries.
    o->SetAllReactionsLevelDependent();
    bus->InvokeReaction("Lamp", CompletionType::Normal);
    EXPECT_TRUE(game::ReactionLog::entries().empty()) << "a silenced object answers nothing";
}

TEST_F(ReactionTest, EachEntryWaitsItsOwnDelayOnTheBusObject) {
    auto* o = reactionObject("Box", {entry("Open", ReactionType::Animation, 1.0f), entry("Open", ReactionType::PlaySound, 0)});
    // The object is switched off before the event, so the one-second wait can't depend on it being
    // active; the bus's object carries the wait.
    o->gameObject()->setActive(false);
    bus->InvokeReaction("Open", CompletionType::Normal);
    ASSERT_EQ(game::ReactionLog::entries().size(), 1u) << "the undelayed entry runs at once, the object inactive";
    // The sound entry is listed second yet runs first, because the delay of one entry doesn't hold
    // up the next.
    EXPECT_EQ(game::ReactionLog::entries()[0].reactionType, ReactionType::PlaySound);
    seconds(0.9);
    EXPECT_EQ(game::ReactionLog::entries().size(), 1u);
    // 0.9 s and 0.2 s make 1.1 s, just past the one-second delay.
    seconds(0.2);
    ASSERT_EQ(game::ReactionLog::entries().size(), 2u);
    // The tolerance of 1/30 s is two frames at 60 frames per second, as a delay can end only on a
    // frame.
    EXPECT_NEAR(game::ReactionLog::entries()[1].time - game::ReactionLog::entries()[0].time, 1.0, 1.0 / 30);
    EXPECT_EQ(logged(), (std::vector<std::string>{"Box:Open", "Box:Open"}));
}

TEST_F(ReactionTest, RegistrationIsIdempotentAndReachesTheDefaultHolder) {
    auto* defaults = world().createObject("Defaults");
    bus->defaultReactionsHolder = defaults;
    auto* d = add<ReactionObject>("Default", defaults);
    d->reactionEvents = {entry("Ping")};
    // Objects below the default holder are registered even while inactive, so this one must still
    // answer.
    d->gameObject()->setActive(false);
    reactionObject("Level", {entry("Ping")});
    // This is the second registration pass, as reactionObject has already run one. A pass that
    // added listeners again would show up as repeated entries in the log below.
    bus->FindInInteractables();
    auto* late = add<ReactionObject>("Late", world().createObject("Elsewhere"));
    late->reactionEvents = {entry("Ping")};
    late->InitializeListeners();
    late->InitializeListeners();
    bus->InvokeReaction("Ping", CompletionType::Normal);
    // The default object was created first but answers after "Level", since a pass takes the
    // level's holders before the default one. "Late" comes last because it registered itself
    // afterwards, and its two calls give one answer.
    EXPECT_EQ(logged(), (std::vector<std::string>{"Level:Ping", "Default:Ping", "Late:Ping"}));

    world().destroyImmediate(late->gameObject());
    game::ReactionLog::Clear();
    bus->InvokeReaction("Ping", CompletionType::Normal);
    EXPECT_EQ(game::ReactionLog::entries().size(), 2u) << "a destroyed object stops listening";
}

TEST_F(ReactionTest, RegistrationGoesOnPastAMissingHolder) {
    engine::LogCapture log;
    // The empty handle goes in front of the real holder, so a pass that stopped at it would never
    // reach "Box".
    manager->holders.insert(manager->holders.begin(), engine::Handle<game::AddressablesHolder>());
    reactionObject("Box", {entry("Open")});
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "holder is missing"));
    bus->InvokeReaction("Open", CompletionType::Normal);
    EXPECT_EQ(logged(), std::vector<std::string>{"Box:Open"});
}

TEST_F(ReactionTest, AnUnknownResponseKindIsLoggedAndOthersStillRun) {
    engine::LogCapture log;
    ReactionEvent bad = entry("Go");
    bad.reactionType = static_cast<ReactionType>(42);
    reactionObject("Box", {entry("Go", ReactionType::CustomAction), bad, entry("Go")});
    bus->InvokeReaction("Go", CompletionType::Normal);
    // Two entries are reported: CustomAction, which is a named kind but has no response here, and
    // the value 42. Neither enters the reaction log, which holds just the plain animation entry.
    EXPECT_EQ(log.count("This hint type doesn't exist"), 2u);
    EXPECT_EQ(game::ReactionLog::entries().size(), 1u);
}

TEST_F(ReactionTest, TheFinishEntryRaisesFinishLevelAfterItsDelay) {
    reactionObject("Door", {entry("Solved", ReactionType::FinishLevel, 0.5f)});
    bus->InvokeReaction("Solved", CompletionType::Normal);
    // The triggering event is seen at once, while the finish event is still waiting out its 0.5 s.
    // Since take() also empties the record, the second call shows only what came later.
    EXPECT_EQ(take(), std::vector<std::string>{"Solved/Normal"});
    seconds(0.6);
    EXPECT_EQ(take(), std::vector<std::string>{"Finish level/Normal"});
}

TEST_F(ReactionTest, ConditionTaskAndCollectionReactionsReachTheirObjects) {
    // The ids belong to the condition, its task and the collection in the level loaded below. The
    // last entry answers when the condition is undone.
    reactionObject("Box", {entry("box"), entry("BoxTask"), entry("BoxDone"),
                           entry("box", ReactionType::Toggle, 0, CompletionType::Undone)});
    load(levelWith(R"({"taskCollectionName": "Box", "reactionID": "BoxDone", "tasks": [
                         {"reactionID": "BoxTask", "conditions": [)" + cond("Clicked", R"("Box")", "box", R"("canBeUnfinished": true)") +
                   R"(]}]})"));
    auto* box = object("Box");
    click(box);
    // With nothing open left to match, the second click undoes the condition. That raises "box"
    // with Undone and no undo event for the task or the collection, hence four log entries and not
    // six.
    click(box);
    EXPECT_EQ(logged(), (std::vector<std::string>{"Box:box", "Box:BoxTask", "Box:BoxDone", "Box:box"}));
    EXPECT_EQ(game::ReactionLog::entries().back().completionType, CompletionType::Undone);
}

TEST_F(ReactionTest, TutorialHintsWaitForTheLongestReaction) {
    inRoom("Room A1");
    // Both entries wait 2.5 s, but the animation adds its own second, so the timer must use 3.5 s
    // and not the sound's 2.5 s.
    reactionObject("Slow", {entry("Long", ReactionType::PlaySound, 2.5f), entry("Long", ReactionType::Animation, 2.5f)});
    reactionObject("Fast", {entry("Short", ReactionType::PlaySound, 0.4f)});

    bus->InvokeReaction("Long", CompletionType::Normal); // 2.5 s + 1 s of animation
    EXPECT_TRUE(game::Constants::tutorialActive);
    play(1.0);
    bus->InvokeReaction("Short", CompletionType::Normal); // due at 2 s, earlier than the one set
    // This reaches 3.3 s after the long reaction: past the 2 s at which the short one was due, and
    // still before 3.5 s. A timer that the short reaction had pulled forward would have fired by
    // now.
    play(2.3);
    EXPECT_EQ(hints->tutorialHintRequests, 0);
    // The total is now 3.6 s, just past the deadline.
    play(0.3);
    EXPECT_EQ(hints->tutorialHintRequests, 1) << "the hint came 3.5 s after the long reaction";
    play(1.0);
    EXPECT_EQ(hints->tutorialHintRequests, 1) << "the shorter reaction did not add another";

    bus->InvokeReaction("Short", CompletionType::Normal); // 0.4 s counts as 1 s
    play(0.9);
    EXPECT_EQ(hints->tutorialHintRequests, 1);
    play(0.2);
    EXPECT_EQ(hints->tutorialHintRequests, 2);

    bus->InvokeReaction("Nobody", CompletionType::Undone); // no answer: 1 s
    play(1.1);
    EXPECT_EQ(hints->tutorialHintRequests, 3);

    // These completion types and ids leave the tutorial timer alone, although "Long" has entries
    // that would otherwise set it to 3.5 s.
    for (CompletionType type : {CompletionType::BeforeHint, CompletionType::Simulation})
        bus->InvokeReaction("Long", type);
    for (std::string id : {"Level Loaded", "GamePlayEnabled", "DosijeClosed", "PapirActivate", ""})
        bus->InvokeReaction(id, CompletionType::Normal);
    // Four seconds is longer than the 3.5 s wait of "Long", so a timer started by one of the calls
    // above would have run out here.
    play(4);
    EXPECT_EQ(hints->tutorialHintRequests, 3) << "these never move the timer";
}

TEST_F(ReactionTest, NoTutorialHintsOutsideTheFirstRoomOrOnceItIsDone) {
    struct Case {
        std::string room;
        bool diaryButton;
        bool storyOn;
        bool storyRead;
    };
    auto* story = add<game::StoryController>("Story");
    // Each case breaks one condition for the tutorial: the wrong room, an active diary button, or
    // a story that is enabled but not yet read.
    for (const Case& c : std::vector<Case>{{"Room A2", false, false, false},
                                           {"Room A1", true, false, false},
                                           {"Room A1", false, true, false}}) {
        inRoom(c.room);
        store().setInt("isDiaryButtonActive", c.diaryButton ? 1 : 0);
        game::Constants::storyEnabled = c.storyOn;
        story->tutorialStoryRead = c.storyRead;
        bus->InvokeReaction("Step", CompletionType::Normal);
        // No object answers "Step", so its wait would be one second; 1.1 s is enough for a hint to
        // appear if one had been scheduled.
        play(1.1);
        EXPECT_EQ(hints->tutorialHintRequests, 0) << c.room << " " << c.diaryButton << " " << c.storyOn;
        EXPECT_FALSE(game::Constants::tutorialActive);
    }
    inRoom("Room A1");
    store().setInt("isDiaryButtonActive", 0);
    // The last case left stories enabled, so it is the read flag that lets the tutorial run now.
    story->tutorialStoryRead = true;
    bus->InvokeReaction("Step", CompletionType::Normal);
    play(1.1);
    EXPECT_EQ(hints->tutorialHintRequests, 1) << "with the story told, the tutorial runs";
}

TEST_F(ReactionTest, TheHintHandBlockEndsAfterItsTime) {
    auto* hand = add<game::HintHandController>("Hand");
    bus->StartBlockHintHandFor(2);
    EXPECT_TRUE(hand->disableHintCompletely);
    seconds(1);
    bus->StartBlockHintHandFor(2); // replaces the running block
    // This is 2.5 s after the first call, when the first block would have ended, but the second
    // one lasts until 3 s. If the first were still running, it would lift the block too early.
    seconds(1.5);
    EXPECT_TRUE(hand->disableHintCompletely);
    seconds(0.6);
    EXPECT_FALSE(hand->disableHintCompletely);
}

TEST_F(ReactionTest, PlayingTimeOfAnObject) {
    auto* o = reactionObject("Box", {entry("A", ReactionType::Animation, 0.5f), entry("A", ReactionType::PlaySound, 2.0f),
                                     entry("B", ReactionType::SpineAnimation, 0.7f)});
    // Among entries with the same id the longest time wins, here the sound's 2.0 s, not the first
    // match or the sum.
    EXPECT_FLOAT_EQ(o->CalculateDelay("A"), 2.0f);
    EXPECT_FLOAT_EQ(o->CalculateDelay("B"), 0.7f) << "a skeleton not yet known counts its delay";
    // An id without entries gives a short default of 0.2 s, not zero.
    EXPECT_FLOAT_EQ(o->CalculateDelay("C"), 0.2f);
    EXPECT_TRUE(o->HasReactionWithID("B"));
}
