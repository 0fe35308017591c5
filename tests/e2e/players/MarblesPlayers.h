/*
 * Gathers ring centres, ball positions and colours, then works out for each finish point the
 * colour there now and the colour wanted. The solver gets these with the geometry and returns ring
 * indices to tap in order. Marks, start and wanted colours are parallel lists, so they must grow
 * together.
 */
#pragma once
// The marble rings, turned by their solver.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/marbles/MarbleType.h"
#include "game/puzzles/marbles/MarbleSolver.h"

namespace e2e {

// The marble rings: the taps that solve them, found from the package.
inline void playMarbles(Client& client, const Json& puzzle) {
    const Json& f = e2e::fieldsOf(puzzle, "MarbleRingsMinigame");
    auto xyOf = [](const Json& o) { return marble_solve::Point{o.at("position")[0], o.at("position")[1]}; };
    auto colourOf = [](const Json& o) {
        const std::string name = e2e::fieldsOf(o, "MarblePiece").at("marbleType");
        // A name that is no known marble type counts as None.
        return static_cast<int>(engine::parseEnum<game::MarbleType>(name).value_or(game::MarbleType::None));
    };
    std::vector<marble_solve::Point> centres, marks, balls;
    std::vector<int> ballColour, start, wanted;
    std::vector<std::string> rings;
    float radius = 0;
    for (const Json* ring : e2e::partsOf(puzzle, "MarbleRing")) {
        rings.push_back(e2e::testIdOf(*ring));
        centres.push_back(xyOf(*ring));
        // One radius serves all the rings; the last ring read sets it.
        radius = e2e::fieldsOf(*ring, "MarbleRing").at("radius");
        for (const Json* b : e2e::partsOf(*ring, "MarblePiece")) {
            // Ball positions are relative to their ring: a ball at (0.5, -1) in a ring at (2, 1)
            // lies at (2.5, 0).
            balls.push_back({centres.back().x + xyOf(*b).x, centres.back().y + xyOf(*b).y});
            ballColour.push_back(colourOf(*b));
        }
    }
    for (const Json& ref : f.at("finishPoints")) {
        for (const Json* m : e2e::partsOf(puzzle, "MarblePiece")) {
            if (m->value("id", -1) != ref.at("ref").get<int>()) continue;
            marks.push_back(xyOf(*m));
            wanted.push_back(colourOf(*m));
            // The colour now at a mark is that of the ball closest to it, so the two needn't
            // coincide exactly.
            size_t nearest = 0;
            for (size_t b = 1; b < balls.size(); ++b)
                if (std::hypot(balls[b].x - marks.back().x, balls[b].y - marks.back().y) <
                    std::hypot(balls[nearest].x - marks.back().x, balls[nearest].y - marks.back().y))
                    nearest = b;
            start.push_back(ballColour.at(nearest));
        }
    }
    const std::vector<int> taps = marble_solve::solve(centres, radius, f.value("tolerance", 0.3f), marks, start, wanted);
    ASSERT_FALSE(taps.empty()) << "no taps solve the rings";
    for (int r : taps) {
        EXPECT_NO_THROW(client.Tap(rings.at(static_cast<size_t>(r))));
        client.Wait(350);
    }
}

} // namespace e2e
