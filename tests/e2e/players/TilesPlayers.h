#pragma once
// The tile boards: each tile tapped round until it shows a picture it is right on.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each tile tapped until it stands on a state it is right on, a turn at a time.
inline void playTurningTiles(Client& client, const Json& puzzle) {
    for (const Json* tile : partsOf(puzzle, "TurnTile")) {
        const Json& f = fieldsOf(*tile, "TurnTile");
        const int states = f.contains("pictures") ? static_cast<int>(f.at("pictures").size()) : 4;
        const std::vector<int> good = f.at("goodIDs").get<std::vector<int>>();
        const bool symmetrical = f.value("symmetrical", false);
        int state = f.value("currentID", 0);
        auto right = [&](int s) {
            return std::find(good.begin(), good.end(), s) != good.end() ||
                   (symmetrical && std::find(good.begin(), good.end(), (s + 2) % states) != good.end());
        };
        for (int guard = 0; guard < states && !right(state); ++guard) {
            EXPECT_NO_THROW(client.Tap(testIdOf(*tile)));
            client.Wait(250);
            state = (state + 1) % states;
        }
    }
}

// Each tile tapped on until it shows its first target (its first right
// picture where it has several; a two-state tile is tapped once when it is
// wrong): the vents, pipes, flowers and colour keys too.
inline void playCycleTiles(Client& client, const Json& puzzle) {
    for (const Json* tile : partsOf(puzzle, "CycleTile")) {
        const Json& fields = fieldsOf(*tile, "CycleTile");
        const int pictures = static_cast<int>(fields.at("piecesSprites").size());
        const int from = fields.value("currentID", 0);
        const int to = fields.contains("finalIDs") ? fields.at("finalIDs").at(0).get<int>() : fields.at("finalID").get<int>();
        const int taps = fields.value("twoState", false) ? (from != to ? 1 : 0) : ((to - from) % pictures + pictures) % pictures;
        tapTimes(client, testIdOf(*tile), taps, 100);
    }
}

} // namespace e2e
