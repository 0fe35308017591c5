// The stamp sheet: a stamping's timeline, sets matched in any order and by
// exactly their stamps, the flying copy with the prints it matched with,
// the red stamp's timeline, twin sets made one after the other, a close-up
// shut mid-stamping, and sheets whose data cannot be solved.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/stamps/StampSheet.h"

using namespace lock_test;
using game::StampPiece;
using game::StampSheet;

namespace {

// Fixture with a bare stamp sheet. SetUp makes the paper, its prints and the red stamp's pictures;
// each test then calls lay() for stamps and sets before open(), so the sheet has its data when it
// opens. Time moves on through seconds(), which the tests use to look at a stamping part way.
class StampSheetTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // Without the clearing, a second set-up on the same fixture would leave old pointers in
        // front, and stamp(1) would reach a stamp of the earlier sheet.
        stamps.clear();
        prints.clear();
        sheet = root->addComponent<StampSheet>();
        paper = child("Paper", root, {0, 1, 0});
        // The index in stampGraphics is the stamp ID whose print it shows. lay() gives no ordinary
        // stamp the ID 0, and the first test uses prints[0] as the spot where a stamp lands.
        for (int k = 0; k <= 4; ++k) {
            prints.push_back(child("Print" + std::to_string(k), paper, {0.2f * static_cast<float>(k), 0, 0}));
            prints.back()->setActive(false);
            sheet->stampGraphics.emplace_back(prints.back());
        }
        red = child("RedPrint", root);
        red->setActive(false);
        curled = child("Curled", root);
        curled->setActive(false);
        sheet->redStampOjb = red;
        sheet->curledPaper = curled;
    }
    // Stamps 1..count and the red stamp (last), in a row below the sheet; sets with their places.
    void lay(int count, std::vector<std::vector<int>> sets, bool withRed = true) {
        // With count 2 and the red stamp, k runs from 1 to 3: IDs 1 and 2, then the red one with
        // ID 0. Its place at the end is what redStamp() relies on.
        for (int k = 1; k <= count + (withRed ? 1 : 0); ++k) {
            engine::GameObject* o = child("Stamp" + std::to_string(k), root, {static_cast<float>(k) * 2, -3, 0});
            o->addComponent<engine::BoxCollider2D>();
            StampPiece* s = o->addComponent<StampPiece>();
            s->ID = k <= count ? k : 0;
            s->isRedStamp = k > count;
            stamps.push_back(s);
        }
        for (size_t k = 0; k < sets.size(); ++k) {
            game::StampSet set;
            set.finalPatternList = sets[k];
            set.finalPos = child("Place" + std::to_string(k), root, {static_cast<float>(k) * 3, 4, 0});
            sheet->allFinalPatterns.push_back(set);
        }
    }
    void stamp(int id) {
        // IDs start at 1 and the vector at 0, so stamp(2) taps stamps[1]. An id of 0 would wrap
        // round to a huge index.
        tap(stamps[static_cast<size_t>(id - 1)]->gameObject());
        // Long enough for the whole stamping, since a press while one runs is refused and the next
        // stamp() would be lost.
        seconds(0.45);
    }
    // Holds only after lay() with withRed; otherwise the last entry is an ordinary stamp.
    StampPiece* redStamp() const { return stamps.back(); }
    // The copies of the sheet flown off, in order.
    std::vector<engine::GameObject*> copies() const {
        std::vector<engine::GameObject*> out;
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test; the sheet's own "Paper" fails it.
        for (engine::GameObject* c : root->children())
            if (c->name().rfind("Paper(Clone)", 0) == 0) out.push_back(c);
        return out;
    }

    StampSheet* sheet = nullptr;
    engine::GameObject* paper = nullptr;
    engine::GameObject* red = nullptr;
    engine::GameObject* curled = nullptr;
    std::vector<engine::GameObject*> prints;
    std::vector<StampPiece*> stamps;
};

TEST_F(StampSheetTest, AStampSwingsToTheSpotGrowingPrintsAndComesBackWithTheBackButtonHeld) {
    lay(2, {{1, 2}});
    open(sheet);
    engine::Transform& t = stamps[0]->transform();
    const engine::Vec3 home = t.position();
    tap(stamps[0]->gameObject());
    EXPECT_TRUE(sheet->isAnimationActive);
    // Just past the 0.15 s of the swing, so the stamp is at the spot and has hardly begun its way
    // back.
    seconds(0.17);
    EXPECT_NEAR((t.position() - prints[0]->transform().position()).length(), 0, 1e-3f) << "at the spot after 0.15 s";
    EXPECT_NEAR(t.localScale().x, 1.4f, 1e-3f);
    EXPECT_TRUE(prints[1]->activeSelf());
    tap(stamps[1]->gameObject()); // waits: a stamping runs
    // Brings the total to 0.47 s, by which the stamp is home at its own size again.
    seconds(0.3);
    EXPECT_NEAR((t.position() - home).length(), 0, 1e-3f);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(sheet->isAnimationActive);
    EXPECT_EQ(sheet->currentPattern, std::vector<int>{1}) << "the press during the stamping was refused";
}

