#pragma once
// The stamp sheet: each set's stamps in turn.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each set's stamps, one tap each, in the sets' order.
inline void playStamps(Client& client, const Json& puzzle) {
    std::map<int, std::string> stamps;
    for (const Json* s : e2e::partsOf(puzzle, "StampPiece")) {
        const Json& f = e2e::fieldsOf(*s, "StampPiece");
        if (!f.value("isRedStamp", false)) stamps[f.value("ID", 0)] = e2e::testIdOf(*s);
    }
    for (const Json& set : e2e::fieldsOf(puzzle, "StampSheet").at("allFinalPatterns")) {
        for (int id : set.at("finalPatternList")) {
            EXPECT_NO_THROW(client.Tap(stamps.at(id))) << id;
            client.Wait(500);
        }
        client.Wait(400);
    }
}

} // namespace e2e
