/*
 * Draws lines on a placed board with the finger. chain searches for a path, drawChain drags along
 * it, solveColourLines does this for each dot that is not yet full, and liftALineEarly stops one
 * cell short and checks that nothing stays. Each search reads the cells' current isFull, so a path
 * must be drawn before the next one is worked out.
 */
#pragma once
// The player of the placed ColourLinesMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/colourlines/ColourLinesMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class ColourLinesPlayer : public PlacedPuzzleTable<ColourLinesPlayer> {
public:
    static const Design kDesigns[];

    // The shortest chain of free cells from the dot `from` to its partner.
    static std::vector<game::ColourCell*> chain(const game::ColourLinesMinigame& board, game::ColourCell* from) {
        // Maps each reached cell to the one before it and also marks it as visited. The start maps
        // to null, which ends the walk back.
        std::map<game::ColourCell*, game::ColourCell*> back{{from, nullptr}};
        std::queue<game::ColourCell*> open;
        open.push(from);
        while (!open.empty()) {
            game::ColourCell* at = open.front();
            open.pop();
            // Dots of other colours are never queued, so a dot other than the start is the
            // partner.
            if (at != from && at->colorDot) {
                std::vector<game::ColourCell*> path;
                for (game::ColourCell* c = at; c; c = back[c]) path.insert(path.begin(), c);
                return path;
            }
            for (const auto& h : board.positions) {
                game::ColourCell* next = h.get();
                const Vec2 d = xy(next->gameObject()) - xy(at->gameObject());
                // Neighbours are found by distance alone: with cells 1 apart and a stepLimit of
                // 1.2, a diagonal at about 1.41 is no step.
                if (back.count(next) || std::hypot(d.x, d.y) >= board.stepLimit || next->isFull) continue;
                if (next->colorDot && next->colorIndex != from->colorIndex) continue;
                back[next] = at;
                open.push(next);
            }
        }
        return {};
    }
    void drawChain(const std::vector<game::ColourCell*>& path, bool letGo = true) {
        press(xy(path.front()->gameObject()));
        // Visits each cell's centre in order, so the finger skips none of the path.
        for (size_t k = 1; k < path.size(); ++k) moveTo(xy(path[k]->gameObject()));
        if (letGo) release(xy(path.back()->gameObject()));
    }
    std::string solveColourLines(engine::GameObject* o) {
        auto& board = *o->getComponent<game::ColourLinesMinigame>();
        for (const auto& h : board.positions) {
            // Passing over full dots keeps a joined colour from being drawn again from its other
            // end.
            if (!h->colorDot || h->isFull) continue;
            const auto path = chain(board, h.get());
            if (path.empty()) return "no chain of free cells for colour " + std::to_string(h->colorIndex);
            drawChain(path);
        }
        return {};
    }
    // A line lifted before it reaches its partner is wiped.
    std::string liftALineEarly(engine::GameObject* o) {
        auto& board = *o->getComponent<game::ColourLinesMinigame>();
        for (const auto& h : board.positions) {
            if (!h->colorDot) continue;
            auto path = chain(board, h.get());
            // Drops the partner: a path of 4 cells is drawn over 3 and let go there.
            path.pop_back();
            drawChain(path);
            // Dots are left out because they carry a colour of their own; on other cells 0 means
            // no line.
            for (const auto& c : board.positions)
                if (!c->colorDot && c->colorIndex != 0) return "a cell kept the lifted line";
            // Colours count from 1 and renderers from 0, so colour 3 uses renderer 2. Returning
            // here means only the first dot is tried.
            return board.allLineRenderers.at(static_cast<size_t>(h->colorIndex - 1))->points.empty()
                       ? ""
                       : "the lifted line stays drawn";
        }
        return "the board has no dots";
    }
};

} // namespace room_puzzle_test
