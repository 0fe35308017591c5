// What each reaction response does once its delay has passed: toggles, call
// lists, messages, input and hint-hand blocks, the tutorial dialog, the hint
// button, and what is logged when a kind's target or system is missing (the
// camera's kinds are only written to the log).
#include "ReactionTestUtil.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"
#include "game/story/comics/ComicController.h"
#include "game/ui/UIManager.h"
#include "game/level/audio/VibrationController.h"

using namespace rules_test;
using namespace reactions_test;
using game::ReactionEvent;
using game::ReactionObject;
using game::ReactionOutcome;
using game::ReactionType;

namespace {

// Components with methods data can call by name; each call is written to `calls`.
std::vector<std::string> calls;

// Each call is written as object, component and method, so a test sees who was reached and in what
// order. Ring exists on both probes and Knock on this one alone.
class BellProbe : public engine::Behaviour {
public:
    void Ring() { calls.push_back(gameObject()->name() + ".Bell.Ring"); }
    void Knock() { calls.push_back(gameObject()->name() + ".Bell.Knock"); }
};

class ChimeProbe : public engine::Behaviour {
public:
    void Ring() { calls.push_back(gameObject()->name() + ".Chime.Ring"); }
};

// Has no method to call. Placed between the other two on one object, it shows that a component
// without the method doesn't stop a message from reaching the next.
class SilentProbe : public engine::Behaviour {};

// The registry lives as long as the process, while the suite's set-up can run again when tests are
// repeated. The flag keeps the types from being added twice.
void registerProbes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = engine::TypeRegistry::instance();
    reg.addComponent<BellProbe, engine::Behaviour>("ResponseTest.BellProbe")
        .method("Ring", &BellProbe::Ring)
        .fromData()
        .method("Knock", &BellProbe::Knock)
        .fromData();
    reg.addComponent<ChimeProbe, engine::Behaviour>("ResponseTest.ChimeProbe").method("Ring", &ChimeProbe::Ring).fromData();
    reg.addComponent<SilentProbe, engine::Behaviour>("ResponseTest.SilentProbe");
}

// The default id is the one that raise() uses, so entries made without an id answer a plain
// raise() together.
ReactionEvent entry(ReactionType type, float delay = 0, const std::string& id = "Go") {
    ReactionEvent e;
    e.reactionId = id;
    e.reactionType = type;
    e.delay = delay;
    return e;
}

engine::PersistentCall call(engine::GameObject* target, const std::string& method) {
    engine::PersistentCall c;
    c.target = target;
    c.method = method;
    return c;
}

// A reference to the log itself, in the order the responses were logged. A copy of it would miss
// what later raises add.
const std::vector<game::ReactionLogEntry>& logged() { return game::ReactionLog::entries(); }

} // namespace

class ReactionResponseTest : public ReactionFixture {
protected:
    // Hides the static function of the base class, which is why that one is called here by name.
    // The probes must be registered before a test asks for their methods.
    static void SetUpTestSuite() {
        ReactionFixture::SetUpTestSuite();
        registerProbes();
    }
    void SetUp() override {
        ReactionFixture::SetUp();
        calls.clear();
    }
    void TearDown() override {
        // The time scale belongs to the engine and not to the fixture. Left at 0 or 2 it would
        // stop or hurry the clock of the next test.
        engine::Time::setTimeScale(1);
        ReactionFixture::TearDown();
    }
    void raise(const std::string& id = "Go") { bus->InvokeReaction(id, CompletionType::Normal); }
};

