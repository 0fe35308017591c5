#pragma once
// The gramophone's knob, held on each mark in turn.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The knob is held towards each mark in the wanted order and let go there.
inline void playGramophone(Client& client, const Json&) {
    for (const char* mark : {"RedMark", "YellowMark", "BlueMark"}) {
        send(client, "press", idOf("GramophoneKnob"));
        client.Wait(40);
        send(client, "hold", idOf(mark));
        client.Wait(40);
        send(client, "release", idOf(mark));
        client.Wait(200);
    }
}

} // namespace e2e
