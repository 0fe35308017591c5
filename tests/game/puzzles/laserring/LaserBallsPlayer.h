/*
 * Translates the placed ring into plain indices, lets the solver search on those, and plays the
 * drags it finds with the pointer. Place and ball numbers are positions in allPlaces and
 * allKuglice, which is what ties the model, the drags and the scene objects together. The same
 * reading of the balls' places starts the search and judges the wrong move.
 */
#pragma once
// The player of the placed LaserBallsMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/laserring/LaserBallsMinigame.h"
#include "game/puzzles/laserring/LaserRingSolver.h"

namespace room_puzzle_test {

class LaserBallsPlayer : public PlacedPuzzleTable<LaserBallsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // One place index per ball, in ball order; the beams join neighbours in that order, so it must
    // not be sorted.
    static std::vector<int> ballPlaces(const game::LaserBallsMinigame& ring) {
        std::vector<int> on;
        for (const auto& ball : ring.allKuglice) on.push_back(indexIn(ring.allPlaces, ring.GetPlaceOf(*ball)));
        return on;
    }
    std::string solveLaserRing(engine::GameObject* o) {
        auto& ring = *o->getComponent<game::LaserBallsMinigame>();
        laser_solve::Ring model{static_cast<int>(ring.allPlaces.size()), static_cast<int>(ring.allLineRenderers.size()), {}, {}};
        // The solver takes each pair in either direction, so which end is placeA does not matter.
        for (const game::LaserConnection& c : ring.solutionConnections)
            model.connections.emplace_back(indexIn(ring.allPlaces, c.placeA.get()), indexIn(ring.allPlaces, c.placeB.get()));
        for (const auto& p : ring.solutionPlaces) model.mustHold.push_back(indexIn(ring.allPlaces, p.get()));
        const auto drags = laser_solve::solve(model, ballPlaces(ring));
        if (drags.empty()) return "no drags make the ring";
        // Played in the order found: a drag may need a place that an earlier one has emptied.
        for (auto [ball, place] : drags) {
            const Vec2 to = xy(ring.allPlaces[static_cast<size_t>(place)].get());
            press(xy(ring.allKuglice[static_cast<size_t>(ball)]->gameObject()));
            moveTo(to);
            release(to);
            wait(0.4);
        }
        return {};
    }
    std::string dropABallOnAnother(engine::GameObject* o) {
        auto& ring = *o->getComponent<game::LaserBallsMinigame>();
        const Vec2 to = xy(ring.allKuglice[1]->gameObject());
        press(xy(ring.allKuglice[0]->gameObject()));
        moveTo(to);
        release(to);
        wait(0.4);
        // Which free place ball 0 ends on is left open; what fails is two balls with the same
        // place index.
        const std::vector<int> on = ballPlaces(ring);
        for (size_t a = 0; a < on.size(); ++a)
            for (size_t b = a + 1; b < on.size(); ++b)
                if (on[a] < 0 || on[a] == on[b]) return "a ball rests on no place of its own";
        return {};
    }
};

} // namespace room_puzzle_test