TEST_F(ReactionResponseTest, ToggleFlipsItsObjectOrLogsAMissingTarget) {
    auto* lamp = world().createObject("Lamp");
    ReactionEvent other = entry(ReactionType::Toggle, 0, "Other");
    other.toogleSelf = false;
    other.objectToToggle = lamp;
    ReactionEvent empty = entry(ReactionType::Toggle, 0, "Empty");
    empty.toogleSelf = false;
    // Two entries share the id Empty: a toggle without a target and a level finish. One raise runs
    // both, which shows that the failing entry doesn't hold up the one after it.
    auto* box = reactionObject("Box", {entry(ReactionType::Toggle), other, empty, entry(ReactionType::FinishLevel, 0, "Empty")});
    engine::GameObject* self = box->gameObject();
    // Hidden before the raise, so the object must be able to answer while inactive.
    self->setActive(false);

    raise();
    EXPECT_TRUE(self->activeSelf()) << "an inactive object answers and turns itself on";
    raise();
    EXPECT_FALSE(self->activeSelf()) << "twice: back where it started";
    raise("Other");
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(self->activeSelf()) << "objectToToggle flips instead of the object itself";

    engine::LogCapture log;
    // Drops the raises recorded so far, so that the comparison below sees those of Empty alone.
    take();
    raise("Empty");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Reaction object to toggle is empty!"));
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Acted) << "the other entry still ran";
    ASSERT_GE(logged().size(), 2u);
    // The two responses are logged in the order of the entries: the toggle as skipped, then the
    // finish as acted.
    EXPECT_EQ(logged()[logged().size() - 2].outcome, ReactionOutcome::Skipped);
    // The raise itself comes first, followed by the one that the finish response makes in turn.
    EXPECT_EQ(take(), (std::vector<std::string>{"Empty/Normal", "Finish level/Normal"}));

    // The entry still refers to the lamp. After the lamp is destroyed the reference must read as
    // empty, so the response logs the error and leaves the old object alone.
    world().destroyImmediate(lamp);
    log.clear();
    raise("Other");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Reaction object to toggle is empty!")) << "a destroyed target is none";
}

TEST_F(ReactionResponseTest, TheDelayRunsInScaledTime) {
    auto* box = reactionObject("Box", {entry(ReactionType::Toggle, 0.5f)});
    engine::GameObject* self = box->gameObject();
    // With the clock stopped, two seconds of frames add nothing to the delay, and the response is
    // neither run nor logged.
    engine::Time::setTimeScale(0);
    raise();
    seconds(2);
    EXPECT_TRUE(self->activeSelf()) << "a stopped clock holds the response";
    EXPECT_TRUE(logged().empty());
    engine::Time::setTimeScale(2);
    // At double speed 0.2 s makes 0.4 s of game time, short of the 0.5 s delay. The next 0.1 s
    // brings it to 0.6 s.
    seconds(0.2);
    EXPECT_TRUE(self->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(self->activeSelf()) << "0.5 s of game time at double speed";
    ASSERT_EQ(logged().size(), 1u);
}

TEST_F(ReactionResponseTest, ResponsesOutliveTheirObjectButNotTheBus) {
    // The first entry hides the object; the later ones still run and the last
    // shows it again.
    auto* box = reactionObject("Box", {entry(ReactionType::Toggle, 0), entry(ReactionType::PlayHint, 0.5f),
                                       entry(ReactionType::Toggle, 1.0f)});
    engine::GameObject* self = box->gameObject();
    // The toggle without a delay hides the object inside this call. The hint at 0.5 s and the
    // second toggle at 1 s are then waiting for an object that is inactive.
    raise();
    EXPECT_FALSE(self->activeSelf());
    seconds(0.6);
    EXPECT_EQ(hints->hintButtonClicks, 1);
    seconds(0.5);
    EXPECT_TRUE(self->activeSelf());

    // A destroyed reaction object: its self toggle has nothing left to flip.
    raise();
    // The first toggle has already run, and two responses are pending. The hint needs nothing from
    // the destroyed object and still clicks; the last toggle finds no object and is logged as
    // skipped.
    world().destroyImmediate(self);
    seconds(1.1);
    EXPECT_EQ(hints->hintButtonClicks, 2);
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Skipped);

    reactionObject("Door", {entry(ReactionType::PlayHint, 0.5f), entry(ReactionType::FinishLevel, 0.5f)});
    raise();
    // Switching the bus off drops the waiting responses, and switching it on again straight away
    // doesn't bring them back.
    bus->gameObject()->setActive(false);
    bus->gameObject()->setActive(true);
    seconds(1);
    EXPECT_EQ(hints->hintButtonClicks, 2) << "deactivating the bus object stops its responses";

    raise();
    // The log is emptied while the new responses are still waiting, so an entry found at the end
    // could come only from a response that outlived the bus.
    game::ReactionLog::Clear();
    world().destroyImmediate(bus->gameObject());
    // The object behind the fixture's pointer is gone, so the pointer is cleared to keep later
    // code from using it.
    bus = nullptr;
    seconds(1);
    EXPECT_EQ(hints->hintButtonClicks, 2) << "so does destroying it";
    EXPECT_TRUE(logged().empty());
}

