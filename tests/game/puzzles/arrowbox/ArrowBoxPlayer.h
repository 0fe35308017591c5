#pragma once
// The player of the placed ArrowBoxMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/arrowbox/ArrowBoxMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class ArrowBoxPlayer : public PlacedPuzzleTable<ArrowBoxPlayer> {
public:
    static const Design kDesigns[];

    // A position for each arrow whose letters make the wanted counts.
    static std::vector<int> arrowTargets(const game::ArrowBoxMinigame& box) {
        const std::array<int, 4> goal{box.wantedA, box.wantedZ, box.wantedX, box.wantedL};
        std::vector<int> chosen(box.allPieces.size(), -1);
        std::function<bool(size_t, std::array<int, 4>)> pick = [&](size_t a, std::array<int, 4> counts) {
            if (a == chosen.size()) return counts == goal;
            const game::LetterArrow& arrow = *box.allPieces[a];
            for (int id = 0; id < arrow.positions(); ++id) {
                std::array<int, 4> next = counts;
                const int letter = game::ArrowBoxMinigame::LetterIndex(arrow.LetterAt(id));
                if (letter >= 0 && ++next[static_cast<size_t>(letter)] > goal[static_cast<size_t>(letter)]) continue;
                chosen[a] = id;
                if (pick(a + 1, next)) return true;
            }
            return false;
        };
        return pick(0, {}) ? chosen : std::vector<int>{};
    }
    std::string solveArrows(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ArrowBoxMinigame>();
        const std::vector<int> targets = arrowTargets(box);
        if (targets.empty()) return "no turn of the arrows shows the wanted counts";
        for (size_t a = 0; a < targets.size() && !box.solved(); ++a) {
            game::LetterArrow& arrow = *box.allPieces[a];
            for (int guard = 0; guard < arrow.positions() && arrow.currentID != targets[a] && !box.solved(); ++guard)
                tap(arrow.gameObject());
        }
        return box.solved() ? "" : "the wanted counts did not solve the box";
    }
    // A drag over an arrow turns nothing.
    std::string dragOverAnArrow(engine::GameObject* o) {
        game::LetterArrow& arrow = *o->getComponent<game::ArrowBoxMinigame>()->allPieces.at(0);
        const int before = arrow.currentID;
        drag(xy(arrow.gameObject()), xy(arrow.gameObject()) + Vec2{2.5f, 0});
        return arrow.currentID == before ? "" : "a drag turned the arrow";
    }
};

} // namespace room_puzzle_test
