// Spot the differences: a counted tap on a spot marks it and its twin and
// takes both out of play, the count display follows, the last difference to
// find finishes before it is marked (more spots may exist), drags count
// nothing, a skip marks nothing, and data short of pairs, marks or count
// pictures is reported without reading past them.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/differences/DifferencesMinigame.h"

using namespace lock_test;
using game::DifferenceSpot;
using game::DifferencesMinigame;

namespace {

class DifferencesTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        spots.clear();
        puzzle = root->addComponent<DifferencesMinigame>();
        puzzle->toFind = 2;
    }
    // Differences 0..n-1, each a spot in both pictures, with 2 n marks and n + 1 count pictures.
    void build(int differences, int marks = -1, int counts = -1) {
        for (int k = 0; k < differences; ++k)
            for (float side : {-3.0f, 3.0f}) {
                engine::GameObject* o = child("Spot" + std::to_string(spots.size()), root, {side, static_cast<float>(k), 0});
                o->addComponent<engine::BoxCollider2D>();
                DifferenceSpot* s = o->addComponent<DifferenceSpot>();
                s->pairingId = k;
                puzzle->pozicije.emplace_back(s);
                spots.push_back(s);
            }
        for (int k = 0; k < (marks < 0 ? 2 * differences : marks); ++k) {
            engine::GameObject* m = child("Mark" + std::to_string(k), root);
            m->setActive(false);
            puzzle->wrongPosImages.emplace_back(m);
        }
        for (int k = 0; k < (counts < 0 ? differences + 1 : counts); ++k)
            puzzle->numbers.emplace_back(child("Count" + std::to_string(k), root));
    }
    engine::GameObject* mark(size_t k) { return puzzle->wrongPosImages.at(k).get(); }
    int shownCount() {
        int at = -1;
        for (size_t k = 0; k < puzzle->numbers.size(); ++k)
            if (puzzle->numbers[k]->activeSelf()) at = static_cast<int>(k);
        return at;
    }

    DifferencesMinigame* puzzle = nullptr;
    std::vector<DifferenceSpot*> spots;
};

TEST_F(DifferencesTest, ATapMarksTheSpotAndItsTwinAndTakesBothOutOfPlay) {
    build(3);
    open(puzzle);
    tap(spots[3]->gameObject()); // difference 1, right picture
    EXPECT_EQ(shownCount(), 1);
    EXPECT_TRUE(mark(0)->activeSelf());
    EXPECT_EQ(mark(0)->transform().position(), spots[3]->transform().position());
    EXPECT_TRUE(mark(2)->activeSelf()) << "the twin's mark is counter - 1 + toFind";
    EXPECT_EQ(mark(2)->transform().position(), spots[2]->transform().position());
    EXPECT_FALSE(spots[2]->gameObject()->activeSelf());
    EXPECT_FALSE(spots[3]->gameObject()->activeSelf());
    EXPECT_EQ(count("pieceRelease"), 1);
    press(spots[0]->gameObject());
    release(false);
    EXPECT_EQ(shownCount(), 1) << "a drag counts nothing";
}

TEST_F(DifferencesTest, TheLastDifferenceToFindFinishesBeforeItIsMarkedEvenWithMoreSpots) {
    build(3);
    std::vector<int> completedAtRelease;
    bus->hint.add([&](std::string id, game::CompletionType) {
        if (id == "pieceRelease") completedAtRelease.push_back(completed);
    });
    open(puzzle);
    tap(spots[0]->gameObject());
    tap(spots[5]->gameObject());
    EXPECT_EQ(completed, 1) << "two of three differences are enough";
    EXPECT_EQ(completedAtRelease, (std::vector<int>{0, 1}));
    EXPECT_TRUE(mark(1)->activeSelf()) << "the marking still follows";
    EXPECT_TRUE(spots[2]->gameObject()->activeSelf()) << "the third difference is left";
}

TEST_F(DifferencesTest, ASkipMarksNothing) {
    build(2);
    open(puzzle);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(mark(0)->activeSelf());
}

TEST_F(DifferencesTest, DataShortOfPairsMarksOrCountPicturesIsReportedAndNeverReadPast) {
    struct Case {
        const char* what;
        int differences, marks, counts;
        bool lonely; // a spot without a twin
        const char* why;
    } cases[] = {
        {"one difference for two to find", 1, -1, -1, false, "1 differences to tap but 2 to find"},
        {"a spot without a twin", 2, -1, -1, true, "has 1 spots, not two"},
        {"too few marks", 2, 1, -1, false, "1 marks for 2 differences"},
        {"too few count pictures", 2, -1, 2, false, "cannot show 2"},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        build(c.differences, c.marks, c.counts);
        if (c.lonely) spots.back()->pairingId = 9;
        open(puzzle);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
        tap(spots[0]->gameObject()); // plays on without reading past the marks or pictures
        tap(spots.back()->gameObject());
    }
}

} // namespace
