#pragma once
// The swap boards: pieces changing places by drags or by taps until each stands where it
// may.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each place in turn gets an allowed piece: the piece is dragged onto the one
// there, and they swap. `type` names the pieces' component, `allowedKey` the
// list of places each may stand on. With `taps` the piece is tapped and then the one there.
inline void playSwaps(Client& client, const Json& puzzle, const char* type, const char* allowedKey, bool taps = false) {
    struct Piece {
        std::string id;
        int place;
        std::vector<int> allowed;
    };
    std::vector<Piece> pieces;
    for (const Json* p : partsOf(puzzle, type)) {
        const Json& f = fieldsOf(*p, type);
        pieces.push_back({testIdOf(*p), f.at("currentID"), f.at(allowedKey).get<std::vector<int>>()});
    }
    auto allows = [](const Piece& p, int place) { return std::count(p.allowed.begin(), p.allowed.end(), place) > 0; };
    std::vector<int> places;
    for (const Piece& p : pieces) places.push_back(p.place);
    std::sort(places.begin(), places.end());
    std::vector<int> fixed;
    for (int place : places) {
        auto holder = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.place == place; });
        if (!allows(*holder, place)) {
            auto mover = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) {
                return p.place != place && !std::count(fixed.begin(), fixed.end(), p.place) && allows(p, place);
            });
            ASSERT_NE(mover, pieces.end()) << "no piece may stand on place " << place;
            if (taps) {
                EXPECT_NO_THROW(client.Tap(mover->id));
                EXPECT_NO_THROW(client.Tap(holder->id));
            } else {
                send(client, "drag", mover->id, holder->id);
            }
            client.Wait(500); // both glide to their new places
            std::swap(mover->place, holder->place);
        }
        fixed.push_back(place);
    }
}

// The chips in the order the value rule reads (a > b > c = d > e on the first
// five places), each dragged onto the chip on its place.
inline void playRowChipsByValue(Client& client, const Json& puzzle) {
    struct Chip {
        std::string id;
        int place, value;
    };
    std::vector<Chip> chips;
    for (const Json* c : e2e::partsOf(puzzle, "RowPiece")) {
        const Json& f = e2e::fieldsOf(*c, "RowPiece");
        chips.push_back({e2e::testIdOf(*c), f.value("currentID", 0), f.value("chipsValue", 0)});
    }
    std::map<int, std::vector<size_t>, std::greater<>> byValue;
    for (size_t k = 0; k < chips.size(); ++k) byValue[chips[k].value].push_back(k);
    std::vector<size_t> order;
    for (auto pair = byValue.begin(); pair != byValue.end() && order.empty(); ++pair) {
        if (pair->second.size() < 2 || std::distance(byValue.begin(), pair) < 2 || std::next(pair) == byValue.end())
            continue;
        order = {byValue.begin()->second[0], std::next(byValue.begin())->second[0], pair->second[0], pair->second[1],
                 std::next(pair)->second[0]};
    }
    ASSERT_FALSE(order.empty()) << "no order of the chips reads the rule";
    const auto reads = [&] { // the first five places by value read a > b > c = d > e: solved, and closed
        std::map<int, int> at;
        for (const Chip& c : chips) at[c.place] = c.value;
        return at[0] > at[1] && at[1] > at[2] && at[2] == at[3] && at[3] > at[4];
    };
    for (int place = 0; place < static_cast<int>(order.size()) && !reads(); ++place) {
        Chip& chip = chips[order[static_cast<size_t>(place)]];
        auto there = std::find_if(chips.begin(), chips.end(), [&](const Chip& c) { return c.place == place; });
        ASSERT_NE(there, chips.end());
        if (&*there == &chip) continue;
        e2e::send(client, "drag", chip.id, there->id);
        client.Wait(400); // both slide to their new places
        std::swap(chip.place, there->place);
    }
}

// Each row in turn: every place gets the piece that belongs there, dragged onto the one there.
inline void playRowSwaps(Client& client, const Json& puzzle) {
    struct Piece {
        std::string id;
        int place, final;
        bool up;
    };
    std::vector<Piece> pieces;
    for (const Json* p : e2e::partsOf(puzzle, "RowPiece")) {
        const Json& f = e2e::fieldsOf(*p, "RowPiece");
        pieces.push_back({e2e::testIdOf(*p), f.value("currentID", 0), f.value("finalID", 0), f.value("up", false)});
    }
    for (Piece& wanted : pieces) {
        auto holder = std::find_if(pieces.begin(), pieces.end(),
                                   [&](const Piece& p) { return p.up == wanted.up && p.place == wanted.final; });
        if (&*holder == &wanted) continue;
        e2e::send(client, "drag", wanted.id, holder->id);
        client.Wait(500);
        std::swap(wanted.place, holder->place);
    }
}

// The board's pieces dragged onto each other.
inline void playSwapBoard(Client& client, const Json& puzzle) { playSwaps(client, puzzle, "SwapPiece", "finalIDs"); }
inline void playTapSwapDrags(Client& client, const Json& puzzle) { playSwaps(client, puzzle, "TapSwapPiece", "solutions"); }

// The bricks swap by two taps; a board that drags to its slots is dragged.
inline void playTapSwapTaps(Client& client, const Json& puzzle) {
    const bool drags = fieldsOf(puzzle, "TapSwapMinigame").value("dragToSlot", false);
    playSwaps(client, puzzle, "TapSwapPiece", "solutions", !drags);
}

} // namespace e2e
