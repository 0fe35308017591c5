#pragma once
// The pouring puzzles: tubes and vials poured along a shortest way.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/pouring/TubeRowMinigame.h"
#include "game/puzzles/pouring/VialRackMinigame.h"

namespace e2e {

// The tubes dragged onto each other along a shortest way to four blue layers in one.
inline void playTubeRow(Client& client, const Json& puzzle, const std::string&) {
    std::vector<std::vector<int>> layers;
    std::vector<std::string> ids;
    for (const Json* tube : e2e::partsOf(puzzle, "PouringTube")) {
        layers.push_back(e2e::fieldsOf(*tube, "PouringTube").at("colorIndexList").get<std::vector<int>>());
        ids.push_back(e2e::testIdOf(*tube));
    }
    const auto way = game::TubeRowMinigame::Solution(layers);
    ASSERT_TRUE(way && !way->empty()) << "no pours solve the tubes";
    for (const auto& [from, to] : *way) {
        e2e::send(client, "drag", ids.at(static_cast<size_t>(from)), ids.at(static_cast<size_t>(to)));
        client.Wait(200);
    }
}

// The vials dropped onto each other along a shortest way to three of one colour.
inline void playVials(Client& client, const Json& puzzle, const std::string&) {
    std::vector<std::vector<int>> pairs;
    std::vector<std::string> ids;
    int capacity = 4;
    for (const Json* vial : e2e::partsOf(puzzle, "RackVial")) {
        const Json& f = e2e::fieldsOf(*vial, "RackVial");
        std::vector<int> bottomFirst;
        const std::vector<int> start = f.at("nizBojaZaInstanciranjeNaPocetku").get<std::vector<int>>();
        for (auto it = start.rbegin(); it != start.rend(); ++it)
            if (const int pair = game::VialLayer::Pair(*it); pair >= 0) bottomFirst.push_back(pair);
        pairs.push_back(bottomFirst);
        capacity = f.value("maxDuzinaNiza", 4);
        ids.push_back(e2e::testIdOf(*vial));
    }
    const auto way = game::VialRackMinigame::Solution(pairs, capacity);
    ASSERT_TRUE(way && !way->empty()) << "no drops solve the rack";
    for (const auto& [from, to] : *way) {
        e2e::send(client, "drag", ids.at(static_cast<size_t>(from)), ids.at(static_cast<size_t>(to)));
        client.Wait(1000); // a layer each 0.2 s
    }
}

} // namespace e2e
