// The slot keypad: reading its code, taps that step and slide the symbols,
// solving once, and the one-slot hint, with taps through the input hub on
// the fake clock.
#include "../DragDropTestUtil.h"

#include "engine/log/Log.h"
#include "game/hints/HintHandController.h"
#include "game/room/mechanics/Keypad.h"
#include "game/room/mechanics/KeypadSlot.h"

using namespace dragdrop_test;
using game::Keypad;
using game::KeypadSlot;

namespace {

TEST(KeypadCodeTest, CharactersReadAsDigitsOrLettersInEitherCase) {
    // Digits read as 0 to 9 and letters as 0 to 25, so "1" and "b" name the same symbol. Anything
    // else gives -1, as does an index at or past the end, such as 2 in "12".
    const struct {
        const char* code;
        size_t index;
        int value;
    } cases[] = {{"3b", 0, 3}, {"3b", 1, 1}, {"B", 0, 1}, {"z", 0, 25}, {"Z9", 1, 9},
                 {"a-", 1, -1}, {"ä", 0, -1}, {" ", 0, -1}, {"12", 2, -1}, {"", 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Keypad::GetIntFromString(c.code, c.index), c.value) << c.code << " at " << c.index;
}

TEST(KeypadCodeTest, ACodeThatCannotOpenItsRowIsNamed) {
    const struct {
        const char* code;
        size_t slots;
        const char* problem; // a part of the message; empty for none
    } cases[] = {{"3b", 2, ""},          {"3b7", 2, ""},        {"3", 2, "1 characters for 2 slots"},
                 {"3-", 2, "character 2"}, {"", 1, "0 characters"}, {"", 0, ""}};
    // A code may be longer than the row but not shorter, and an empty one suits an empty row.
    // Characters are counted from 1 in the message.
    for (const auto& c : cases) {
        const std::string problem = Keypad::CodeProblem(c.code, c.slots);
        // An empty string is found in any text, so the cases without a problem need an exact
        // comparison.
        if (*c.problem == '\0') EXPECT_EQ(problem, "") << c.code;
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.code << ": " << problem;
    }
}

// A keypad "Safe" at the origin with a row of slots two units apart, each
// with four symbols sliding in from one unit above.
class KeypadTest : public DragDropFixture {
protected:
    // Builds the level, the keypad and its slots before the single step at the end, so the
    // components start with the code and the full row in place.
    Keypad* keypad(const std::string& code, int slots) {
        load(levelWith(R"({"taskCollectionName": "Safe", "tasks": [{"conditions": [)" +
                       cond("CompleteKeypad", R"("Safe")", "safe open") + R"(]}]})"));
        auto* safe = world().createObject("Safe", room);
        safe->addComponent<game::InteractableCollection>()->interactableName = "Safe";
        auto* pad = safe->addComponent<Keypad>();
        pad->code = code;
        for (int i = 0; i < slots; ++i) {
            const float x = 2.0f * static_cast<float>(i);
            auto* go = roomObject("Slot" + std::to_string(i), {x, 0, 0});
            // The slot was placed in room coordinates; after the change of parent the taps still
            // look for it at x = 2i.
            go->setParent(safe, true);
            // The strip is made before the other children, and a test below relies on it being the
            // slot's first child.
            auto* strip = world().createObject("Strip", go);
            for (int s = 0; s < 4; ++s) world().createObject("Symbol" + std::to_string(s), strip);
            auto* slot = go->addComponent<KeypadSlot>();
            slot->startPos = world().createObject("Start", go);
            slot->startPos->transform().setPosition({x, 1, 0});
            slot->endPos = world().createObject("End", go);
            slot->endPos->transform().setPosition({x, 0, 0});
            // The slot component came after roomObject made the collection, so the collection has
            // to gather again to pass taps on to it.
            go->getComponent<game::InteractableCollection>()->GetInteractables();
            row.push_back(slot);
        }
        step();
        return pad;
    }
    void tapSlot(int i) { tap({2.0f * static_cast<float>(i), 0}); }
    void settle() {
        // Stops after 120 frames even if a slide does not end, so a stuck slot fails a check
        // instead of hanging the test.
        for (int i = 0; i < 120 && std::any_of(row.begin(), row.end(), [](auto* s) { return s->IsMoving(); }); ++i) step();
    }

    std::vector<KeypadSlot*> row;
};

TEST_F(KeypadTest, TapsStepTheSlotsAndTheKeypadOpensOnceWhenTheLastBecomesRight) {
    Keypad* pad = keypad("3b", 2);
    ASSERT_EQ(row[0]->correctIndex, 3);
    ASSERT_EQ(row[1]->correctIndex, 1);
    int opened = 0;
    events->completeKeypad.add([&](game::InteractableObject* o) { opened += o == pad; });
    // Both slots have to be right at the same time. Slot 0 reaches its 3 early, is turned past it
    // to 0, and slot 1 then becomes right alone; only the last tap, which brings slot 0 back to 3,
    // completes the pair.
    const struct {
        int slot;
        int shows;
        bool solved;
    } taps[] = {
        {0, 1, false}, {0, 2, false}, {0, 3, false}, // right, but the other slot is not
        {0, 0, false},                               // four symbols wrap round
        {1, 1, false},                               // right while the first is wrong again
        {0, 1, false}, {0, 2, false}, {0, 3, true},
    };
    for (const auto& t : taps) {
        tapSlot(t.slot);
        settle();
        EXPECT_EQ(row[static_cast<size_t>(t.slot)]->currentIndex, t.shows);
        EXPECT_EQ(pad->Solved(), t.solved) << "after slot " << t.slot << " shows " << t.shows;
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(take(), std::vector<std::string>{"safe open/Normal"});
    EXPECT_FALSE(row[0]->isActive);
    EXPECT_FALSE(row[1]->isActive);
    tapSlot(1);
    EXPECT_EQ(row[1]->currentIndex, 1) << "a solved keypad takes no more taps";
    EXPECT_EQ(opened, 1);
}

TEST_F(KeypadTest, QuickTapsQueueSlidesThatPushTheRestingSymbolOut) {
    // Symbol 0 is the right one and is showing from the start. The three taps lead to 1, 2 and 3,
    // so the slot does not become right and stays tappable.
    keypad("0", 1);
    KeypadSlot* slot = row[0];
    for (int i = 0; i < 3; ++i) tapSlot(0);
    // The index counts a tap at once, while the slides are worked off one after another.
    // AnimatingIndex therefore lags behind it.
    EXPECT_EQ(slot->currentIndex, 3);
    EXPECT_TRUE(slot->IsMoving());
    EXPECT_LT(slot->AnimatingIndex(), 3);
    engine::GameObject* strip = slot->gameObject()->children().front();

    // Each step covers one unit at 13 units a second: three take 3/13 s.
    bool pushedAlong = false;
    double elapsed = 3.0 / 60; // the frames of the taps
    while (slot->IsMoving() && elapsed < 1) {
        step();
        elapsed += 1.0 / 60;
        // While symbol a slides in, the one before it is made its child and is carried along. The
        // check for a above zero keeps a - 1 a valid index.
        const int a = slot->AnimatingIndex();
        if (a > 0 && slot->Symbol(a - 1)->parent() == slot->Symbol(a)) pushedAlong = true;
    }
    EXPECT_TRUE(pushedAlong) << "the resting symbol rides out on the incoming one";
    EXPECT_NEAR(elapsed, 3.0 / 13, 4.0 / 60);
    EXPECT_EQ(slot->AnimatingIndex(), 3);
    // The parenting was for the slide alone: at the end all four symbols are back under the strip,
    // and the last one shown is the single active one.
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(slot->Symbol(s)->parent(), strip) << s;
        EXPECT_EQ(slot->Symbol(s)->activeSelf(), s == 3) << s;
    }
    EXPECT_EQ(slot->Symbol(3)->transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(KeypadTest, TheHintLeavesOnlyTheFirstWrongSlotTappableAndFollowsItToTheEnd) {
    Keypad* pad = keypad("111", 3);
    // Slot 2 now shows 1 and is right, so the hint has slots 0 and 1 left to lead through.
    tapSlot(2);
    pad->ShowHint();
    EXPECT_TRUE(pad->HintActive());
    EXPECT_EQ(pad->HintTarget(), std::optional<Vec3>(Vec3{0, 0, 0}));
    EXPECT_TRUE(row[0]->isActive);
    EXPECT_FALSE(row[1]->isActive);
    EXPECT_FALSE(row[2]->isActive);

    // Locking covers the slot that is already right, so a stray tap cannot spoil it while the hint
    // runs.
    tapSlot(2);
    EXPECT_EQ(row[2]->currentIndex, 1) << "a slot the hint locked takes no tap";
    tapSlot(0);
    EXPECT_EQ(pad->HintTarget(), std::optional<Vec3>(Vec3{2, 0, 0})) << "on to the next wrong slot";
    EXPECT_FALSE(row[0]->isActive);
    EXPECT_TRUE(row[1]->isActive);
    EXPECT_FALSE(pad->Solved());

    // All three slots now show 1. The result is checked without settle(), so solving does not wait
    // for the symbols to come to rest.
    tapSlot(1);
    EXPECT_TRUE(pad->Solved());
    EXPECT_FALSE(pad->HintActive());
    EXPECT_FALSE(pad->HintTarget());
    for (KeypadSlot* s : row) EXPECT_FALSE(s->isActive);
}

TEST_F(KeypadTest, TheHintHandPointsAtTheOneTappableSlotUntilTheCodeIsRight) {
    auto* hand = add<game::HintHandController>("HintHand");
    // Slot 1 shows 0 from the start, as the code wants, so slot 0 is the one wrong slot and a
    // single tap solves the keypad.
    Keypad* pad = keypad("10", 2);
    EXPECT_FALSE(hand->StartKeypadHint("Door")) << "no keypad of that name";
    EXPECT_FALSE(hand->PointedAt());

    ASSERT_TRUE(hand->StartKeypadHint("Safe"));
    EXPECT_TRUE(pad->HintActive());
    EXPECT_EQ(hand->PointedAt(), std::optional<Vec3>(Vec3{0, 0, 0}));
    ASSERT_TRUE(hand->CurrentTarget());
    EXPECT_EQ(hand->CurrentTarget()->object.get(), row[0]->gameObject()) << "the slot a tap turns";
    tapSlot(1);
    EXPECT_EQ(row[1]->currentIndex, 0) << "only the pointed slot takes taps";
    // The hold hides the hand but does not end the keypad's hint, which is why the same slot is
    // pointed at again afterwards without a new start.
    hand->StopAndHoldHint(); // a press holds the hint
    EXPECT_FALSE(hand->PointedAt());
    hand->AllowHint(); // the release lets the keypad's hint show again
    EXPECT_EQ(hand->PointedAt(), std::optional<Vec3>(Vec3{0, 0, 0}));

    // Slot 0 becomes right: the hand moves on to slot 1, which is right
    // already, so the keypad is solved and the hand stops.
    tapSlot(0);
    EXPECT_TRUE(pad->Solved());
    EXPECT_FALSE(pad->HintActive());
    EXPECT_FALSE(hand->PointedAt());
    EXPECT_FALSE(hand->StartKeypadHint("Safe")) << "a solved keypad has no hint";
}

TEST_F(KeypadTest, ABadCodeIsReportedAtStartAndItsSlotsNeverBecomeRight) {
    // Set up before the keypad, because the bad code is reported in the step that keypad() runs.
    engine::LogCapture log;
    Keypad* pad = keypad("1-", 3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Safe: character 2"));
    // Slot 1's character cannot be read and slot 2 has none, and both come out as -1. No symbol
    // has that index.
    EXPECT_EQ(row[1]->correctIndex, -1);
    EXPECT_EQ(row[2]->correctIndex, -1);
    // Four taps take a slot through all its symbols, so slot 0 is right along the way, yet the row
    // as a whole does not open.
    for (int i = 0; i < 4; ++i) {
        tapSlot(0);
        tapSlot(1);
        tapSlot(2);
    }
    EXPECT_FALSE(pad->Solved());
}

} // namespace
