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

// Each tile tapped on until it shows its first target (the vent's tiles too).
inline void playCycleTiles(Client& client, const Json& puzzle, const std::string&) {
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

// Each tile is tapped until it shows its target picture.
inline void playCycleTilesStepwise(Client& client, const Json& puzzle) {
    for (const Json* tile : e2e::partsOf(puzzle, "CycleTile")) {
        const Json& f = e2e::fieldsOf(*tile, "CycleTile");
        const int n = static_cast<int>(f.at("piecesSprites").size());
        const int from = f.at("currentID"), to = f.at("finalID");
        for (int t = 0; t < ((to - from) % n + n) % n; ++t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*tile))) << tile->at("name");
            client.Wait(80);
        }
    }
}

// Each tile is tapped on to its first right picture (pipes and tiles alike).
inline void playCycleTilesToFirstFinal(Client& client, const Json& puzzle) {
    for (const Json* tile : partsOf(puzzle, "CycleTile")) {
        const Json& f = fieldsOf(*tile, "CycleTile");
        const int n = static_cast<int>(f.at("piecesSprites").size());
        const int target = f.contains("finalIDs") ? f.at("finalIDs").at(0).get<int>() : f.at("finalID").get<int>();
        tapTimes(client, testIdOf(*tile), ((target - f.at("currentID").get<int>()) % n + n) % n);
    }
}

// Each key tapped on to its colour.
inline void playColourKeypad(Client& client, const Json& puzzle) {
    for (const Json* key : partsOf(puzzle, "CycleTile")) {
        const Json& f = fieldsOf(*key, "CycleTile");
        const int colours = static_cast<int>(f.at("piecesSprites").size());
        const int taps = ((f.at("finalID").get<int>() - f.value("currentID", 0)) % colours + colours) % colours;
        for (int t = 0; t < taps; ++t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*key)));
            client.Wait(100);
        }
    }
}

} // namespace e2e
