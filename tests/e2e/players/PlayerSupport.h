#pragma once
// What the close-up players share: the room package's parts and fields, the
// driver's presses, drags and held touches, and waits for what the object
// tree shows.
#include "e2e/DriverErrors.h"
#include "e2e/LockPackage.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using Client = driver::CorvaneTestClient;
using Json = LockJson;

inline const Json& fieldsOf(const Json& object, const char* type) { return componentOf(object, type)->at("fields"); }

inline std::vector<const Json*> partsOf(const Json& puzzle, const char* type) {
    std::vector<const Json*> parts;
    collect(puzzle, type, parts);
    return parts;
}

inline void send(Client& client, const std::string& action, const std::string& id, const std::string& endId = {}) {
    game::testing::Command command = client.CreateCommand(action, id);
    command.endObjectId = endId;
    if (action == "drag") command.duration = 0.5f;
    const driver::CommandResult result = client.SendAndWait(command);
    EXPECT_FALSE(result.Error) << action << " " << id << ": " << result.ErrorCode << " " << result.Error.value_or("");
}

// The test id of an object of this name.
inline std::string idOf(const std::string& name) { return testIdOf(Json{{"name", name}}); }

inline float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The test ids of the package objects by their object ids.
inline void collectIds(const Json& object, std::map<int, std::string>& out) {
    if (object.contains("id")) out[object.at("id").get<int>()] = testIdOf(object);
    for (const Json& child : e2e::listOf(object, "children")) collectIds(child, out);
}

// The test id of dial `name`'s tick nearest `degrees` (one each 15 degrees).
inline std::string dialTick(const std::string& name, float degrees) {
    return idOf(name + "Tick" + std::to_string(static_cast<int>(std::lround(wrap(degrees))) % 360));
}

inline bool shows(Client& client, const std::string& mark) {
    return errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>";
}

// The object of the package with this object id.
inline const Json* withId(const Json& object, int id) {
    if (object.value("id", -1) == id) return &object;
    if (!object.contains("children")) return nullptr;
    for (const Json& child : object.at("children"))
        if (const Json* found = withId(child, id)) return found;
    return nullptr;
}

// The objects of `puzzle` by their package ids (pointers into `puzzle`).
inline std::map<int, const Json*> objectsById(const Json& puzzle) {
    std::map<int, const Json*> objects;
    std::function<void(const Json&)> index = [&](const Json& o) {
        if (o.contains("id")) objects[o.at("id").get<int>()] = &o;
        for (const Json& c : listOf(o, "children")) index(c);
    };
    index(puzzle);
    return objects;
}

// Waits until the game has settled after a move: input open and no mini-game
// animating (a piece gliding, a wheel turning, a judged pour). A game that
// does not settle in time is left to the caller's own check of what shows.
inline void settle(Client& client, int timeoutMs = 4000) {
    errorCodeOf([&] { client.WaitForCondition("settled", timeoutMs); });
}

// The game's frame report (its frame count, measured and target frame
// rates), which needs the game's adapter registered; null when it does not say.
inline Json frameReport(Client& client) {
    Json report;
    errorCodeOf([&] { report = Json::parse(client.CallMethod("TestGameAdapter", "GetFrameRate"), nullptr, false); });
    return report.is_object() ? report : Json();
}

// The game's scaled seconds since start; -1 when it does not say.
inline double gameSeconds(Client& client) {
    const Json report = frameReport(client);
    return report.contains("gameTime") ? report.at("gameTime").get<double>() : -1;
}

// The frames the game has run (each 1/60 s of its time); -1 when it does not say.
inline long long framesRun(Client& client) {
    const Json report = frameReport(client);
    return report.contains("frameCount") ? report.at("frameCount").get<long long>() : -1;
}

inline void tapTimes(Client& client, const std::string& id, int times, int waitMs = 80) {
    for (int k = 0; k < times; ++k) {
        EXPECT_NO_THROW(client.Tap(id)) << id;
        client.Wait(waitMs);
    }
}

// The object whose scene path ends in `suffix`, from the object tree.
inline std::optional<game::testing::ObjectInfo> objectAt(Client& client, const std::string& suffix) {
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        if (o.debugPath.size() >= suffix.size() &&
            o.debugPath.compare(o.debugPath.size() - suffix.size(), suffix.size(), suffix) == 0)
            return o;
    return std::nullopt;
}

// Waits up to `ms` for `done`; false when it never came.
template <class Done> inline bool waitFor(Client& client, Done done, int ms = 4000) {
    for (int waited = 0; waited < ms; waited += 100) {
        if (done()) return true;
        client.Wait(100);
    }
    return done();
}

inline int refOf(const Json& field) { return field.at("ref").get<int>(); }

inline std::vector<int> refsOf(const Json& list) {
    std::vector<int> out;
    for (const Json& r : list) out.push_back(refOf(r));
    return out;
}

inline std::pair<float, float> xyOf(const Json& object) {
    const Json& p = object.at("position");
    return {p.at(0).get<float>(), p.at(1).get<float>()};
}

inline bool near(std::pair<float, float> a, std::pair<float, float> b, float reach = 1e-3f) {
    return std::abs(a.first - b.first) < reach && std::abs(a.second - b.second) < reach;
}

inline int indexOfRef(const Json& list, int id) {
    for (size_t k = 0; k < list.size(); ++k)
        if (refOf(list.at(k)) == id) return static_cast<int>(k);
    return -1;
}

inline std::string refId(const std::map<int, std::string>& ids, const Json& ref) { return ids.at(ref.at("ref").get<int>()); }

// The fewest moves from `start` to a state `done` accepts; `next` lists each
// state's (move, state) pairs. Empty when there is no way.
template <class State, class Move>
inline std::vector<Move> shortestMoves(const State& start, const std::function<bool(const State&)>& done,
                                const std::function<std::vector<std::pair<Move, State>>(const State&)>& next) {
    std::map<State, std::pair<State, Move>> came;
    std::deque<State> open{start};
    came.emplace(start, std::pair{start, Move{}});
    while (!open.empty()) {
        const State s = open.front();
        open.pop_front();
        if (done(s)) {
            std::vector<Move> moves;
            for (State at = s; at != start; at = came.at(at).first) moves.insert(moves.begin(), came.at(at).second);
            return moves;
        }
        for (const auto& [move, to] : next(s))
            if (came.emplace(to, std::pair{s, move}).second) open.push_back(to);
    }
    ADD_FAILURE() << "no moves reach the solution";
    return {};
}

} // namespace e2e
