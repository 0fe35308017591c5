// Triple lock: a dial let go snaps to the nearest of ten positions (halves
// to even) and writes (10 - k) mod 10 into the chosen group; the group
// buttons choose where the dials write; the combination is judged only after
// a snap; a snap holds input and the back button and ends on its position
// when cut short; bad data is reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/triplelock/TripleLockMinigame.h"

#include <cmath>

using namespace lock_test;
using game::TripleLockButton;
using game::TripleLockDial;
using game::TripleLockMinigame;

namespace {

// Builds a lock that is one snap short of opening and drives it through the rig's press, hold,
// release and frames. Tests set angles or fields directly where the way there does not matter,
// then read back digits, angles and the completed count.
class TripleLockTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        puzzle = root->addComponent<TripleLockMinigame>();
        // Only digit 0 differs from the wanted combination, so one snap of dial 0 at 36 degrees,
        // which writes (10 - 1) mod 10 = 9, completes the lock. Group 1, digits 3 to 5, matches
        // from the start.
        puzzle->currentCombination = {0, 0, 0, 0, 0, 5};
        puzzle->finalCombination = {9, 0, 0, 0, 0, 5};
        // Emptied first so that a second SetUp on the same fixture does not keep earlier pointers
        // in front of the new ones and shift the indexes.
        dials.clear();
        buttons.clear();
        for (int k = 0; k < 6; ++k) {
            engine::GameObject* display = child("Display" + std::to_string(k), root);
            // Children are added in digit order, so a child's index is the digit it stands for;
            // shown() relies on that.
            for (int d = 0; d < 10; ++d) child("Digit" + std::to_string(d), display);
            puzzle->displayNumbers.emplace_back(display);
        }
        for (int g = 0; g < 2; ++g) {
            puzzle->finalOrderLines.emplace_back(child("Line" + std::to_string(g), root));
            engine::GameObject* b = child("Group" + std::to_string(g), root, {static_cast<float>(g) * 2, 3, 0});
            b->addComponent<engine::BoxCollider2D>();
            b->addComponent<TripleLockButton>()->ID = g;
            buttons.push_back(b);
        }
        for (int j = 0; j < 3; ++j) {
            engine::GameObject* d = child("Dial" + std::to_string(j), root, {static_cast<float>(j - 1) * 2, 0, 0});
            d->addComponent<engine::BoxCollider2D>();
            // The ID is the dial's column within a group: with group g chosen, the dial writes
            // digit 3 * g + j.
            d->addComponent<TripleLockDial>()->rotatePieceID = j;
            dials.push_back(d);
        }
    }
    // A point 0.4 from the dial's centre. The added 90 degrees put 0 straight above the centre,
    // and positive angles run counterclockwise.
    static engine::Vec2 finger(const engine::GameObject* d, float degrees) {
        const engine::Vec3 c = d->transform().position();
        const float a = (degrees + 90.0f) * 3.14159265f / 180.0f;
        return {c.x + 0.4f * std::cos(a), c.y + 0.4f * std::sin(a)};
    }
    // Dial j turned by the finger through `degrees` (counterclockwise positive) and let go.
    void turn(size_t j, float degrees) {
        press(dials[j], finger(dials[j], 0));
        for (int s = 1; s <= 8; ++s) hold(finger(dials[j], degrees * static_cast<float>(s) / 8));
        release(false);
        frames(12);
    }
    // Dial j let go at `angle`.
    void releaseAt(size_t j, float angle) {
        // The angle is set on the transform and no hold follows the press, so the dial is let go
        // at exactly this angle. The 12 frames afterwards let the snap run out.
        dials[j]->transform().setEulerAngles({0, 0, angle});
        press(dials[j], finger(dials[j], 0));
        release(false);
        frames(12);
    }
    float angle(size_t j) const { return game::puzzle::zAngle(*dials[j]); }
    // Index of the one active digit of a display, or -1 when none is active and -2 when several
    // are, so a digit left on by mistake fails the comparison too.
    int shown(int display) const {
        const engine::GameObject* o = puzzle->displayNumbers[static_cast<size_t>(display)].get();
        int at = -1;
        for (size_t d = 0; d < o->childCount(); ++d)
            if (o->child(d)->activeSelf()) at = at == -1 ? static_cast<int>(d) : -2;
        return at;
    }

public:
    TripleLockMinigame* puzzle = nullptr;
    std::vector<engine::GameObject*> dials, buttons;
};

TEST_F(TripleLockTest, ADialLetGoSnapsToTheNearestPositionAndWritesItsDigit) {
    // The values sit around the midpoints between positions 36 degrees apart: 18.1 / 36 is just
    // over 0.5 and goes to position 1, digit 9. The exact halves go to the even neighbour: 162 /
    // 36 = 4.5 goes to 4 (144 degrees, digit 6), 198 / 36 = 5.5 to 6 (216 degrees, digit 4), and
    // 342 / 36 = 9.5 to 10, a full turn, digit 0.
    struct Case { float at, snapped; int digit; } cases[] = {
        {17.9f, 0, 0}, {18.1f, 36, 9}, {342, 0, 0}, {162, 144, 6}, {198, 216, 4}, {36, 36, 9}, {300, 288, 2},
    };
    for (const Case& c : cases) {
        restart();
        // Six ones cannot be reached by writing a single digit, so no case finishes the puzzle
        // before its digit is read.
        puzzle->finalCombination = {1, 1, 1, 1, 1, 1};
        open(puzzle);
        releaseAt(1, c.at);
        // The remainder folds a full turn to 0, so an end at 360 degrees counts as position 0.
        EXPECT_NEAR(std::fmod(angle(1), 360.0f), c.snapped, 1e-3) << c.at;
        EXPECT_EQ(puzzle->currentCombination[1], c.digit) << c.at;
        EXPECT_EQ(shown(1), c.digit) << c.at;
    }
}