// The click block runs from 0.2 s to 1.2 s after the raise. The checks fall at 0.1, 0.3, 1.1 and
// 1.3 s, just outside and just inside both ends.
TEST_F(ReactionResponseTest, BlockClickAndCloseZoomZoneBlockRoomInput) {
    auto* hub = add<game::InputManager>("Input");
    ReactionEvent block = entry(ReactionType::BlockClick, 0.2f);
    block.blockClickFor = 1;
    reactionObject("Box", {block, entry(ReactionType::CloseZoomZone, 0.5f, "Close")});

    raise();
    seconds(0.1);
    EXPECT_FALSE(hub->isBlockerActive()) << "the block starts after the delay";
    seconds(0.2);
    EXPECT_TRUE(hub->isBlockerActive());
    seconds(0.8);
    EXPECT_TRUE(hub->isBlockerActive());
    seconds(0.2);
    EXPECT_FALSE(hub->isBlockerActive()) << "1 s after the delay";

    // Here the block covers the delay itself: it begins with the raise and ends at 0.5 s, when the
    // zone would close. BlockClick does the reverse and waits first.
    raise("Close");
    EXPECT_TRUE(hub->isBlockerActive()) << "closing a zone blocks input while it waits";
    seconds(0.45);
    EXPECT_TRUE(hub->isBlockerActive());
    seconds(0.1);
    EXPECT_FALSE(hub->isBlockerActive());
    // One entry for each response, written when its delay was out. The closing is logged as
    // skipped although it did block input while it waited.
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_EQ(logged()[1].reactionType, ReactionType::CloseZoomZone);
    EXPECT_EQ(logged()[1].outcome, ReactionOutcome::Skipped) << "this room has no zoom-zone controller";

    // Destroying the hub takes away the thing that BlockClick acts on. The response must cope with
    // that and report itself as skipped.
    world().destroyImmediate(hub->gameObject());
    raise();
    seconds(0.3);
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Skipped) << "no input hub: nothing to block";
}

TEST_F(ReactionResponseTest, SendMessageReachesEveryComponentWithTheMethod) {
    // Three objects carry the name Target. The search passes over this inactive one, takes the
    // child of Room and stops, so the last one hears nothing either.
    auto* hidden = world().createObject("Target"); // first by name, but inactive
    hidden->addComponent<BellProbe>();
    hidden->setActive(false);
    auto* root = world().createObject("Room");
    auto* target = world().createObject("Target", root);
    target->addComponent<BellProbe>();
    target->addComponent<SilentProbe>();
    target->addComponent<ChimeProbe>();
    world().createObject("Target")->addComponent<BellProbe>(); // a later one

    ReactionEvent ring = entry(ReactionType::SendMessage);
    ring.scriptName = "Target";
    ring.functionName = "Ring";
    ReactionEvent missing = ring;
    missing.scriptName = "Nobody";
    ReactionEvent path = ring;
    // No object has this text as its name. A search that read it as a path would reach the child
    // and ring it a second time.
    path.scriptName = "Room/Target";
    reactionObject("Box", {ring, missing, path});

    engine::LogCapture log;
    // The three entries have no delay, so they run inside the raise and are logged in list order:
    // acted, skipped, skipped.
    raise();
    // ChimeProbe sits on the child of Room alone, so its line shows which Target was reached. A
    // second Bell line would mean that another one had answered too.
    EXPECT_EQ(calls, (std::vector<std::string>{"Target.Bell.Ring", "Target.Chime.Ring"}));
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "a missing target is skipped silently";
    EXPECT_FALSE(log.contains(engine::LogLevel::Warning, ""));
    ASSERT_EQ(logged().size(), 3u);
    EXPECT_EQ(logged()[0].outcome, ReactionOutcome::Acted);
    EXPECT_EQ(logged()[1].outcome, ReactionOutcome::Skipped);
    EXPECT_EQ(logged()[2].outcome, ReactionOutcome::Skipped) << "the name is a name, not a path";
}

