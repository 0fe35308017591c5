/*
 * Plans the block puzzle on a model read from the puzzle's Json, then taps the plan out on the
 * client. Stacks become lists of symbols and target points become stack and level pairs;
 * shortestMoves searches from one to the other, and each move is played as two taps. A stack is
 * known by its index throughout, so start, stackIds and xs must be filled in the same order.
 */
#pragma once
// The stacked blocks, moved by the fewest moves of top blocks.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The fewest moves of top blocks that bring symbol i + 1 onto target point i.
inline void playStacks(Client& client, const Json& puzzle) {
    constexpr float kStep = 1.288f;
    std::map<int, const Json*> byId;
    for (const char* type : {"StackBlock", "BlockStack"})
        for (const Json* o : e2e::partsOf(puzzle, type)) byId[o->at("id").get<int>()] = o;
    const Json& board = e2e::fieldsOf(puzzle, "StackedBlocksMinigame");
    const Json* floor = e2e::findNamed(puzzle, "EmptyPos");
    ASSERT_TRUE(floor);
    using State = std::vector<std::vector<int>>; // by stack, symbols from the bottom up
    State start;
    std::vector<std::string> stackIds;
    std::vector<float> xs;
    for (const Json* stack : e2e::partsOf(puzzle, "BlockStack")) {
        std::vector<int> symbols;
        // Each symbol goes in at the front, which reverses myPieces: 3, 1, 2 becomes 2, 1, 3, with
        // the movable block at the back.
        for (int ref : refsOf(e2e::fieldsOf(*stack, "BlockStack").at("myPieces")))
            symbols.insert(symbols.begin(), e2e::fieldsOf(*byId.at(ref), "StackBlock").at("symbolID").get<int>());
        start.push_back(symbols);
        stackIds.push_back(e2e::testIdOf(*stack));
        xs.push_back(xyOf(*stack).first);
    }
    std::vector<std::pair<size_t, size_t>> places; // (stack, level) of each target point
    for (int ref : refsOf(board.at("finalPoints"))) {
        const Json* point = withId(puzzle, ref);
        ASSERT_TRUE(point);
        const auto [x, y] = xyOf(*point);
        // The point belongs to the stack nearest in x; on a tie the earlier stack wins.
        const size_t stack = static_cast<size_t>(std::min_element(xs.begin(), xs.end(), [&](float a, float b) {
                                                     return std::abs(a - x) < std::abs(b - x);
                                                 }) - xs.begin());
        // Rounding absorbs small offsets: 2.6 above the floor is 2.02 steps, so level 2, the third
        // block up.
        places.emplace_back(stack, static_cast<size_t>(std::lround((y - xyOf(*floor).second) / kStep)));
    }
    using Move = std::pair<size_t, size_t>;
    const std::vector<Move> moves = shortestMoves<State, Move>(
        start,
        [&](const State& s) {
            for (size_t i = 0; i < places.size(); ++i) {
                const auto& [stack, level] = places[i];
                // The size is tested first because the stack may be too short to index at this
                // level.
                if (level >= s[stack].size() || s[stack][level] != static_cast<int>(i) + 1) return false;
            }
            return true;
        },
        [](const State& s) {
            std::vector<std::pair<Move, State>> out;
            for (size_t a = 0; a < s.size(); ++a)
                for (size_t b = 0; b < s.size(); ++b) {
                    // A stack takes four blocks at most, so a full one is no destination.
                    if (a == b || s[a].empty() || s[b].size() >= 4) continue;
                    State to = s;
                    to[b].push_back(to[a].back());
                    to[a].pop_back();
                    out.push_back({{a, b}, to});
                }
            return out;
        });
    for (const auto& [from, to] : moves) {
        EXPECT_NO_THROW(client.Tap(stackIds.at(from)));
        EXPECT_NO_THROW(client.Tap(stackIds.at(to)));
        client.Wait(700); // lifted, carried and dropped
    }
}

} // namespace e2e
