// The placed pigpen dial of Room R2: its snaps, its letters and its reset.
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/mirrors/PigPenPlayer.h"

#include "game/puzzles/mirrors/Room_R2_PigPenController.h"
#include <functional>

using namespace room_puzzle_test;

namespace {



class PigPenDialTest : public PigPenPlayer {
protected:
    void SetUp() override {
        PigPenPlayer::SetUp();
        engine::GameObject* o = open({"R2", "PigPenDial", "Room_R2_PigPenController", "SymbolBox"});
        ASSERT_TRUE(o);
        pen = o->getComponent<Room_R2_PigPenController>();
        dial = dialOf(*pen);
        ASSERT_TRUE(dial && dialOf(*pen, true));
    }
    Room_R2_PigPenController* pen = nullptr;
    engine::GameObject* dial = nullptr;
};

// A release snaps to the nearest 45 degrees, halves to the even step, and
// writes that step modulo 8; a tap without a turn writes where the dial stands.
TEST_F(PigPenDialTest, AReleaseSnapsToTheNearestStepAndWritesItsLetter) {
    struct Case {
        float released;
        int letter;
        float snapped;
    } cases[] = {{22.4f, 0, 0}, {22.6f, 1, 45}, {337.5f, 0, 0}, {0, 0, 0}, {112.5f, 2, 90}, {157.5f, 4, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.released);
        dial->transform().setEulerAngles({0, 0, c.released});
        const size_t slot = static_cast<size_t>(pen->currentIndex);
        tap(dial);
        EXPECT_TRUE(pen->snapping() || pen->restarting);
        wait(0.3);
        ASSERT_EQ(pen->currentLetter.size(), slot + 1);
        EXPECT_EQ(pen->currentLetter.back(), c.letter);
        EXPECT_EQ(shown(pen->PigPenSlots[slot].get()), std::vector<size_t>{static_cast<size_t>(c.letter) + 1});
        EXPECT_NEAR(game::puzzle::zAngle(*dial), c.snapped, 1e-3);
    }
}

// The word is judged only after the sixth letter: a wrong first letter leaves
// five more to write, then the wipe comes 0.5 s later with the back button held.
TEST_F(PigPenDialTest, AWrongWordIsWipedHalfASecondAfterTheSixthLetter) {
    write(*pen, 1);
    for (int letter : {2, 4, 6, 1}) write(*pen, letter);
    EXPECT_EQ(pen->currentIndex, 5);
    EXPECT_FALSE(pen->restarting) << "judged before the sixth letter";
    write(*pen, 3);
    EXPECT_TRUE(pen->restarting);
    EXPECT_TRUE(pen->isAnimationActive) << "the back button is free during the wipe";
    tap(dial);
    EXPECT_EQ(pen->currentLetter.size(), 6u) << "a tap during the wipe wrote";
    wait(0.3);
    EXPECT_EQ(pen->currentIndex, 0);
    EXPECT_FALSE(pen->isAnimationActive);
    EXPECT_FALSE(pen->solved());
    for (size_t s = 0; s < pen->PigPenSlots.size(); ++s)
        EXPECT_EQ(shown(pen->PigPenSlots[s].get()), s == 0 ? std::vector<size_t>{0} : std::vector<size_t>{}) << s;
    for (int letter : pen->correctLetter) write(*pen, letter);
    EXPECT_TRUE(pen->solved()) << "the right word after a wipe";
}

TEST_F(PigPenDialTest, TheResetButtonEmptiesTheSlotsMidWord) {
    write(*pen, 0);
    write(*pen, 2);
    tap(dialOf(*pen, true));
    EXPECT_EQ(pen->currentIndex, 0);
    EXPECT_TRUE(pen->currentLetter.empty());
    EXPECT_EQ(shown(pen->PigPenSlots[0].get()), std::vector<size_t>{0});
    EXPECT_TRUE(shown(pen->PigPenSlots[1].get()).empty());
    EXPECT_EQ(pen->tempPiece(), nullptr);
}

// A snap cut short by the close-up closing ends on its step, so that presses
// are taken again once it reopens.
TEST_F(PigPenDialTest, ASnapCutShortEndsOnItsStepAndFreesTheDial) {
    dial->transform().setEulerAngles({0, 0, 50});
    tap(dial);
    ASSERT_TRUE(pen->snapping());
    pen->gameObject()->setActive(false);
    step();
    pen->gameObject()->setActive(true);
    step();
    EXPECT_FALSE(pen->snapping());
    EXPECT_FALSE(pen->isAnimationActive);
    EXPECT_NEAR(game::puzzle::zAngle(*dial), 45, 1e-3);
    tap(dial);
    EXPECT_EQ(pen->currentLetter.size(), 2u) << "the dial refuses presses after the cut snap";
}

} // namespace
