/*
 * Rebuilds the board's geometry from the puzzle's JSON, lets the board's own search find the
 * steps, and replays them as drags. The probe points are moved along after each drag, so the next
 * one starts from where the block now stands.
 */
#pragma once
// The sliding blocks: the shortest way out, block by block.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/blocks/SlidingBlocksBoard.h"

namespace e2e {

// The position as stored, with z dropped and no parent's offset added; cells and blocks are
// therefore compared as if in one frame.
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
        // The last child is not taken as a probe. Writing k + 1 < size also keeps the unsigned
        // count from wrapping when there are no children.
        for (size_t k = 0; k + 1 < children.size(); ++k) shape.probes.push_back(positionOf(*block) + positionOf(children[k]));
        shapes.push_back(shape);
        ids.push_back(testIdOf(*block));
    }
    const auto steps = game::SlidingBlocksBoard::Search(cells, shapes);
    ASSERT_TRUE(steps && !steps->empty()) << "no slides bring the main block out";
    for (const auto& [b, direction] : *steps) {
        game::SlidingBlocksBoard::Shape& shape = shapes[b];
        // Directions 0 and 2 go towards larger coordinates, the others towards smaller ones.
        const float sign = direction == 0 || direction == 2 ? 1.0f : -1.0f;
        auto along = [&](engine::Vec3 p) { return (shape.horizontal ? p.x : p.y) * sign; };
        // The sign makes the front probe the maximum either way: for probes at x = 0 and 1.7
        // moving left, the values are 0 and -1.7, so the one at 0 leads.
        const engine::Vec3 lead = *std::max_element(shape.probes.begin(), shape.probes.end(),
                                                    [&](engine::Vec3 a, engine::Vec3 c) { return along(a) < along(c); });
        // The nearest cell is searched for, as a probe need not lie exactly on a cell's centre.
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
