#pragma once
// The cupboard sliders, each dragged onto its mark.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each slider is dragged onto its mark.
inline void playCupboardSliders(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    for (const Json* slider : e2e::partsOf(puzzle, "CupboardSlider")) {
        const int mark = e2e::fieldsOf(*slider, "CupboardSlider").at("slider_FinalPos").at("ref");
        e2e::send(client, "drag", e2e::testIdOf(*slider), ids.at(mark));
        client.Wait(200);
    }
}

} // namespace e2e