TEST_F(ReactionResponseTest, EventRunsItsCallsInOrder) {
    auto* a = world().createObject("A");
    a->addComponent<BellProbe>();
    auto* b = world().createObject("B");
    b->addComponent<BellProbe>();
    ReactionEvent e = entry(ReactionType::Event, 0.3f);
    // The calls switch between the two objects and methods, so a run grouped by target or by
    // method would give another order than the one expected.
    e.multiEvent.calls = {call(b, "Knock"), call(a, "Ring"), call(b, "Ring"), call(a, "Knock")};
    reactionObject("Box", {e});

    raise();
    // The list waits for the delay as a whole: nothing is called at the raise, and after 0.3 s the
    // calls run one after the other.
    EXPECT_TRUE(calls.empty());
    seconds(0.35);
    EXPECT_EQ(calls, (std::vector<std::string>{"B.Bell.Knock", "A.Bell.Ring", "B.Bell.Ring", "A.Bell.Knock"}));
}

TEST_F(ReactionResponseTest, TheCallListIsReadFromData) {
    ReactionEvent e;
    ASSERT_TRUE(engine::fromJsonOverwrite(
        R"({"reactionType": "Event", "multiEvent": {"calls": [{"method": "Ring"}, {"method": "Knock", "argument": 2}]}})", e));
    // The first call in the data has no argument, and that must not cost the list an entry. The
    // argument of the second stays the JSON number 2 and isn't turned into text.
    ASSERT_EQ(e.multiEvent.calls.size(), 2u);
    EXPECT_EQ(e.multiEvent.calls[1].method, "Knock");
    EXPECT_EQ(e.multiEvent.calls[1].argument, engine::Json(2));
}

// Compares the registered names as one list, so a field that is added, dropped, renamed or moved
// fails here. The names are the keys under which data fills the entry; a change of spelling would
// cut a field off from its data.
TEST_F(ReactionResponseTest, TheEntryReadsEveryFieldInOrderWithItsDefaults) {
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find("ReactionEvent");
    ASSERT_TRUE(type);
    std::vector<std::string> names;
    for (const auto& field : type->fields) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "isLevelDependant", "levelName", "completionType", "reactionType", "reactionId", "folded",
                         "parameterType", "parameterName", "parameterValue", "delay", "blockClickFor",
                         "closeAllZoomZones", "disableZoomZone", "soundItem", "soundVolume", "loopSound",
                         "startSoundFromFrame", "disableSoundAfter", "fadeInSound", "fadeOutSound", "fadeInSoundLength",
                         "fadeOutSoundAfter", "fadeOutSoundLength", "playRandomSounds", "randomSounds", "stopOtherSounds",
                         "comicIndex", "toogleSelf", "objectToToggle", "scriptName", "functionName",
                         "spineAnimationOnThisObject", "objectWithSpineAnimation", "animationName", "skinName", "loop",
                         "playOnAwake", "playRandomAnimations", "playRandomSpineSound", "randomSpineSounds",
                         "randomAnimationNames", "fadeIn", "disableAfterFadeOut", "overrideOtherAnims", "fadeOutAfter",
                         "fadeSpeed", "startFromFrame", "timeScale", "maskInteraction", "enableObjectIfDisabled", "blend",
                         "blockZoomZoneForAnimLenght", "customAction", "animationClip", "animationSpeed", "secounds",
                         "diaryIndex", "multiEvent", "cameraPosition", "zoomInCamera", "vibrationType"}));

    // Starts from a fresh entry and overwrites the fields present in the JSON. The others keep
    // their defaults, which the last four checks read, such as a fadeSpeed of 0.03.
    ReactionEvent e;
    ASSERT_TRUE(engine::fromJsonOverwrite(R"({"reactionType": 8, "randomSpineSounds": [{"randomSoundItem": "A1_Book",
        "randomDelay": 0.5}], "maskInteraction": "VisibleOutsideMask", "randomSounds": ["A1_Coin", "A1_Book"],
        "fadeOutSoundAfter": 2})", e));
    EXPECT_EQ(e.reactionType, ReactionType::SpineAnimation) << "kinds are stored as numbers too";
    EXPECT_EQ(e.randomSpineSounds, (std::vector<game::RandomSpineSound>{{"A1_Book", 0.5f}}));
    // This value came as a name, while the kind above came as the number 8. Both forms must lead
    // to an enum value.
    EXPECT_EQ(e.maskInteraction, engine::MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(e.randomSounds.size(), 2u);
    EXPECT_FLOAT_EQ(e.fadeOutSoundAfter, 2);
    EXPECT_FLOAT_EQ(e.fadeSpeed, 0.03f);
    EXPECT_TRUE(e.enableObjectIfDisabled);
    EXPECT_FLOAT_EQ(e.animationSpeed, 1);
    EXPECT_EQ(e.diaryIndex, -1);
}

