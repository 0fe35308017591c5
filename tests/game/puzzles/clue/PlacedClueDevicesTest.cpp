// The clue devices as placed: each opened from its room object and used as
// the player would; none finishes.
#include "game/puzzles/sliding/SlidingPiecesPlayer.h"
#include "game/puzzles/tiles/TurningTilesPlayer.h"

#include "game/puzzles/clue/DragLens.h"
#include "game/puzzles/clue/DragLensClue.h"
#include "game/puzzles/clue/GeigerCounter.h"
#include "game/puzzles/clue/RemoteDisplays.h"
#include <deque>
#include <map>

using namespace room_puzzle_test;

namespace {


// The clue devices as placed: each opened from its room object and used as
// the player would; none finishes.
class PlacedClueDevicesTest : public SlidingPiecesPlayer, public TurningTilesPlayer {
public:
    // The three types here are the ones the test below looks for and knows how to use, so a new
    // type has to be added in all three places.
    static std::vector<Placed> clues() {
        return placedPuzzles([](const std::string& type) {
            return type == "GeigerCounter" || type == "RemoteDisplays" || type == "DragLensClue";
        });
    }
    // Gives the index of the one active number, or -1 when none is active. Two or more give -2:
    // with 3 and 5 active, shown goes from -1 to 3 and then to -2, so a double showing never
    // passes for an index.
    static int shownNumber(const game::GeigerCounter& geiger) {
        int shown = -1;
        for (size_t k = 0; k < geiger.displayNumbers.size(); ++k)
            if (geiger.displayNumbers[k]->activeSelf()) shown = shown == -1 ? static_cast<int>(k) : -2;
        return shown;
    }

    // The counter under the finger shows each point's number and keeps the last off the map.
    void useGeiger(engine::GameObject* o) {
        auto& geiger = *o->getComponent<game::GeigerCounter>();
        // The finger goes down here and stays down until the release at the end, so all the moves
        // between belong to one drag.
        press(xy(o) + Vec2{0, -2.2f});
        for (size_t k = 0; k < geiger.mapPositions.size(); ++k) {
            moveTo(xy(geiger.mapPositions[k].get()));
            EXPECT_EQ(shownNumber(geiger), geiger.displayForPoint.at(k)) << "over point " << k;
            // The difference is signed: the counter may lie any distance to the left of the point,
            // but not to the right of it.
            EXPECT_LT(xy(geiger.gajger.get()).x - xy(geiger.mapPositions[k].get()).x, 1e-3f);
        }
        // Read before the finger leaves the map, to compare with what is shown afterwards.
        const int last = shownNumber(geiger);
        moveTo(xy(o) + Vec2{0, -2.4f});
        EXPECT_EQ(shownNumber(geiger), last) << "off the map the number stays";
        release(xy(o) + Vec2{0, -2.4f});
        // This is the index of a point, not the number shown: with 5 points it is 4, and the move
        // off the map must not have changed it.
        EXPECT_EQ(geiger.lastLoggedIndex(), static_cast<int>(geiger.mapPositions.size()) - 1);
    }

    // Cold shows the 17 texts, heat the 24 texts, each click heard.
    void useRemote(engine::GameObject* o) {
        auto& remote = *o->getComponent<game::RemoteDisplays>();
        tap(remote.cold.get());
        EXPECT_TRUE(remote.textKlima17->activeSelf() && remote.textDaljinski17->activeSelf());
        EXPECT_FALSE(remote.textKlima24->activeSelf() || remote.textDaljinski24->activeSelf());
        tap(remote.heat.get());
        EXPECT_TRUE(remote.textKlima24->activeSelf() && remote.textDaljinski24->activeSelf());
        EXPECT_FALSE(remote.textKlima17->activeSelf() || remote.textDaljinski17->activeSelf());
        EXPECT_EQ(heardCount("piecePress"), 2);
        // The tap has already let go, so the pressed look must be gone again.
        EXPECT_FALSE(remote.heatPressedState->activeSelf());
    }

    // The lens follows the finger and stops at the edge of its area; a
    // magnified picture moves against it.
    void useLens(engine::GameObject* o) {
        auto& clue = *o->getComponent<game::DragLensClue>();
        auto lenses = o->getComponentsInChildren<game::DragLens>();
        // A failed ASSERT leaves only this helper; the checks that follow the call in the test
        // still run.
        ASSERT_EQ(lenses.size(), 1u);
        engine::GameObject* lens = lenses[0]->gameObject();
        // Kept from before the press, because the lens itself moves and later positions are
        // measured from its start.
        const Vec2 from = xy(lens);
        press(from);
        moveTo(from + Vec2{0.5f, -0.25f});
        EXPECT_NEAR(xy(lens).x, from.x + 0.5f, 1e-3f);
        EXPECT_NEAR(xy(lens).y, from.y - 0.25f, 1e-3f);
        // The target lies past the corner as long as the lens starts less than 3 units left of or
        // below the centre of the clue, so it is the limit and not the finger that stops it.
        moveTo(from + Vec2{clue.maxX + 3, clue.maxY + 3});
        release(from + Vec2{clue.maxX + 3, clue.maxY + 3});
        EXPECT_NEAR(xy(lens).x, xy(o).x + clue.maxX, 1e-3f) << "the lens stops at the edge";
        EXPECT_NEAR(xy(lens).y, xy(o).y + clue.maxY, 1e-3f);
        // The magnified picture is optional. Its x is the lens's x negated and scaled: a lens at 2
        // with a factor of 0.5 puts it at -1.
        if (engine::GameObject* zoomed = clue.zoomedInObject.get()) {
            EXPECT_NEAR(xy(zoomed).x, -xy(lens).x * clue.zoomedInObjectMoveFactor, 1e-3f);
        }
        if (!clue.pressReaction.empty()) {
            // One press and one long drag count once, however far the finger moved.
            EXPECT_EQ(heardCount(clue.pressReaction), 1);
        }
    }
};

// Plays the placed clue devices one after another. The presence check comes first because a type
// missing from the rooms would otherwise be passed over by the loop without a failure.
TEST_F(PlacedClueDevicesTest, EachPlacedClueDeviceShowsItsClueAndNeverFinishes) {
    const std::vector<Placed> placed = clues();
    for (const char* type : {"GeigerCounter", "RemoteDisplays", "DragLensClue"})
        EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [&](const Placed& p) { return p.design == type; }))
            << type << " is placed in no room";
    for (const Placed& p : placed) {
        SCOPED_TRACE("Room " + p.room + ", clue " + p.name + " (" + p.design + ")");
        restart();
        // Created anew on each pass, after the restart and before the opening, so errors from
        // opening count against this device.
        engine::LogCapture log;
        engine::GameObject* o = open(p);
        if (!o) continue;
        // The last branch takes whatever is neither of the first two, which is right only while
        // clues() selects just these three types.
        if (p.design == "GeigerCounter") useGeiger(o);
        else if (p.design == "RemoteDisplays") useRemote(o);
        else useLens(o);
        EXPECT_TRUE(o->activeInHierarchy()) << "a clue device closed itself";
        EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "errors while using it";
    }
}

} // namespace
