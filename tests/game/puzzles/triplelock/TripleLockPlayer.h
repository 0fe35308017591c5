#pragma once
// The player of the placed TripleLockMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/triplelock/TripleLockMinigame.h"

namespace room_puzzle_test {

class TripleLockPlayer : public PlacedPuzzleTable<TripleLockPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // Dial `rotatePieceID` turned by the finger to the position of `digit` and let go.
    void dial(game::TripleLockMinigame& lock, int id, int digit) {
        for (const game::TripleLockDial* d : lock.gameObject()->getComponentsInChildren<game::TripleLockDial>()) {
            if (d->rotatePieceID != id) continue;
            const float to = static_cast<float>((10 - digit) % 10) * game::TripleLockMinigame::kStepDegrees;
            turn(xy(d->gameObject()), 0.4f, 90, game::puzzle::shorterTurn(game::puzzle::zAngle(*d->gameObject()), to));
            wait(0.3);
        }
    }
    void choose(game::TripleLockMinigame& lock, int group) {
        for (const game::TripleLockButton* b : lock.gameObject()->getComponentsInChildren<game::TripleLockButton>())
            if (b->ID == group) tap(b->gameObject());
        wait(0.1);
    }
    std::string solveTripleLock(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::TripleLockMinigame>();
        const std::vector<int> wanted = lock.finalCombination;
        for (int g = 0; static_cast<size_t>(g) * 3 < wanted.size() && !lock.solved(); ++g) {
            choose(lock, g);
            if (lock.mainOrder != g) return "group " + std::to_string(g) + " was not chosen";
            for (int j = 0; j < 3 && !lock.solved(); ++j) dial(lock, j, wanted[static_cast<size_t>(3 * g + j)]);
        }
        return {};
    }
    std::string dialAWrongDigit(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::TripleLockMinigame>();
        choose(lock, 0);
        const int wrong = (lock.finalCombination[0] + 1) % 10;
        dial(lock, 0, wrong);
        return lock.currentCombination[0] == wrong && !lock.solved() ? "" : "the wrong digit was not just written";
    }
};

} // namespace room_puzzle_test
