// The rules of the placed puzzles of the ordered family, each opened in its room.
#include "game/puzzles/swap/RowAndTapSwapPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/ordered/OrderedPresses.h"
#include <algorithm>
#include <map>
#include <set>

using namespace room_puzzle_test;

namespace {

class PlacedOrderedRulesTest : public RowAndTapSwapPlayer {};

// The tasters' window is as long as their code, so the code is matched after
// any number of presses before it.
TEST_F(PlacedOrderedRulesTest, TheTastersCodeIsMatchedAfterALongRunOfPresses) {
    engine::GameObject* o = open({"P2", "Tasters", "OrderedPresses", "TasterStand"});
    ASSERT_TRUE(o);
    auto& tasters = *o->getComponent<game::OrderedPresses>();
    ASSERT_NE(tasters.wanted.size(), 9u) << "the room's code should not be nine long";
    auto key = [&](int v) {
        for (const auto& k : tasters.buttons)
            if (k->BtnIndex == v) return k->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    };
    for (int k = 0; k < 11; ++k) tap(key(k % 2 == 0 ? tasters.wanted[0] : 1 - tasters.wanted[0]));
    for (int v : tasters.wanted) tap(key(v));
    wait(0.5);
    EXPECT_TRUE(conditionFor("Tasters")->completed);
    EXPECT_EQ(heardCount("TasterClickMG"), static_cast<long>(11 + tasters.wanted.size()));
}

// The books are judged at each press: after other presses, the press that
// completes the code finishes before its release.
TEST_F(PlacedOrderedRulesTest, TheBooksFinishAtThePressThatCompletesTheCode) {
    engine::GameObject* o = open({"P1", "Books", "OrderedPresses", "BookShelf"});
    ASSERT_TRUE(o);
    auto& books = *o->getComponent<game::OrderedPresses>();
    auto book = [&](int v) {
        for (const auto& k : books.buttons)
            if (k->BtnIndex == v) return k->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    };
    for (int k = 0; k < 7; ++k) tap(book(books.wanted[static_cast<size_t>(k) % 2]));
    for (size_t k = 0; k + 1 < books.wanted.size(); ++k) tap(book(books.wanted[k]));
    EXPECT_FALSE(books.solved());
    press(xy(book(books.wanted.back())));
    EXPECT_TRUE(books.solved()) << "the completing press did not finish";
    release(xy(book(books.wanted.back())));
    wait(0.5);
    EXPECT_TRUE(conditionFor("Books")->completed);
    EXPECT_EQ(heardCount("PressBookMG"), static_cast<long>(7 + books.wanted.size()));
}

} // namespace
