#pragma once
// The aquarium's catch.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The reel button is held a moment (a drag on the spot, held every frame)
// whenever the bar has sunk below the fish, the two read from the object
// tree, until the catch is done.
inline void playAquarium(Client& client, const Json&, const std::string& mark) {
    const std::string button = idOf("ReelButton");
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
}

} // namespace e2e
