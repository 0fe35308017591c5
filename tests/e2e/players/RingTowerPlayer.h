#pragma once
// The ring tower: the pegs dropped onto the peg of ring 1.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The pegs are dropped onto the peg of ring 1, the one with the smallest top ring first.
inline void playTower(Client& client, const Json& puzzle) {
    struct Peg {
        std::string id;
        std::vector<int> rings;
    };
    std::vector<Peg> pegs;
    for (const Json* peg : partsOf(puzzle, "Room_I5_TowerPeg")) {
        Peg p{testIdOf(*peg), {}};
        for (const Json* ring : partsOf(*peg, "Room_I5_TowerRing"))
            p.rings.push_back(fieldsOf(*ring, "Room_I5_TowerRing").at("id"));
        pegs.push_back(p);
    }
    auto base = std::find_if(pegs.begin(), pegs.end(),
                             [](const Peg& p) { return std::count(p.rings.begin(), p.rings.end(), 1) > 0; });
    ASSERT_NE(base, pegs.end());
    for (int guard = 0; guard < 8; ++guard) {
        Peg* next = nullptr;
        for (Peg& p : pegs)
            if (&p != &*base && !p.rings.empty() &&
                (!next || *std::max_element(p.rings.begin(), p.rings.end()) <
                              *std::max_element(next->rings.begin(), next->rings.end())))
                next = &p;
        if (!next) break;
        send(client, "drag", next->id, base->id);
        client.Wait(500);
        const auto top = std::max_element(next->rings.begin(), next->rings.end());
        base->rings.push_back(*top);
        next->rings.erase(top);
    }
}

} // namespace e2e
