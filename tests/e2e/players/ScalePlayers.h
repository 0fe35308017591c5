#pragma once
// The balance scale: two pairs of equal weight, one on each pan.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The test id of the pan's dish (its first child): a pan has no picture of
// its own, and both dishes share a name, so the dish is found under the
// pan's path in the tree.
inline std::string dishOf(Client& client, const Json& pan) {
    const std::string dish = pan.at("children").at(0).at("name");
    const std::string under = testIdOf(pan) + "--";
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        if (o.name == dish && o.id.find(under) != std::string::npos) return o.id;
    ADD_FAILURE() << "no " << dish << " under " << under;
    return {};
}

// Four weights whose two pairs weigh the same, a pair dragged onto each pan.
inline void playBalanceScale(Client& client, const Json& puzzle) {
    std::vector<std::pair<int, std::string>> weights; // mass, test id
    for (const Json* w : partsOf(puzzle, "ScaleWeight"))
        weights.emplace_back(fieldsOf(*w, "ScaleWeight").at("weight").get<int>(), testIdOf(*w));
    std::string left, right;
    for (const Json* pan : partsOf(puzzle, "ScalePan"))
        (fieldsOf(*pan, "ScalePan").at("tasType") == "Levi" ? left : right) = dishOf(client, *pan);
    const size_t n = weights.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = 0; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d) {
                    if (c == a || c == b || d == a || d == b) continue;
                    if (weights[a].first + weights[b].first != weights[c].first + weights[d].first) continue;
                    for (const auto& [weight, pan] : {std::pair{a, left}, {b, left}, {c, right}, {d, right}}) {
                        send(client, "drag", weights[weight].second, pan);
                        client.Wait(700); // the beam tilts
                    }
                    return;
                }
    ADD_FAILURE() << "no four weights balance";
}

} // namespace e2e
