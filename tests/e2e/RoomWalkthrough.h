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
    enum class Kind { CloseUp, Tap, Drag, WaitFor, WaitGone };
    Kind kind = Kind::CloseUp;
    CloseUp closeUp;    // Kind::CloseUp
    std::string object; // the object tapped, dragged or waited for
    std::string to;     // Kind::Drag: the object it is dragged onto
    std::string until;  // Kind::Tap, Kind::Drag: played again until this object shows...
    bool untilGone = false; // ...or, when set, until it is gone
};

struct Walkthrough {
    std::string room; // its id, e.g. "A5"
    bool fromFirstStart = false; // played from the game's first start, not spawned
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

inline bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

} // namespace walkthrough_detail

// The test id of a walkthrough's object reference: a room object by its name
// ("Drawer"), an item in the bar ("bar:Key") or a HUD or dialog object by its
// test id ("ui:ShowcaseClose").
inline std::string walkthroughId(const std::string& reference) {
    if (walkthrough_detail::startsWith(reference, "ui:")) return reference.substr(3);
    if (walkthrough_detail::startsWith(reference, "bar:")) return "game-canvas/" + idOf(reference.substr(4)) + "-clone";
    return idOf(reference);
}

// Room `room`'s walkthrough from `json`, checked: each close-up is in the
// room's close-up package, each trigger among its room objects, and each
// close-up has a player (the one it names, which must play the close-up's
// type, or the one named after its type). What is wrong goes to `problems`.
inline Walkthrough walkthroughFrom(const std::string& room, const Json& json) {
    using walkthrough_detail::text;
    Walkthrough w{room, false, {}, {}};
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
        if (key == "from") {
            w.fromFirstStart = value == "firstStart";
            if (!w.fromFirstStart) problem("\"from\" is \"firstStart\" or left out");
        } else if (key != "steps") {
            problem("unknown field \"" + key + "\"");
        }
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
            s.closeUp.room = room;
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
            s.kind = WalkthroughStep::Kind::Tap;
            s.object = text(step, "tap");
            s.untilGone = step.contains("untilGone");
            s.until = text(step, s.untilGone ? "untilGone" : "until");
            allowed = {"tap", s.untilGone ? "untilGone" : "until"};
        } else if (step.contains("drag")) {
            s.kind = WalkthroughStep::Kind::Drag;
            s.object = text(step, "drag");
            s.to = text(step, "to");
            s.untilGone = step.contains("untilGone");
            s.until = text(step, s.untilGone ? "untilGone" : "until");
            allowed = {"drag", "to", s.untilGone ? "untilGone" : "until"};
            if (s.to.empty()) problem(at + "drag of \"" + s.object + "\" names no \"to\"");
        } else if (step.contains("waitFor") || step.contains("waitGone")) {
            const bool gone = step.contains("waitGone");
            s.kind = gone ? WalkthroughStep::Kind::WaitGone : WalkthroughStep::Kind::WaitFor;
            s.object = text(step, gone ? "waitGone" : "waitFor");
            allowed = {gone ? "waitGone" : "waitFor"};
        } else {
            problem(at + "a step is a \"closeUp\", \"tap\", \"drag\", \"waitFor\" or \"waitGone\"");
            continue;
        }
        for (const auto& [key, value] : step.items()) {
            if (!allowed.count(key)) {
                problem(at + "unknown field \"" + key + "\"");
            } else if (!value.is_string() || value.get<std::string>().empty()) {
                problem(at + "\"" + key + "\" is not a name");
            } else if (key != "closeUp" && key != "trigger" && key != "player") {
                const std::string name = value.get<std::string>();
                const std::size_t colon = name.find(':');
                if (colon != std::string::npos && !walkthrough_detail::startsWith(name, "ui:") &&
                    !walkthrough_detail::startsWith(name, "bar:"))
                    problem(at + "\"" + name + "\" is a room object's name, \"bar:<item>\" or \"ui:<test id>\"");
            }
        }
        w.steps.push_back(s);
    }
    return w;
}

// Room `room`'s walkthrough, read from its folder and checked.
inline Walkthrough readWalkthrough(const std::string& room) {
    const Json json = walkthrough_detail::readJson(roomFolder(room) + "/walkthrough.json");
    if (json.is_discarded() || json.is_null()) return {room, false, {}, {"Room " + room + ": walkthrough.json is missing or not JSON"}};
    return walkthroughFrom(room, json);
}

