#pragma once
// The bottles, by the documented pours.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The bottles by the documented pours: fill the 4, into the 5, fill, top the
// 5 up, the 3 left into the 7, fill, into the 7; each pour is over when the
// bottle it fills shows its new litres (input is locked while it pours).
inline void playBottles(Client& client, const Json&) {
    const std::string four = "FourLitreBottle", five = "FiveLitreBottle", seven = "SevenLitreBottle";
    const struct {
        std::string target, filled;
        int litres;
    } pours[] = {{"Tap", four, 4}, {five, five, 4}, {"Tap", four, 4}, {five, five, 5},
                 {seven, seven, 3}, {"Tap", four, 4}, {seven, seven, 7}};
    for (const auto& pour : pours) {
        send(client, "drag", idOf(four), idOf(pour.target));
        const std::string fill = pour.filled + "/Fill" + std::to_string(pour.litres);
        EXPECT_TRUE(waitFor(client, [&] {
            const auto o = objectAt(client, fill);
            return o && o->active;
        })) << fill << " never showed";
        client.Wait(500); // input back, the solve test done
    }
}

} // namespace e2e
