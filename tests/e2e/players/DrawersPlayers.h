#pragma once
// The linked drawers closed, and the dice turned to their sum.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The drawers whose taps (each flipping its link too) leave every one closed.
inline void playDrawers(Client& client, const Json& puzzle) {
    std::map<int, size_t> index;
    const std::vector<const Json*> drawers = partsOf(puzzle, "LinkedDrawer");
    for (size_t k = 0; k < drawers.size(); ++k) index[drawers[k]->at("id").get<int>()] = k;
    std::vector<bool> opened;
    std::vector<std::optional<size_t>> link;
    for (const Json* d : drawers) {
        const Json& f = fieldsOf(*d, "LinkedDrawer");
        opened.push_back(f.value("opened", false));
        link.push_back(f.contains("otherDrawer") ? std::optional(index.at(f.at("otherDrawer").at("ref").get<int>()))
                                                 : std::nullopt);
    }
    for (unsigned taps = 0; taps < (1u << drawers.size()); ++taps) {
        std::vector<bool> state = opened;
        for (size_t k = 0; k < drawers.size(); ++k)
            if (taps & (1u << k)) {
                state[k] = !state[k];
                if (link[k]) state[*link[k]] = !state[*link[k]];
            }
        if (std::find(state.begin(), state.end(), true) != state.end()) continue;
        for (size_t k = 0; k < drawers.size(); ++k)
            if (taps & (1u << k)) {
                EXPECT_NO_THROW(client.Tap(testIdOf(*drawers[k])));
                client.Wait(150);
            }
        return;
    }
    ADD_FAILURE() << "no taps close every drawer";
}

// Taps on the dice until their faces add up to the target: one die turned to
// what makes up the sum when one can, else the first die turned to its top face.
inline void playDice(Client& client, const Json& puzzle) {
    const int target = e2e::fieldsOf(puzzle, "DiceSumMinigame").value("targetSum", 16);
    struct Die {
        std::string id;
        int value, faces;
    };
    std::vector<Die> dice;
    for (const Json* d : e2e::partsOf(puzzle, "TapDie")) {
        const Json& f = e2e::fieldsOf(*d, "TapDie");
        dice.push_back({e2e::testIdOf(*d), f.value("diceValue", 1), static_cast<int>(f.at("diceSprites").size())});
    }
    const auto turn = [&](Die& d, int to) {
        for (; d.value != to; d.value = d.value % d.faces + 1) EXPECT_NO_THROW(client.Tap(d.id));
    };
    for (size_t pass = 0; pass <= dice.size(); ++pass) {
        int sum = 0;
        for (const Die& d : dice) sum += d.value;
        if (sum == target) return;
        auto fits = std::find_if(dice.begin(), dice.end(), [&](const Die& d) {
            const int to = d.value + target - sum;
            return to >= 1 && to <= d.faces;
        });
        if (fits != dice.end()) {
            turn(*fits, fits->value + target - sum);
            return;
        }
        turn(dice.at(pass % dice.size()), dice[pass % dice.size()].faces);
    }
    ADD_FAILURE() << "the dice never add up to " << target;
}

} // namespace e2e
