#pragma once
// The coin tray: each coin onto a wanted spot.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each coin onto a wanted spot of the tray.
inline void playCoinTray(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_J4_CoinMinigame");
    const Json& points = f.at("allPoints");
    std::vector<std::string> spots;
    for (const Json& wanted : f.at("finalPositions"))
        for (size_t k = 0; k < points.size(); ++k)
            if (points[k] == wanted) spots.push_back(idOf("Spot" + std::to_string(k - (points.size() - 4))));
    const std::vector<const Json*> coins = partsOf(puzzle, "NearestPointTile");
    for (size_t k = 0; k < coins.size() && k < spots.size(); ++k) {
        send(client, "drag", testIdOf(*coins[k]), spots[k]);
        client.Wait(400);
    }
}

} // namespace e2e
