#pragma once
// The sliding board (the circular one among them): pieces dragged one cell
// at a time into free cells until every numbered cell holds its piece.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The fewest one-cell slides that fill every numbered cell with its piece:
// a piece steps onto a free cell one step (its stepSize) away along x or y.
// Each slide presses the piece, holds over the cell it goes to (a drag of
// more than a step's reach) and lets go there.
inline void playSlidingBoard(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const std::vector<const Json*> cells = partsOf(puzzle, "SlidingCell");
    const std::vector<const Json*> pieces = partsOf(puzzle, "SlidingPiece");
    ASSERT_FALSE(pieces.empty()) << "a sliding board without pieces";
    const float step = fieldsOf(*pieces.front(), "SlidingPiece").at("stepSize").get<float>();
    std::vector<std::pair<float, float>> at;
    std::vector<int> wanted; // by cell, the piece index it asks for; -1 for any
    for (const Json* cell : cells) {
        at.push_back(xyOf(*cell));
        wanted.push_back(fieldsOf(*cell, "SlidingCell").value("slotIndex", -1));
    }
    std::vector<std::vector<size_t>> links(cells.size());
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = 0; b < cells.size(); ++b) {
            const float dx = std::abs(at[a].first - at[b].first), dy = std::abs(at[a].second - at[b].second);
            if ((std::abs(dx - step) < 0.05f && dy < 0.05f) || (std::abs(dy - step) < 0.05f && dx < 0.05f))
                links[a].push_back(b);
        }
    using State = std::vector<int>; // by cell, the piece on it (its place in `pieces`); -1 when free
    State start(cells.size(), -1);
    std::vector<int> index;
    for (size_t k = 0; k < pieces.size(); ++k) {
        index.push_back(fieldsOf(*pieces[k], "SlidingPiece").value("pieceIndex", 0));
        const auto cell = std::find_if(at.begin(), at.end(), [&](const auto& c) { return near(c, xyOf(*pieces[k]), 0.05f); });
        ASSERT_NE(cell, at.end()) << testIdOf(*pieces[k]) << " stands on no cell";
        start[static_cast<size_t>(cell - at.begin())] = static_cast<int>(k);
    }
    using Move = std::pair<int, size_t>; // piece, the cell it slides onto
    const std::vector<Move> moves = shortestMoves<State, Move>(
        start,
        [&](const State& s) {
            for (size_t c = 0; c < s.size(); ++c)
                if (wanted[c] != -1 && (s[c] == -1 || index[static_cast<size_t>(s[c])] != wanted[c])) return false;
            return true;
        },
        [&](const State& s) {
            std::vector<std::pair<Move, State>> out;
            for (size_t from = 0; from < s.size(); ++from) {
                if (s[from] == -1) continue;
                for (size_t to : links[from]) {
                    if (s[to] != -1) continue;
                    State next = s;
                    std::swap(next[from], next[to]);
                    out.push_back({{s[from], to}, next});
                }
            }
            return out;
        });
    for (const auto& [piece, cell] : moves) {
        const Json& slid = *pieces[static_cast<size_t>(piece)];
        const std::string target = testIdOf(*cells[cell]);
        send(client, "press", testIdOf(slid));
        send(client, "hold", target);
        const auto onCell = [&] {
            const auto p = objectAt(client, "/" + slid.at("name").get<std::string>());
            const auto c = objectAt(client, "/" + cells[cell]->at("name").get<std::string>());
            return p && c && near({p->positionX, p->positionY}, {c->positionX, c->positionY}, 0.05f);
        };
        EXPECT_TRUE(waitFor(client, onCell)) << testIdOf(slid) << " did not slide onto " << target;
        // the last slide solves the board, which closes before the release lands
        errorCodeOf([&] { client.SendAndWait(client.CreateCommand("release", target)); });
    }
}

} // namespace e2e
