/*
 * Plays six placed puzzles through the same presses, drags and taps a player makes. Each solving
 * or misplaying method takes the opened object, fetches its controller, works out its moves from
 * that controller's data and returns an empty string, or a sentence naming what went wrong. Small
 * helpers join one input to the wait it needs, because the next input must find the puzzle at
 * rest. The solvers for tubes, coins, radio and lasers end without asking whether the puzzle
 * finished, so their empty result alone does not prove it.
 */
#pragma once
// The player of the placed Room_J4_AquariumController, Room_J4_CoinMinigame,
// Room_J4_LaserController, Room_J4_PianoController, Room_J2_TestTubesMinigame and
// Room_J3_RadioMinigame: the solve and the wrong move of each, worked out from its authored data,
// with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomJ/Room_J2_TestTubesMinigame.h"
#include "game/puzzles/roomJ/Room_J3_RadioMinigame.h"
#include "game/puzzles/roomJ/Room_J4_AquariumController.h"
#include "game/puzzles/roomJ/Room_J4_CoinMinigame.h"
#include "game/puzzles/roomJ/Room_J4_LaserController.h"
#include "game/puzzles/roomJ/Room_J4_PianoController.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace room_puzzle_test {

// The base takes this class as its own template argument, so a row of the table can hold pointers
// to RoomJPlayer methods.
class RoomJPlayer : public PlacedPuzzleTable<RoomJPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceReleaseLow[] = "pieceRelease";
    static constexpr char kPiecePress[] = "piecePress";
    static constexpr char kTubeRelease[] = "EpruvetaRelease";
    static constexpr char kNone[] = "";
    static constexpr char kCoinRelease[] = "pieceReleaseCoin";
    static constexpr char kPieceMove[] = "pieceMove";

    // The wait covers the time a poured tube is out of play, since solveTubes may drag the same
    // tube again straight away.
    void pour(game::Room_J2_TestTubesMinigame& rack, game::Room_J2_TestTube& tube) {
        drag(xy(tube.gameObject()), xy(rack.emptyPos.get()));
        wait(1.6);
    }
    std::string solveTubes(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_J2_TestTubesMinigame>();
        // finalMix is indexed by a tube's ID, not by its place in sveEpruvete. With finalMix {2,
        // 0, 1}, tube 0 is poured twice, tube 1 never and tube 2 once.
        for (const auto& h : rack.sveEpruvete)
            for (int k = 0; k < rack.finalMix.at(static_cast<size_t>(h->ID)); ++k) {
                // Asked before each pour, so a rack that finishes early is caught while pours are
                // still due.
                if (rack.solved()) return "finished before the recipe was met";
                pour(rack, *h);
            }
        return {};
    }
    std::string dropATubeBesideTheMixer(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_J2_TestTubesMinigame>();
        game::Room_J2_TestTube& tube = *rack.sveEpruvete.at(0);
        const Vec2 home = xy(tube.gameObject());
        drag(home, xy(rack.emptyPos.get()) + Vec2{1.6f, 0});
        wait(0.4);
        // Both checks are for ID 0, so the first tube in sveEpruvete must carry that ID.
        if (heardCount("epruveta0") != 0 || rack.currentMix.at(0) != 0) return "a drop 1.6 away poured";
        return failed(xy(tube.gameObject()) == home, "the tube did not ease back");
    }

    // The drag starts wherever the slider now rests. A station repeated in a pattern therefore
    // becomes a press and release on one spot, which the radio counts as another entry.
    void enter(game::Room_J3_RadioMinigame& radio, int station) {
        engine::GameObject* slider = radio.dragObj.get();
        const Vec3 to = radio.allPoints.at(static_cast<size_t>(station));
        drag(xy(slider), {to.x, to.y});
        wait(0.25);
    }
    std::string solveRadio(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::Room_J3_RadioMinigame>();
        for (size_t k = 0; k < radio.memortPattern.size(); ++k) {
            for (int station : radio.memortPattern[k].memoryPatternArray) enter(radio, station);
            // The index moves on only when the whole pattern was accepted: after pattern 0 it must
            // read 1, and after the last one it equals the number of patterns.
            if (radio.currentPatternIndex() != static_cast<int>(k) + 1) return "pattern " + std::to_string(k) + " was not taken";
        }
        return {};
    }
    std::string enterAWrongStation(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::Room_J3_RadioMinigame>();
        const std::vector<int>& first = radio.memortPattern.at(0).memoryPatternArray;
        enter(radio, first.at(0));
        if (radio.currentGuessIndex() != 1 || !radio.correctState.at(static_cast<size_t>(first[0]))->activeSelf())
            return "the right first station was not taken";
        // The next station up, wrapped round, differs from the right one whenever there are at
        // least two: with 5 stations and 4 expected, (4 + 1) % 5 enters 0. The first pattern needs
        // two entries, or at() throws.
        enter(radio, (first.at(1) + 1) % static_cast<int>(radio.allPoints.size()));
        if (radio.currentGuessIndex() != 0) return "a wrong station did not start the pattern over";
        if (radio.correctState.at(static_cast<size_t>(first[0]))->activeSelf()) return "the lamps stayed lit";
        // enter has already waited 0.25 s, so the flash must outlast that and be over after the
        // further 0.6 s.
        if (!radio.wrongState->activeSelf()) return "the error lamp did not flash";
        wait(0.6);
        return failed(!radio.wrongState->activeSelf(), "the error lamp stayed on");
    }

    // The component found is dereferenced unchecked, so the object must have a click piece on
    // itself or below it.
    static engine::GameObject* reelButton(engine::GameObject* o) {
        return o->getComponentInChildren<game::Room_J4_AquariumClickPiece>()->gameObject();
    }
    // Keeps the bar on the fish: the button held while the bar is below it, let go above.
    std::string solveAquarium(engine::GameObject* o) {
        auto& tank = *o->getComponent<game::Room_J4_AquariumController>();
        const Vec2 button = xy(reelButton(o));
        bool down = false;
        // The limit is 2400 rounds, 40 seconds at 60 frames a second, so a catch that never comes
        // ends in a failure instead of a hang.
        for (int frame = 0; frame < 60 * 40 && !tank.solved(); ++frame) {
            const float barY = tank.mainObj->transform().position().y, fishY = tank.fishObj->transform().position().y;
            // The 0.1 margin on both sides keeps the button from flickering. With the fish at 2.0,
            // the press comes below 1.9 and the release above 2.1; in between, the button stays as
            // it is.
            if (!down && barY < fishY - 0.1f) {
                press(button);
                down = true;
            } else if (down && barY > fishY + 0.1f) {
                release(button);
                down = false;
            } else {
                if (down) hub->Holding(screen(button));
                step();
            }
        }
        // The catch can finish while the button is held, and the release is still needed to lift
        // the press block.
        if (down) release(button);
        return failed(tank.lerpValueFish == 1, "the catch did not reach its end");
    }
    std::string holdTheFishInsteadOfTheButton(engine::GameObject* o) {
        auto& tank = *o->getComponent<game::Room_J4_AquariumController>();
        const Vec2 fish = xy(tank.fishObj.get());
        press(fish);
        // Holds for 60 frames, long enough for a bar that wrongly reacted to the fish to have left
        // 0.
        for (int k = 0; k < 60; ++k) {
            hub->Holding(screen(fish));
            step();
        }
        release(fish);
        if (tank.lerpValue != 0) return "the bar rose without the button";
        return failed(tank.lerpValueFish == game::Room_J4_AquariumController::kLowestCatch, "the catch moved");
    }

    // Compares x and y only and ignores depth. An offset of (0.03, 0) counts as near; (0.04, 0.04)
    // is about 0.057 away and does not.
    static bool near(Vec2 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.05f; }
    std::string solveCoins(engine::GameObject* o) {
        auto& tray = *o->getComponent<game::Room_J4_CoinMinigame>();
        // Spots that already hold a coin are struck off, and the remaining coins go to the
        // remaining spots in list order, whichever coin it is. With spots A, B, C and a coin on B,
        // the first loose coin goes to A and the second to C.
        std::vector<engine::Vec3> free = tray.finalPositions;
        std::vector<game::NearestPointTile*> loose;
        for (const auto& h : tray.allPieces) {
            const auto covered = std::find_if(free.begin(), free.end(), [&](engine::Vec3 s) { return near(xy(h->gameObject()), s); });
            if (covered != free.end()) free.erase(covered);
            else loose.push_back(h.get());
        }
        for (size_t k = 0; k < loose.size() && k < free.size(); ++k) {
            drag(xy(loose[k]->gameObject()), {free[k].x, free[k].y});
            wait(0.3);
        }
        return {};
    }
    std::string dropACoinOnACoveredSpot(engine::GameObject* o) {
        auto& tray = *o->getComponent<game::Room_J4_CoinMinigame>();
        engine::GameObject* a = tray.allPieces.at(0)->gameObject();
        engine::GameObject* b = tray.allPieces.at(1)->gameObject();
        const engine::Vec3 spot = tray.finalPositions.at(0);
        // The first coin is put on the spot beforehand, so the second one is sure to meet an
        // occupant.
        drag(xy(a), {spot.x, spot.y});
        wait(0.3);
        const Vec2 home = xy(b);
        drag(home, {spot.x, spot.y});
        wait(0.3);
        if (!near(xy(a), spot)) return "the occupant was moved";
        return failed(xy(b) == home, "the coin dropped on a covered spot did not go back");
    }

    // Null means the node is free, which tapANodeNotJoined uses as its test for occupancy.
    static game::Room_J4_LaserPiece* pieceOn(game::Room_J4_LaserController& c, int node) {
        for (const auto& h : c.allPieces)
            if (h->currentPosID == node) return h.get();
        return nullptr;
    }
    void tapNode(game::Room_J4_LaserController& c, int node) {
        const engine::Vec3 at = c.allPositions.at(static_cast<size_t>(node)).laserPos;
        tap(Vec2{at.x, at.y});
        wait(0.25);
    }
    std::string solveLasers(engine::GameObject* o) {
        auto& c = *o->getComponent<game::Room_J4_LaserController>();
        // One entry per node: 0 for empty, 1 for a blue piece, 2 for any other. On four nodes, a
        // blue piece on 3 and another colour on 0 give {2, 0, 0, 1}.
        game::laser_graph::Board board(c.allPositions.size(), 0);
        for (const auto& h : c.allPieces) board.at(static_cast<size_t>(h->currentPosID)) = h->blue ? 1 : 2;
        bool solvable = false;
        const auto moves = game::laser_graph::solve(board, c.Joined(), c.kBlueNodes, c.kOtherNodes, &solvable);
        // The flag is needed because an empty move list could also mean that the pieces already
        // stand where they should.
        if (!solvable) return "the graph has no solution";
        for (const auto& m : moves) {
            // Looked up again for each move, since the moves before it have changed which piece
            // stands where.
            game::Room_J4_LaserPiece* piece = pieceOn(c, m.from);
            if (!piece) return "no piece on node " + std::to_string(m.from);
            // The selection outlives a move, so a piece that moves twice running is tapped only
            // once.
            if (c.selected() != piece) tap(piece->gameObject());
            tapNode(c, m.to);
            if (piece->currentPosID != m.to) return "the piece did not move to node " + std::to_string(m.to);
        }
        return {};
    }
    std::string tapANodeNotJoined(engine::GameObject* o) {
        auto& c = *o->getComponent<game::Room_J4_LaserController>();
        game::Room_J4_LaserPiece& piece = *c.allPieces.at(0);
        const int from = piece.currentPosID;
        const auto joined = c.Joined().at(static_cast<size_t>(from));
        int away = -1;
        // Takes the lowest node that is free and not joined. For a piece on 0 joined to 1, with
        // another piece on 2, away becomes 3.
        for (int n = 0; n < static_cast<int>(c.allPositions.size()) && away < 0; ++n)
            if (n != from && !pieceOn(c, n) && std::find(joined.begin(), joined.end(), n) == joined.end()) away = n;
        if (away < 0) return "every free node is joined to the piece's";
        tap(piece.gameObject());
        tapNode(c, away);
        // Without this check the test would pass for the wrong reason, as an unselected piece
        // stays put anyway.
        if (heardCount("pieceSelect") != 1) return "the piece was not selected";
        return failed(piece.currentPosID == from && heardCount(kPieceMove) == 0, "the piece moved along no line");
    }

    // Each tap adds a quarter and 3 wraps to 0, so going from 3 to 1 takes two taps. Four taps are
    // a full circle, which bounds the loop if a mirror does not turn. The wait matters because a
    // tap during a turn is not counted.
    void turnTo(game::Room_J4_PianoRotatePiece& mirror, int quarter) {
        for (int k = 0; k < 4 && mirror.rotateID != quarter; ++k) {
            tap(mirror.gameObject());
            wait(0.3);
        }
    }
    std::string solvePiano(engine::GameObject* o) {
        auto& piano = *o->getComponent<game::Room_J4_PianoController>();
        const std::vector<int> turns = piano.FindSolution();
        if (turns.empty()) return "no turns of the mirrors light every target";
        // turns has the same indexes as allMirrors, entries for the skipped main pieces included.
        for (size_t k = 0; k < piano.allMirrors.size(); ++k)
            if (!piano.allMirrors[k]->mainPiece) turnTo(*piano.allMirrors[k], turns[k]);
        return failed(piano.solved(), "the mirrors are turned, the targets are not all lit");
    }
    std::string tapATargetAndAMirrorTwice(engine::GameObject* o) {
        auto& piano = *o->getComponent<game::Room_J4_PianoController>();
        game::Room_J4_PianoRotatePiece* target = piano.finalMirrors.at(0).get();
        game::Room_J4_PianoRotatePiece* mirror = piano.allMirrors.at(0).get();
        tap(target->gameObject());
        wait(0.3);
        if (heardCount(kPiecePress) != 0 || target->rotateID != 0) return "a target turned";
        const int before = mirror->rotateID;
        tap(mirror->gameObject());
        // Sent with no wait after the first, so it lands during the turn; only one quarter and one
        // press reaction may result.
        tap(mirror->gameObject());
        wait(0.3);
        return failed(mirror->rotateID == (before + 1) % 4 && heardCount(kPiecePress) == 1, "a tap during a turn counted");
    }
};

} // namespace room_puzzle_test
