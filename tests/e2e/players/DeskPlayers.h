#pragma once
// The desk buttons and the headphone cable. The desk never finishes: the mark
// of its room object shows once a button is pressed.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The desk's button with `ID` `id`; empty when there is none.
inline std::string deskButton(const Json& puzzle, int id) {
    for (const Json* b : partsOf(puzzle, "Room_S2_DeskButton"))
        if (fieldsOf(*b, "Room_S2_DeskButton").at("ID").get<int>() == id) return testIdOf(*b);
    return {};
}

// Each button pressed in turn, the last one `last`: after each press the
// pressed button's objects alone are shown.
inline void playDesk(Client& client, const Json& puzzle, int last) {
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const Json& entries = fieldsOf(puzzle, "Room_S2_DeskController").at("allButtons");
    const int n = static_cast<int>(entries.size());
    for (int k = 1; k <= n; ++k) {
        const int pressed = (last + k) % n;
        const std::string button = deskButton(puzzle, pressed);
        ASSERT_FALSE(button.empty()) << "no button " << pressed;
        EXPECT_NO_THROW(client.Tap(button));
        client.Wait(200);
        for (int i = 0; i < n; ++i)
            for (const Json& shown : entries.at(static_cast<size_t>(i)).at("toTurnOn")) {
                const std::string id = ids.at(shown.at("ref").get<int>());
                if (i == pressed) {
                    EXPECT_NO_THROW(client.AssertVisible(id)) << "button " << pressed;
                } else {
                    EXPECT_NO_THROW(client.AssertNotVisible(id)) << "button " << pressed;
                }
            }
    }
}

// Each plug tapped, then the socket of its number.
inline void playHeadphones(Client& client, const Json& puzzle) {
    std::map<std::pair<bool, int>, std::string> pieces;
    for (const Json* c : partsOf(puzzle, "Room_S2_HeadphoneCable")) {
        const Json& f = fieldsOf(*c, "Room_S2_HeadphoneCable");
        pieces[{f.value("main", false), f.at("ID").get<int>()}] = testIdOf(*c);
    }
    const size_t pairs = fieldsOf(puzzle, "Room_S2_HeadphonesController").at("allSlots").size();
    for (int n = 0; n < static_cast<int>(pairs); ++n) {
        EXPECT_NO_THROW(client.Tap(pieces.at({true, n})));
        client.Wait(100);
        EXPECT_NO_THROW(client.Tap(pieces.at({false, n})));
        client.Wait(200);
    }
}

// The desk's last press is its second button.
inline void playDeskEndingOnSecond(Client& client, const Json& puzzle) { playDesk(client, puzzle, 1); }

} // namespace e2e
