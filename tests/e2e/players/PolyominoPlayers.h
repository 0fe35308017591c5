#pragma once
// The polyomino board: each piece onto the slot of its solved picture.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each piece dragged by its first cell onto the slot where the solved picture shows that cell.
inline void playPolyomino(Client& client, const Json& puzzle) {
    const std::vector<const Json*> slots = e2e::partsOf(puzzle, "PolyominoSlot");
    const std::vector<const Json*> pieces = e2e::partsOf(puzzle, "PolyominoPiece");
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Json* solved = e2e::findNamed(puzzle, "Solved" + std::to_string(k) + "0");
        ASSERT_TRUE(solved) << "no solved picture of piece " << k;
        const Json* slot = nullptr;
        for (const Json* s : slots)
            if (near(xyOf(*s), xyOf(*solved))) slot = s;
        ASSERT_TRUE(slot) << "the solved picture of piece " << k << " lies on no slot";
        e2e::send(client, "drag", e2e::testIdOf(*pieces[k]), e2e::testIdOf(*slot));
        client.Wait(200);
    }
}

} // namespace e2e
