/*
 * Solves both boards by searching for a shortest move list instead of storing one. Each solver
 * copies the live board into a start and a goal state, hands shortest() a function that lists the
 * legal next states, and replays the result as real input, pausing so that one move ends before
 * the next begins. The wrong-move methods choose a target that the board's own links rule out and
 * check that nothing moved. Solvers and wrong moves alike return an empty string on success and a
 * sentence saying what went wrong otherwise.
 */
#pragma once
// The player of the placed TokenSlideBoard and TileBoxBoard: the solve and the wrong move of each,
// worked out from its authored data, with the reaction its solving input fires and the pictures a
// skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/sliding/TileBoxBoard.h"
#include "game/puzzles/sliding/TokenSlideBoard.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class SlidingPiecesPlayer : public PlacedPuzzleTable<SlidingPiecesPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // The fewest moves from `start` to `goal`: each a (piece, place) pair; `moves` lists the moves of a state.
    template <class State, class Moves>
    static std::vector<std::pair<int, int>> shortest(const State& start, const State& goal, Moves moves) {
        // Maps each reached state to the state it came from and the move between them. The start
        // points to itself with a dummy move that is never read, because the walk back stops
        // there.
        std::map<State, std::pair<State, std::pair<int, int>>> from{{start, {start, {-1, -1}}}};
        std::deque<State> open{start};
        while (!open.empty() && !from.count(goal)) {
            // A copy, since pop_front destroys the element that front() refers to.
            const State s = open.front();
            open.pop_front();
            // emplace succeeds only for a state not seen before, so the first and therefore
            // shortest way to it is kept and no state is queued twice.
            for (const auto& [move, next] : moves(s))
                if (from.emplace(next, std::pair{s, move}).second) open.push_back(next);
        }
        std::vector<std::pair<int, int>> path;
        // An empty path means that the goal is out of reach or that start equals goal; both
        // solvers report either as a failure.
        if (!from.count(goal)) return path;
        // Runs from the goal back to the start, so each move goes in at the front to give playing
        // order.
        for (State s = goal; s != start; s = from.at(s).first) path.insert(path.begin(), from.at(s).second);
        return path;
    }

    // Position of `c` in the list by identity, or -1 when it is not there.
    template <class Cell> static int indexOf(const std::vector<engine::Handle<Cell>>& all, const Cell* c) {
        for (size_t k = 0; k < all.size(); ++k)
            if (all[k].get() == c) return static_cast<int>(k);
        return -1;
    }

    // Entry t of a state is the index in allPos of the cell under token t. Every current, final
    // and linked cell must be in allPos, because these indices are used on it directly.
    std::string solveTokens(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TokenSlideBoard>();
        std::vector<int> start, goal;
        for (const auto& t : board.allPieces) {
            start.push_back(indexOf(board.allPos, t->currentPos.get()));
            goal.push_back(indexOf(board.allPos, t->finalPos.get()));
        }
        const auto path = shortest(start, goal, [&](const std::vector<int>& s) {
            std::vector<std::pair<std::pair<int, int>, std::vector<int>>> out;
            for (size_t t = 0; t < s.size(); ++t)
                for (const auto& to : board.allPos[static_cast<size_t>(s[t])]->youCanMoveToPositions) {
                    const int cell = indexOf(board.allPos, to.get());
                    // A covered cell takes no token: in state {0, 1} token 0 cannot step from cell
                    // 0 to cell 1.
                    if (std::find(s.begin(), s.end(), cell) != s.end()) continue;
                    std::vector<int> next = s;
                    next[t] = cell;
                    out.push_back({{static_cast<int>(t), cell}, next});
                }
            return out;
        });
        if (path.empty()) return "no moves bring the tokens home";
        for (auto [token, cell] : path) {
            press(xy(board.allPieces[static_cast<size_t>(token)]->gameObject()));
            moveTo(xy(board.allPos[static_cast<size_t>(cell)]->gameObject()));
            // Waits with the token still held, because a press during a running move would only
            // pick the next token.
            wait(0.3);
            release(xy(board.allPos[static_cast<size_t>(cell)]->gameObject()));
        }
        return {};
    }
    std::string dragATokenPastItsNeighbours(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TokenSlideBoard>();
        game::SlidingToken& token = *board.allPieces.at(0);
        const game::TokenCell* from = token.currentPos.get();
        for (const auto& c : board.allPos) {
            // Passes over covered cells too, so a refusal can come only from the missing link.
            if (c.get() == from || from->leadsTo(c.get()) || board.getTokenOnPos(*c)) continue;
            press(xy(token.gameObject()));
            moveTo(xy(c->gameObject()));
            wait(0.3);
            release(xy(c->gameObject()));
            return token.currentPos.get() == from ? "" : "the token jumped to a cell it does not lead to";
        }
        return "every cell neighbours the token";
    }

    // Entry k of a state is the tile in slot k, null for the gap. The search needs exactly one
    // null entry, and every linked slot must be in allPieces.
    std::string solveMetalBox(engine::GameObject* o) {
        auto& box = *o->getComponent<game::TileBoxBoard>();
        const auto& slots = box.allPieces;
        std::vector<const engine::GameObject*> start, goal;
        for (const auto& sl : slots) {
            start.push_back(sl->currentPiece.get());
            goal.push_back(sl->correctPiece.get());
        }
        const auto path = shortest(start, goal, [&](const std::vector<const engine::GameObject*>& s) {
            std::vector<std::pair<std::pair<int, int>, std::vector<const engine::GameObject*>>> out;
            const size_t empty = static_cast<size_t>(std::find(s.begin(), s.end(), nullptr) - s.begin());
            // The links are read from the gap: the slots it lists are those whose tile may slide
            // into it.
            for (const auto& from : slots[empty]->whereCanGo) {
                const int k = indexOf(slots, from.get());
                std::vector<const engine::GameObject*> next = s;
                // Swapping moves the tile and the gap at once: {A, null, B} with k = 2 becomes {A,
                // B, null}, recorded as move (2, 1).
                std::swap(next[empty], next[static_cast<size_t>(k)]);
                out.push_back({{k, static_cast<int>(empty)}, next});
            }
            return out;
        });
        if (path.empty()) return "no taps bring the tiles home";
        for (auto [slot, empty] : path) {
            (void)empty;
            // The tap names only the slot the tile leaves, as the gap is the one place it can go.
            // The wait after it matters because a tap during a move is refused.
            tap(slots[static_cast<size_t>(slot)]->gameObject());
            wait(0.3);
        }
        return {};
    }
    std::string tapASlotAwayFromTheGap(engine::GameObject* o) {
        auto& box = *o->getComponent<game::TileBoxBoard>();
        game::BoxSlot* empty = box.getEmptyPiece();
        for (const auto& sl : box.allPieces) {
            if (sl.get() == empty || empty->canGoTo(sl.get())) continue;
            const engine::GameObject* tile = sl->currentPiece.get();
            tap(sl->gameObject());
            wait(0.3);
            // Both the tapped tile and the gap must be where they were.
            return sl->currentPiece.get() == tile && box.getEmptyPiece() == empty ? "" : "a far tile moved";
        }
        return "every slot neighbours the gap";
    }
};

} // namespace room_puzzle_test
