#pragma once
// The entry puzzles: digits rolled to a combination, the symbols of a lockbox.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each digit rolled up from where it stands to the combination's.
inline void playScaleKeypad(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "ScaleKeypad");
    const std::vector<int> now = f.at("currentCombination"), wanted = f.at("finalCombination");
    std::map<int, std::string> up;
    for (const Json* button : partsOf(puzzle, "ScaleKeypadButton"))
        if (fieldsOf(*button, "ScaleKeypadButton").value("up", false))
            up[fieldsOf(*button, "ScaleKeypadButton").at("ID")] = testIdOf(*button);
    for (size_t k = 0; k < wanted.size(); ++k) tapTimes(client, up.at(static_cast<int>(k)), ((wanted[k] - now[k]) % 10 + 10) % 10);
}

// The three symbols of the solution, tapped in turn.
inline void playLockbox(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const Json& solution = e2e::fieldsOf(puzzle, "ElementLockbox").at("solutionBlocks");
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NO_THROW(client.Tap(e2e::idOf(name + solution.at(k).get<std::string>())));
        client.Wait(100);
    }
}

} // namespace e2e
