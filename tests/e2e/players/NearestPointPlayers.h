#pragma once
// The nearest-point boards: tiles dragged onto their points.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The board's tiles in the order of its points: tile k is dragged onto the
// tile lying on point k, which goes to where tile k came from.
inline void playNearestPoints(Client& client, const Json& puzzle) {
    const Json& points = fieldsOf(puzzle, "NearestPointBoard").at("allPoints");
    std::vector<const Json*> tiles = partsOf(puzzle, "NearestPointTile");
    std::vector<size_t> at; // the point of each tile
    for (const Json* tile : tiles) {
        const Json& p = tile->at("position");
        size_t nearest = 0;
        for (size_t k = 0; k < points.size(); ++k)
            if (std::hypot(points[k][0].get<float>() - p[0].get<float>(), points[k][1].get<float>() - p[1].get<float>()) <
                std::hypot(points[nearest][0].get<float>() - p[0].get<float>(),
                           points[nearest][1].get<float>() - p[1].get<float>()))
                nearest = k;
        at.push_back(nearest);
    }
    for (size_t k = 0; k < tiles.size() && k < points.size(); ++k) {
        if (at[k] == k) continue;
        const auto occupant = std::find(at.begin(), at.end(), k);
        ASSERT_NE(occupant, at.end()) << "no tile lies on point " << k;
        const size_t other = static_cast<size_t>(occupant - at.begin());
        send(client, "drag", testIdOf(*tiles[k]), testIdOf(*tiles[other]));
        settle(client); // the tiles land
        std::swap(at[k], at[other]);
    }
}

// The star: point by point, the piece it wants dragged onto it (the one
// there takes the dragged piece's place).
inline void playStar(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const Json& f = e2e::fieldsOf(puzzle, "NearestPointBoard");
    const Json& points = f.at("allPoints");
    std::vector<int> ids, at; // by tile: its id and the point it lies on
    std::vector<std::string> tiles;
    for (const Json* tile : e2e::partsOf(puzzle, "NearestPointTile")) {
        tiles.push_back(e2e::testIdOf(*tile));
        ids.push_back(e2e::fieldsOf(*tile, "NearestPointTile").value("ID", 0));
        const Json& p = tile->at("position");
        int point = -1;
        for (size_t k = 0; k < points.size(); ++k)
            if (std::abs(points[k][0].get<float>() - p[0].get<float>()) < 1e-3f &&
                std::abs(points[k][1].get<float>() - p[1].get<float>()) < 1e-3f)
                point = static_cast<int>(k);
        ASSERT_GE(point, 0) << tile->at("name") << " lies on no point";
        at.push_back(point);
    }
    const Json& wanted = f.at("finalIDs");
    for (size_t k = 0; k < points.size(); ++k) {
        auto tile = std::find(ids.begin(), ids.end(), wanted[k].get<int>());
        ASSERT_NE(tile, ids.end()) << "no piece for point " << k;
        const size_t t = static_cast<size_t>(tile - ids.begin());
        if (at[t] == static_cast<int>(k)) continue;
        e2e::send(client, "drag", tiles[t], e2e::idOf(name + "Point" + std::to_string(k)));
        settle(client); // the tiles land
        for (int& other : at)
            if (other == static_cast<int>(k)) other = at[t];
        at[t] = static_cast<int>(k);
    }
}

} // namespace e2e
