// Pairs memory: the deal, pairs found in the signs' order, a right pair out
// of order covered like a wrong one, the first card tapped again, drags and
// fading cards refused, the cover timings and their blocks, pairs fixed in
// the scene, the first-aid tiles' faces and wrong-pair pause, a miss that
// covers every card, the skip, and data that cannot be solved reported at
// wake.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/memory/PairsMemory.h"

#include <map>

using namespace lock_test;
using game::PairCard;
using game::PairsMemory;

namespace {

// Builds the board in two steps: build(), or the test itself, makes the component and the cards,
// then openMemory() starts it. Fields such as dealAtStart are set in between, before the board
// wakes.
class PairsMemoryTest : public LockRig {
protected:
    // `pairs` pairs of symbols S0.. dealt to as many cards; signs name the
    // pairs in `signOrder` (none: no signs).
    void build(int pairs, std::vector<int> signOrder = {}, int cardCount = -1) {
        memory = root->addComponent<PairsMemory>();
        if (!signOrder.empty()) {
            engine::GameObject* signs = child("Signs", root);
            for (int k : signOrder) child("S" + std::to_string(k), signs);
            memory->signsHolder = signs;
        }
        engine::GameObject* symbols = child("Symbols", root);
        // Two symbols per pair, k / 2 giving S0, S0, S1, S1 and so on. They start away from the
        // origin so that the deal has to move them onto their cards.
        for (int k = 0; k < pairs * 2; ++k) child("S" + std::to_string(k / 2), symbols, {5, 5, 0});
        memory->symbolsHolder = symbols;
        pieces = child("Pieces", root);
        memory->piecesHolder = pieces;
        // A negative cardCount means two cards per pair; 0 is kept as a real count for the board
        // without cards.
        for (int k = 0; k < (cardCount < 0 ? pairs * 2 : cardCount); ++k) addCard(pieces, k);
    }
    engine::GameObject* addCard(engine::GameObject* parent, int k) {
        engine::GameObject* o = child("Card" + std::to_string(k), parent, {static_cast<float>(k), 0, 0});
        o->addComponent<engine::BoxCollider2D>();
        o->addComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 1};
        o->addComponent<PairCard>();
        return o;
    }
    void openMemory() {
        open(memory);
        frames(1);
    }
    // The two cards of pair `id` after the deal.
    std::vector<engine::GameObject*> pair(int id) const {
        std::vector<engine::GameObject*> out;
        // Cards come in the order they hang under pieces, so [0] and [1] mean the same cards
        // throughout a test.
        for (engine::GameObject* c : pieces->children())
            if (c->getComponent<PairCard>()->pairingId == id) out.push_back(c);
        return out;
    }
    // 1 is closed and 0 open; with spriteIsFace the same value is the opacity of the face, so it
    // reads the other way round.
    float cover(engine::GameObject* card) const { return card->getComponent<PairCard>()->coverAlpha(); }
    bool takesTaps(engine::GameObject* card) const { return card->getComponent<engine::Collider2D>()->enabled(); }
    // No time passes between the taps, so the second lands while the first card is still
    // uncovering, which a board without lockWhileFading accepts for a different card.
    void turn(engine::GameObject* a, engine::GameObject* b) {
        tap(a);
        tap(b);
    }

    PairsMemory* memory = nullptr;
    engine::GameObject* pieces = nullptr;
};

TEST_F(PairsMemoryTest, TheDealGivesEachPairTwoCardsWithTheirSymbolsOnTop) {
    build(4, {0, 1, 2, 3});
    openMemory();
    // The deal moves the symbols from their holder onto the cards, so none may be left.
    EXPECT_EQ(memory->symbolsHolder->childCount(), 0u);
    EXPECT_EQ(memory->pairCount(), 4);
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        ASSERT_EQ(pair(id).size(), 2u);
        for (engine::GameObject* card : pair(id)) {
            ASSERT_EQ(card->childCount(), 1u);
            EXPECT_EQ(card->child(0)->name(), "S" + std::to_string(id));
            EXPECT_EQ(card->child(0)->transform().localPosition().z, -0.01f);
            EXPECT_EQ(card->child(0)->transform().localPosition().x, 0.0f);
        }
    }
}

