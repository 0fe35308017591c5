#pragma once
// Wire players for the boards that several rooms share: click-to-cycle
// tiles, the frames (a slot keypad, or pieces the scene clicks), the
// free-cell board and the sliding blocks, each played from its close-up's package data.
#include "WireRoomPlay.h"

#include "game/puzzles/blocks/SlidingBlocksBoard.h"
#include "game/puzzles/freecell/FreeCellSolver.h"
#include "game/room/mechanics/Keypad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

inline engine::Vec3 positionOf(const Json& object) {
    const Json& at = object.at("position");
    return {at[0].get<float>(), at[1].get<float>(), 0};
}

// Each step of a shortest way out, as a drag from the block to the cell under
// its leading probe point (half a cell: one step's travel).
inline void playBlocks(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = fieldsOf(puzzle, "SlidingBlocksBoard");
    std::vector<engine::Vec3> cells;
    std::vector<std::string> cellIds;
    for (const Json& ref : fields.at("allTriggers")) {
        const Json* cell = withId(puzzle, ref.at("ref"));
        ASSERT_TRUE(cell) << "a cell is missing";
        cells.push_back(positionOf(*cell));
        cellIds.push_back(testIdOf(*cell));
    }
    std::vector<game::SlidingBlocksBoard::Shape> shapes;
    std::vector<std::string> ids;
    for (const Json* block : partsOf(puzzle, "SlidingBlock")) {
        const Json& f = fieldsOf(*block, "SlidingBlock");
        game::SlidingBlocksBoard::Shape shape;
        shape.main = f.value("mainPiece", false);
        shape.horizontal = f.value("horizontal", false);
        shape.step = shape.horizontal ? engine::Vec3{f.value("distanceX", 1.7f), 0, 0} : engine::Vec3{0, f.value("distanceY", 1.43f), 0};
        const Json& children = block->at("children");
        for (size_t k = 0; k + 1 < children.size(); ++k) shape.probes.push_back(positionOf(*block) + positionOf(children[k]));
        shapes.push_back(shape);
        ids.push_back(testIdOf(*block));
    }
    const auto steps = game::SlidingBlocksBoard::Search(cells, shapes);
    ASSERT_TRUE(steps && !steps->empty()) << "no slides bring the main block out";
    for (const auto& [b, direction] : *steps) {
        game::SlidingBlocksBoard::Shape& shape = shapes[b];
        const float sign = direction == 0 || direction == 2 ? 1.0f : -1.0f;
        auto along = [&](engine::Vec3 p) { return (shape.horizontal ? p.x : p.y) * sign; };
        const engine::Vec3 lead = *std::max_element(shape.probes.begin(), shape.probes.end(),
                                                    [&](engine::Vec3 a, engine::Vec3 c) { return along(a) < along(c); });
        size_t cell = 0;
        for (size_t c = 1; c < cells.size(); ++c)
            if (std::hypot(cells[c].x - lead.x, cells[c].y - lead.y) < std::hypot(cells[cell].x - lead.x, cells[cell].y - lead.y))
                cell = c;
        send(client, "drag", ids[b], cellIds[cell]);
        client.Wait(300);
        for (engine::Vec3& p : shape.probes) p = p + shape.step * sign;
    }
}

} // namespace e2e
