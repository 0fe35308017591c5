// Arrow box: counted clicks turn an arrow, the counts per letter show on the
// counters and solve on the wanted ones (the reaction after the finish), an
// arrow off position counts for no letter, drags turn nothing, a box laid out
// solved finishes once it opens, a skip moves nothing, and arrows that can
// never show the wanted counts are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/arrowbox/ArrowBoxMinigame.h"

#include <array>

using namespace lock_test;
using game::ArrowBoxMinigame;
using game::LetterArrow;
using game::LetterCounter;

namespace {

class ArrowBoxTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // The tests call restart() between cases and then index the arrows from 0 again, so
        // pointers and records of the previous rig must be dropped here.
        arrows.clear();
        completedAtRelease.clear();
        // Stores how often the box had completed at the moment the reaction was sent. A 1 proves
        // that the finish came first, a 0 would mean the reverse order.
        bus->hint.add([this](std::string id, game::CompletionType) {
            if (id == "kutijaPieceRelease") completedAtRelease.push_back(completed);
        });
        box = root->addComponent<ArrowBoxMinigame>();
        // The goal is one a, one z, one l and no x, three counted letters in total. The arrow sets
        // of the tests are built around this sum.
        box->wantedA = 1;
        box->wantedZ = 1;
        box->wantedX = 0;
        box->wantedL = 1;
        for (auto* counter : {&box->BrojacA, &box->BrojacZ, &box->BrojacX, &box->BrojacL}) {
            engine::GameObject* o = child("Counter", root);
            LetterCounter* c = o->addComponent<LetterCounter>();
            // The digit objects are added in order, so an index equals the digit it stands for and
            // shownDigit can return it directly.
            for (int v = 0; v < 4; ++v) c->brojeviSprites.emplace_back(child("Digit" + std::to_string(v), o));
            *counter = c;
        }
    }
    // An arrow over the positions a, z, x, l, counting in `finals`.
    LetterArrow* addArrow(int start, std::vector<int> finals = {0, 1, 3}) {
        engine::GameObject* o = child("Arrow" + std::to_string(arrows.size()), root);
        o->addComponent<engine::BoxCollider2D>();
        LetterArrow* a = o->addComponent<LetterArrow>();
        a->currentID = start;
        a->finalIDs = std::move(finals);
        for (const char* letter : {"a", "z", "x", "l"}) {
            engine::GameObject* pos = child(letter, o);
            pos->addComponent<game::ArrowLetter>()->currentLetter = letter;
            // The list's size is the index of the position being built, so only the start position
            // is active. The test has to run before the emplace_back below, which changes that
            // size.
            pos->setActive(a->piecesSprites.size() == static_cast<size_t>(start));
            a->piecesSprites.emplace_back(pos);
        }
        box->allPieces.emplace_back(a);
        arrows.push_back(a);
        return a;
    }
    void openBox() {
        open(box);
        frames(1); // the box starts
    }
    void turnTo(size_t k, int id) {
        // Bounded by the four positions, so an arrow that does not react fails an expectation
        // instead of hanging the test.
        for (int guard = 0; guard < 4 && arrows[k]->currentID != id; ++guard) tap(arrows[k]->gameObject());
    }
    static int shownDigit(const LetterCounter* c) {
        for (size_t v = 0; v < c->brojeviSprites.size(); ++v)
            if (c->brojeviSprites[v]->activeSelf()) return static_cast<int>(v);
        return -1;
    }

    ArrowBoxMinigame* box = nullptr;
    std::vector<LetterArrow*> arrows;
    std::vector<int> completedAtRelease;
};

