#pragma once
// Wire players for room S2's desk buttons, headphone cable and sliders, each
// played from its close-up's package data. The desk never finishes: the mark
// of its room object shows once a button is pressed.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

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

// Each piece dragged onto the mark of its target ("<piece>Target"), the main
// pieces last, then one other piece tapped where it is: a main piece's
// release checks nothing.
inline void playSliders(Client& client, const Json& puzzle) {
    std::map<int, const Json*> objects;
    std::function<void(const Json&)> index = [&](const Json& o) {
        if (o.contains("id")) objects[o.at("id").get<int>()] = &o;
        if (o.contains("children"))
            for (const Json& c : o.at("children")) index(c); // by reference: the map keeps pointers
    };
    index(puzzle);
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

// The desk's last press is its second button.
inline const CloseUpPlayer kDeskPlayers[] = {
    {"Room_S2_DeskController", [](Client& c, const Json& o, const std::string&) { playDesk(c, o, 1); }},
    {"Room_S2_HeadphonesController", [](Client& c, const Json& o, const std::string&) { playHeadphones(c, o); }},
    {"Room_S2_SlidersController", [](Client& c, const Json& o, const std::string&) { playSliders(c, o); }},
};

} // namespace e2e
