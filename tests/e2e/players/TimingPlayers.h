#pragma once
// The timing dials, each tapped once it turns into its window.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each dial is tapped once it has turned into the middle of its window
// (within 15 degrees of 0), its angle read from where its needle stands.
inline void playTiming(Client& client, const Json& puzzle) {
    for (const Json* dial : partsOf(puzzle, "TimingDial")) {
        const std::string name = dial->at("name");
        bool tapped = false;
        for (int i = 0; i < 300 && !tapped; ++i) {
            std::optional<game::testing::ObjectInfo> centre, needle;
            for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
                if (o.name == name) centre = o;
                if (o.name == name + "Needle") needle = o;
            }
            ASSERT_TRUE(centre && needle) << name << " or its needle is not in the tree";
            // the needle points up at 0 degrees and turns with the dial
            const float angle = wrap(std::atan2(-(needle->positionX - centre->positionX),
                                                needle->positionY - centre->positionY) * 57.29578f);
            if (angle <= 15 || angle >= 345) {
                EXPECT_NO_THROW(client.Tap(idOf(name)));
                tapped = true;
            } else {
                client.Wait(50);
            }
        }
        EXPECT_TRUE(tapped) << name << " never turned into its window";
    }
}

} // namespace e2e