// The object whose showing means the room is up: the first step's.
inline std::string firstObjectOf(const Walkthrough& w) {
    const WalkthroughStep& first = w.steps.front();
    return first.kind == WalkthroughStep::Kind::CloseUp ? idOf(first.closeUp.trigger) : walkthroughId(first.object);
}

namespace walkthrough_detail {

// Plays `move` until `until` shows (or is gone); a tap or drag may land
// while an animation ignores it, or on an object already gone. Whether it
// happened.
template <typename Move>
inline bool repeatUntil(Client& client, Move move, const std::string& until, bool gone) {
    for (int i = 0; i < 40; ++i) {
        errorCodeOf(move);
        client.Wait(250);
        if (shows(client, until) != gone) return true;
    }
    return false;
}

// Drags `id` onto `to`; a drag the game refuses is not an error.
inline void dragOnto(Client& client, const std::string& id, const std::string& to) {
    game::testing::Command command = client.CreateCommand("drag", id);
    command.endObjectId = to;
    command.duration = 0.5f;
    client.SendAndWait(command);
}

// Waits up to `ms` for `id` to be gone.
inline bool waitGone(Client& client, const std::string& id, int ms) {
    for (int waited = 0; waited <= ms; waited += 100) {
        if (!shows(client, id)) return true;
        client.Wait(100);
    }
    return false;
}

} // namespace walkthrough_detail

// Plays step `s` of the room that is up.
inline void playStep(Client& client, const Json& closeUps, const WalkthroughStep& s) {
    const std::string id = walkthroughId(s.object);
    switch (s.kind) {
    case WalkthroughStep::Kind::CloseUp:
        ASSERT_NO_FATAL_FAILURE(playCloseUp(client, closeUps, s.closeUp));
        break;
    case WalkthroughStep::Kind::Tap:
        ASSERT_NO_THROW(client.WaitForObject(id, 10000)) << s.object << " never showed";
        if (s.until.empty())
            EXPECT_NO_THROW(client.Tap(id)) << s.object;
        else
            ASSERT_TRUE(walkthrough_detail::repeatUntil(client, [&] { client.Tap(id); }, walkthroughId(s.until), s.untilGone))
                << "tapping " << s.object << (s.untilGone ? " never took " : " never showed ") << s.until;
        break;
    case WalkthroughStep::Kind::Drag:
        ASSERT_NO_THROW(client.WaitForObject(id, 10000)) << s.object << " never showed";
        if (s.until.empty())
            send(client, "drag", id, walkthroughId(s.to));
        else
            ASSERT_TRUE(walkthrough_detail::repeatUntil(client, [&] { walkthrough_detail::dragOnto(client, id, walkthroughId(s.to)); },
                                                        walkthroughId(s.until), s.untilGone))
                << "dragging " << s.object << (s.untilGone ? " never took " : " never showed ") << s.until;
        break;
    case WalkthroughStep::Kind::WaitFor:
        ASSERT_NO_THROW(client.WaitForObject(id, 20000)) << s.object << " never showed";
        break;
    case WalkthroughStep::Kind::WaitGone:
        ASSERT_TRUE(walkthrough_detail::waitGone(client, id, 10000)) << s.object << " stays";
        break;
    }
}

// Plays the steps of `w` in the room that is up. The game's adapter is
// registered first, so that each action waits until input is open (a flight
// to the bar, a close-up's animation).
inline void playSteps(Client& client, const Walkthrough& w) {
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister"); // "0" when it already is
    const Json closeUps = closeUpsOf(w.room);
    for (const WalkthroughStep& s : w.steps) ASSERT_NO_FATAL_FAILURE(playStep(client, closeUps, s));
}

// Plays walkthrough `w` on a fresh game, step by step, and checks that the
// room's finish is stored.
inline void playWalkthrough(const Walkthrough& w) {
    e2e::WireGame wire; // its onboarding passed
    ASSERT_TRUE(wire.client) << "the test server did not start";
    Client& client = *wire.client;
    if (w.fromFirstStart) {
        ASSERT_NO_THROW(client.WaitForObject(firstObjectOf(w), 20000)) << "Room " << w.room << " did not start";
    } else {
        ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room " + w.room, firstObjectOf(w)));
    }
    ASSERT_NO_FATAL_FAILURE(playSteps(client, w));
    expectStoredFinish(client, w.room);
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace e2e
