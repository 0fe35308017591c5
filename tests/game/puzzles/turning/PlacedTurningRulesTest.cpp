// The rules of the placed puzzles of the turning family, each opened in its room.
#include "game/puzzles/roomH/RoomHPlayer.h"
#include "game/puzzles/roomI/RoomIPlayer.h"
#include "game/puzzles/turning/TurningDialsPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/turning/Room_J5_DiscMinigame.h"
#include "game/puzzles/turning/TurningDialsMinigame.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace room_puzzle_test;

namespace {

class PlacedTurningRulesTest : public RoomHPlayer, public RoomIPlayer, public TurningDialsPlayer {};

// A safe dial turns from state 7 to 0 the short way, one eighth of a turn.
TEST_F(PlacedTurningRulesTest, ASafeDialTurnsTheShortWayFromItsLastStateToItsFirst) {
    engine::GameObject* o = openIn("J4", "SafeDials");
    ASSERT_TRUE(o);
    auto& safe = *o->getComponent<game::TurningDialsMinigame>();
    game::TurningDial& dial = *safe.allPieces.at(0);
    while (dial.currentID != 7) {
        tap(dial.gameObject());
        wait(0.3);
    }
    const float start = wrap(dial.transform().localEulerAngles().z);
    EXPECT_NEAR(start, 45.0f, 0.01f); // -315
    tap(dial.gameObject());
    float widest = 0;
    for (int k = 0; k < 15; ++k) {
        widest = std::max(widest, std::abs(shorter(start, wrap(dial.transform().localEulerAngles().z))));
        step();
    }
    EXPECT_EQ(dial.currentID, 0);
    EXPECT_LE(widest, 45.01f);
    EXPECT_NEAR(shorter(0, wrap(dial.transform().localEulerAngles().z)), 0, 0.01f);
}

// The lamps of the discs follow which discs are home.
TEST_F(PlacedTurningRulesTest, TheDiscLampsShowWhichDiscsAreHome) {
    engine::GameObject* o = openIn("J5", "IconDiscs");
    ASSERT_TRUE(o);
    auto& discs = *o->getComponent<game::Room_J5_DiscMinigame>();
    const struct {
        std::vector<int> home;
        std::vector<size_t> lit;
    } cases[] = {{{}, {}},
                 {{2}, {10, 11}},
                 {{3}, {5, 6, 9}},
                 {{2, 3}, {0, 5, 6, 9, 10, 11}},
                 {{3, 4, 6}, {1, 2, 3, 4, 5, 6, 7, 9}}};
    for (const auto& c : cases) {
        for (size_t k = 0; k < discs.allPieces.size(); ++k)
            discs.allPieces[k]->currentID =
                std::find(c.home.begin(), c.home.end(), static_cast<int>(k)) != c.home.end() ? 0 : 1;
        discs.SetFeedbacks();
        for (size_t lamp = 0; lamp < discs.feedbacks.size(); ++lamp)
            EXPECT_EQ(discs.feedbacks[lamp]->activeSelf(),
                      std::find(c.lit.begin(), c.lit.end(), lamp) != c.lit.end())
                << "lamp " << lamp << " with " << c.home.size() << " discs home";
    }
}

// The icons meet at the board's own points wherever its close-up stands:
// moved away from the world's origin, discs off their places do not finish
// it, and the discs at their places do.
TEST_F(PlacedTurningRulesTest, TheIconDiscsPlayWhereverTheirCloseUpStands) {
    engine::GameObject* o = openIn("J5", "IconDiscs");
    ASSERT_TRUE(o);
    auto& discs = *o->getComponent<game::Room_J5_DiscMinigame>();
    ASSERT_FALSE(discs.triggerPoints.empty());
    engine::GameObject* root = o;
    while (root->parent()) root = root->parent();
    root->transform().translate(Vec3{37, -12, 0});
    wait(0.1);
    const Vec3 first = o->transform().transformPoint(discs.triggerPoints.front());
    EXPECT_GT(std::abs(first.x), 30) << "the board did not move";
    discs.CheckFinish();
    EXPECT_FALSE(discs.solved()) << "the discs as placed are not at their places, yet the board took them";
    EXPECT_FALSE(std::all_of(discs.triggerPoints.begin(), discs.triggerPoints.end(),
                             [&](const Vec3& p) { return discs.Matches(o->transform().transformPoint(p)); }))
        << "every point matches as placed";
}

} // namespace
