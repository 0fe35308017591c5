#pragma once
// The player of the placed Room_G4_MatchesMinigame, Room_G5_TestTubesMinigame and
// Room_G5_CandlesMinigame: the solve and the wrong move of each, worked out from its authored data,
// with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/roomG/Room_G4_MatchesMinigame.h"
#include "game/puzzles/roomG/Room_G5_CandlesMinigame.h"
#include "game/puzzles/roomG/Room_G5_TestTubesMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class RoomGPlayer : public PlacedPuzzleTable<RoomGPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceReleaseLow[] = "pieceRelease";

    // The matchbox of the close-up is tapped: its reaction puts the matches in.
    void putTheMatchesIn(game::Room_G4_MatchesMinigame& puzzle) {
        if (puzzle.ubacioSibice) return;
        game::InteractableCollection* box = controller->FindCollection("Matchbox");
        ASSERT_TRUE(box) << "the close-up has no matchbox";
        tap(box->gameObject());
        wait(0.2);
    }
    std::string solveMatches(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::Room_G4_MatchesMinigame>();
        putTheMatchesIn(puzzle);
        if (!puzzle.ubacioSibice) return "the matchbox did not put the matches in";
        std::vector<game::Room_G4_Match*> free;
        for (const auto& h : puzzle.allSibice) {
            const bool placed = std::any_of(puzzle.firstSolution.begin(), puzzle.firstSolution.end(), [&](const auto& s) {
                const Vec2 d = xy(s.get()) - xy(h->gameObject());
                return std::hypot(d.x, d.y) < 0.05f;
            });
            if (!placed) free.push_back(h.get());
        }
        for (const auto& s : puzzle.firstSolution) {
            if (puzzle.Occupied(*s.get())) continue;
            if (free.empty()) return "too few matches for the first pattern";
            drag(xy(free.back()->gameObject()), xy(s.get()));
            free.pop_back();
            wait(0.3);
        }
        return {};
    }
    // Before the box a drag moves nothing; then a match dropped on a slot
    // that another match holds goes back where it was picked up.
    std::string dropAMatchOnAnother(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::Room_G4_MatchesMinigame>();
        engine::GameObject* a = puzzle.allSibice.at(0)->gameObject();
        engine::GameObject* b = puzzle.allSibice.at(1)->gameObject();
        const Vec2 slot = xy(puzzle.firstSolution.at(0).get());
        const Vec2 start = xy(a);
        drag(start, slot);
        wait(0.3);
        if (xy(a) != start) return "a match moved before the matches were put in";
        putTheMatchesIn(puzzle);
        drag(start, slot);
        wait(0.3);
        const Vec2 from = xy(b);
        drag(from, slot);
        wait(0.3);
        const Vec2 d = xy(b) - from;
        return std::hypot(d.x, d.y) < 1e-3f ? "" : "a match took a slot another match holds";
    }

    void click(const char* name) {
        game::InteractableCollection* c = controller->FindCollection(name);
        ASSERT_TRUE(c) << "no " << name << " in the close-up";
        tap(c->gameObject());
    }
    // The stopper is tapped (it frees the tubes); each place that holds a
    // wrong colour is drained, and the wanted tube poured onto it.
    std::string solveTubes(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_G5_TestTubesMinigame>();
        if (!rack.sveEpruvete.at(0)->ColliderEnabled()) click("TubeStopper");
        wait(0.2);
        for (size_t k = 0; k < rack.wantedIDs.size(); ++k) {
            if (rack.finalIDs[k] == rack.wantedIDs[k]) continue;
            if (rack.finalIDs[k] >= 0) {
                click(("Drain" + std::to_string(k)).c_str());
                wait(2.3);
            }
            auto tube = std::find_if(rack.sveEpruvete.begin(), rack.sveEpruvete.end(),
                                     [&](const auto& h) { return h->ID == rack.wantedIDs[k]; });
            if (tube == rack.sveEpruvete.end()) return "no tube pours the wanted colour";
            drag(xy((*tube)->gameObject()), xy(rack.dropPlaces[k].get()));
            wait(2.4); // the tube is away and all input off
        }
        return {};
    }
    // A tube poured on a full place is not taken; a drain empties it.
    std::string pourOntoAFullPlace(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_G5_TestTubesMinigame>();
        click("TubeStopper");
        wait(0.2);
        drag(xy(rack.sveEpruvete.at(0)->gameObject()), xy(rack.dropPlaces.at(0).get()));
        wait(2.4);
        const int first = rack.finalIDs.at(0);
        const Vec2 from = xy(rack.sveEpruvete.at(2)->gameObject());
        drag(from, xy(rack.dropPlaces.at(0).get()));
        wait(0.4);
        if (rack.finalIDs.at(0) != first) return "a second tube was poured onto a full place";
        if (xy(rack.sveEpruvete.at(2)->gameObject()) != from) return "the tube did not glide back";
        return {};
    }
    // Each candle in turn is dragged over the slots to its own, changing
    // places with every candle it meets, and let go there.
    std::string solveCandles(engine::GameObject* o) {
        auto& stick = *o->getComponent<game::Room_G5_CandlesMinigame>();
        for (const auto& h : stick.sveSvece) {
            game::Room_G5_Candle& candle = *h;
            if (candle.onPos()) continue;
            press(xy(candle.gameObject()));
            const int way = candle.finalPos > candle.currentPos ? 1 : -1;
            for (int slot = candle.currentPos + way; slot != candle.finalPos + way; slot += way) {
                moveTo(xy(stick.allPos.at(static_cast<size_t>(slot)).get()));
                wait(0.25); // the candle met there glides away
            }
            release(xy(stick.allPos.at(static_cast<size_t>(candle.finalPos)).get()));
            wait(0.25);
            if (!candle.onPos()) return candle.gameObject()->name() + " did not reach its slot";
        }
        return {};
    }
    // A candle let go without meeting another glides back to its slot.
    std::string letACandleGoAlone(engine::GameObject* o) {
        auto& stick = *o->getComponent<game::Room_G5_CandlesMinigame>();
        game::Room_G5_Candle& candle = *stick.sveSvece.at(0);
        const int slot = candle.currentPos;
        const Vec2 from = xy(candle.gameObject());
        drag(from, from + Vec2{0, 1.2f});
        wait(0.3);
        if (candle.currentPos != slot) return "the candle changed slots alone";
        return xy(candle.gameObject()) == from ? "" : "the candle did not glide back";
    }
};

} // namespace room_puzzle_test