TEST_F(TripleLockTest, TheDialFollowsTheFingerAndOneStepClockwiseWritesOne) {
    open(puzzle);
    press(dials[0], finger(dials[0], 0));
    hold(finger(dials[0], 50));
    EXPECT_NEAR(angle(0), 50, 1e-2);
    // From 50 the finger goes back past the top to -36, which reads as 324 degrees: position 9,
    // digit (10 - 9) mod 10 = 1.
    hold(finger(dials[0], -36));
    release(false);
    frames(12);
    EXPECT_NEAR(angle(0), 324, 1e-3);
    EXPECT_EQ(puzzle->currentCombination[0], 1);
}

TEST_F(TripleLockTest, TheChosenGroupDecidesWhichDigitsTheDialsWrite) {
    open(puzzle);
    EXPECT_TRUE(puzzle->finalOrderLines[0]->activeSelf());
    tap(buttons[1]);
    EXPECT_EQ(puzzle->mainOrder, 1);
    EXPECT_FALSE(puzzle->finalOrderLines[0]->activeSelf());
    EXPECT_TRUE(puzzle->finalOrderLines[1]->activeSelf());
    releaseAt(2, 180);
    EXPECT_EQ(puzzle->currentCombination[5], 5) << "group 1, dial 2 is digit 5";
    tap(buttons[0]);
    EXPECT_NEAR(angle(2), 180, 1e-3) << "the dials keep their angles";
    // The dial already stands at 180 degrees, position 5, so only the chosen group decides the
    // target: 3 * 0 + 2 = digit 2.
    releaseAt(2, 180);
    EXPECT_EQ(puzzle->currentCombination[2], 5) << "the same dial now writes digit 2";
    EXPECT_EQ(puzzle->currentCombination[5], 5);
}

TEST_F(TripleLockTest, OnlyASnapJudgesTheCombinationAndUntouchedGroupsKeepTheirDigits) {
    open(puzzle);
    tap(buttons[1]);
    tap(buttons[0]);
    frames(5);
    EXPECT_EQ(completed, 0) << "choosing a group never finishes";
    // The dial is let go exactly on position 1, yet the snap still has to run before the digit 9
    // it writes is judged.
    press(dials[0], finger(dials[0], 0));
    hold(finger(dials[0], 36));
    release(false);
    EXPECT_EQ(completed, 0) << "not before the snap";
    EXPECT_TRUE(puzzle->isAnimationActive) << "the back button waits for the snap";
    tap(buttons[1]);
    EXPECT_EQ(puzzle->mainOrder, 0) << "buttons wait for the snap";
    frames(12);
    EXPECT_EQ(completed, 1) << "group 1 was never written and matches as authored";
    EXPECT_FALSE(puzzle->isAnimationActive);
}

TEST_F(TripleLockTest, ASnapCutShortByClosingEndsOnItsPosition) {
    open(puzzle);
    // 30 / 36 rounds to position 1, so the snap has 6 degrees to go and two frames leave it
    // unfinished when the root is switched off.
    dials[0]->transform().setEulerAngles({0, 0, 30});
    press(dials[0], finger(dials[0], 0));
    release(false);
    frames(2);
    root->setActive(false);
    EXPECT_FALSE(puzzle->snapping());
    EXPECT_FALSE(puzzle->isAnimationActive);
    EXPECT_NEAR(angle(0), 36, 1e-3);
    open(puzzle);
    frames(2);
    EXPECT_EQ(completed, 1) << "its digit 9 was the last one wanted";
}

TEST_F(TripleLockTest, ASkipFinishes) {
    open(puzzle);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    // Position 1 would write 9 here if the press were still taken, so an unchanged 0 shows that it
    // was ignored.
    releaseAt(0, 36);
    EXPECT_EQ(puzzle->currentCombination[0], 0) << "no input after the finish";
}

TEST_F(TripleLockTest, DataTheLockCannotBeOpenedWithIsReported) {
    // Each text is both the name of the case and the part of the error message it must produce.
    // The spoiler gets the whole fixture because some cases detach a dial or a button rather than
    // change the puzzle's own data.
    struct Case { const char* what; void (*spoil)(TripleLockTest&); } cases[] = {
        {"groups of three", [](TripleLockTest& t) { t.puzzle->finalCombination.pop_back(); }},
        {"displays", [](TripleLockTest& t) { t.puzzle->displayNumbers.pop_back(); }},
        {"ten digits", [](TripleLockTest& t) { t.puzzle->displayNumbers[3]->child(9)->setParent(nullptr); }},
        {"no digit", [](TripleLockTest& t) { t.puzzle->finalCombination[4] = 12; }},
        {"no button chooses group 1", [](TripleLockTest& t) {
             // Digit 4 belongs to group 1 and starts at 0, so wanting 3 there makes the group one
             // that has to be written. Without this change group 1 would already match and the
             // lock could be opened without its button.
             t.puzzle->finalCombination[4] = 3;
             t.buttons[1]->setParent(nullptr);
         }},
        {"no dial writes digit 0", [](TripleLockTest& t) { t.dials[0]->setParent(nullptr); }},
    };
    for (const Case& c : cases) {
        restart();
        c.spoil(*this);
        engine::LogCapture log;
        open(puzzle);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.what)) << c.what;
    }
    restart();
    engine::LogCapture log;
    open(puzzle);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));
}

} // namespace
