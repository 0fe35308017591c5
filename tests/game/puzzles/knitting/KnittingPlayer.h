#pragma once
// The player of the placed KnittingMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/render/Camera.h"
#include "game/puzzles/knitting/KnittingMinigame.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace room_puzzle_test {

class KnittingPlayer : public PlacedPuzzleTable<KnittingPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPiecePress[] = "piecePress";

    static engine::GameObject* ballOf(engine::GameObject* o, int yarn) {
        for (game::YarnBall* ball : o->getComponentsInChildren<game::YarnBall>())
            if (ball->klupkoIndex == yarn) return ball->gameObject();
        return nullptr;
    }
    std::string solveKnitting(engine::GameObject* o) {
        auto& knitting = *o->getComponent<game::KnittingMinigame>();
        for (int yarn : knitting.resenja) {
            engine::GameObject* ball = ballOf(o, yarn);
            if (!ball) return "no ball of yarn " + std::to_string(yarn);
            tap(ball);
            step(1);
        }
        return knitting.counter() == static_cast<int>(knitting.resenja.size()) ? "" : "stitches are left";
    }
    std::string tapTheBallOfAnotherYarn(engine::GameObject* o) {
        auto& knitting = *o->getComponent<game::KnittingMinigame>();
        const long before = heardCount("piecePress");
        tap(ballOf(o, (knitting.resenja.front() + 1) % 3));
        step(10);
        if (knitting.counter() != 0) return "another yarn knitted";
        return heardCount("piecePress") == before ? "" : "another yarn fired the reaction";
    }
};

} // namespace room_puzzle_test
