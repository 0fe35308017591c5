#pragma once
// The red chips, sent from the highest number down.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The chips sent from the highest number down (the track fills from its far
// end), each once the one before has hopped home.
inline void playRedChips(Client& client, const Json& puzzle) {
    std::vector<int> hopMs;
    for (const Json* field : e2e::partsOf(puzzle, "ChipField"))
        hopMs.push_back(e2e::fieldsOf(*field, "ChipField").value("arcMode", "None") == "None" ? 250 : 400);
    std::vector<std::pair<int, std::string>> chips; // number, test id
    for (const Json* chip : e2e::partsOf(puzzle, "RedChip"))
        chips.emplace_back(e2e::fieldsOf(*chip, "RedChip").value("chipdID", 0), e2e::testIdOf(*chip));
    std::sort(chips.rbegin(), chips.rend());
    for (const auto& [number, id] : chips) {
        EXPECT_NO_THROW(client.Tap(id)) << "chip " << number;
        int travel = 200 + 300;
        for (int k = 0; k <= number && k < static_cast<int>(hopMs.size()); ++k) travel += hopMs[static_cast<size_t>(k)];
        client.Wait(travel);
    }
}

} // namespace e2e
