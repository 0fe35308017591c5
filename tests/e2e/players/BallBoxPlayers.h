/*
 * Builds the solver's boxes beside a table of test ids of the same shape, so that a move given as
 * group and position can be turned into a drag. The table is updated after every drop, since later
 * moves refer to the board as it then stands.
 */
#pragma once
// The ball box, sorted by its solver.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/ballbox/BallSortSolver.h"

namespace e2e {

// The balls sorted by the fewest drops, each ball dragged onto its group.
inline void playBalls(Client& client, const Json& puzzle) {
    std::vector<std::vector<std::string>> names;
    ball_sort::Boxes boxes;
    std::vector<int> wanted;
    std::vector<std::string> groups;
    for (const Json* group : e2e::partsOf(puzzle, "BallGroup")) {
        const Json& f = e2e::fieldsOf(*group, "BallGroup");
        wanted.push_back(f.at("indexGrupe"));
        groups.push_back(e2e::testIdOf(*group));
        boxes.emplace_back();
        names.emplace_back();
        for (const Json& ref : f.at("pozicije")) {
            const Json* position = e2e::withId(puzzle, ref.at("ref"));
            ASSERT_TRUE(position);
            const auto balls = e2e::partsOf(*position, "BallPiece");
            // An empty position is -1 for the solver and an empty id in `names`.
            boxes.back().push_back(balls.empty() ? -1 : e2e::fieldsOf(*balls[0], "BallPiece").at("index").get<int>());
            names.back().push_back(balls.empty() ? "" : e2e::testIdOf(*balls[0]));
        }
    }
    const std::vector<ball_sort::BallMove> moves = ball_sort::sortBalls(boxes, wanted);
    ASSERT_FALSE(moves.empty()) << "no drops sort the balls";
    for (const ball_sort::BallMove& m : moves) {
        std::string& ball = names[m.from][m.position];
        e2e::send(client, "drag", ball, groups[m.to]);
        client.Wait(200);
        // The ball takes the target's first free position, which must exist. Its id is copied
        // there before the old position is cleared, as `ball` refers to that position.
        auto& target = names[m.to];
        *std::find(target.begin(), target.end(), std::string()) = ball;
        ball.clear();
    }
}

} // namespace e2e
