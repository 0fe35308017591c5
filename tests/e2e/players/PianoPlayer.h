#pragma once
// The piano's mirrors, turned so that the beams light every target.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The beams traced on the package's board for every turn of the mirrors
// (the puzzle unturned, its source at its centre): the turns that light
// every target with the fewest taps are tapped in.
inline void playPiano(Client& client, const Json& puzzle) {
    struct Piece {
        float x, y;
        int turn, colour;
        bool target, lit = false;
        std::string id;
    };
    std::vector<Piece> pieces;
    for (const Json* p : partsOf(puzzle, "Room_J4_PianoRotatePiece")) {
        const Json& f = fieldsOf(*p, "Room_J4_PianoRotatePiece");
        pieces.push_back({p->at("position")[0], p->at("position")[1], f.value("rotateID", 0), f.value("colorID", 0),
                          f.value("mainPiece", false), false, testIdOf(*p)});
    }
    // by heading (right, left, up, down) and quarter turn; -1 stops the beam
    constexpr int kTurn[4][4] = {{2, -1, -1, 3}, {-1, 2, 3, -1}, {-1, -1, 0, 1}, {1, 0, -1, -1}};
    constexpr float kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
    auto allLit = [&](std::vector<Piece> board) {
        const std::pair<int, int> beams[] = {{0, 0}, {3, 2}, {1, 1}}; // red right, yellow down, green left
        for (const auto& [heading0, colour] : beams) {
            for (size_t k = 0; k + 3 < board.size(); ++k) board[k].lit = false;
            float x = 0, y = 0;
            for (int heading = heading0, points = 1; heading >= 0 && points <= 20; ++points) {
                Piece* next = nullptr;
                float best = 1e9f;
                for (Piece& q : board) {
                    const float along = (q.x - x) * kDx[heading] + (q.y - y) * kDy[heading];
                    const float off = std::abs((q.x - x) * kDy[heading] - (q.y - y) * kDx[heading]);
                    if (!q.lit && along > 1e-3f && off < 0.4f && along < best) best = along, next = &q;
                }
                if (!next || (next->target && next->colour != colour)) break;
                next->lit = true;
                x = next->x, y = next->y;
                heading = next->target ? -1 : kTurn[heading][next->turn];
            }
        }
        return std::all_of(board.begin(), board.end(), [](const Piece& q) { return !q.target || q.lit; });
    };
    std::vector<size_t> mirrors;
    for (size_t k = 0; k < pieces.size(); ++k)
        if (!pieces[k].target) mirrors.push_back(k);
    auto taps = [&](size_t k, int turn) { return ((turn - pieces[k].turn) % 4 + 4) % 4; };
    std::optional<std::vector<Piece>> solution;
    int fewest = 1 << 30;
    for (int code = 0; code < (1 << (2 * mirrors.size())); ++code) {
        std::vector<Piece> board = pieces;
        int count = 0;
        for (size_t k = 0; k < mirrors.size(); ++k) {
            board[mirrors[k]].turn = (code >> (2 * k)) & 3;
            count += taps(mirrors[k], board[mirrors[k]].turn);
        }
        if (count < fewest && allLit(board)) {
            solution = board;
            fewest = count;
        }
    }
    ASSERT_TRUE(solution) << "no turns of the mirrors light every target";
    // The quarter a mirror shows, read from where its face stands (upper left at 0).
    auto quarter = [&](const std::string& name) -> std::optional<int> {
        const auto centre = objectAt(client, "/" + name), face = objectAt(client, "/" + name + "/Face");
        if (!centre || !face) return std::nullopt;
        const float degrees = std::atan2(face->positionY - centre->positionY, face->positionX - centre->positionX) * 57.29578f;
        return ((static_cast<int>(std::lround((135 - degrees) / 90)) % 4) + 4) % 4;
    };
    // the fewest taps, each waited out (a tap during a turn counts for nothing)
    for (size_t k : mirrors) {
        const std::string name = partsOf(puzzle, "Room_J4_PianoRotatePiece").at(k)->at("name");
        for (int guard = 0; guard < 8; ++guard) {
            const std::optional<int> before = quarter(name);
            if (!before || *before == (*solution)[k].turn) break; // turned, or solved and shut
            EXPECT_NO_THROW(client.Tap(pieces[k].id)) << name;
            waitFor(client, [&] { return quarter(name) != before; }, 1500);
            client.Wait(200); // the beams are drawn again
        }
    }
}

} // namespace e2e
