/*
 * Works out which point each tile of a board belongs on and drags it there, answering with an
 * empty string or the reason it could not. boardSolution picks the points, either by the ids in
 * finalIDs or by trying arrangements against the map that neighbours builds. solveBoard compares
 * that target with where the tiles stand in the scene and drags those that differ. The wrong move
 * nudges one tile and expects it back on its point.
 */
#pragma once
// The player of the placed NearestPointBoard: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/nearestpoint/NearestPointBoard.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class NearestPointPlayer : public PlacedPuzzleTable<NearestPointPlayer> {
public:
    static const Design kDesigns[];

    // The points' neighbour on each side (left, right, up, down), -1 for none.
    static std::vector<std::array<int, 4>> neighbours(const std::vector<Vec3>& points) {
        std::vector<std::array<int, 4>> out(points.size(), {-1, -1, -1, -1});
        // The order left, right, up, down is shared with connects and with opposite in
        // boardSolution; change all three together.
        const Vec2 dirs[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        for (size_t a = 0; a < points.size(); ++a)
            for (int s = 0; s < 4; ++s) {
                float best = 1e9f;
                for (size_t b = 0; b < points.size(); ++b) {
                    const float dx = points[b].x - points[a].x, dy = points[b].y - points[a].y;
                    const float along = dx * dirs[s].x + dy * dirs[s].y;
                    const float across = std::abs(dx * dirs[s].y - dy * dirs[s].x);
                    // A neighbour lies strictly ahead and on the same line, and the nearest wins.
                    // With points at x 0, 1 and 2 in a row, the right neighbour of the first is
                    // the one at 1; its left stays -1. The point itself has along 0 and drops out.
                    if (along > 1e-3f && across < 1e-3f && along < best) {
                        best = along;
                        out[a][static_cast<size_t>(s)] = static_cast<int>(b);
                    }
                }
            }
        return out;
    }
    // Compares x and y only; -1 means the object stands on none of the points.
    static int pointOf(const std::vector<Vec3>& points, const engine::GameObject* o) {
        const Vec2 at = xy(o);
        for (size_t k = 0; k < points.size(); ++k)
            if (same({points[k].x, points[k].y}, at)) return static_cast<int>(k);
        return -1;
    }
    // Whether the tile has a connector on side `s` (left, right, up, down).
    static bool connects(const game::NearestPointTile& tile, int s) {
        const bool sides[4] = {tile.left, tile.right, tile.up, tile.down};
        return sides[s];
    }
    // A point for each tile on which every connector meets a facing one, by search.
    static std::vector<int> boardSolution(const game::NearestPointBoard& board) {
        const auto& tiles = board.allPieces;
        if (!board.finalIDs.empty()) { // the star: each tile onto a free point wanting its id
            std::vector<int> at;
            std::set<size_t> taken;
            for (const auto& t : tiles)
                for (size_t k = 0; k < board.finalIDs.size(); ++k)
                    if (board.finalIDs[k] == t->ID && taken.insert(k).second) {
                        at.push_back(static_cast<int>(k));
                        break;
                    }
            // A tile without a free point leaves the list short, which counts as no solution.
            return at.size() == tiles.size() ? at : std::vector<int>{};
        }
        const auto next = neighbours(board.allPoints);
        std::vector<int> order(board.allPoints.size());
        // next_permutation reaches every order only when it starts from the sorted one.
        std::iota(order.begin(), order.end(), 0);
        const int opposite[4] = {1, 0, 3, 2};
        do {
            // Tile t gets the point order[t]; entries beyond the tile count are points left empty.
            // There must be at least as many points as tiles.
            std::vector<int> at(order.begin(), order.begin() + static_cast<long>(tiles.size()));
            std::map<int, size_t> onPoint;
            for (size_t t = 0; t < tiles.size(); ++t) onPoint[at[t]] = t;
            bool good = true;
            for (size_t t = 0; t < tiles.size() && good; ++t) {
                if (tiles[t]->staticPiece) {
                    // An arrangement is good only if it gives a static piece the point it already
                    // stands on.
                    good = pointOf(board.allPoints, tiles[t]->gameObject()) == at[t];
                    continue;
                }
                for (int s = 0; s < 4 && good; ++s) {
                    if (!connects(*tiles[t], s)) continue;
                    const int q = next[static_cast<size_t>(at[t])][static_cast<size_t>(s)];
                    // The neighbouring point must exist, hold a tile, and that tile must connect
                    // back: a right connector (1) needs a left one (0) opposite.
                    good = q >= 0 && onPoint.count(q) && connects(*tiles[onPoint[q]], opposite[s]);
                }
            }
            if (good) return at;
        } while (std::next_permutation(order.begin(), order.end()));
        return {};
    }
    std::string solveBoard(engine::GameObject* o) {
        auto& board = *o->getComponent<game::NearestPointBoard>();
        const std::vector<int> target = boardSolution(board);
        if (target.empty()) return "no arrangement of the tiles joins every connector";
        // Positions are read afresh on each pass, so a tile shifted by a later drag is dragged
        // home again.
        for (size_t pass = 0; pass < board.allPieces.size(); ++pass)
            for (size_t t = 0; t < board.allPieces.size(); ++t) {
                engine::GameObject* tile = board.allPieces[t]->gameObject();
                if (pointOf(board.allPoints, tile) == target[t]) continue;
                const Vec3 to = board.allPoints[static_cast<size_t>(target[t])];
                drag(xy(tile), {to.x, to.y});
                wait(0.4);
            }
        return {};
    }
    std::string letATileGoOverItsOwnPoint(engine::GameObject* o) {
        auto& board = *o->getComponent<game::NearestPointBoard>();
        engine::GameObject* tile = board.allPieces.at(0)->gameObject();
        const int before = pointOf(board.allPoints, tile);
        drag(xy(tile), xy(tile) + Vec2{0.3f, 0.2f});
        wait(0.4);
        // A tile resting between points reads as -1, so failing to settle back is caught as well
        // as moving to another point.
        return pointOf(board.allPoints, tile) == before ? "" : "the tile left its point";
    }
};

} // namespace room_puzzle_test