// One raise starts four responses with their own delays: the hint at 0.1 s, the dialog at 0.2, the
// hand block at 0.5 and the finish at 1.0. The waits stop shortly after each of these moments in
// turn.
TEST_F(ReactionResponseTest, HintTutorialAndFinishServices) {
    auto* hand = add<game::HintHandController>("Hand");
    auto* ui = add<game::UIManager>("UI");
    ReactionEvent blockHand = entry(ReactionType::BlockHintHand, 0.5f);
    blockHand.blockClickFor = 2;
    ReactionEvent comic = entry(ReactionType::Comic, 0.2f);
    comic.comicIndex = 3;
    reactionObject("Box", {blockHand, comic, entry(ReactionType::PlayHint, 0.1f), entry(ReactionType::FinishLevel, 1.0f)});

    raise();
    // Clears the record of the raise itself. The finish is then the one entry left to find, and it
    // must be absent at 0.55 s and present at 1.05 s.
    take();
    seconds(0.15);
    EXPECT_EQ(hints->hintButtonClicks, 1) << "the hint button pressed once";
    seconds(0.1);
    EXPECT_TRUE(ui->IsComicShowing()) << "the tutorial dialog is open";
    EXPECT_FALSE(hand->disableHintCompletely);
    seconds(0.3);
    EXPECT_TRUE(hand->disableHintCompletely);
    EXPECT_TRUE(take().empty());
    seconds(0.5);
    EXPECT_EQ(take(), std::vector<std::string>{"Finish level/Normal"});
    // This comes to 2.45 s after the raise. The hand was blocked at 0.5 s for 2 s, so it is still
    // blocked here and free at 2.55 s.
    seconds(1.4);
    EXPECT_TRUE(hand->disableHintCompletely);
    seconds(0.1);
    EXPECT_FALSE(hand->disableHintCompletely) << "2 s after the block began";
}

TEST_F(ReactionResponseTest, AComicStartsATenthOfASecondAfterItsTutorialDialogOpens) {
    auto* ui = add<game::UIManager>("UI");
    // With a comic controller in the room the response has a second part: the dialog opens at 0.2
    // s and the comic follows at 0.3 s.
    auto* comics = add<game::ComicController>("Comics");
    ReactionEvent comic = entry(ReactionType::Comic, 0.2f);
    comic.comicIndex = -1; // the first room's opening blink
    reactionObject("Box", {comic});

    raise();
    // The checks fall at 0.22, 0.27 and 0.37 s: twice between the dialog and the comic, then once
    // after the comic has begun.
    seconds(0.22);
    EXPECT_TRUE(ui->IsComicShowing()) << "the tutorial dialog opens when the delay is out";
    EXPECT_FALSE(comics->IsBlinking()) << "the comic waits for the dialog";
    seconds(0.05);
    EXPECT_FALSE(comics->IsBlinking());
    seconds(0.1);
    EXPECT_TRUE(comics->IsBlinking()) << "0.1 s after the dialog";
}

TEST_F(ReactionResponseTest, VibrateFeelsItsPatternWhileVibrationIsOn) {
    // A reference to the list of the test double, so the later checks see calls made after this
    // line.
    const std::vector<platform::VibrationCall>& felt = doubles.vibration->felt;
    std::vector<ReactionEvent> entries;
    for (game::VibrationType type : {game::VibrationType::Classic, game::VibrationType::Pop, game::VibrationType::Nope,
                                     game::VibrationType::Peek}) {
        entries.push_back(entry(ReactionType::Vibrate, 0.1f));
        entries.back().vibrationType = type;
    }
    // This entry has no delay and a value outside the four kinds above. It is reported during the
    // raise, and the other four aren't disturbed by it.
    entries.push_back(entry(ReactionType::Vibrate));
    entries.back().vibrationType = static_cast<game::VibrationType>(9);
    reactionObject("Box", entries);

    engine::LogCapture log;
    raise();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Unknown vibration type on Box"));
    // The known patterns wait for their 0.1 s delay, and the unknown one never reaches the device.
    EXPECT_TRUE(felt.empty());
    seconds(0.15);
    using platform::VibrationCall;
    // The order is that of the entries: Classic is the standard buzz, Pop a pulse of 50, Nope a
    // pattern and Peek a pulse of 100.
    EXPECT_EQ(felt, (std::vector<VibrationCall>{VibrationCall::standard(), VibrationCall::pulse(50),
                                                VibrationCall::pattern({0, 50, 50, 50}), VibrationCall::pulse(100)}));

    // The switch is static, so it reaches the controller without an instance. The second raise
    // adds nothing and the count stays at four.
    game::VibrationController::vibrationOn = false;
    raise();
    seconds(0.15);
    EXPECT_EQ(felt.size(), 4u) << "switched off: nothing is felt";
}

