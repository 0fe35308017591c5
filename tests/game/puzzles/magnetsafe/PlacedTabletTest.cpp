// The placed tablet of Room R5 ignores touches and ends only by a skip.
#include "game/puzzles/magnetsafe/MagnetSafePlayer.h"
#include "game/puzzles/mirrors/PigPenPlayer.h"

#include "game/puzzles/magnetsafe/Room_R5_TabletController.h"
#include <functional>

using namespace room_puzzle_test;

namespace {

class PlacedTabletTest : public MagnetSafePlayer, public PigPenPlayer {};

// --- the tablet -----------------------------------------------------------------------------------

// Touches change nothing; the skip finishes it and completes its own task,
// which the room's finish does not wait for.
TEST_F(PlacedTabletTest, TheTabletIgnoresTouchesAndEndsOnlyBySkip) {
    engine::GameObject* o = open({"R5", "Tablet", "Room_R5_TabletController", "LabTablet"});
    ASSERT_TRUE(o);
    game::TaskCondition* condition = conditionFor("Tablet");
    ASSERT_TRUE(condition);
    auto* tablet = o->getComponent<game::Room_R5_TabletController>();
    tap(xy(o));
    drag(xy(o), {xy(o).x + 1, xy(o).y});
    wait(1);
    EXPECT_FALSE(condition->completed);
    EXPECT_FALSE(tablet->solved());
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(condition->completed);
    EXPECT_EQ(heardCount("TabletOpened"), 1);
    EXPECT_EQ(heardCount("RoomSolved"), 0) << "the tablet finished the room";
}

} // namespace
