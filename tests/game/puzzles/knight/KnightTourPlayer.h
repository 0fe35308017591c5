#pragma once
// The player of the placed KnightTourBoard: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/knight/KnightTourBoard.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class KnightTourPlayer : public PlacedPuzzleTable<KnightTourPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // The path of taps from `from` to the nearest unvisited square, over the jumps.
    static std::vector<int> pathToUnvisited(const game::KnightTourBoard& board, int from) {
        std::map<int, int> came{{from, from}};
        std::deque<int> open{from};
        while (!open.empty()) {
            const int at = open.front();
            open.pop_front();
            if (!board.allPieces[static_cast<size_t>(at)]->completed) {
                std::vector<int> path;
                for (int s = at; s != from; s = came.at(s)) path.insert(path.begin(), s);
                return path;
            }
            for (int next : board.allPieces[static_cast<size_t>(at)]->pairPolja)
                if (came.emplace(next, at).second) open.push_back(next);
        }
        return {};
    }
    std::string solveKnight(engine::GameObject* o) {
        auto& board = *o->getComponent<game::KnightTourBoard>();
        for (int guard = 0; guard < 100 && !board.solved(); ++guard) {
            const std::vector<int> path = pathToUnvisited(board, board.currentID);
            if (path.empty()) return "no square is left to reach";
            for (int square : path) {
                tap(board.allPieces[static_cast<size_t>(square)]->gameObject());
                wait(0.6);
            }
        }
        return {};
    }
    // A tap on a square the knight cannot jump to leaves it where it stands.
    std::string tapAnUnmarkedSquare(engine::GameObject* o) {
        auto& board = *o->getComponent<game::KnightTourBoard>();
        const int at = board.currentID;
        for (const auto& h : board.allPieces) {
            if (h->canBeClicked || h->ID == at) continue;
            tap(h->gameObject());
            wait(0.6);
            return board.currentID == at && !h->completed ? "" : "the knight jumped to an unmarked square";
        }
        return "every square is marked";
    }
};

} // namespace room_puzzle_test
