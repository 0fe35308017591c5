#pragma once
// The coin rings, turned by their solver's shortest way.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/coinrings/CoinRingsSolver.h"

namespace e2e {

// The ring buttons tapped along a shortest way to the wanted coins.
inline void playCoinRings(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = e2e::fieldsOf(puzzle, "CoinRings");
    std::vector<int> wanted;
    for (const Json& coin : fields.at("finalList")) wanted.push_back(coin.at("ref"));
    std::vector<size_t> on;
    for (const Json& coin : fields.at("coins"))
        on.push_back(static_cast<size_t>(std::find(wanted.begin(), wanted.end(), coin.at("ref").get<int>()) - wanted.begin()));
    const char* flags[] = {"upLeft", "upRight", "downLeft", "downRight"}; // the rings' order in the puzzle
    std::map<size_t, std::string> buttons;
    for (const Json* button : e2e::partsOf(puzzle, "CoinRingButton"))
        for (size_t r = 0; r < 4; ++r)
            if (e2e::fieldsOf(*button, "CoinRingButton").value(flags[r], false)) buttons[r] = e2e::testIdOf(*button);
    const std::vector<size_t> turns = coin_rings_test::solve(on);
    EXPECT_FALSE(turns.empty()) << "no turns solve the rings";
    for (size_t r : turns) {
        EXPECT_NO_THROW(client.Tap(buttons.at(r))) << flags[r];
        client.Wait(400); // the turn ends
    }
}

} // namespace e2e
