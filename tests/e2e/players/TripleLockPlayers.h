#pragma once
// The triple lock: each group chosen, its dials turned to their digits.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each group chosen, then each dial grabbed at the tick of its position and
// let go on the tick of its digit.
inline void playTripleLock(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const std::vector<int> wanted = fieldsOf(puzzle, "TripleLockMinigame").at("finalCombination").get<std::vector<int>>();
    int position[3] = {0, 0, 0};
    for (size_t g = 0; g * 3 < wanted.size(); ++g) {
        EXPECT_NO_THROW(client.Tap(idOf(name + "Group" + std::to_string(g))));
        client.Wait(100);
        for (int j = 0; j < 3; ++j) {
            const std::string dial = name + "Dial" + std::to_string(j);
            const int to = (10 - wanted[g * 3 + static_cast<size_t>(j)]) % 10;
            send(client, "press", idOf(dial + "Tick" + std::to_string(position[j])));
            client.Wait(40);
            send(client, "hold", idOf(dial + "Tick" + std::to_string(to)));
            client.Wait(40);
            send(client, "release", idOf(dial + "Tick" + std::to_string(to)));
            client.Wait(300);
            position[j] = to;
        }
    }
}

} // namespace e2e
