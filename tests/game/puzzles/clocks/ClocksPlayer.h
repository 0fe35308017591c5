#pragma once
// The player of the placed AnalogClockMinigame and DigitalClockMinigame: the solve and the wrong
// move of each, worked out from its authored data, with the reaction its solving input fires and
// the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/clocks/AnalogClockMinigame.h"
#include "game/puzzles/clocks/DigitalClockMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class ClocksPlayer : public PlacedPuzzleTable<ClocksPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";
    static constexpr char kPieceRelease[] = "PieceRelease";

    // Grabs the hand by its arm and lets it go with the finger at `degrees` about its pivot.
    void turnHand(game::ClockHand& h, float degrees) {
        const Vec2 c = xy(h.pivot.get());
        const float r = degrees / 57.29578f;
        const Vec2 to = c + Vec2{1.2f * std::cos(r), 1.2f * std::sin(r)};
        press(xy(h.gameObject()));
        moveTo(to);
        release(to);
    }
    std::string solveAnalog(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::AnalogClockMinigame>()->kazaljke) {
            const game::ClockHand::Window w = h->window();
            turnHand(*h, (w.min + w.max) / 2);
            if (!h->onPosition) return h->gameObject()->name() + " did not snap";
        }
        return {};
    }
    // A hand let go just outside its window stays off position.
    std::string letAHandGoOutsideItsWindow(engine::GameObject* o) {
        game::ClockHand& h = *o->getComponent<game::AnalogClockMinigame>()->kazaljke.at(0);
        turnHand(h, h.window().max + 5);
        return h.onPosition ? "a hand outside its window is on position" : "";
    }
    std::string solveDigital(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::DigitalClockMinigame>()->numbers) {
            const int n = static_cast<int>(h->numbers.size());
            for (int t = ((h->finishIndex - h->currentIndex) % n + n) % n; t > 0; --t) {
                tap(h->gameObject());
                step(2);
            }
            if (!h->onTarget()) return h->gameObject()->name() + " is not on its target";
        }
        return {};
    }
    // A drag over a digit steps nothing.
    std::string dragOverADigit(engine::GameObject* o) {
        game::ClockDigit& d = *o->getComponent<game::DigitalClockMinigame>()->numbers.at(1);
        const int before = d.currentIndex;
        drag(xy(d.gameObject()), xy(d.gameObject()) + Vec2{0, 2.5f});
        return d.currentIndex == before ? "" : "a drag stepped the digit";
    }
};

} // namespace room_puzzle_test
