#pragma once
// The knitting: the yarn ball of each stitch in turn.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/knitting/KnittingMinigame.h"

namespace e2e {

// The ball of each stitch's yarn tapped in turn, the yarns from the puzzle's own pattern.
inline void playKnitting(Client& client, const Json& puzzle, const std::string&) {
    std::map<int, std::string> balls;
    for (const Json* ball : e2e::partsOf(puzzle, "YarnBall"))
        balls[e2e::fieldsOf(*ball, "YarnBall").at("klupkoIndex")] = e2e::testIdOf(*ball);
    for (int yarn : game::KnittingMinigame::kPattern) {
        EXPECT_NO_THROW(client.Tap(balls.at(yarn))) << yarn;
        client.Wait(40);
    }
}

} // namespace e2e
