#pragma once
// The pin lock: the clip held over each pin of the code.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The clip is held over each pin of the code in turn.
inline void playPinLock(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> pins;
    for (const Json* pin : e2e::partsOf(puzzle, "LockPin"))
        pins[e2e::fieldsOf(*pin, "LockPin").value("index", 0)] = e2e::testIdOf(*pin);
    const Json* clip = e2e::partsOf(puzzle, "LockClip").at(0);
    e2e::send(client, "press", e2e::testIdOf(*clip));
    const auto code = e2e::fieldsOf(puzzle, "PinLockMinigame").value("wanted", std::vector<int>{4, 5, 3, 6, 2, 1});
    auto open = [&] { return e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>"; };
    for (int pin : code)
        for (int k = 0; k < 12 && !open(); ++k) {
            e2e::send(client, "hold", pins.at(pin));
            client.Wait(30);
        }
    // the last pin opens the lock and the close-up goes: the finger is lifted over the room's mark
    e2e::send(client, "release", open() ? mark : pins.at(code.back()));
}

} // namespace e2e
