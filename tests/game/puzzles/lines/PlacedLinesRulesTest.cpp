// The rules of the placed puzzles of the lines family, each opened in its room.
#include "game/puzzles/lines/PatternLockPlayer.h"
#include "game/puzzles/polyomino/PolyominoPlayer.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/lines/PatternLock.h"
#include <optional>

using namespace room_puzzle_test;

namespace {

class PlacedLinesRulesTest : public PatternLockPlayer, public PolyominoPlayer {};

TEST_F(PlacedLinesRulesTest, APatternCountsBackwardsAndJoinsOnlyDotsInReach) {
    engine::GameObject* o = openPlaced("PatternLock");
    ASSERT_TRUE(o);
    auto& lock = *o->getComponent<game::PatternLock>();
    // Lines become children of the lock's own object, so this count is the base that later checks
    // compare with.
    const size_t children = o->childCount();
    // A reference into the lock's own list, so done is seen to change through it after a drawing.
    const game::PatternCombination& first = lock.allCombinations.at(0);
    std::vector<int> backwards(first.finalCombination.rbegin(), first.finalCombination.rend());

    // two cells apart on the grid (3 units): too far from the last joined dot
    press(dotAt(lock, 0));
    // A line is there from the first press, before a second dot is joined. Lines therefore keep
    // pace with dots, and two joined dots give the two extra children below.
    EXPECT_EQ(lock.lineCount(), 1u);
    moveTo(dotAt(lock, 2));
    EXPECT_EQ(lock.chain(), std::vector<int>{0}) << "a dot out of reach was joined";
    moveTo(dotAt(lock, 1));
    // Dot 0 is already in the chain, and so is dot 1 on the next move; passing over them again
    // must change nothing.
    moveTo(dotAt(lock, 0));
    moveTo(dotAt(lock, 1));
    EXPECT_EQ(lock.chain(), (std::vector<int>{0, 1})) << "a dot joined twice, or the near one not joined";
    EXPECT_EQ(o->childCount(), children + 2);
    release(dotAt(lock, 1));
    EXPECT_EQ(o->childCount(), children) << "the release removed more than its lines";
    EXPECT_EQ(heardCount("PhoneClick"), 2);

    draw(lock, backwards);
    EXPECT_TRUE(first.done && first.turnOnObj->activeSelf()) << "the pattern drawn backwards was not taken";
    // One finished pattern is not enough; the lock is solved once all of them are done.
    EXPECT_FALSE(lock.solved());

    // a done pattern matches again; its picture, switched off, comes back
    first.turnOnObj->setActive(false);
    draw(lock, first.finalCombination);
    // done was already true, so the returning picture is what shows that the pattern was matched
    // again.
    EXPECT_TRUE(first.turnOnObj->activeSelf());
}

TEST_F(PlacedLinesRulesTest, APatternLockShutMidDrawingForgetsTheChainAndItsFinishTurnsTheDotsOff) {
    engine::GameObject* o = openPlaced("PatternLock");
    ASSERT_TRUE(o);
    auto& lock = *o->getComponent<game::PatternLock>();
    const size_t children = o->childCount();
    const std::vector<int>& first = lock.allCombinations.at(0).finalCombination;
    press(dotAt(lock, first[0]));
    moveTo(dotAt(lock, first[1]));
    ASSERT_EQ(lock.chain().size(), 2u);
    // Switched off with the press still held, so the drawing gets no release to end it.
    o->setActive(false);
    step();
    o->setActive(true);
    step();
    EXPECT_TRUE(lock.chain().empty()) << "the chain of the shut drawing stays";
    EXPECT_EQ(o->childCount(), children) << "its lines stay";
    // This release comes after the lock was shut and opened again. A chain kept from before would
    // be tried as a pattern here.
    release(dotAt(lock, first[1]));
    EXPECT_FALSE(lock.allCombinations[0].done);

    for (const game::PatternCombination& c : lock.allCombinations) draw(lock, c.finalCombination);
    EXPECT_TRUE(lock.solved());
    for (const auto& h : lock.allPoints)
        EXPECT_FALSE(h->gameObject()->getComponent<engine::Collider2D>()->enabled()) << "a dot still takes presses";
}

TEST_F(PlacedLinesRulesTest, APatternOutOfReachOrOfNoDotIsReported) {
    engine::GameObject* o = openPlaced("PatternLock");
    ASSERT_TRUE(o);
    auto& lock = *o->getComponent<game::PatternLock>();
    EXPECT_EQ(lock.Unsolvable(), "");
    // A copy, because the loop overwrites the list in the lock and the authored pattern is put
    // back at the end.
    const std::vector<int> authored = lock.allCombinations[0].finalCombination;
    const struct {
        std::vector<int> pattern;
        const char* why;
    } cases[] = {{{0, 2}, "farther than"}, {{0, 99}, "does not exist"}, {{0, 1, 0}, "twice"}, {{}, "empty"}};
    for (const auto& c : cases) {
        lock.allCombinations[0].finalCombination = c.pattern;
        EXPECT_NE(lock.Unsolvable().find(c.why), std::string::npos) << lock.Unsolvable();
    }
    lock.allCombinations[0].finalCombination = authored;
}

} // namespace