TEST_F(ReactionResponseTest, KindsWithoutTheirTargetOrSystemAreLoggedWithTheirErrors) {
    struct Case {
        ReactionType kind;
        // Matters to the two SpineAnimation cases, which fail with different messages: one looks
        // for a skeleton on the object itself, the other for the one the entry names.
        bool onThisObject;
        ReactionOutcome outcome;
        // Left empty for a kind that must not log an error. Such a case is then checked for the
        // absence of errors, and its level isn't used.
        std::string line; // logged at dispatch or after the delay
        engine::LogLevel level;
    };
    // The kinds are skipped because the room holds no controller for them or Box lacks the
    // component. ShowDiary differs: it is expected as Recorded, since it is written to the log and
    // nothing more.
    const std::vector<Case> cases{
        {ReactionType::Animation, true, ReactionOutcome::Skipped, "No animator with a controller on Box",
         engine::LogLevel::Info},
        {ReactionType::CustomAnimation, true, ReactionOutcome::Skipped, "Missing CustomAnimationObject on Box",
         engine::LogLevel::Error},
        {ReactionType::SpineAnimation, true, ReactionOutcome::Skipped, "Can't find spine animation on this object",
         engine::LogLevel::Error},
        {ReactionType::SpineAnimation, false, ReactionOutcome::Skipped, "Object with spine animation is empty",
         engine::LogLevel::Error},
        {ReactionType::PlaySound, true, ReactionOutcome::Skipped, "", engine::LogLevel::Error},
        {ReactionType::StopSound, true, ReactionOutcome::Skipped, "", engine::LogLevel::Error},
        {ReactionType::CloseZoomZone, true, ReactionOutcome::Skipped, "", engine::LogLevel::Error},
        {ReactionType::BlockCloseZoomZone, true, ReactionOutcome::Skipped, "", engine::LogLevel::Error},
        {ReactionType::MoveCamera, true, ReactionOutcome::Skipped, "", engine::LogLevel::Error},
        {ReactionType::ShowDiary, true, ReactionOutcome::Recorded, "", engine::LogLevel::Error},
    };
    auto* box = reactionObject("Box", {});
    for (const Case& c : cases) {
        const std::string name(engine::enumName(c.kind));
        ReactionEvent e = entry(c.kind, 0.2f);
        e.spineAnimationOnThisObject = c.onThisObject;
        // The same box serves each case. Its entry list is replaced as a whole, so a raise never
        // runs the entry of the case before.
        box->reactionEvents = {e};
        // Emptied for each case, or the count of one below would fail from the second case on.
        game::ReactionLog::Clear();
        // Opened before the raise because some lines are logged at dispatch, before the delay
        // begins. It ends with the loop pass, so no case sees another's lines.
        engine::LogCapture log;
        raise();
        seconds(0.25);
        // A fatal check, since the ones below read the first entry and would reach past the end of
        // an empty log.
        ASSERT_EQ(logged().size(), 1u) << name;
        EXPECT_EQ(logged()[0].reactionType, c.kind) << name;
        EXPECT_EQ(logged()[0].outcome, c.outcome) << name;
        // Skipped and recorded entries also carry a text, so the log explains why a response did
        // nothing.
        EXPECT_FALSE(logged()[0].detail.empty()) << name;
        if (c.line.empty()) {
            EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << name;
        } else {
            EXPECT_TRUE(log.contains(c.level, c.line)) << name;
        }
    }
}
