/*
 * Translates the puzzle's object references into indices into its list of places, which is the
 * form the solver takes. Its answer comes back as pairs of ball and place: the ball indexes the
 * ids gathered here, the place number completes the name of the mark to drop on.
 */
#pragma once
// The laser ring, its balls dragged by its solver.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/laserring/LaserRingSolver.h"

namespace e2e {

// The drags the search finds, each ball dragged onto its place's mark.
inline void playLaserRing(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "LaserBallsMinigame");
    const std::map<int, const Json*> objects = objectsById(puzzle);
    const Json& places = f.at("allPlaces");
    laser_solve::Ring ring{static_cast<int>(places.size()), static_cast<int>(f.at("allLineRenderers").size()), {}, {}};
    for (const Json& c : f.at("solutionConnections"))
        ring.connections.emplace_back(indexOfRef(places, refOf(c.at("placeA"))), indexOfRef(places, refOf(c.at("placeB"))));
    for (const Json& p : f.at("solutionPlaces")) ring.mustHold.push_back(indexOfRef(places, refOf(p)));
    std::vector<int> on;
    std::vector<std::string> balls;
    for (const Json& b : f.at("allKuglice")) {
        const Json& ball = *objects.at(refOf(b));
        balls.push_back(e2e::testIdOf(ball));
        // A ball's place is the one whose position equals its own exactly; -1 stays when none
        // does.
        int at = -1;
        for (size_t k = 0; k < places.size(); ++k)
            if (objects.at(refOf(places.at(k)))->at("position") == ball.at("position")) at = static_cast<int>(k);
        on.push_back(at);
    }
    const auto drags = laser_solve::solve(ring, on);
    ASSERT_FALSE(drags.empty()) << "no drags make the ring";
    for (auto [ball, place] : drags) {
        // Drags must be sent in the solver's order, with a wait after each one.
        send(client, "drag", balls.at(static_cast<size_t>(ball)), idOf("PlaceMark" + std::to_string(place)));
        client.Wait(500);
    }
}

} // namespace e2e