TEST_F(StampSheetTest, SetsMatchInAnyOrderByExactlyTheirStampsAndTheCopyKeepsThePrints) {
    lay(3, {{1, 3}, {2}});
    open(sheet);
    stamp(3);
    stamp(3);
    EXPECT_EQ(sheet->currentPattern, std::vector<int>{3}) << "a stamp twice is on the sheet once";
    stamp(1);
    ASSERT_TRUE(sheet->allFinalPatterns[0].done);
    EXPECT_TRUE(sheet->currentPattern.empty());
    EXPECT_FALSE(prints[1]->activeSelf() || prints[3]->activeSelf()) << "the sheet is cleared";
    ASSERT_EQ(copies().size(), 1u);
    engine::GameObject* copy = copies()[0];
    EXPECT_TRUE(copy->findChild("Print1")->activeSelf() && copy->findChild("Print3")->activeSelf());
    EXPECT_FALSE(copy->findChild("Print2")->activeSelf());
    // The copy has finished its flight to the set's place by now.
    seconds(0.4);
    EXPECT_NEAR((copy->transform().position() - sheet->allFinalPatterns[0].finalPos->transform().position()).length(),
                0, 1e-3f);
    // Stamp 1 goes first on purpose: stamp 2 alone would match the remaining set {2}, but the
    // sheet then holds {1, 2}.
    stamp(1);
    stamp(2); // {1, 2} is no set, and no stamping removes a print
    EXPECT_FALSE(sheet->allFinalPatterns[1].done);
    EXPECT_EQ(completed, 0);
}

TEST_F(StampSheetTest, TheRedStampRejectsASheetOnItsTimelineAndDoesNothingOnAnEmptyOne) {
    lay(2, {{1}});
    open(sheet);
    tap(redStamp()->gameObject());
    EXPECT_FALSE(sheet->busy()) << "nothing on an empty sheet";
    stamp(2);
    tap(redStamp()->gameObject());
    seconds(0.55); // 0.2 + 0.1 + 0.2: back home, the red print shown
    EXPECT_TRUE(red->activeSelf());
    EXPECT_TRUE(prints[2]->activeSelf());
    // 0.9 s after the tap: the red print has given way to the curled paper, yet the sheet is still
    // busy.
    seconds(0.35);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_TRUE(curled->activeSelf());
    EXPECT_FALSE(prints[2]->activeSelf());
    EXPECT_TRUE(sheet->busy());
    seconds(0.37);
    EXPECT_FALSE(curled->activeSelf());
    EXPECT_FALSE(sheet->busy() || sheet->isAnimationActive);
    // Completing {1} also proves that print 2 was dropped from the pattern, as {2, 1} would match
    // no set.
    stamp(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(StampSheetTest, TwinSetsAreMadeOneAfterTheOtherAndTheLastFinishes) {
    // Both sets hold the same stamps, so one sheet matches either; list order decides which is
    // done first.
    lay(2, {{2, 1}, {1, 2}});
    open(sheet);
    stamp(1);
    stamp(2);
    EXPECT_TRUE(sheet->allFinalPatterns[0].done);
    EXPECT_FALSE(sheet->allFinalPatterns[1].done) << "the first not yet done in list order";
    seconds(0.4);
    stamp(2);
    stamp(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(StampSheetTest, AStampingCutShortByTheCloseUpEndsAtOnceAndPlayGoesOn) {
    lay(2, {{1}, {2}});
    open(sheet);
    const engine::Vec3 home = stamps[0]->transform().position();
    tap(stamps[0]->gameObject());
    // Shorter than the 0.15 s swing, so the close-up shuts while the stamp is still on its way to
    // the spot.
    seconds(0.1);
    root->setActive(false);
    EXPECT_FALSE(sheet->busy());
    EXPECT_NEAR((stamps[0]->transform().position() - home).length(), 0, 1e-3f);
    EXPECT_NEAR(stamps[0]->transform().localScale().x, 1, 1e-3f);
    EXPECT_TRUE(sheet->allFinalPatterns[0].done) << "the stamping's print counted";
    root->setActive(true);
    hub->SetMinigame(marker);
    EXPECT_FALSE(sheet->isAnimationActive);
    stamp(2);
    seconds(0.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(StampSheetTest, SheetsThatCannotBeMadeAreReported) {
    const struct {
        std::vector<std::vector<int>> sets;
        bool withRed;
        const char* why;
    } cases[] = {
        {{}, true, "it has no stamp sets"},
        {{{1, 1}}, true, "names a stamp twice"},
        {{{}}, true, "is empty"},
        {{{1, 7}}, true, "wants stamp 7"},
        {{{1}}, false, "has no red stamp"},
    };
    // Each case starts on a fresh sheet because lay() appends its sets. The capture is in place
    // before open(), so errors logged on opening are caught. Only stamps 1 and 2 are laid, which
    // is why a set wanting 7 cannot be made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        restart();
        engine::LogCapture log;
        lay(2, c.sets, c.withRed);
        open(sheet);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why));
    }
}

} // namespace
