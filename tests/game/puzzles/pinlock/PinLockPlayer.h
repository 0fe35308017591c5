#pragma once
// The player of the placed PinLockMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/pinlock/PinLockMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class PinLockPlayer : public PlacedPuzzleTable<PinLockPlayer> {
public:
    static const Design kDesigns[];

    engine::GameObject* clipOf(engine::GameObject* o) {
        return o->getComponentsInChildren<game::LockClip>().at(0)->gameObject();
    }
    // Holds the finger over each pin of `order` in turn until the clip's tip is there.
    void slideOver(engine::GameObject* o, const std::vector<int>& order) {
        auto& lock = *o->getComponent<game::PinLockMinigame>();
        std::map<int, float> x;
        for (const auto& h : lock.klipObjects) x[h->index] = h->transform().position().x;
        engine::GameObject* clip = clipOf(o);
        const Vec2 start = xy(clip);
        const float tipOffset = lock.VrhSpajalice->transform().position().x - start.x;
        press(start);
        for (int pin : order)
            for (int k = 0; k < 30; ++k) moveTo({x.at(pin) - tipOffset, start.y});
        release({x.at(order.back()) - tipOffset, start.y});
    }
    std::string solvePins(engine::GameObject* o) {
        slideOver(o, o->getComponent<game::PinLockMinigame>()->wanted);
        return {};
    }
    // The code's first pin, then its third: the order is broken and every pin but that one goes down.
    std::string enterAPinOutOfOrder(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::PinLockMinigame>();
        slideOver(o, {lock.wanted.at(0), lock.wanted.at(2)});
        return lock.brojac() == 0 ? "" : "a pin out of the code's order was taken";
    }
};

} // namespace room_puzzle_test
