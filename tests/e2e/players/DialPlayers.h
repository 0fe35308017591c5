#pragma once
// The dials turned on their ticks to each target, let go there or held until it is
// confirmed.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The wheel is grabbed at its handle and held on the ticks around it, 15
// degrees at a time, the way each target wants, and let go on the target.
inline void playDial(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const std::string handle = idOf(name + "Handle");
    auto tick = [&](float degrees) { return dialTick(name, degrees); };
    float at = 0;
    for (const Json& target : fieldsOf(puzzle, "TargetAngleDial").at("winPositions")) {
        const float to = target.at("staticAngle");
        const float way = target.value("counterclockwise", false) ? wrap(to - at) : -wrap(at - to);
        const int steps = static_cast<int>(std::lround(std::abs(way) / 15));
        send(client, "press", handle);
        for (int k = 1; k <= steps; ++k) {
            client.Wait(40);
            send(client, "hold", tick(at + std::copysign(15.0f * static_cast<float>(k), way)));
        }
        client.Wait(40);
        send(client, "release", tick(to));
        client.Wait(400);
        at = to;
    }
}

// In one touch the wheel is turned a tick at a time to each target its own
// way and held there (a hold a frame, as a resting finger gives) until its
// indicator has lit and gone out: the target is confirmed.
inline void playHoldDial(Client& client, const Json& puzzle, const std::string& mark) {
    const std::string name = puzzle.at("name");
    const Json& f = fieldsOf(puzzle, "HoldTargetDial");
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const std::string indicator = ids.at(f.at("correctPositionIndicator").at("ref").get<int>());
    float at = 0;
    send(client, "press", idOf(name + "Handle"));
    for (const Json& target : f.at("winPositions")) {
        const float to = target.at("staticAngle");
        const float way = target.value("counterclockwise", false) ? wrap(to - at) : -wrap(at - to);
        const int steps = static_cast<int>(std::lround(std::abs(way) / 15));
        for (int k = 1; k <= steps; ++k) {
            client.Wait(40);
            send(client, "hold", dialTick(name, at + std::copysign(15.0f * static_cast<float>(k), way)));
        }
        bool seen = false, confirmed = false;
        for (int k = 0; k < 600 && !confirmed; ++k) {
            send(client, "hold", dialTick(name, to));
            if (k % 5 != 4) continue;
            const bool lit = errorCodeOf([&] { client.AssertNotVisible(indicator); }) != "<no error>";
            confirmed = shows(client, mark) || (seen && !lit);
            seen = seen || lit;
        }
        EXPECT_TRUE(confirmed) << "the target at " << to << " was never confirmed";
        at = to;
    }
    // the last target finishes the dial and the close-up goes: lifted over the room's mark
    send(client, "release", shows(client, mark) ? mark : dialTick(name, at));
}

} // namespace e2e
