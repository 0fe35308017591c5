/*
 * Runs the code listeners first, then a snapshot of the authored calls.
 */
#include "game/room/mechanics/MyMultiEvent.h"

namespace game {

void MyMultiEvent::raise(const std::string& objectName) const {
    engine::Event<std::string>::raise(objectName);
    const std::vector<engine::PersistentCall> running = calls; // a call may change the list
    for (const engine::PersistentCall& call : running) {
        if (!call.argument.is_null()) {
            call.invoke();
            continue;
        }
        // The name goes into a copy, so the authored call keeps its null argument and takes the
        // next name too.
        engine::PersistentCall withName = call;
        withName.argument = objectName;
        withName.invoke();
    }
}

} // namespace game
