#pragma once
// The laser pieces, moved over their graph by its solver.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/roomJ/LaserGraph.h"

namespace e2e {

// The moves worked out on the graph from the package, each a tap on the
// piece (when another is selected) and a tap on the node it goes to.
inline void playLaserPieces(Client& client, const Json& puzzle) {
    const Json& positions = fieldsOf(puzzle, "Room_J4_LaserController").at("allPositions");
    auto nodeAt = [&](const Json& p) {
        for (size_t n = 0; n < positions.size(); ++n)
            if (std::hypot(positions[n].at("laserPos")[0].get<float>() - p[0].get<float>(),
                           positions[n].at("laserPos")[1].get<float>() - p[1].get<float>()) < 1e-3f)
                return static_cast<int>(n);
        return -1;
    };
    std::vector<std::vector<int>> joined(positions.size());
    for (size_t n = 0; n < positions.size(); ++n)
        for (const Json& p : positions[n].at("connectedPositions")) joined[n].push_back(nodeAt(p));
    game::laser_graph::Board board(positions.size(), 0);
    std::map<int, std::string> pieceOn;
    for (const Json* piece : partsOf(puzzle, "Room_J4_LaserPiece")) {
        const Json& f = fieldsOf(*piece, "Room_J4_LaserPiece");
        const int node = f.at("currentPosID");
        board.at(static_cast<size_t>(node)) = f.value("blue", true) ? 1 : 2;
        pieceOn[node] = testIdOf(*piece);
    }
    bool solvable = false;
    const auto moves = game::laser_graph::solve(board, joined, {0, 2, 4}, {3, 5, 7}, &solvable);
    ASSERT_TRUE(solvable) << "the graph cannot be solved";
    std::string selected;
    for (const auto& m : moves) {
        const std::string piece = pieceOn.at(m.from);
        if (piece != selected) tapTimes(client, piece, 1, 150);
        selected = piece;
        tapTimes(client, idOf("LaserNode" + std::to_string(m.to)), 1, 300);
        pieceOn.erase(m.from);
        pieceOn[m.to] = piece;
    }
}

} // namespace e2e
