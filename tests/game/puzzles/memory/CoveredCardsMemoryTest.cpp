// Covered cards: a pair is judged a delay after its second card with presses
// refused meanwhile, a wrong pair is covered again, a matched card takes no
// press, the last pair finishes, and a close during the judging judges at
// once instead of leaving the board waiting.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/memory/CoveredCardsMemory.h"

using namespace lock_test;
using game::CoverCard;
using game::CoveredCardsMemory;

namespace {

// Board on the rig's root, with cards and covers added by deal() before open() starts it.
class CoveredCardsMemoryTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        cards.clear();
        board = root->addComponent<CoveredCardsMemory>();
    }
    // Card k gets id ids[k], the name Card k and cover k; the numbers agree because cards grows
    // last, after its size has been used for all of them.
    void deal(std::vector<int> ids) {
        for (int id : ids) {
            engine::GameObject* o = child("Card" + std::to_string(cards.size()), root);
            o->addComponent<engine::BoxCollider2D>();
            CoverCard* card = o->addComponent<CoverCard>();
            card->ID = id;
            card->coverIndex = static_cast<int>(cards.size());
            board->allCards.emplace_back(card);
            board->allCovers.emplace_back(child("Cover" + std::to_string(cards.size()), root));
            cards.push_back(card);
        }
    }
    bool covered(size_t k) const { return board->allCovers[k]->activeSelf(); }

    CoveredCardsMemory* board = nullptr;
    std::vector<CoverCard*> cards;
};

TEST_F(CoveredCardsMemoryTest, AWrongPairIsCoveredAgainAfterTheDelayAndPressesWait) {
    deal({0, 1, 0, 1});
    open(board);
    tap(cards[0]->gameObject());
    tap(cards[1]->gameObject());
    EXPECT_FALSE(covered(0) || covered(1));
    // Still inside the delay. The later 0.6 s bring the time since the second tap to 1.1 s, past
    // the judging.
    seconds(0.5);
    tap(cards[2]->gameObject());
    EXPECT_TRUE(covered(2)) << "a press during the judging is refused";
    EXPECT_FALSE(board->isAnimationActive) << "the back button is never held";
    seconds(0.6);
    EXPECT_TRUE(covered(0) && covered(1));
    EXPECT_FALSE(board->checkingMatch());
}

TEST_F(CoveredCardsMemoryTest, TheLastPairFinishesAndAMatchedCardTakesNoPress) {
    deal({0, 1, 1, 0, 2, 2});
    open(board);
    // Id 0 sits at cards 0 and 3, id 1 at 1 and 2, which leaves 4 and 5 as the last pair.
    for (auto [a, b] : {std::pair{0, 3}, std::pair{1, 2}}) {
        tap(cards[static_cast<size_t>(a)]->gameObject());
        tap(cards[static_cast<size_t>(b)]->gameObject());
        seconds(1.1);
    }
    tap(cards[0]->gameObject()); // matched: nothing
    // Becomes the first card of a new turn; had the matched card 0 counted, this tap would have
    // been the second and started a judging.
    tap(cards[4]->gameObject());
    EXPECT_FALSE(board->checkingMatch()) << "a matched card counted as the second";
    EXPECT_EQ(completed, 0);
    tap(cards[5]->gameObject());
    seconds(1.1);
    // The count goes up by cards, not pairs: three pairs make 6.
    EXPECT_EQ(board->matchesFound(), 6);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoveredCardsMemoryTest, ACloseDuringTheJudgingJudgesAtOnce) {
    deal({0, 1, 0, 1});
    open(board);
    tap(cards[0]->gameObject());
    tap(cards[1]->gameObject());
    // No time passes between the close and the checks, so the judging has to happen inside the
    // deactivation itself.
    root->setActive(false);
    EXPECT_FALSE(board->checkingMatch());
    EXPECT_TRUE(covered(0) && covered(1));
    root->setActive(true);
    tap(cards[0]->gameObject());
    EXPECT_FALSE(covered(0)) << "the board takes presses after the close";
}

TEST_F(CoveredCardsMemoryTest, CardsThatDoNotPairUpAreReported) {
    // Made before the board so that the message can't slip past; id 1 has a single card.
    engine::LogCapture log;
    deal({0, 0, 1});
    open(board);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "pair 1 has 1 cards"));
}

} // namespace
