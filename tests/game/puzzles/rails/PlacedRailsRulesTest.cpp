// The rules of the placed puzzles of the rails family, each opened in its room.
#include "game/puzzles/rails/KnobRailsPlayer.h"

#include "game/puzzles/rails/KnobRailsMinigame.h"

using namespace room_puzzle_test;

namespace {

class PlacedRailsRulesTest : public KnobRailsPlayer {};

// The knobs stay where a skip finds them, and the finished puzzle takes no more presses.
TEST_F(PlacedRailsRulesTest, ASkipLeavesTheKnobsWhereTheyAreAndEndsTheDrags) {
    for (const Placed& p : placedPuzzles([](const std::string& type) { return type == "KnobRailsMinigame"; })) {
        SCOPED_TRACE(p.room + " " + p.name);
        restart();
        engine::GameObject* o = open(p);
        ASSERT_TRUE(o);
        auto& rails = *o->getComponent<game::KnobRailsMinigame>();
        std::vector<Vec2> before;
        for (size_t k = 0; k < rails.allKnobs.size(); ++k) before.push_back(xy(knobOf(rails, k)));
        game::MinigameController::instance->Skip();
        for (size_t k = 0; k < rails.allKnobs.size(); ++k)
            EXPECT_LT((xy(knobOf(rails, k)) - before[k]).length(), 1e-4f) << "knob " << k << " moved at the skip";
        engine::RaycastHit2D onKnob;
        onKnob.collider = knobOf(rails, 0)->getComponent<engine::Collider2D>();
        rails.Pressed({screen(before[0]).x, screen(before[0]).y}, onKnob);
        EXPECT_FALSE(rails.draggedKnob.get());
    }
}

} // namespace
