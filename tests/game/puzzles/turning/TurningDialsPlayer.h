/*
 * Plays the turning puzzles by tapping pieces and reading their state back. Each solve works out
 * from currentID and finalID how many taps a piece needs, and tapAndSettle lets one move end
 * before the next tap. The wrong moves tap twice without waiting and expect a single advance. A
 * player method returns an empty string on success and otherwise says what went wrong.
 */
#pragma once
// The player of the placed TurningDialsMinigame, Room_J5_DiscMinigame and SteppingPiecesMinigame:
// the solve and the wrong move of each, worked out from its authored data, with the reaction its
// solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/turning/Room_J5_DiscMinigame.h"
#include "game/puzzles/turning/SteppingPiecesMinigame.h"
#include "game/puzzles/turning/TurningDialsMinigame.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace room_puzzle_test {

class TurningDialsPlayer : public PlacedPuzzleTable<TurningDialsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceReleaseLow[] = "pieceRelease";
    static constexpr char kPiecePress[] = "piecePress";

    // Waits out the move because a tap during it does not advance the piece and the count of taps
    // would fall short. The wait ends after 60 steps even if the piece never stops.
    template <class Piece> void tapAndSettle(const Piece& piece, bool (*moving)(engine::GameObject*), engine::GameObject* o) {
        tap(piece.gameObject());
        for (int k = 0; k < 60 && moving(o); ++k) step();
        step(2);
    }
    static bool dialsTurning(engine::GameObject* o) { return o->getComponent<game::TurningDialsMinigame>()->turning(); }
    static bool piecesMoving(engine::GameObject* o) { return o->getComponent<game::SteppingPiecesMinigame>()->moving(); }

    std::string solveDials(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::TurningDialsMinigame>()->allPieces) {
            // The remainder of a negative number is negative in C++, hence the added states: from
            // 7 to 0 with 8 states, -7 becomes 1, a single tap.
            const int taps = ((h->finalID - h->currentID) % h->states + h->states) % h->states;
            for (int t = 0; t < taps; ++t) tapAndSettle(*h, dialsTurning, o);
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its place";
        }
        return {};
    }
    // Also serves Room_J5_DiscMinigame, so that component has to be found when
    // TurningDialsMinigame is asked for.
    std::string tapADialTwiceQuickly(engine::GameObject* o) {
        game::TurningDial& dial = *o->getComponent<game::TurningDialsMinigame>()->allPieces.at(0);
        const int before = dial.currentID;
        tap(dial.gameObject());
        tap(dial.gameObject());
        wait(0.5);
        return failed(dial.currentID == (before + 1) % dial.states, "a tap during a turn advanced the dial");
    }
    std::string solvePyramid(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::SteppingPiecesMinigame>()->allPieces) {
            const int n = static_cast<int>(h->customPositions.size());
            const int taps = ((h->finalID - h->currentID) % n + n) % n;
            for (int t = 0; t < taps; ++t) tapAndSettle(*h, piecesMoving, o);
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its place";
        }
        return {};
    }
    std::string tapAPieceTwiceQuickly(engine::GameObject* o) {
        game::SteppingPiece& piece = *o->getComponent<game::SteppingPiecesMinigame>()->allPieces.at(0);
        const int before = piece.currentID;
        tap(piece.gameObject());
        tap(piece.gameObject());
        wait(0.5);
        const int n = static_cast<int>(piece.customPositions.size());
        // The list of positions wraps, so from the last one the expected next index is 0.
        if (piece.currentID != (before + 1) % n) return "a tap during a move advanced the piece";
        const Vec3 at = piece.customPositions[static_cast<size_t>(piece.currentID)];
        return failed(xy(piece.gameObject()) == Vec2{at.x, at.y}, "the piece did not end on its position");
    }
};

} // namespace room_puzzle_test
