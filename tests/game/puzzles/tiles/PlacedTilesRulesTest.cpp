// The rules of the placed puzzles of the tiles family, each opened in its room.
#include "game/puzzles/freecell/FreeCellPlayer.h"
#include "game/puzzles/roomH/RoomHPlayer.h"
#include "game/puzzles/tiles/TurningTilesPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"
#include "game/puzzles/tiles/TurningTilesMinigame.h"
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>

using namespace room_puzzle_test;

namespace {

// Wherever a start state or piece count matters, the tests read it from the opened puzzle, so they
// keep holding when the placed data changes.
class PlacedTilesRulesTest : public FreeCellPlayer, public RoomHPlayer, public TurningTilesPlayer {};

TEST_F(PlacedTilesRulesTest, TheSwitchesOfTheSwitchBoardOnlyToggle) {
    engine::GameObject* o = openPuzzle("A3", "SwitchBoard");
    ASSERT_TRUE(o);
    // at(0) throws on a board without pieces instead of reading past the end.
    game::CycleTile& first = *o->getComponent<game::CycleTilesMinigame>()->allPieces.at(0);
    ASSERT_TRUE(first.twoState);
    const int start = first.currentID;
    std::vector<int> seen;
    for (int k = 0; k < 3; ++k) {
        tap(first.gameObject());
        seen.push_back(first.currentID);
    }
    // One minus the state swaps 0 and 1, so a switch starting at 0 must show 1, 0, 1.
    EXPECT_EQ(seen, (std::vector<int>{1 - start, start, 1 - start}));
}

TEST_F(PlacedTilesRulesTest, EveryTapOnAKeypadPieceStepsItThroughAllItsPictures) {
    engine::GameObject* o = openPuzzle("A4", "KeypadPieces");
    ASSERT_TRUE(o);
    game::CycleTile* piece = o->getComponentInChildren<game::CycleTile>();
    ASSERT_TRUE(piece);
    const int n = piece->pictures(), start = piece->currentID;
    ASSERT_GE(n, 3) << "a piece of two pictures cannot tell a toggle from a step";
    std::vector<int> seen, wanted;
    // Taps once round and one further, so the wrap is covered: three pictures from state 1 must
    // give 2, 0, 1, 2.
    for (int k = 1; k <= n + 1; ++k) { // the tap's condition completes and is undone in turn
        tap(piece->gameObject());
        wait(0.1);
        seen.push_back(piece->currentID);
        wanted.push_back((start + k) % n);
    }
    EXPECT_EQ(seen, wanted);
}

// Tiles with a solved picture (the pipes) show it after a skip.
TEST_F(PlacedTilesRulesTest, ASkipShowsTheSolvedPictureOfTilesThatHaveOne) {
    int pictured = 0;
    for (const Placed& p : placedPuzzles([](const std::string& type) { return type == "TurningTilesMinigame"; })) {
        // The filter above goes by type, so a board of this type that is listed under another
        // design still has to be dropped here.
        if (p.design != "TurningTilesMinigame") continue;
        SCOPED_TRACE("Room " + p.room + ", puzzle " + p.name);
        restart();
        engine::GameObject* o = open(p);
        if (!o) continue;
        auto& board = *o->getComponent<game::TurningTilesMinigame>();
        // Boards without a normal picture have nothing to swap and are not counted.
        if (!board.normalObj.get()) continue;
        ++pictured;
        game::MinigameController::instance->Skip();
        wait(0.5);
        EXPECT_FALSE(board.normalObj->activeSelf());
        // The pointer is tested first, so a missing skip picture fails the check instead of being
        // dereferenced.
        EXPECT_TRUE(board.skipObj.get() && board.skipObj->activeSelf());
    }
    // Without this count the test would pass even if every board had been passed over.
    EXPECT_GT(pictured, 0) << "no placed tiles have a solved picture";
}

// The pipes light their green lamps at the finish, before "PieceRelease".
TEST_F(PlacedTilesRulesTest, ThePipesLightTheirLampsAsTheyFinish) {
    engine::GameObject* o = openIn("H4", "Pipes");
    ASSERT_TRUE(o);
    auto& pipes = *o->getComponent<game::CycleTilesMinigame>();
    // An empty list would let the lamp loop at the end pass without checking a lamp.
    ASSERT_FALSE(pipes.greenLights.empty());
    for (const auto& h : pipes.allPieces)
        while (!h->isIDGood()) tap(h->gameObject());
    EXPECT_TRUE(pipes.solved());
    for (const auto& light : pipes.greenLights) EXPECT_TRUE(light->activeSelf());
    // a straight pipe is right either way round: one more half turn keeps it right
    EXPECT_TRUE(std::any_of(pipes.allPieces.begin(), pipes.allPieces.end(),
                            [](const auto& h) { return h->finalIDs.size() == 2; }));
}

} // namespace
