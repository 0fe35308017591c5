#pragma once
// The frames: a slot keypad tapped round to its code, then the frame's pieces.
#include "e2e/players/PlayerSupport.h"
#include "e2e/players/TilesPlayers.h"

#include "game/room/mechanics/Keypad.h"

namespace e2e {

// Each slot of the frame's keypad tapped round to its code's symbol (every
// slot starts on its first), then the frame's pieces like tiles.
inline void playFrame(Client& client, const Json& puzzle) {
    for (const Json* keypad : partsOf(puzzle, "Keypad")) {
        const std::string code = fieldsOf(*keypad, "Keypad").at("code");
        const std::vector<const Json*> slots = partsOf(*keypad, "KeypadSlot");
        ASSERT_EQ(slots.size(), code.size()) << "a slot for each symbol of the code";
        for (size_t k = 0; k < slots.size(); ++k) {
            const int taps = game::Keypad::GetIntFromString(code, k);
            for (int t = 0; t < taps; ++t) {
                EXPECT_NO_THROW(client.Tap(testIdOf(*slots[k]))) << slots[k]->value("name", "");
                client.Wait(120); // the symbol slides in
            }
        }
    }
    playCycleTiles(client, puzzle);
}

} // namespace e2e
