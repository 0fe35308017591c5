#pragma once
// The moving dots, each stopped as it runs by its mark.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The world y of the objects named `names`, read from the object tree.
inline std::vector<float> heightsOf(Client& client, const std::vector<std::string>& names) {
    std::vector<float> out(names.size(), 1e9f);
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        for (size_t k = 0; k < names.size(); ++k)
            if (o.name == names[k]) out[k] = o.positionY;
    return out;
}

// Each dot started by the stop button and stopped once it runs by its mark.
inline void playDots(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const std::string stop = e2e::idOf(name + "Stop");
    for (size_t k = 0; k < e2e::partsOf(puzzle, "MovingDot").size(); ++k) {
        const std::string dot = name + "Dot" + std::to_string(k), mark = name + "Mark" + std::to_string(k);
        EXPECT_NO_THROW(client.Tap(stop));
        bool stopped = false;
        for (int i = 0; i < 400 && !stopped; ++i) {
            const std::vector<float> y = heightsOf(client, {dot, mark});
            if (std::abs(y[0] - y[1]) < 0.25f) {
                EXPECT_NO_THROW(client.Tap(stop));
                stopped = true;
            } else {
                client.Wait(20);
            }
        }
        EXPECT_TRUE(stopped) << dot << " never ran by its mark";
    }
}

} // namespace e2e
