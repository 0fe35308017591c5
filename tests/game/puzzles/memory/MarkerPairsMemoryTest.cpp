// Find-a-pair markers: markers travel out and back, a wrong pair after two
// found pairs loses them all with presses refused for the pause, a found
// marker reopens and pairs again, the first marker keeps its picture, and
// partners that do not name each other are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/memory/MarkerPairsMemory.h"

using namespace lock_test;
using game::MarkerPairsMemory;
using game::PairMarker;

namespace {

class MarkerPairsMemoryTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        markers.clear();
        board = root->addComponent<MarkerPairsMemory>();
    }
    // Markers 0..n-1, marker k's partner partners[k].
    void lay(std::vector<int> partners) {
        // Ids equal indices, so partners can be read as positions in markers: {3, 4, 5, 0, 1, 2}
        // pairs 0 with 3, 1 with 4 and 2 with 5.
        for (int k = 0; k < static_cast<int>(partners.size()); ++k) {
            const float x = static_cast<float>(k) * 2;
            engine::GameObject* o = child("Marker" + std::to_string(k), root, {x, 0, 0});
            o->addComponent<engine::BoxCollider2D>();
            PairMarker* m = o->addComponent<PairMarker>();
            m->Id = k;
            m->pairId = partners[static_cast<size_t>(k)];
            m->pos1 = child("Home" + std::to_string(k), root, {x, 0, 0});
            // Shown lies 3 above Home at the same x, so y() alone tells where a marker is: 0 at
            // home, 3 fully out.
            m->pos2 = child("Shown" + std::to_string(k), root, {x, 3, 0});
            m->cardImage = child("Card", o);
            m->cardImage->setActive(false);
            board->allPieces.emplace_back(m);
            markers.push_back(m);
        }
    }
    void pick(size_t k) {
        tap(markers[k]->gameObject());
        // Outlasts the travel of about half a second, so the next pick starts with the marker in
        // place.
        seconds(0.6);
    }
    static float y(const PairMarker* m) { return m->transform().position().y; }

    MarkerPairsMemory* board = nullptr;
    std::vector<PairMarker*> markers;
};

TEST_F(MarkerPairsMemoryTest, AShownMarkerTravelsOutWithItsPicture) {
    lay({1, 0});
    open(board);
    tap(markers[0]->gameObject());
    EXPECT_TRUE(markers[0]->cardImage->activeSelf()) << "the picture shows at once";
    seconds(0.25);
    // Half of the way after half of the time: 0.25 s of about 0.5 s gives 1.5 of 3, with room for
    // whole frames.
    EXPECT_NEAR(y(markers[0]), 1.5f, 0.15f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(y(markers[0]), 3);
}

TEST_F(MarkerPairsMemoryTest, AWrongPairAfterTwoFoundPairsLosesThemAll) {
    lay({3, 4, 5, 0, 1, 2});
    open(board);
    pick(0);
    pick(3);
    pick(1);
    pick(4);
    EXPECT_TRUE(markers[0]->completed && markers[4]->completed);
    EXPECT_FALSE(markers[0]->cardImage->activeSelf()) << "a new first marker hides the pair found last but one";
    tap(markers[2]->gameObject());
    tap(markers[0]->gameObject()); // no partner of 2: a wrong pair
    EXPECT_TRUE(board->delay());
    EXPECT_TRUE(board->isAnimationActive);
    tap(markers[5]->gameObject());
    EXPECT_FALSE(markers[5]->cardImage->activeSelf()) << "a press in the pause is refused";
    // Covers the pause and then the travel, so the heights can be compared with home exactly.
    seconds(1.1);
    for (const PairMarker* m : markers) {
        EXPECT_FALSE(m->completed) << m->gameObject()->name();
        EXPECT_FLOAT_EQ(y(m), 0) << "every marker goes home";
    }
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_EQ(completed, 0);
}

TEST_F(MarkerPairsMemoryTest, TheOpenMarkerAgainIsAWrongPairAndAFoundOneReopens) {
    lay({1, 0, 3, 2});
    open(board);
    pick(0);
    // The same marker as second pick is a wrong pair; the 0.6 s inside pick() are enough for the
    // pause to pass.
    pick(0);
    EXPECT_FALSE(board->delay()) << "the pause has ended";
    EXPECT_FALSE(markers[0]->cardImage->activeSelf());
    pick(0);
    pick(1);
    pick(1); // found before: it opens again
    // The pair is found a second time, now from the other side, and must be complete again before
    // 2 and 3 finish the board.
    pick(0);
    EXPECT_TRUE(markers[0]->completed && markers[1]->completed);
    pick(2);
    pick(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(MarkerPairsMemoryTest, PartnersThatDoNotNameEachOtherAreReported) {
    engine::LogCapture log;
    // A ring: 0 names 1, 1 names 2 and 2 names 0. Every marker has a partner that exists, yet none
    // is named back by it.
    lay({1, 2, 0});
    open(board);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "has no partner naming it back"));
}

} // namespace
