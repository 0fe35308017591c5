#pragma once
// The path sliders: each knob dragged along its track onto the mark at the
// track's end (a knob that slides on a tap is tapped).
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playPathSliders(Client& client, const Json& puzzle) {
    const std::map<int, const Json*> byId = objectsById(puzzle);
    for (int id : refsOf(fieldsOf(puzzle, "PathSlidersMinigame").at("sliders"))) {
        const Json& knob = *byId.at(id);
        if (fieldsOf(knob, "DraggableOnLineObject").value("moveOnClick", false))
            EXPECT_NO_THROW(client.Tap(testIdOf(knob))) << knob.at("name");
        else
            send(client, "drag", testIdOf(knob), idOf(knob.at("name").get<std::string>() + "End"));
        client.Wait(400);
    }
}

} // namespace e2e
