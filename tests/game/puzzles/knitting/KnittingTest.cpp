// The knitting: the ball of the yarn the next stitch wants knits it (another
// ball does nothing at all), holding a ball knits on every 0.1 s while the
// stitches want its yarn, the needles follow the stitches, the last stitch
// finishes before its reaction, a press on nothing lets go of the ball, a
// skip shows the finished piece, and patterns the data cannot knit are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/knitting/KnittingMinigame.h"

using namespace lock_test;
using game::KnittingMinigame;

namespace {

class KnittingTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        piece = child("Piece", root);
        finishedPicture = child("Finished", root);
        finishedPicture->setActive(false);
        knitting = root->addComponent<KnittingMinigame>();
        knitting->normalObject = piece;
        knitting->skipObject = finishedPicture;
        engine::GameObject* needles = child("Needles", piece);
        knitting->igle = needles->addComponent<engine::Animator>();
    }
    void build(size_t stitches, std::vector<int> yarns = {0, 1, 2}) {
        for (size_t k = 0; k < stitches; ++k) {
            engine::GameObject* o = child("Stitch" + std::to_string(k), piece, {static_cast<float>(k) * 0.3f, 0, 0});
            auto* s = o->addComponent<game::Stitch>();
            for (int y = 0; y < 3; ++y) {
                engine::GameObject* look = child("Yarn" + std::to_string(y), o);
                look->setActive(false);
                s->boje.emplace_back(look);
            }
            knitting->sviVezovi.emplace_back(s);
        }
        for (int y : yarns) {
            engine::GameObject* o = child("Ball" + std::to_string(y), piece, {static_cast<float>(y) * 2, -3, 0});
            o->addComponent<engine::BoxCollider2D>();
            o->addComponent<game::YarnBall>()->klupkoIndex = y;
            balls[y] = o;
        }
    }
    // Taps the ball each next stitch wants, `count` times.
    void knit(int count) {
        for (int k = 0; k < count; ++k) {
            tap(balls[knitting->resenja[static_cast<size_t>(knitting->counter())]]);
            frames(1);
        }
    }

    KnittingMinigame* knitting = nullptr;
    engine::GameObject* piece = nullptr;
    engine::GameObject* finishedPicture = nullptr;
    std::map<int, engine::GameObject*> balls;
};

TEST_F(KnittingTest, OnlyTheWantedYarnKnitsAndHoldingKnitsOnWhileItIsWanted) {
    build(126);
    open(knitting);
    tap(balls[2]); // stitch 1 wants yarn 1
    EXPECT_EQ(knitting->counter(), 0);
    EXPECT_TRUE(reactions.empty()) << "a wrong ball fired something";
    knit(45); // stitch 46 is next, and wants yarn 0 up to stitch 66
    EXPECT_EQ(count("piecePress"), 45);
    EXPECT_TRUE(knitting->sviVezovi[44]->boje[static_cast<size_t>(knitting->resenja[44])]->activeSelf());
    press(balls[0]);
    frames(180); // three seconds held
    release(false);
    EXPECT_EQ(knitting->counter(), 66) << "held yarn 0 knits stitches 46 to 66 and stops";
    EXPECT_EQ(count("piecePress"), 66);
    frames(12);
    const engine::Vec3 needles = knitting->igle->transform().position();
    EXPECT_NEAR(needles.x, knitting->sviVezovi[66]->transform().position().x, 1e-5) << "the needles wait at the next stitch";
}

TEST_F(KnittingTest, ThePressOnNothingLetsGoOfTheBall) {
    build(126);
    open(knitting);
    knit(45);
    tap(balls[0]);
    press(nullptr); // a press on empty space: the ball of the last press is not held
    frames(60);
    release(false);
    EXPECT_EQ(knitting->counter(), 46);
}

TEST_F(KnittingTest, TheLastStitchFinishesBeforeItsReactionAndASkipShowsTheFinishedPiece) {
    struct Case { const char* what; bool skip; } cases[] = {{"knitted", false}, {"skipped", true}};
    for (const Case& c : cases) {
        restart();
        build(126);
        std::vector<int> completedAtPress;
        bus->hint.add([&](std::string id, game::CompletionType) {
            if (id == "piecePress") completedAtPress.push_back(completed);
        });
        open(knitting);
        if (c.skip) game::MinigameController::instance->Skip();
        else knit(126);
        frames(2);
        EXPECT_EQ(completed, 1) << c.what;
        EXPECT_EQ(finishedPicture->activeSelf(), c.skip) << c.what;
        if (!c.skip) {
            ASSERT_EQ(completedAtPress.size(), 126u);
            EXPECT_EQ(completedAtPress.back(), 1) << "the last reaction follows the finish";
        }
    }
}

TEST_F(KnittingTest, PatternsTheDataCannotKnitAreReported) {
    struct Case { const char* what; size_t stitches; std::vector<int> yarns; const char* why; } cases[] = {
        {"too few stitches", 100, {0, 1, 2}, "126 stitches are wanted and 100 are there"},
        {"no ball of yarn 2", 126, {0, 1}, "no ball gives yarn 2"},
        {"all there", 126, {0, 1, 2}, nullptr},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        build(c.stitches, c.yarns);
        open(knitting);
        if (c.why) EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
        else EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << c.what;
    }
}

} // namespace
