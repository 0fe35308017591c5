#pragma once
// The magnet safe, and its tablet, which only a skip ends.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The magnet dragged onto each stage's find piece and held there past the second.
inline void playMagnetSafe(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_R5_SafeController");
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const std::string magnet = ids.at(f.at("magnet").at("ref").get<int>());
    for (const Json& stage : f.at("findPieces")) {
        send(client, "drag", magnet, ids.at(stage.at("ref").get<int>()));
        client.Wait(static_cast<int>(1000 * f.value("allHitHoldDuration", 1.0f)) + 600);
    }
}

// Only a skip ends it: the player skips it, as the puzzle asks.
inline void playBySkip(Client& client, const Json&) { EXPECT_EQ(client.CallMethod("TestGameAdapter", "SkipMinigame"), "true"); }

} // namespace e2e
