#pragma once
// The player of the placed PatternLock: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/lines/PatternLock.h"
#include <optional>

namespace room_puzzle_test {

class PatternLockPlayer : public PlacedPuzzleTable<PatternLockPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPhoneClick[] = "PhoneClick";

    Vec2 dotAt(const game::PatternLock& lock, int id) {
        for (const auto& h : lock.allPoints)
            if (h->dotId == id) return xy(h->gameObject());
        ADD_FAILURE() << "no dot " << id;
        return {};
    }
    // Presses on the first dot, holds over each further one and lets go on the last.
    void draw(const game::PatternLock& lock, const std::vector<int>& ids) {
        press(dotAt(lock, ids.front()));
        for (size_t k = 1; k < ids.size(); ++k) moveTo(dotAt(lock, ids[k]));
        release(dotAt(lock, ids.back()));
    }
    std::string solvePattern(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::PatternLock>();
        for (const game::PatternCombination& c : lock.allCombinations) {
            draw(lock, c.finalCombination);
            if (!c.done || !c.turnOnObj->activeSelf()) return "a pattern drawn was not taken";
        }
        return {};
    }
    // Two dots no pattern starts with: no pattern is done, no picture shown.
    std::string drawAChainOfNoPattern(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::PatternLock>();
        draw(lock, {3, 4, 5});
        for (const game::PatternCombination& c : lock.allCombinations)
            if (c.done || c.turnOnObj->activeSelf()) return "a pattern was taken";
        return lock.lineCount() == 0 ? "" : "lines stay after the release";
    }
};

} // namespace room_puzzle_test
