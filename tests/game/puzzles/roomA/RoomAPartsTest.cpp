// The small parts of the first rooms: the dossier hook fires once, two-state
// switches toggle only between pictures 0 and 1 (a board of them solves at
// the tap that lines them all up, and data that a switch cannot reach is
// reported), the frame controller finishes only by a scene call or a skip
// (a call while shut is told once it opens), and a cycling piece steps when
// the scene calls it, and the watcher over such pieces fires once they all
// stand on their targets.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/PersistentCall.h"
#include "engine/log/Log.h"
#include "game/puzzles/roomA/CustomDosijeA1.h"
#include "game/puzzles/roomA/KeypadFrame.h"
#include "game/puzzles/tiles/CycleTile.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"
#include "game/puzzles/tiles/TilesOnTarget.h"

using namespace lock_test;

namespace {

// Adds to the lock rig what the tile tests share: a way to build a tile, and a reading of the
// picture it really shows, kept apart from the currentID it claims.
class RoomAPartsTest : public LockRig {
protected:
    // target may lie outside 0 to pictures - 1, which the tests of faulty data need. Both
    // solutions get the same target, so a tile has just one right position.
    game::CycleTile* addTile(engine::GameObject* parent, int pictures, int start, int target, bool twoState) {
        engine::GameObject* o = child("Switch" + std::to_string(parent->children().size()), parent);
        o->addComponent<engine::BoxCollider2D>();
        auto* t = o->addComponent<game::CycleTile>();
        t->currentID = start;
        t->finalID = t->secondFinalID = target;
        t->twoState = twoState;
        for (int p = 0; p < pictures; ++p) {
            engine::GameObject* picture = child("Picture" + std::to_string(p), o);
            picture->setActive(p == start);
            t->piecesSprites.emplace_back(picture);
        }
        return t;
    }
    // Gives the lowest active picture, or -1 when none is active, as after a step to a picture the
    // tile lacks.
    static int shown(const game::CycleTile* t) {
        for (size_t p = 0; p < t->piecesSprites.size(); ++p)
            if (t->piecesSprites[p]->activeSelf()) return static_cast<int>(p);
        return -1;
    }
};

// reactionInvoked is the latch: the first DosijeClose fires the reaction and sets it, and later
// ones find it set. Set beforehand, it keeps even the first call silent. The message finds its one
// receiver either way, so sendMessage still gives 1.
TEST_F(RoomAPartsTest, TheDossierHookFiresItsReactionOnceOnly) {
    struct Case { const char* what; bool setBefore; int calls; long heard; } cases[] = {
        {"one close", false, 1, 1},
        {"closed again and again", false, 3, 1},
        {"the scene set the flag beforehand", true, 2, 0},
    };
    for (const Case& c : cases) {
        restart();
        root->setActive(true);
        auto* hook = root->addComponent<game::CustomDosijeA1>();
        hook->reactionInvoked = c.setBefore;
        for (int k = 0; k < c.calls; ++k) EXPECT_EQ(engine::sendMessage(*root, "DosijeClose"), 1) << c.what;
        EXPECT_EQ(count("DosijeClosed"), c.heard) << c.what;
        EXPECT_TRUE(hook->reactionInvoked) << c.what;
    }
}

// A tile with one picture still switches its currentID to 1 and then shows nothing, so the picture
// expected there is -1. A tile that starts on 2 stands outside the pair and stays on 2 at each
// click.
TEST_F(RoomAPartsTest, ATwoStateSwitchTogglesBetweenItsFirstTwoPicturesOnly) {
    struct Case { int pictures, start; std::vector<int> after; } cases[] = {
        {2, 0, {1, 0, 1}},
        {3, 1, {0, 1, 0}}, // a third picture is never reached
        {3, 2, {2, 2, 2}}, // starts beyond the pair: never changes
        {1, 0, {1, 0, 1}}, // the missing picture is skipped, not indexed
    };
    for (const Case& c : cases) {
        restart();
        engine::GameObject* board = child("Board", root);
        game::CycleTile* t = addTile(board, c.pictures, c.start, 0, true);
        root->setActive(true);
        std::vector<int> seen;
        for (size_t k = 0; k < c.after.size(); ++k) {
            t->Click();
            seen.push_back(t->currentID);
            EXPECT_EQ(shown(t), t->shows(t->currentID) ? t->currentID : -1) << "start " << c.start;
        }
        EXPECT_EQ(seen, c.after) << "start " << c.start << " of " << c.pictures;
    }
}

// b starts right, a and c wrong. The taps take b to 0, a to 1 and c to 0, which leaves only b off;
// the fourth tap brings b back to 1 and finishes the board.
TEST_F(RoomAPartsTest, TheSwitchBoardFinishesAtTheTapThatLinesUpEverySwitch) {
    auto* board = root->addComponent<game::CycleTilesMinigame>();
    game::CycleTile* a = addTile(root, 2, 0, 1, true);
    game::CycleTile* b = addTile(root, 2, 1, 1, true);
    game::CycleTile* c = addTile(root, 2, 1, 0, true);
    board->allPieces = {a, b, c};
    std::vector<int> completedAtRelease;
    // Records the completed count at each PieceRelease. The fourth entry is 1 only if the finish
    // is counted before that release reaction goes out.
    bus->hint.add([&](std::string id, game::CompletionType) {
        if (id == "PieceRelease") completedAtRelease.push_back(completed);
    });
    open(board);
    tap(b->gameObject()); // b off its target
    tap(a->gameObject());
    tap(c->gameObject());
    EXPECT_EQ(completed, 0);
    tap(b->gameObject()); // back on: all three right
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedAtRelease, (std::vector<int>{0, 0, 0, 1})) << "the release reaction follows the finish";
    tap(a->gameObject());
    EXPECT_EQ(a->currentID, 1) << "a finished board takes no more taps";
}

