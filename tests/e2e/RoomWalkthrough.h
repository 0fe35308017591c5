#pragma once
// A room's walkthrough (content/rooms/<room>/walkthrough.json, its schema in
// RoomWalkthroughTest.cpp): read and checked against the room's package and
// the player registry, then played over the wire step by step.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace e2e {

struct WalkthroughStep {
    enum class Kind { CloseUp, Tap, Drag, WaitFor };
    Kind kind = Kind::CloseUp;
    CloseUp closeUp;    // Kind::CloseUp
    std::string object; // the object tapped, dragged or waited for
    std::string to;     // Kind::Drag: the object it is dragged onto
};

struct Walkthrough {
    std::string room; // its id, e.g. "A5"
    std::vector<WalkthroughStep> steps;
    std::vector<std::string> problems; // why it cannot be played; empty when it can
};

inline void PrintTo(const Walkthrough& w, std::ostream* out) { *out << "Room " << w.room; }

// The ids of the rooms that have a walkthrough, sorted.
inline std::vector<std::string> roomsWithWalkthroughs() {
    std::vector<std::string> rooms;
    std::error_code error; // no rooms folder: no rooms, which a test reports
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/rooms", error))
        if (std::filesystem::exists(entry.path() / "walkthrough.json")) {
            std::string id = entry.path().filename().string();
            for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            rooms.push_back(id);
        }
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

namespace walkthrough_detail {

inline void namesIn(const Json& object, std::set<std::string>& out) {
    if (object.is_object()) {
        if (object.contains("name") && object.at("name").is_string()) out.insert(object.at("name").get<std::string>());
        for (const auto& [key, value] : object.items()) namesIn(value, out);
    } else if (object.is_array()) {
        for (const Json& value : object) namesIn(value, out);
    }
}

inline Json readJson(const std::string& path) {
    std::ifstream file(path);
    if (!file) return Json();
    return Json::parse(file, nullptr, false);
}

inline std::string text(const Json& step, const char* key) {
    return step.contains(key) && step.at(key).is_string() ? step.at(key).get<std::string>() : std::string();
}

} // namespace walkthrough_detail

// Room `room`'s walkthrough from `json`, checked: each close-up is in the
// room's close-up package, each trigger among its room objects, and each
// close-up has a player (the one it names, which must play the close-up's
// type, or the one named after its type). What is wrong goes to `problems`.
inline Walkthrough walkthroughFrom(const std::string& room, const Json& json) {
    using walkthrough_detail::text;
    Walkthrough w{room, {}, {}};
    auto problem = [&](const std::string& what) { w.problems.push_back("Room " + room + ": " + what); };
    const Json closeUps = closeUpsOf(room);
    if (closeUps.is_null()) problem("its close-up package is missing");
    std::set<std::string> roomObjects;
    walkthrough_detail::namesIn(walkthrough_detail::readJson(roomFolder(room) + "/InteractableAssets.json"), roomObjects);
    if (!json.is_object() || !json.contains("steps") || !json.at("steps").is_array() || json.at("steps").empty()) {
        problem("a walkthrough is an object whose \"steps\" list the room's steps");
        return w;
    }
    for (const auto& [key, value] : json.items())
        if (key != "steps") problem("unknown field \"" + key + "\"");
    int index = 0;
    for (const Json& step : json.at("steps")) {
        const std::string at = "step " + std::to_string(++index) + ": ";
        if (!step.is_object()) {
            problem(at + "a step is an object");
            continue;
        }
        WalkthroughStep s;
        std::set<std::string> allowed;
        if (step.contains("closeUp")) {
            s.kind = WalkthroughStep::Kind::CloseUp;
            s.closeUp = {text(step, "trigger"), text(step, "closeUp"), text(step, "player")};
            allowed = {"closeUp", "trigger", "player"};
            const Json* object = closeUps.is_null() ? nullptr : findNamed(closeUps, s.closeUp.object);
            if (!object) problem(at + "close-up \"" + s.closeUp.object + "\" is not in the room's close-ups");
            if (s.closeUp.trigger.empty())
                problem(at + "close-up \"" + s.closeUp.object + "\" names no trigger");
            else if (!roomObjects.count(s.closeUp.trigger))
                problem(at + "trigger \"" + s.closeUp.trigger + "\" is not an object of the room");
            if (step.contains("player") && !playerNamed(s.closeUp.player)) {
                problem(at + "player \"" + s.closeUp.player + "\" is not in the registry of close-up players");
            } else if (object && step.contains("player") && !componentOf(*object, playerNamed(s.closeUp.player)->type)) {
                problem(at + "player \"" + s.closeUp.player + "\" plays " + playerNamed(s.closeUp.player)->type +
                        ", which close-up \"" + s.closeUp.object + "\" does not carry");
            } else if (object && !playerOf(s.closeUp, *object)) {
                problem(at + "no player plays close-up \"" + s.closeUp.object + "\"");
            }
        } else if (step.contains("tap")) {
            s = {WalkthroughStep::Kind::Tap, {}, text(step, "tap"), {}};
            allowed = {"tap"};
        } else if (step.contains("drag")) {
            s = {WalkthroughStep::Kind::Drag, {}, text(step, "drag"), text(step, "to")};
            allowed = {"drag", "to"};
            if (s.to.empty()) problem(at + "drag of \"" + s.object + "\" names no \"to\"");
        } else if (step.contains("waitFor")) {
            s = {WalkthroughStep::Kind::WaitFor, {}, text(step, "waitFor"), {}};
            allowed = {"waitFor"};
        } else {
            problem(at + "a step is a \"closeUp\", \"tap\", \"drag\" or \"waitFor\"");
            continue;
        }
        for (const auto& [key, value] : step.items()) {
            if (!allowed.count(key)) problem(at + "unknown field \"" + key + "\"");
            else if (!value.is_string() || value.get<std::string>().empty()) problem(at + "\"" + key + "\" is not a name");
        }
        w.steps.push_back(s);
    }
    return w;
}

// Room `room`'s walkthrough, read from its folder and checked.
inline Walkthrough readWalkthrough(const std::string& room) {
    const Json json = walkthrough_detail::readJson(roomFolder(room) + "/walkthrough.json");
    if (json.is_discarded() || json.is_null()) return {room, {}, {"Room " + room + ": walkthrough.json is missing or not JSON"}};
    return walkthroughFrom(room, json);
}

// The object whose showing means the room is up: the first step's.
inline std::string firstObjectOf(const Walkthrough& w) {
    const WalkthroughStep& first = w.steps.front();
    return first.kind == WalkthroughStep::Kind::CloseUp ? first.closeUp.trigger : first.object;
}

// Plays step `s` of the room that is up.
inline void playStep(Client& client, const Json& closeUps, const WalkthroughStep& s) {
    switch (s.kind) {
    case WalkthroughStep::Kind::CloseUp:
        ASSERT_NO_FATAL_FAILURE(playCloseUp(client, closeUps, s.closeUp));
        break;
    case WalkthroughStep::Kind::Tap:
        ASSERT_NO_THROW(client.WaitForObject(idOf(s.object), 10000)) << s.object << " never showed";
        EXPECT_NO_THROW(client.Tap(idOf(s.object))) << s.object;
        break;
    case WalkthroughStep::Kind::Drag:
        ASSERT_NO_THROW(client.WaitForObject(idOf(s.object), 10000)) << s.object << " never showed";
        send(client, "drag", idOf(s.object), idOf(s.to));
        break;
    case WalkthroughStep::Kind::WaitFor:
        ASSERT_NO_THROW(client.WaitForObject(idOf(s.object), 20000)) << s.object << " never showed";
        break;
    }
}

// Plays walkthrough `w` on a fresh game, step by step, and checks that the
// room's finish is stored.
inline void playWalkthrough(const Walkthrough& w) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    Client& client = *wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room " + w.room, idOf(firstObjectOf(w))));
    const Json closeUps = closeUpsOf(w.room);
    for (const WalkthroughStep& s : w.steps) ASSERT_NO_FATAL_FAILURE(playStep(client, closeUps, s));
    expectStoredFinish(client, w.room);
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace e2e
