/*
 * Reads cells and tiles from the board's JSON into parallel vectors, so one index names a cell or
 * tile throughout. A backtracking search fills the cells in order and leaves the wanted tile index
 * per cell, or -1 for a bare one. The drag loop then brings the live board to that arrangement,
 * keeping its own record of where each tile stands, since it doesn't read positions back from the
 * game.
 */
#pragma once
// The edge tiles, arranged so that every touching pair of edges matches.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// An arrangement of the tiles over the cells in which every touching pair of
// edges matches (found over the cells in order), then each tile dragged onto
// its cell, a tile there swapping to where the dragged one stood, until the
// board (which may match in another arrangement on the way) is solved.
inline void playEdgeTiles(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    const std::map<int, const Json*> byId = objectsById(puzzle);
    const Json& board = e2e::fieldsOf(puzzle, "EdgeTilesBoard");
    struct Cell {
        float x, y;
    };
    std::vector<Cell> cells;
    std::vector<std::string> cellIds;
    for (const Json& r : board.at("allPoints")) {
        const Json& o = *byId.at(r.at("ref").get<int>());
        cells.push_back({o.at("position")[0].get<float>(), o.at("position")[1].get<float>()});
        cellIds.push_back(refId(ids, r));
    }
    using Edges = std::array<std::string, 4>; // up, down, left, right
    std::vector<Edges> tiles;
    std::vector<std::string> tileIds;
    std::vector<size_t> tileCell; // where each tile starts
    for (const Json& r : board.at("allPieces")) {
        const Json& o = *byId.at(r.at("ref").get<int>());
        const Json& f = e2e::fieldsOf(o, "EdgeTile");
        // The order up, down, left, right must match that of the sides below, as edges are
        // compared by index.
        tiles.push_back({f.value("upColor", "Yellow"), f.value("downColor", "Yellow"), f.value("leftColor", "Yellow"),
                         f.value("rightColor", "Yellow")});
        tileIds.push_back(refId(ids, r));
        // A tile starts on the cell closest to its position, so small offsets do no harm; a tie
        // keeps the lower index.
        size_t nearest = 0;
        for (size_t c = 0; c < cells.size(); ++c)
            if (std::hypot(cells[c].x - o.at("position")[0].get<float>(), cells[c].y - o.at("position")[1].get<float>()) <
                std::hypot(cells[nearest].x - o.at("position")[0].get<float>(),
                           cells[nearest].y - o.at("position")[1].get<float>()))
                nearest = c;
        tileCell.push_back(nearest);
    }
    const auto neighbour = [&](size_t c, float dx, float dy) -> int {
        for (size_t o = 0; o < cells.size(); ++o)
            if (std::hypot(cells[o].x - cells[c].x - dx, cells[o].y - cells[c].y - dy) < 0.1f) return static_cast<int>(o);
        return -1;
    };
    std::vector<int> at(cells.size(), -1);
    std::vector<bool> placed(cells.size(), false), used(tiles.size(), false);
    // With 9 cells and 8 tiles one cell stays bare. Since bare cells and tiles add up to the
    // cells, a filled board has used every tile.
    size_t empties = cells.size() - tiles.size();
    const std::array<std::array<float, 2>, 4> sides{{{0, 1.5f}, {0, -1.5f}, {-1.5f, 0}, {1.5f, 0}}};
    const std::function<bool(size_t)> place = [&](size_t c) -> bool {
        if (c == cells.size()) return true;
        placed[c] = true;
        if (empties > 0) {
            --empties;
            at[c] = -1;
            if (place(c + 1)) return true;
            ++empties;
        }
        for (size_t t = 0; t < tiles.size(); ++t) {
            if (used[t]) continue;
            bool fits = true;
            for (size_t s = 0; s < 4 && fits; ++s) {
                const int o = neighbour(c, sides[s][0], sides[s][1]);
                // A side with no neighbour, a cell not reached yet or a bare one sets no
                // condition. A pair is thus checked when its second cell is filled.
                if (o < 0 || !placed[static_cast<size_t>(o)] || at[static_cast<size_t>(o)] < 0) continue;
                // Flipping the lowest bit gives the opposite edge: 0 and 1 are up and down, 2 and
                // 3 left and right.
                fits = tiles[t][s] == tiles[static_cast<size_t>(at[static_cast<size_t>(o)])][s ^ 1];
            }
            if (!fits) continue;
            used[t] = true;
            at[c] = static_cast<int>(t);
            if (place(c + 1)) return true;
            used[t] = false;
        }
        placed[c] = false;
        at[c] = -1;
        return false;
    };
    ASSERT_TRUE(place(0)) << "no arrangement of the tiles matches every edge";
    for (size_t c = 0; c < cells.size(); ++c) {
        if (at[c] < 0 || tileCell[static_cast<size_t>(at[c])] == c) continue;
        const size_t t = static_cast<size_t>(at[c]);
        // The tile standing on this cell takes the dragged tile's old cell, so this must run
        // before that entry is overwritten.
        for (size_t other = 0; other < tiles.size(); ++other)
            if (tileCell[other] == c) tileCell[other] = tileCell[t];
        tileCell[t] = c;
        e2e::send(client, "drag", tileIds[t], cellIds[c]);
        client.Wait(400);
        if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 100); }) == "<no error>") return;
    }
}

} // namespace e2e