// A two-state tile on picture 2 never changes, so stuck cannot come to 1. fine has the same three
// pictures but no twoState, so it can reach 2 and is not the cause of the report.
TEST_F(RoomAPartsTest, ASwitchBoardThatASwitchCannotReachIsReportedWithItsPath) {
    engine::LogCapture log;
    auto* board = root->addComponent<game::CycleTilesMinigame>();
    game::CycleTile* stuck = addTile(root, 3, 2, 1, true);     // beyond the pair, wants 1
    game::CycleTile* fine = addTile(root, 3, 0, 2, false);     // an ordinary tile reaches 2
    board->allPieces = {stuck, fine};
    open(board);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << "the report names the object";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "neither solution"));
    // A skip does not depend on the tiles being solvable, so faulty data cannot keep the board
    // from finishing.
    game::MinigameController::instance->Skip();
    EXPECT_EQ(completed, 1) << "a skip still finishes it";
}

// Taps, a press and a release that is no click, all on a plate inside the frame, must leave it
// unfinished. The closing Finish call checks that a second finish raises no further event.
TEST_F(RoomAPartsTest, TheFrameFinishesOnlyByTheScenesCallOrASkip) {
    struct Case { const char* what; bool skip; bool callWhileShut; } cases[] = {
        {"the scene's call", false, false},
        {"the scene's call while the close-up is shut", false, true},
        {"a skip", true, false},
    };
    for (const Case& c : cases) {
        restart();
        auto* frame = root->addComponent<game::KeypadFrame>();
        engine::GameObject* plate = child("Plate", root);
        plate->addComponent<engine::BoxCollider2D>();
        if (c.callWhileShut) {
            // root is active but the frame's mini-game has not been set at the hub, so Finish is
            // held. Setting controller and the mini-game by hand then stands in for open(), and
            // the held finish is told within two frames.
            root->setActive(true);
            frame->Finish();
            frames(2);
            EXPECT_EQ(completed, 0) << c.what << ": told before its close-up opened";
            controller = frame;
            hub->SetMinigame(marker);
        } else {
            open(frame);
            tap(plate);
            press(plate);
            release(false);
            frames(2);
            EXPECT_EQ(completed, 0) << c.what << ": input finished the frame";
            if (c.skip) game::MinigameController::instance->Skip();
            else EXPECT_EQ(engine::sendMessage(*root, "Finish"), 1);
        }
        frames(2);
        EXPECT_EQ(completed, 1) << c.what;
        frame->Finish();
        frames(2);
        EXPECT_EQ(completed, 1) << c.what << ": a second finish counts";
    }
}

// Three pictures wrap from 2 back to 0. The second click lands on the target 2, but the fourth
// leaves the piece on 1, so isIDGood is false at the end.
TEST_F(RoomAPartsTest, ACyclingPieceStepsWhenTheSceneCallsIt) {
    root->setActive(true);
    game::CycleTile* piece = addTile(root, 3, 0, 2, false);
    engine::GameObject* o = piece->gameObject();
    std::vector<int> seen;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(engine::sendMessage(*o, "Click"), 1);
        seen.push_back(piece->currentID);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(shown(piece), 1);
    EXPECT_FALSE(piece->isIDGood());
}

// a goes 0, 1, 2 and the reaction comes at 2. b then goes to 0 and back to 1, so both are right a
// second time, and the count must still be 1.
TEST_F(RoomAPartsTest, TheWatcherFiresOnceWhenEveryPieceStandsOnItsTarget) {
    root->setActive(true);
    auto* watcher = root->addComponent<game::TilesOnTarget>();
    watcher->reactionID = "PiecesSet";
    game::CycleTile* a = addTile(root, 3, 0, 2, false);
    game::CycleTile* b = addTile(root, 2, 1, 1, false);
    watcher->pieces = {a, b};
    struct Step { game::CycleTile* click; long heard; } steps[] = {
        {nullptr, 0}, // b is right, a is not
        {a, 0},
        {a, 1},       // a reaches 2: both right
        {b, 1},       // b leaves its target: nothing more
        {b, 1},       // and comes back: still once only
    };
    for (const Step& s : steps) {
        if (s.click) s.click->Click();
        watcher->Check();
        EXPECT_EQ(count("PiecesSet"), s.heard) << "a at " << a->currentID << ", b at " << b->currentID;
    }
}

// Three pictures are numbered 0 to 2, so target 3 is out of reach; a two-state piece reaches only
// 0 and 1, so target 2 is too.
TEST_F(RoomAPartsTest, AWatcherWhosePiecesCannotAllStandRightIsReportedWithItsPath) {
    struct Case { const char* what; int pictures, start, target; bool twoState; bool missing; const char* says; } cases[] = {
        {"a target beyond the pictures", 3, 0, 3, false, false, "can never show"},
        {"a two-state piece wanting picture 2", 3, 0, 2, true, false, "can never show"},
        {"a piece that is gone", 2, 0, 1, false, true, "missing"},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        // The watcher sits on its own named object, so the error can be matched to it rather than
        // to root.
        engine::GameObject* holder = child("Watcher", root);
        auto* watcher = holder->addComponent<game::TilesOnTarget>();
        game::CycleTile* piece = addTile(holder, c.pictures, c.start, c.target, c.twoState);
        watcher->pieces = {c.missing ? nullptr : piece};
        // The pieces are in place before root turns active, because the report is expected by
        // then, with no frame run.
        root->setActive(true);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Watcher")) << c.what << ": the report names the object";
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says)) << c.what;
        watcher->Check();
        EXPECT_TRUE(reactions.empty()) << c.what << ": nothing can be set";
    }
}

} // namespace
