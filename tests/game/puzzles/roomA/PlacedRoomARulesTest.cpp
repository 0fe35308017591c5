// The rules of the placed puzzles of the roomA family, each opened in its room.
#include "game/puzzles/freecell/FreeCellPlayer.h"
#include "game/puzzles/roomA/RoomAFramesPlayer.h"

#include "engine/render/Camera.h"
#include "game/puzzles/roomA/KeypadFrame.h"
#include <algorithm>
#include <cmath>
#include <map>

using namespace room_puzzle_test;

namespace {

class PlacedRoomARulesTest : public FreeCellPlayer, public RoomAFramesPlayer {};

// The wrong move leaves the first part one step on. solveFrame counts its taps from the index it
// finds, so it can follow without a restart. The scene's reaction must be unheard after the wrong
// move and heard once after the solve.
TEST_F(PlacedRoomARulesTest, EachFrameHearsFromItsSceneOnlyOnceItsPartsAreRight) {
    struct Case { const char* room; const char* name; const char* told; } cases[] = {
        {"A3", "CodeFrame", "CodeFrameKeypadSet"},
        {"A4", "KeypadPieces", "KeypadPiecesSet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::GameObject* o = openPuzzle(c.room, c.name);
        ASSERT_TRUE(o);
        auto& frame = *o->getComponent<game::KeypadFrame>();
        EXPECT_EQ(tapTheFrameAndOnePart(o), "");
        EXPECT_EQ(heardCount(c.told), 0);
        EXPECT_EQ(solveFrame(o), "");
        wait(0.5);
        EXPECT_EQ(heardCount(c.told), 1) << "the scene's word to the frame";
        EXPECT_TRUE(frame.finished());
        const long told = position(std::string(c.told) + "/Normal");
        const long task = position(std::string(c.name) + "Opened/Normal");
        // A reaction that was not heard has a negative position, so told is checked first;
        // otherwise the comparison below could pass with told missing.
        ASSERT_GE(told, 0);
        EXPECT_GT(task, told) << "the frame finished before its scene told it";
    }
}

} // namespace
