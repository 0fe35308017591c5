#pragma once
// The switch-places picture: its parts are shuffled when the close-up opens,
// so the player reads where each stands from the object tree and taps a part
// and then the one on its place until every part is home.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playSwitchPlaces(Client& client, const Json& puzzle) {
    const Json& fields = fieldsOf(puzzle, "PuzzleSwitchPlacesController");
    const std::map<int, const Json*> byId = objectsById(puzzle);
    struct Part {
        std::string name, id;
        std::pair<float, float> home; // its place in the package, local to the puzzle
    };
    std::vector<Part> parts;
    for (int id : refsOf(fields.at("allParts"))) {
        const Json& part = *byId.at(id);
        parts.push_back({part.at("name").get<std::string>(), testIdOf(part), xyOf(part)});
    }
    ASSERT_GE(parts.size(), 2u);
    client.Wait(300); // the shuffle runs as the close-up's objects start

    // Where each part stands now, as the index of the home it is on: the
    // close-up maps the package's places onto the world by one scale and one
    // offset, read from the centre and the spread of the parts.
    // Empty while a part is not in the object tree.
    const auto standing = [&]() -> std::vector<size_t> {
        std::vector<game::testing::ObjectInfo> tree;
        try {
            tree = client.GetObjectTree().objects;
        } catch (const std::exception&) {
            return {};
        }
        std::vector<std::pair<float, float>> world;
        for (const Part& p : parts) {
            const std::string suffix = "/" + p.name;
            const auto info = std::find_if(tree.begin(), tree.end(), [&](const game::testing::ObjectInfo& o) {
                return o.active && o.debugPath.size() >= suffix.size() &&
                       o.debugPath.compare(o.debugPath.size() - suffix.size(), suffix.size(), suffix) == 0;
            });
            if (info == tree.end()) return {};
            world.emplace_back(info->positionX, info->positionY);
        }
        const auto centre = [](const std::vector<std::pair<float, float>>& points) {
            std::pair<float, float> c{0, 0};
            for (const auto& q : points) c = {c.first + q.first, c.second + q.second};
            return std::pair{c.first / static_cast<float>(points.size()), c.second / static_cast<float>(points.size())};
        };
        const auto spread = [](const std::vector<std::pair<float, float>>& points, std::pair<float, float> c) {
            float s = 0;
            for (const auto& q : points) s += std::hypot(q.first - c.first, q.second - c.second);
            return s;
        };
        std::vector<std::pair<float, float>> homes;
        for (const Part& p : parts) homes.push_back(p.home);
        const auto cw = centre(world);
        const auto ch = centre(homes);
        const float scale = spread(world, cw) / std::max(spread(homes, ch), 1e-4f);
        std::vector<size_t> on;
        for (const auto& w : world) {
            size_t best = 0;
            float bestDistance = 1e9f;
            for (size_t s = 0; s < homes.size(); ++s) {
                const float d = std::hypot(cw.first + (homes[s].first - ch.first) * scale - w.first,
                                           cw.second + (homes[s].second - ch.second) * scale - w.second);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = s;
                }
            }
            on.push_back(best);
        }
        return on;
    };
    const auto swapParts = [&](size_t a, size_t b, std::vector<size_t> expected) {
        EXPECT_NO_THROW(client.Tap(parts[a].id)) << parts[a].name;
        client.Wait(150);
        EXPECT_NO_THROW(client.Tap(parts[b].id)) << parts[b].name;
        // Input is off until both have glided to their new places.
        EXPECT_TRUE(waitFor(client, [&] { return standing() == expected; }, 8000)) << parts[a].name << " and " << parts[b].name;
        client.Wait(200);
    };

    std::vector<size_t> on;
    ASSERT_TRUE(waitFor(client, [&] { return !(on = standing()).empty(); }, 10000)) << "the parts are not in the object tree";
    bool moved = false;
    for (size_t home = 0; home < parts.size(); ++home) {
        if (on[home] == home) continue;
        const size_t holder = static_cast<size_t>(std::find(on.begin(), on.end(), home) - on.begin());
        ASSERT_LT(holder, parts.size()) << "no part stands on place " << home;
        std::swap(on[home], on[holder]);
        swapParts(home, holder, on);
        moved = true;
    }
    if (!moved) { // shuffled into the solved picture: the layout is judged only after a move
        std::swap(on[0], on[1]);
        swapParts(0, 1, on);
        std::swap(on[0], on[1]);
        swapParts(0, 1, on);
    }
}

} // namespace e2e
