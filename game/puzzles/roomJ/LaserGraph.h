#pragma once
// The moves of the Room J4 laser pieces worked out on their graph: pieces
// of two colours stand on numbered nodes, a piece moves along a line from
// its node (lines are one-way unless listed at both ends) onto a free node,
// and the board is solved when every blue piece stands on a node of
// `blueNodes` and every other piece on one of `otherNodes`. Only colours
// matter, so a state is the colour on each node.

#include <algorithm>
#include <map>
#include <queue>
#include <utility>
#include <vector>

namespace game::laser_graph {

struct Move {
    int from = 0, to = 0; // nodes
};

// 0 free, 1 blue, 2 another colour, by node.
using Board = std::vector<int>;

inline bool solvedBoard(const Board& b, const std::vector<int>& blueNodes, const std::vector<int>& otherNodes) {
    for (size_t n = 0; n < b.size(); ++n) {
        const std::vector<int>& wanted = b[n] == 1 ? blueNodes : otherNodes;
        if (b[n] != 0 && std::find(wanted.begin(), wanted.end(), static_cast<int>(n)) == wanted.end()) return false;
    }
    return true;
}

// The shortest list of moves from `start` to a solved board over the lines
// `joined` (joined[a] lists the nodes a piece on a may move to); `solvable`
// is false when there is none.
inline std::vector<Move> solve(const Board& start, const std::vector<std::vector<int>>& joined,
                               const std::vector<int>& blueNodes, const std::vector<int>& otherNodes,
                               bool* solvable = nullptr) {
    std::map<Board, std::pair<Board, Move>> cameFrom{{start, {start, {}}}};
    std::queue<Board> open;
    open.push(start);
    while (!open.empty()) {
        Board b = open.front();
        open.pop();
        if (solvedBoard(b, blueNodes, otherNodes)) {
            if (solvable) *solvable = true;
            std::vector<Move> moves;
            for (Board at = b; at != start; at = cameFrom.at(at).first) moves.push_back(cameFrom.at(at).second);
            std::reverse(moves.begin(), moves.end());
            return moves;
        }
        for (size_t a = 0; a < b.size() && a < joined.size(); ++a) {
            if (b[a] == 0) continue;
            for (int to : joined[a]) {
                if (to < 0 || static_cast<size_t>(to) >= b.size() || b[static_cast<size_t>(to)] != 0) continue;
                Board next = b;
                std::swap(next[a], next[static_cast<size_t>(to)]);
                if (cameFrom.emplace(next, std::pair{b, Move{static_cast<int>(a), to}}).second) open.push(next);
            }
        }
    }
    if (solvable) *solvable = false;
    return {};
}

} // namespace game::laser_graph