TEST_F(PairsMemoryTest, PairsFoundInTheSignsOrderFinishWithTheirCardsOpenAndDeaf) {
    build(3, {2, 0, 1});
    openMemory();
    EXPECT_EQ(memory->signName(), "S2");
    turn(pair(2)[0], pair(2)[1]);
    EXPECT_EQ(memory->signName(), "S0");
    // A found card has its collider switched off, so it can't be turned again.
    EXPECT_FALSE(takesTaps(pair(2)[0]));
    EXPECT_FALSE(takesTaps(pair(2)[1]));
    seconds(0.2);
    EXPECT_EQ(cover(pair(2)[1]), 0.0f);
    turn(pair(0)[0], pair(0)[1]);
    seconds(0.2);
    turn(pair(1)[1], pair(1)[0]);
    EXPECT_TRUE(memory->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(memory->solvedPairs(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(memory->signName(), "S1") << "the last sign stays shown";
    EXPECT_EQ(count("tabletPieceRelease"), 6);
}

TEST_F(PairsMemoryTest, ARightPairOutOfOrderIsCoveredAgainLikeAWrongPair) {
    struct Case {
        const char* what;
        int first, firstCard, second, secondCard;
    };
    // first and second are pair ids, firstCard and secondCard pick one of the two cards. The
    // second row turns both cards of pair 1 while the sign still asks for pair 0.
    const Case cases[] = {
        {"two pairs", 0, 0, 1, 0},
        {"the pair of a later sign", 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        build(2, {0, 1});
        openMemory();
        engine::GameObject* a = pair(c.first)[static_cast<size_t>(c.firstCard)];
        engine::GameObject* b = pair(c.second)[static_cast<size_t>(c.secondCard)];
        tap(a);
        // Lets card a become fully clear, so its cover closes from 0 and stands at 0.25 / 0.5 =
        // 0.5 after a quarter second.
        seconds(0.2);
        tap(b);
        EXPECT_EQ(count("tabletPieceRelease"), 2);
        EXPECT_TRUE(memory->solvedPairs().empty());
        EXPECT_TRUE(memory->isAnimationActive) << "the covers hold the back button";
        seconds(0.25);
        EXPECT_NEAR(cover(a), 0.5f, 0.05f) << "the cover closes over 0.5 s from clear";
        seconds(0.3);
        EXPECT_EQ(cover(a), 1.0f);
        EXPECT_EQ(cover(b), 1.0f);
        EXPECT_FALSE(memory->isAnimationActive);
        EXPECT_TRUE(takesTaps(a));
        EXPECT_EQ(memory->signName(), "S0");
        // Now the pairs in the signs' order, to show that the miss left nothing chosen or blocked.
        turn(pair(0)[0], pair(0)[1]);
        seconds(0.2);
        turn(pair(1)[0], pair(1)[1]);
        EXPECT_EQ(completed, 1) << "the puzzle is still solvable";
    }
}

TEST_F(PairsMemoryTest, TheFirstCardTappedAgainIsCoveredWithoutAReaction) {
    build(2);
    openMemory();
    engine::GameObject* a = pair(0)[0];
    tap(a);
    EXPECT_EQ(count("tabletPieceRelease"), 1);
    seconds(0.1);
    tap(a);
    EXPECT_LT(cover(a), 1.0f) << "a card still uncovering refuses the tap";
    seconds(0.1);
    EXPECT_EQ(cover(a), 0.0f);
    // Now clear, so the tap is taken: it puts the card back and leaves the reaction count at 1.
    tap(a);
    EXPECT_EQ(count("tabletPieceRelease"), 1);
    seconds(0.55);
    EXPECT_EQ(cover(a), 1.0f);
    // Partner of card a. Had a remained chosen, this tap would have solved pair 0.
    tap(pair(0)[1]);
    EXPECT_TRUE(memory->solvedPairs().empty()) << "the turn started again with this card";
}

TEST_F(PairsMemoryTest, ADragTurnsNoCardAndTapsOnOtherCardsAreTakenAtOnce) {
    build(2);
    openMemory();
    press(pair(0)[0]);
    // Passing false ends the press as something other than a tap, so nothing may turn.
    release(false);
    EXPECT_EQ(cover(pair(0)[0]), 1.0f);
    EXPECT_EQ(count("tabletPieceRelease"), 0);
    tap(pair(0)[0]);
    tap(pair(1)[0]); // within the first card's uncover: wrong pair
    tap(pair(1)[1]); // taken while the wrong pair fades shut
    EXPECT_EQ(count("tabletPieceRelease"), 3);
    seconds(0.6);
    // This card's uncover was cut across by its cover closing; both are over after 0.6 s and it
    // must respond again.
    tap(pair(0)[0]);
    EXPECT_LT(cover(pair(0)[0]), 1.0f) << "the overlapping fades leave the card usable";
}

TEST_F(PairsMemoryTest, PairsFixedInTheSceneNeedNoDealAndNoSigns) {
    memory = root->addComponent<PairsMemory>();
    // With no deal the board takes the ids set below as they are: 1, 0, 0, 1 makes cards 1 and 2
    // one pair, 3 and 0 the other.
    memory->dealAtStart = false;
    pieces = child("Pieces", root);
    memory->piecesHolder = pieces;
    const int ids[] = {1, 0, 0, 1};
    for (int k = 0; k < 4; ++k) {
        engine::GameObject* card = addCard(pieces, k);
        card->getComponent<PairCard>()->pairingId = ids[k];
        child("Face" + std::to_string(ids[k]), card);
    }
    openMemory();
    turn(pieces->child(1), pieces->child(2));
    seconds(0.2);
    turn(pieces->child(3), pieces->child(0));
    EXPECT_EQ(completed, 1);
}

TEST_F(PairsMemoryTest, ASkipFinishesAndLeavesTheCardsAsTheyAre) {
    build(2, {0, 1});
    openMemory();
    // One card of pair 1 is left open, so the test can see that the skip neither closes it nor
    // opens a covered one.
    tap(pair(1)[0]);
    seconds(0.2);
    hub->Skip();
    EXPECT_TRUE(memory->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cover(pair(0)[0]), 1.0f);
    EXPECT_EQ(cover(pair(1)[0]), 0.0f);
    EXPECT_EQ(memory->signName(), "S0");
}

TEST_F(PairsMemoryTest, DataThatCannotBeSolvedIsReportedWithThePuzzlesPath) {
    struct Case {
        const char* what;
        int pairs;
        std::vector<int> signs;
        int cards;
        const char* says;
    };
    // The expected texts follow from the counts: two pairs give 4 symbols against 5 cards; S3 is
    // beyond S0 and S1; a second S0 finds its pair already used; signs 0 and 1 leave pair 2
    // unasked.
    const Case cases[] = {
        {"more cards than symbols", 2, {}, 5, "4 symbols for 5 cards"},
        {"no cards", 0, {}, 0, "it has no cards"},
        {"a sign naming no pair", 2, {0, 3}, -1, "sign 1 (S3) names no pair"},
        {"a sign asking twice", 2, {0, 0}, -1, "sign 1 (S0) names no pair"},
        {"a pair no sign asks for", 3, {0, 1}, -1, "pairs are left that no sign asks for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::LogCapture log;
        build(c.pairs, c.signs, c.cards);
        openMemory();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: cannot be solved"));
        // Taps on a broken board must neither finish it nor stop the skip, which completes it
        // exactly once.
        for (engine::GameObject* card : pieces->children()) tap(card);
        hub->Skip();
        EXPECT_EQ(completed, 1);
    }
    restart();
    engine::LogCapture log;
    build(3, {1, 2, 0});
    openMemory();
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "cannot be solved"));
}

// Room F5's first-aid tiles: the sprite is the face, every tap taken fires
// the reaction, no tap is taken while a tile fades, and a wrong pair stays
// open 0.75 s before both are covered.
TEST_F(PairsMemoryTest, TheFirstAidTilesShowTheirFacesAndHoldAWrongPairOpen) {
    memory = root->addComponent<PairsMemory>();
    memory->dealAtStart = false;
    memory->spriteIsFace = true;
    memory->showSeconds = 0.3f;
    memory->hideSeconds = 0.3f;
    memory->reactionOnEveryTap = true;
    memory->lockWhileFading = true;
    memory->wrongPairSeconds = 0.75f;
    memory->tapReaction = "pieceRelease";
    pieces = child("Pieces", root);
    memory->piecesHolder = pieces;
    std::vector<engine::GameObject*> tile;
    for (int k = 0; k < 4; ++k) {
        tile.push_back(addCard(pieces, k));
        // Transparent, as the sprite is the face here and all tiles start hidden.
        tile.back()->getComponent<engine::SpriteRenderer>()->color = {0, 0, 0, 0};
        // Tiles 0 and 2 are pair 0, tiles 1 and 3 pair 1.
        tile.back()->getComponent<PairCard>()->pairingId = k % 2;
    }
    auto face = [&](int k) { return cover(tile[static_cast<size_t>(k)]); };
    openMemory();
    tap(tile[0]);
    seconds(0.1);
    tap(tile[2]);
    EXPECT_EQ(count("pieceRelease"), 1) << "refused while a tile fades";
    seconds(0.25);
    EXPECT_EQ(face(0), 1.0f);
    tap(tile[0]); // the same tile again
    EXPECT_EQ(count("pieceRelease"), 2);
    seconds(0.35);
    EXPECT_EQ(face(0), 0.0f);
    tap(tile[0]);
    seconds(0.35);
    tap(tile[1]); // a wrong pair
    seconds(0.5);
    EXPECT_EQ(face(0), 1.0f);
    EXPECT_EQ(face(1), 1.0f) << "the wrong pair stays open";
    EXPECT_TRUE(memory->isAnimationActive);
    tap(tile[2]);
    // Taken so far: tile 0 three times and tile 1 once; both taps on tile 2 were refused.
    EXPECT_EQ(count("pieceRelease"), 4);
    // Both tiles must be hidden 1.1 s after the second tap, so the pause has to run from that tap:
    // 0.75 + 0.3 = 1.05. Counted from the end of the 0.3 s fade it would take 1.35 s.
    seconds(0.6);
    EXPECT_EQ(face(0), 0.0f);
    EXPECT_EQ(face(1), 0.0f);
    EXPECT_FALSE(memory->isAnimationActive);
    // Pair 0, then pair 1, with 0.35 s after each tap to outlast the 0.3 s fade that refuses taps.
    for (int k : {0, 2, 1, 3}) {
        tap(tile[static_cast<size_t>(k)]);
        seconds(0.35);
    }
    EXPECT_EQ(completed, 1);
}

TEST_F(PairsMemoryTest, ASkipShowsTheSolvedPictureWhenThereIsOne) {
    build(2);
    engine::GameObject* solvedBox = child("SolvedBox", root);
    // Hidden at first, so the check below passes only if the box has been switched on since.
    solvedBox->setActive(false);
    memory->skipObj = solvedBox;
    openMemory();
    hub->Skip();
    EXPECT_TRUE(solvedBox->activeSelf());
    EXPECT_EQ(completed, 1);
}

// Room N3's cards: one miss, the open card tapped again included, covers
// every card after 0.5 s, found pairs too, and they count no more.
TEST_F(PairsMemoryTest, OneMissCoversEveryCardFoundPairsIncluded) {
    memory = root->addComponent<PairsMemory>();
    memory->dealAtStart = false;
    memory->missCoversAll = true;
    memory->wrongPairSeconds = 0.5f;
    pieces = child("Pieces", root);
    memory->piecesHolder = pieces;
    std::vector<engine::GameObject*> card;
    for (int k = 0; k < 6; ++k) {
        card.push_back(addCard(pieces, k));
        // Cards k and k + 3 share an id: 0 with 3, 1 with 4, 2 with 5.
        card.back()->getComponent<PairCard>()->pairingId = k % 3;
        child("Face" + std::to_string(k % 3), card.back());
    }
    openMemory();
    auto turnOver = [&](int a, int b) {
        tap(card[static_cast<size_t>(a)]);
        seconds(0.2);
        tap(card[static_cast<size_t>(b)]);
        seconds(0.2);
    };
    turnOver(0, 3);
    turnOver(1, 4);
    ASSERT_EQ(memory->solvedPairs().size(), 2u);
    tap(card[2]);
    seconds(0.2);
    tap(card[2]); // the open card again: a miss
    seconds(0.25);
    EXPECT_EQ(cover(card[0]), 0.0f) << "still open during the pause";
    EXPECT_TRUE(memory->isAnimationActive);
    // In total 1.1 s since the miss: 0.5 s of pause and 0.5 s of covering, with a little to spare.
    seconds(0.85);
    for (engine::GameObject* c : card) {
        EXPECT_EQ(cover(c), 1.0f) << c->name();
        // Found cards had lost their colliders, so covering them has to switch these back on.
        EXPECT_TRUE(takesTaps(c)) << c->name();
    }
    EXPECT_TRUE(memory->solvedPairs().empty());
    turnOver(0, 3);
    turnOver(1, 2); // a plain miss covers the found pair too
    seconds(1.1);
    EXPECT_EQ(cover(card[0]), 1.0f);
    EXPECT_EQ(completed, 0);
    // Pair 0 was found twice before this but wiped each time, so all three pairs are needed again
    // from here.
    turnOver(0, 3);
    turnOver(1, 4);
    turnOver(2, 5);
    EXPECT_EQ(completed, 1);
}

} // namespace