TEST_F(ArrowBoxTest, TheCountsOfTheLettersShowOnTheCountersAndSolveOnTheWantedOnes) {
    struct Case {
        const char* what;
        std::vector<int> positions; // of the four arrows
        std::array<int, 4> counts;
        bool solves;
    } cases[] = {
        {"a, z, l and one off position", {0, 1, 3, 2}, {1, 1, 0, 1}, true},
        {"two on a", {0, 0, 3, 1}, {2, 1, 0, 1}, false},
        {"x counts nowhere: off position", {2, 1, 3, 0}, {1, 1, 0, 1}, true},
    };
    for (const Case& c : cases) {
        restart();
        // Position 2 is x, which is not in the default finals, so all four arrows begin uncounted
        // and the box cannot be solved as it opens.
        for (int k = 0; k < 4; ++k) addArrow(2);
        openBox();
        for (size_t k = 0; k < 4; ++k) turnTo(k, c.positions[k]);
        EXPECT_EQ((std::array<int, 4>{box->LetterA, box->LetterZ, box->LetterX, box->LetterL}), c.counts) << c.what;
        EXPECT_EQ(shownDigit(box->BrojacA.get()), c.counts[0]) << c.what;
        EXPECT_EQ(shownDigit(box->BrojacL.get()), c.counts[3]) << c.what;
        EXPECT_EQ(completed, c.solves ? 1 : 0) << c.what;
        if (c.solves) {
            // Checked only for solving cases, because the list is empty when no reaction was sent
            // and back() would then be invalid.
            EXPECT_EQ(completedAtRelease.back(), 1) << c.what << ": the reaction follows the finish";
        }
    }
}

TEST_F(ArrowBoxTest, AnArrowOnXWhenXCountsIsCountedAndDragsTurnNothing) {
    addArrow(0);
    addArrow(1);
    addArrow(3);
    // This arrow has 2 among its finals, so here x does count. With it on z the box starts at a 1,
    // z 2, l 1. Moving it to x brings z down to 1, and only the unwanted x keeps the box unsolved.
    LetterArrow* x = addArrow(1, {0, 1, 2, 3});
    openBox();
    turnTo(3, 2);
    EXPECT_EQ(box->LetterX, 1);
    EXPECT_EQ(completed, 0) << "x must be counted 0";
    press(x->gameObject());
    release(false);
    EXPECT_EQ(x->currentID, 2) << "a drag does not turn the arrow";
    turnTo(3, 1);
    EXPECT_EQ(box->LetterZ, 2);
    EXPECT_EQ(completed, 0);
}

TEST_F(ArrowBoxTest, ABoxLaidOutSolvedFinishesOnceItOpensAndASkipMovesNothing) {
    addArrow(0);
    addArrow(1);
    addArrow(3);
    openBox();
    // Extra frames give a repeated finish the chance to show up, since the count must be exactly
    // 1.
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shownDigit(box->BrojacZ.get()), 1) << "the counters show the first counts";

    restart();
    // A lone arrow can never reach three letters, so the completion can only come from the skip,
    // and the arrow must still stand on 2 afterwards.
    addArrow(2);
    openBox();
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(arrows[0]->currentID, 2);
}

// A set is solvable when some choice of positions gives exactly the wanted counts. Two arrows are
// too few for three letters, and four that count everywhere always add up to four. An arrow whose
// only final is x does no harm, as it can rest on another position.
TEST_F(ArrowBoxTest, ArrowsThatCanNeverShowTheWantedCountsAreReported) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> finals; // per arrow
        bool reported;
    } cases[] = {
        {"three arrows for three letters", {{0, 1, 3}, {0, 1, 3}, {0, 1, 3}}, false},
        {"two arrows for three letters", {{0, 1, 3}, {0, 1, 3}}, true},
        {"an arrow that must count x", {{0, 1, 3}, {0, 1, 3}, {0, 1, 3}, {2}}, false},
        {"four arrows that count on every position", {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}, true},
        {"l can be shown by no arrow", {{0, 1}, {0, 1}, {0, 1}}, true},
    };
    for (const Case& c : cases) {
        restart();
        // Capturing must begin before the box opens, because that is when the impossible set is
        // reported.
        engine::LogCapture log;
        for (const auto& f : c.finals) addArrow(2, f);
        openBox();
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "no turn of the arrows shows the wanted counts"), c.reported)
            << c.what;
    }
}

} // namespace
