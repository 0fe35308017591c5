#pragma once
// The candles, each carried along the slots to its own.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each candle in turn is held over the slots on its way to its own one,
// changing places with each candle it meets, and let go there.
inline void playCandles(Client& client, const Json& puzzle) {
    const Json& f = e2e::fieldsOf(puzzle, "Room_G5_CandlesMinigame");
    std::vector<std::string> marks; // by slot
    for (const Json& slot : f.at("allPos")) marks.push_back(e2e::testIdOf(withId(puzzle, slot.at("ref").get<int>())->at("children").at(0)));
    struct Candle {
        std::string id;
        int at, own;
    };
    std::vector<Candle> candles;
    for (const Json* c : e2e::partsOf(puzzle, "Room_G5_Candle")) {
        const Json& cf = e2e::fieldsOf(*c, "Room_G5_Candle");
        candles.push_back({e2e::testIdOf(*c), cf.value("currentPos", 0), cf.value("finalPos", 0)});
    }
    for (Candle& c : candles) {
        if (c.at == c.own) continue;
        e2e::send(client, "press", c.id);
        const int way = c.own > c.at ? 1 : -1;
        for (int slot = c.at + way; slot != c.own + way; slot += way) {
            client.Wait(40);
            e2e::send(client, "hold", marks.at(static_cast<size_t>(slot)));
            client.Wait(250); // the candle met there glides away
            for (Candle& other : candles)
                if (other.at == slot) other.at = c.at;
            c.at = slot;
        }
        e2e::send(client, "release", marks.at(static_cast<size_t>(c.own)));
        client.Wait(300);
    }
}

} // namespace e2e
