#pragma once
// The aquarium's catch.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Whether the game runs its frames unpaced (a target frame rate of 0).
inline bool runsUnpaced(Client& client) {
    const Json report = frameReport(client);
    return report.contains("targetFrameRate") && report.at("targetFrameRate").get<double>() <= 0;
}

// The reel button is held a moment (a drag on the spot, held every frame)
// whenever the bar has sunk below the fish, the two read from the object
// tree, until the catch is done. Unpaced, the game runs dozens of frames
// while the driver reads the tree and sends the next hold, and the bar sinks
// to the bottom in them; at a tenth of the time scale those frames count for
// little, while the holds, timed in game time, are as long as ever.
inline void playAquarium(Client& client, const Json&, const std::string& mark) {
    const std::string button = idOf("ReelButton");
    const bool slowed = runsUnpaced(client);
    if (slowed) client.SetTimeScale(0.1f);
    for (int i = 0; i < 600 && !e2e::shows(client, mark); ++i) {
        std::optional<float> bar, fish;
        for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
            if (o.name == "CatchBar") bar = o.positionY;
            if (o.name == "Fish") fish = o.positionY;
        }
        if (!bar || !fish) break; // finished: the close-up is gone
        if (*bar < *fish - 0.1f) {
            game::testing::Command hold = client.CreateCommand("drag", button);
            hold.endObjectId = button;
            hold.duration = 0.2f;
            // the catch may end (and the close-up shut) just before the hold
            if (e2e::errorCodeOf([&] { client.SendAndWait(hold); }) != "<no error>") break;
        } else {
            client.Wait(40);
        }
    }
    if (slowed) client.SetTimeScale(1);
}

} // namespace e2e
