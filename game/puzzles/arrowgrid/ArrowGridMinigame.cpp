/*
 * Shifts a line of tiles when a pressed arrow is released and finishes when the tiles stand on
 * their finishing cells. The press stores the arrow; the release passes its row, column and
 * direction to RearangeObjects, which lets grid::shift work out the new cells and then writes them
 * back to the tiles. Unsolvable runs the same grid::shift on copies of the cells, so its search
 * follows the rules of play.
 */
#include "game/puzzles/arrowgrid/ArrowGridMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/puzzles/arrowgrid/GridShift.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_set>

namespace game {

void ArrowGridMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    puzleStrelica_ = o ? o->getComponent<GridArrow>() : nullptr;
}

void ArrowGridMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    GridArrow* arrow = puzleStrelica_.get();
    if (solved() || !arrow) return;
    // Only the presence of an object counts here; it need not be the arrow that was pressed.
    if (hit.gameObject()) {
        RearangeObjects(arrow->red, arrow->kolona, arrow->smer);
        puzzle::fire(releaseReaction);
    }
    CheckFinish();
}

std::vector<GridTile*> ArrowGridMinigame::tiles() const {
    std::vector<GridTile*> out;
    for (const engine::Handle<GridTile>& h : puzlePieces)
        if (GridTile* t = h.get()) out.push_back(t);
    return out;
}

void ArrowGridMinigame::RearangeObjects(int red, int kolona, GridArrow::Smer smer) {
    const std::vector<GridTile*> all = tiles();
    std::vector<grid::Cell> cells;
    // The local places are copied before any tile moves. Otherwise a tile moved early would pass
    // its new place on to a later one.
    std::vector<engine::Vec3> places;
    for (const GridTile* t : all) {
        cells.push_back({t->red, t->kolona});
        places.push_back(t->transform().localPosition());
    }
    // The call changes the cells in place; from[i] is the index of the tile whose old place tile i
    // takes. Cells, places and tiles must therefore keep one common order.
    const std::vector<size_t> from = grid::shift(cells, red, kolona, smer);
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->red = cells[i].row;
        all[i]->kolona = cells[i].column;
        all[i]->transform().setLocalPosition(places[from[i]]);
    }
}

void ArrowGridMinigame::CheckFinish() {
    if (puzzle::every(puzlePieces, [](const GridTile& t) { return t.isFinish(); })) Finish();
}

void ArrowGridMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

std::string ArrowGridMinigame::Unsolvable() const {
    std::vector<grid::Cell> start, goal;
    for (size_t k = 0; k < puzlePieces.size(); ++k) {
        const GridTile* t = puzlePieces[k].get();
        if (!t) return "tile " + std::to_string(k) + " is missing";
        start.push_back({t->red, t->kolona});
        goal.push_back({t->finishRed, t->finishKolona});
    }
    // Row first, then column. The binary search in idOf relies on the same order as the sort.
    auto byPlace = [](grid::Cell a, grid::Cell b) { return a.row != b.row ? a.row < b.row : a.column < b.column; };
    std::vector<grid::Cell> a = start, b = goal;
    std::sort(a.begin(), a.end(), byPlace);
    std::sort(b.begin(), b.end(), byPlace);
    if (std::adjacent_find(a.begin(), a.end()) != a.end()) return "two tiles stand on one cell";
    // A shift only trades cells among tiles, so the set of occupied cells never changes and must
    // already equal the finishing set.
    if (a != b) return "the finishing cells are not the cells the tiles stand on";
    // The key gives each tile 4 bits, so 16 tiles just fill its 64 bits.
    if (start.size() > 16) return {}; // too many tiles to search; taken as solvable

    // The arrows below the grid's object, searched breadth first over the layouts.
    std::vector<const GridArrow*> arrows;
    for (const GridArrow* arrow : gameObject()->getComponentsInChildren<GridArrow>(true)) arrows.push_back(arrow);
    auto idOf = [&](grid::Cell c) {
        // The ID is the cell's index in the sorted start cells. A shift brings in no new cell, so
        // the lookup finds an exact match.
        return static_cast<uint64_t>(std::lower_bound(a.begin(), a.end(), c, byPlace) - a.begin());
    };
    auto key = [&](const std::vector<grid::Cell>& cells) {
        uint64_t k = 0;
        // Tiles on cells 1, 0 and 2 give 1, then 16, then 258.
        for (grid::Cell c : cells) k = (k << 4) | idOf(c);
        return k;
    };
    const uint64_t wanted = key(goal);
    std::unordered_set<uint64_t> seen{key(start)};
    std::deque<std::vector<grid::Cell>> open{start};
    constexpr size_t kLimit = 400000;
    while (!open.empty()) {
        std::vector<grid::Cell> at = std::move(open.front());
        open.pop_front();
        if (key(at) == wanted) return {};
        for (const GridArrow* arrow : arrows) {
            std::vector<grid::Cell> next = at;
            grid::shift(next, arrow->red, arrow->kolona, arrow->smer);
            // Layouts are marked when queued, not when taken out, so none is queued twice.
            if (seen.insert(key(next)).second) open.push_back(std::move(next));
        }
        if (seen.size() > kLimit) return {}; // a large search space: taken as solvable
    }
    // The queue ran dry below the limit, so every layout the arrows can reach was tried.
    return "the arrows cannot bring every tile to its finishing cell";
}

} // namespace game
