#pragma once
// Wire players for the boards that several rooms share: click-to-cycle
// tiles, the frames (a slot keypad, or pieces the scene clicks) and the
// free-cell board, each played from its close-up's package data.
#include "WireRoomPlay.h"

#include "game/puzzles/freecell/FreeCellSolver.h"
#include "game/room/mechanics/Keypad.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

// Each tile tapped on until it shows its first target (the vent's tiles too).
inline void playTiles(Client& client, const Json& puzzle, const std::string&) {
    for (const Json* tile : partsOf(puzzle, "CycleTile")) {
        const Json& fields = fieldsOf(*tile, "CycleTile");
        const int pictures = static_cast<int>(fields.at("piecesSprites").size());
        const int from = fields.at("currentID"), to = fields.at("finalID");
        const int taps = fields.value("twoState", false) ? (from != to ? 1 : 0) : ((to - from) % pictures + pictures) % pictures;
        for (int t = 0; t < taps; ++t) {
            EXPECT_NO_THROW(client.Tap(testIdOf(*tile))) << tile->value("name", "");
            client.Wait(100);
        }
    }
}

// Each slot of the frame's keypad tapped round to its code's symbol (every
// slot starts on its first), then the frame's pieces like tiles.
inline void playFrame(Client& client, const Json& puzzle, const std::string& mark) {
    for (const Json* keypad : partsOf(puzzle, "Keypad")) {
        const std::string code = fieldsOf(*keypad, "Keypad").at("code");
        const std::vector<const Json*> slots = partsOf(*keypad, "KeypadSlot");
        ASSERT_EQ(slots.size(), code.size()) << "a slot for each symbol of the code";
        for (size_t k = 0; k < slots.size(); ++k) {
            const int taps = game::Keypad::GetIntFromString(code, k);
            for (int t = 0; t < taps; ++t) {
                EXPECT_NO_THROW(client.Tap(testIdOf(*slots[k]))) << slots[k]->value("name", "");
                client.Wait(120); // the symbol slides in
            }
        }
    }
    playTiles(client, puzzle, mark);
}

// The object of the package with this object id.
inline const Json* withId(const Json& object, int id) {
    if (object.value("id", -1) == id) return &object;
    if (!object.contains("children")) return nullptr;
    for (const Json& child : object.at("children"))
        if (const Json* found = withId(child, id)) return found;
    return nullptr;
}

// The tiles tapped along a shortest way to the solved board.
inline void playFreeCell(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = fieldsOf(puzzle, "FreeCellBoard");
    const Json* free = withId(puzzle, fields.at("freeTile").at("ref"));
    ASSERT_TRUE(free) << "no free cell";
    std::map<int, free_cell_test::Cell> cells{
        {fields.at("freeTileID").get<int>(), {free->at("position")[0], free->at("position")[1]}}};
    std::vector<free_cell_test::Tile> tiles;
    std::vector<std::string> ids;
    for (const Json* tile : partsOf(puzzle, "FreeCellTile")) {
        const Json& t = fieldsOf(*tile, "FreeCellTile");
        cells[t.at("currentPosID")] = {tile->at("position")[0], tile->at("position")[1]};
        tiles.push_back({t.at("currentPosID"), t.at("finalID")});
        ids.push_back(testIdOf(*tile));
    }
    const std::vector<size_t> taps = free_cell_test::solve(cells, tiles);
    EXPECT_FALSE(taps.empty()) << "no slides solve the board";
    for (size_t k : taps) {
        EXPECT_NO_THROW(client.Tap(ids[k])) << ids[k];
        client.Wait(250); // the slide ends
    }
}

} // namespace e2e
