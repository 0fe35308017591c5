#pragma once
// The box sliders, each piece dragged onto its target.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each piece dragged onto the mark of its target ("<piece>Target"), the main
// pieces last, then one other piece tapped where it is: a main piece's
// release checks nothing.
inline void playBoxSliders(Client& client, const Json& puzzle) {
    const std::map<int, const Json*> objects = objectsById(puzzle);
    std::string checker;
    for (const bool main : {false, true})
        for (const Json& r : fieldsOf(puzzle, "Room_S2_SlidersController").at("allSliders")) {
            const Json& piece = *objects.at(r.at("ref").get<int>());
            if (fieldsOf(piece, "Room_S2_SlidersMainPiece").value("mainPiece", false) != main) continue;
            send(client, "drag", testIdOf(piece), idOf(piece.at("name").get<std::string>() + "Target"));
            client.Wait(300);
            if (!main) checker = testIdOf(piece);
        }
    ASSERT_FALSE(checker.empty()) << "no piece checks the board";
    EXPECT_NO_THROW(client.Tap(checker));
    client.Wait(300);
}

} // namespace e2e
