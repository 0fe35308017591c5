// The vent's tiles: every release steps the pressed tile, a drag too, each
// tile's laser shows while it is right (from the start on), and the board is
// solved with every tile on its one target.
#include "game/puzzles/locks/LockRig.h"

#include "game/puzzles/tiles/VentTilesMinigame.h"

using namespace lock_test;

namespace {

class VentTilesTest : public LockRig {
protected:
    game::CycleTile* addTile(int start, int target) {
        engine::GameObject* o = child("Tile" + std::to_string(vent->allPieces.size()), root);
        o->addComponent<engine::BoxCollider2D>();
        auto* t = o->addComponent<game::CycleTile>();
        t->currentID = start;
        t->finalID = t->secondFinalID = target;
        for (int p = 0; p < 3; ++p) {
            engine::GameObject* picture = child("Picture" + std::to_string(p), o);
            picture->setActive(p == start);
            t->piecesSprites.emplace_back(picture);
        }
        engine::GameObject* laser = child("Laser", o);
        laser->setActive(false);
        t->laser = laser;
        vent->allPieces.emplace_back(t);
        return t;
    }
    game::VentTilesMinigame* vent = nullptr;
};

TEST_F(VentTilesTest, EveryReleaseStepsTheTileAndTheLasersShowWhichAreRight) {
    vent = root->addComponent<game::VentTilesMinigame>();
    game::CycleTile* a = addTile(0, 2);
    game::CycleTile* b = addTile(1, 1);
    open(vent);
    frames(1);
    EXPECT_FALSE(a->laser->activeSelf());
    EXPECT_TRUE(b->laser->activeSelf()) << "a tile that starts right shows its laser";
    press(a->gameObject());
    release(false); // a drag steps it as well
    EXPECT_EQ(a->currentID, 1);
    tap(b->gameObject());
    EXPECT_FALSE(b->laser->activeSelf()) << "the laser went out with the step off the target";
    EXPECT_EQ(count("pieceRelease"), 2);
    tap(b->gameObject());
    tap(b->gameObject());
    tap(a->gameObject());
    EXPECT_TRUE(a->laser->activeSelf() && b->laser->activeSelf());
    EXPECT_EQ(completed, 1);
}

} // namespace
