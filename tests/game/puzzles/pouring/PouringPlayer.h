/*
 * Solves both pouring puzzles by asking the game class for a list of from-to moves and acting them
 * out as drags between the objects' current positions. The wrong moves copy the contents through
 * layersOf or pairsOf, make one drag and compare the contents again. An empty string means
 * success, any other text says what failed.
 */
#pragma once
// The player of the placed VialRackMinigame and TubeRowMinigame: the solve and the wrong move of
// each, worked out from its authored data, with the reaction its solving input fires and the
// pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/render/Camera.h"
#include "game/puzzles/dial/TargetAngleDial.h"
#include "game/puzzles/pouring/TubeRowMinigame.h"
#include "game/puzzles/pouring/VialRackMinigame.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace room_puzzle_test {

class PouringPlayer : public PlacedPuzzleTable<PouringPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "pieceRelease";

    // Returns copies, so a result taken before a pour still holds the old layers afterwards. The
    // last entry of a list is the tube's top layer.
    static std::vector<std::vector<int>> layersOf(const game::TubeRowMinigame& row) {
        std::vector<std::vector<int>> layers;
        for (const auto& h : row.allEpruvete) layers.push_back(h->colorIndexList);
        return layers;
    }
    void pourTube(game::TubeRowMinigame& row, size_t from, size_t to) {
        drag(xy(row.allEpruvete.at(from)->gameObject()), xy(row.allEpruvete.at(to)->gameObject()));
        step(2);
    }
    std::string solveTubes(engine::GameObject* o) {
        auto& row = *o->getComponent<game::TubeRowMinigame>();
        const auto way = game::TubeRowMinigame::Solution(layersOf(row));
        // An empty way counts as a failure too, because the solve would then have no pour to play.
        if (!way || way->empty()) return "no pours bring the blue layers together";
        for (const auto& [from, to] : *way) pourTube(row, static_cast<size_t>(from), static_cast<size_t>(to));
        const engine::GameObject* vial = row.plavaEpruvetaCollect.get();
        // A negative id means that no tube is solved, so it has to be ruled out before the id is
        // used as an index.
        const int solved = row.FinishID();
        if (solved < 0) return "no tube was solved";
        if (!vial || !same(xy(vial), xy(row.allEpruvete.at(static_cast<size_t>(solved))->gameObject())))
            return "the blue vial is not where the solved tube stood";
        // activeInHierarchy() also depends on the parents, so a vial that is active itself but
        // sits under a hidden object is caught.
        return vial->activeInHierarchy() ? "" : "the blue vial went with the puzzle";
    }
    std::string pourOntoAnotherColour(engine::GameObject* o) {
        auto& row = *o->getComponent<game::TubeRowMinigame>();
        const auto before = layersOf(row);
        // Takes the first ordered pair of filled tubes whose top colours differ: tops 2, 2, 3 give
        // the first and third tubes. The function returns after that one pour, so `before` is
        // still the right state to compare with.
        for (size_t a = 0; a < before.size(); ++a)
            for (size_t b = 0; b < before.size(); ++b)
                if (a != b && !before[a].empty() && !before[b].empty() && before[a].back() != before[b].back()) {
                    pourTube(row, a, b);
                    if (layersOf(row) != before) return "a pour onto another colour went in";
                    return heardCount(kPieceRelease) == 0 ? "" : "a refused pour fired its reaction";
                }
        return "no two tubes show different colours on top";
    }

    static std::vector<std::vector<int>> pairsOf(const game::VialRackMinigame& rack) {
        std::vector<std::vector<int>> pairs;
        for (const auto& h : rack.allObjects) pairs.push_back(h->Pairs());
        return pairs;
    }
    std::string solveVials(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::VialRackMinigame>();
        const auto way = game::VialRackMinigame::Solution(pairsOf(rack), rack.allObjects.at(0)->maxDuzinaNiza);
        if (!way || way->empty()) return "no drops leave three vials of one colour";
        for (const auto& [from, to] : *way) {
            drag(xy(rack.allObjects.at(static_cast<size_t>(from))->gameObject()),
                 xy(rack.allObjects.at(static_cast<size_t>(to))->gameObject()));
            // The pause lets a drop play out before the next drag reads the vials' positions.
            wait(1.1);
        }
        const engine::GameObject* vial = rack.blueVial.get();
        if (!vial || !vial->activeInHierarchy()) return "the blue vial is not shown";
        // The blue one is recognised by its contents, four entries of 1, and the first vial that
        // matches settles the result.
        for (const auto& h : rack.allObjects)
            if (h->Pairs() == std::vector<int>(4, 1)) return same(xy(vial), xy(h->gameObject())) ? "" : "the blue vial is not at the blue one";
        return "no vial is blue";
    }
    std::string dropAVialBesideTheOthers(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::VialRackMinigame>();
        const auto before = pairsOf(rack);
        // The position is saved before the drag, as it is both the grip point and the place the
        // vial must return to.
        const Vec2 at = xy(rack.allObjects.at(0)->gameObject());
        drag(at, at + Vec2{0, 3.0f});
        wait(0.6);
        if (pairsOf(rack) != before) return "a drop beside the vials poured";
        return same(xy(rack.allObjects.at(0)->gameObject()), at) ? "" : "the vial did not go back";
    }
};

} // namespace room_puzzle_test
