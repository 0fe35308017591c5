#pragma once
// The puzzles placed in the shipped rooms, found by walking the rooms'
// close-up packages (content/rooms/<room>/ZoomZoneAssets.json) with the room
// object that opens each, and the room finish's tasks.

#include "game/puzzles/rooms/RoomFiles.h"

#include "support/JsonArrays.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace room_puzzle_test {

// A puzzle as placed: its room, its object's name, its controller's type and
// the room object that opens it.
struct Placed {
    std::string room;
    std::string name;
    std::string design;
    std::string trigger;
};

inline const Json* componentOf(const Json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const Json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Calls `visit` on `object` and every object below it.
template <class F> void walk(const Json& object, F&& visit) {
    visit(object);
    for (const Json& child : test_support::listOf(object, "children")) walk(child, visit);
}

// Every component of every object in the close-up packages of the
// catalogue's rooms, with the room object that opens the close-up; read once.
inline const std::vector<Placed>& everyPlacedComponent() {
    static const std::vector<Placed> all = [] {
        std::vector<Placed> out;
        const Json catalogue = readJson(kContent / "catalogue.json");
        for (const Json& entry : test_support::listOf(catalogue, "entries")) {
            const std::string address = entry.value("address", "");
            if (address.rfind("Rooms/", 0) != 0 || address.find("/ZoomZoneAssets") == std::string::npos) continue;
            const std::string room = address.substr(6, address.find('/', 6) - 6);
            const Json objects = readJson(kContent / "rooms" / folderOf(room) / "InteractableAssets.json");
            walk(readJson(kContent / entry.value("file", "")), [&](const Json& o) {
                for (const Json& c : test_support::listOf(o, "components")) {
                    Placed p{room, o.value("name", ""), c.value("type", ""), ""};
                    for (const Json& candidate : test_support::listOf(objects, "children"))
                        if (const Json* click = componentOf(candidate, "ZoomZoneClickObject"))
                            if (click->at("fields").value("zoomZoneId", "") == p.name)
                                p.trigger = candidate.value("name", "");
                    out.push_back(p);
                }
            });
        }
        return out;
    }();
    return all;
}

// Every object with a component whose type `known` accepts, in the close-up
// packages of the catalogue's rooms (or of `onlyRoom` alone), with the room
// object that opens it.
inline std::vector<Placed> placedPuzzles(const std::function<bool(const std::string&)>& known,
                                         const std::string& onlyRoom = "") {
    std::vector<Placed> out;
    for (const Placed& p : everyPlacedComponent())
        if ((onlyRoom.empty() || p.room == onlyRoom) && known(p.design)) out.push_back(p);
    return out;
}

// Every mini-game of Room `room`'s close-ups is waited for by the collection
// that finishes the room, and that collection waits for nothing else; a
// mini-game of the design `unwaited` (one with no solved state) is not waited for.
inline void expectRoomFinishWaitsForEachPuzzle(const std::string& room, const char* unwaited = nullptr) {
    SCOPED_TRACE("Room " + room);
    const Json asset = readJson(kContent / "levels" / ("Room" + room + ".json"));
    std::vector<std::string> waited;
    for (const Json& c : asset.at("taskCollection")) {
        if (c.value("reactionID", "") != "RoomSolved") continue;
        for (const Json& t : c.at("tasks")) waited.push_back(t.at("conditions").at(0).at("interactableNames").at(0));
    }
    size_t minigames = 0;
    walk(readJson(kContent / "rooms" / folderOf(room) / "ZoomZoneAssets.json"), [&](const Json& o) {
        if (!componentOf(o, "MinigameObject")) return;
        const bool exempt = unwaited && componentOf(o, unwaited) != nullptr;
        minigames += exempt ? 0 : 1;
        EXPECT_EQ(std::find(waited.begin(), waited.end(), o.value("name", "")) != waited.end(), !exempt)
            << o.value("name", "") << (exempt ? " is waited for" : " is not waited for");
    });
    EXPECT_EQ(minigames, waited.size()) << "the finish waits for a task that is no puzzle";
}

// The first placed puzzle of the controller type `design`; none (and a failure) when no room places one.
inline Placed placedOf(const std::string& design) {
    for (const Placed& p : placedPuzzles([&](const std::string& t) { return t == design; })) return p;
    ADD_FAILURE() << design << " is placed in no room";
    return {};
}

} // namespace room_puzzle_test
