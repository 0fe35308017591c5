#pragma once
// A player of one kind of close-up: it plays the lock or puzzle whose package
// object carries a component of `type`, worked out from that object, until
// the room's `mark` (its trigger's "Open" object) may show.
#include "e2e/players/PlayerSupport.h"

#include <string>

namespace e2e {

struct CloseUpPlayer {
    const char* name; // the name a walkthrough gives it; the type's own player is named after the type
    const char* type; // the component the close-up's object carries
    void (*play)(Client& client, const Json& object, const std::string& mark);
};

} // namespace e2e
