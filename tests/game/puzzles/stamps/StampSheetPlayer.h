#pragma once
// The player of the placed StampSheet: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/stamps/StampSheet.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class StampSheetPlayer : public PlacedPuzzleTable<StampSheetPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    static game::StampPiece* stampOf(engine::GameObject* o, int id, bool red = false) {
        for (game::StampPiece* s : o->getComponentsInChildren<game::StampPiece>())
            if (s->isRedStamp == red && (red || s->ID == id)) return s;
        return nullptr;
    }
    std::string solveStamps(engine::GameObject* o) {
        auto& sheet = *o->getComponent<game::StampSheet>();
        for (const game::StampSet& set : sheet.allFinalPatterns) {
            if (set.done) continue;
            for (int id : set.finalPatternList) {
                game::StampPiece* stamp = stampOf(o, id);
                if (!stamp) return "no stamp prints " + std::to_string(id);
                tap(stamp->gameObject());
                wait(0.5);
            }
            wait(0.4);
        }
        return {};
    }
    // A set's stamps and one more: no set is done; the red stamp starts the sheet over.
    std::string stampASetAndOneMore(engine::GameObject* o) {
        auto& sheet = *o->getComponent<game::StampSheet>();
        const std::vector<int> wanted = sheet.allFinalPatterns.at(0).finalPatternList;
        std::vector<int> stamped; // the one more first: the set's own stamps alone would match
        for (const game::StampPiece* s : o->getComponentsInChildren<game::StampPiece>())
            if (!s->isRedStamp && std::find(wanted.begin(), wanted.end(), s->ID) == wanted.end()) {
                stamped.push_back(s->ID);
                break;
            }
        stamped.insert(stamped.end(), wanted.begin(), wanted.end());
        for (int id : stamped) {
            tap(stampOf(o, id)->gameObject());
            wait(0.5);
        }
        for (const game::StampSet& set : sheet.allFinalPatterns)
            if (set.done) return "a set was done by a sheet with a stamp too many";
        if (sheet.currentPattern.size() != stamped.size()) return "the sheet does not hold every stamp";
        tap(stampOf(o, 0, true)->gameObject());
        wait(1.4);
        return sheet.currentPattern.empty() && !sheet.busy() ? "" : "the red stamp left the sheet";
    }
};

} // namespace room_puzzle_test
