#pragma once
// The player of the placed KnobRailsMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/rails/KnobRailsMinigame.h"
#include "game/puzzles/rails/KnobRailsSolver.h"

namespace room_puzzle_test {

class KnobRailsPlayer : public PlacedPuzzleTable<KnobRailsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";
    // The puzzle's network as the search reads it: its points and usable rails, in its own order.
    static knob_rails_solve::Network networkOf(const game::KnobRailsMinigame& rails) {
        knob_rails_solve::Network n;
        n.minGap = rails.minKnobDistance;
        auto indexOf = [&](const engine::GameObject* p) {
            for (size_t i = 0; i < rails.allPathPoints.size(); ++i)
                if (rails.allPathPoints[i].get() == p) return static_cast<int>(i);
            return -1;
        };
        for (const auto& p : rails.allPathPoints) {
            const Vec3 at = p->transform().position();
            n.points.push_back({at.x, at.y});
        }
        for (const game::PathSegment& s : rails.pathSegments)
            if (s.usable()) n.rails.emplace_back(indexOf(s.startPoint.get()), indexOf(s.endPoint.get()));
        return n;
    }

    static engine::GameObject* knobOf(game::KnobRailsMinigame& rails, size_t k) { return rails.allKnobs[k]->gameObject(); }
    static engine::GameObject* pointOf(game::KnobRailsMinigame& rails, int i) {
        return rails.allPathPoints[static_cast<size_t>(i)].get();
    }
    // The point knob `k` rests on; -1 when it rests on none.
    static int restsOn(game::KnobRailsMinigame& rails, size_t k) {
        for (size_t i = 0; i < rails.allPathPoints.size(); ++i)
            if ((xy(knobOf(rails, k)) - xy(pointOf(rails, static_cast<int>(i)))).length() < 1e-3f) return static_cast<int>(i);
        return -1;
    }
    // The finger held on `to`, a hold each frame, until the knob stands there (or `seconds` pass).
    bool pull(engine::GameObject* knob, Vec2 to, double seconds = 3) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            hub->Holding(screen(to));
            step();
            if ((xy(knob) - to).length() < 1e-3f) return true;
        }
        return false;
    }

    std::string solveKnobs(engine::GameObject* o) {
        auto& rails = *o->getComponent<game::KnobRailsMinigame>();
        std::vector<int> start, target;
        for (size_t k = 0; k < rails.allKnobs.size(); ++k) {
            start.push_back(restsOn(rails, k));
            target.push_back(rails.allKnobs[k]->targetPointIndex);
            if (start.back() < 0) return knobOf(rails, k)->name() + " rests on no point";
        }
        const auto drags = knob_rails_solve::solve(networkOf(rails), start, target);
        if (!drags || drags->empty()) return "no drags bring the knobs home";
        for (const knob_rails_solve::Drag& d : *drags) {
            engine::GameObject* knob = knobOf(rails, d.knob);
            press(xy(knob));
            for (size_t i = 1; i < d.way.size(); ++i)
                if (!pull(knob, xy(pointOf(rails, d.way[i]))))
                    return knob->name() + " did not reach point " + std::to_string(d.way[i]);
            release(xy(knob));
        }
        return {};
    }

    // The first knob pulled towards the nearest other knob on its way stops at the
    // gap and is let go there; pulled back, it moves again and comes home.
    std::string pushIntoAnotherKnob(engine::GameObject* o) {
        auto& rails = *o->getComponent<game::KnobRailsMinigame>();
        engine::GameObject* knob = knobOf(rails, 0);
        const Vec2 home = xy(knob);
        size_t other = 1;
        for (size_t k = 2; k < rails.allKnobs.size(); ++k)
            if ((xy(knobOf(rails, k)) - home).length() < (xy(knobOf(rails, other)) - home).length()) other = k;
        const Vec2 blocker = xy(knobOf(rails, other));
        press(home);
        pull(knob, blocker, 2);
        const float gap = (xy(knob) - blocker).length();
        if (gap < rails.minKnobDistance) return "the knob came within " + std::to_string(gap) + " of another";
        if (gap > rails.minKnobDistance + 0.1f) return "the knob stopped " + std::to_string(gap) + " short of the other";
        release(xy(knob));
        if (rails.draggedKnob.get()) return "the knob is still held";
        press(xy(knob));
        if (!pull(knob, home)) return "pulled back, the knob did not come home";
        release(home);
        return {};
    }
};

} // namespace room_puzzle_test
