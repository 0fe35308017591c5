#pragma once
// The robot arm, its segments set so that the hand reaches its target.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

constexpr std::array<float, 24> kDefaultAngles{-5, -10, -15, -20, -25, -30, -25, -20, -15, -10, -5, 0,
                                               5,  10,  15,  20,  25,  30,  25,  20,  15,  10,  5,  0};

// The setting of the segments' default angles that puts the hand on its
// target, found by walking the arm's chain in the package; each segment is
// then tapped on its arm until its turn heads for its angle.
inline void playRobotArm(Client& client, const Json& puzzle) {
    const Json& arm = e2e::fieldsOf(puzzle, "RobotArmMinigame");
    const int handId = arm.at("targetPieces").at(0).at("ref").get<int>();
    int targetId = 0;
    struct Link {
        float x, y, start;
        std::string arm;
    };
    std::vector<Link> chain;
    std::array<float, 2> hand{};
    std::array<float, 2> target{};
    std::function<void(const Json&)> walk = [&](const Json& o) {
        if (o.contains("id") && o.at("id").get<int>() == handId) {
            hand = {o.at("position")[0].get<float>(), o.at("position")[1].get<float>()};
            targetId = e2e::fieldsOf(o, "ArmTarget").at("target").at("ref").get<int>();
        }
        if (e2e::componentOf(o, "ArmSegment"))
            chain.push_back({o.at("position")[0].get<float>(), o.at("position")[1].get<float>(),
                             o.value("rotation", Json::array({0, 0, 0}))[2].get<float>(),
                             e2e::idOf(o.at("name").get<std::string>() + "Arm")});
        for (const Json& c : e2e::listOf(o, "children")) walk(c);
    };
    walk(puzzle);
    if (const Json* t = withId(puzzle, targetId)) target = {t->at("position")[0].get<float>(), t->at("position")[1].get<float>()};
    std::vector<size_t> setting(chain.size(), 0);
    const auto reaches = [&] {
        float x = 0, y = 0, heading = 0;
        for (size_t k = 0; k < chain.size(); ++k) {
            const float r = heading / 57.29578f;
            x += chain[k].x * std::cos(r) - chain[k].y * std::sin(r);
            y += chain[k].x * std::sin(r) + chain[k].y * std::cos(r);
            heading += kDefaultAngles[setting[k]];
        }
        const float r = heading / 57.29578f;
        x += hand[0] * std::cos(r) - hand[1] * std::sin(r);
        y += hand[0] * std::sin(r) + hand[1] * std::cos(r);
        return std::hypot(x - target[0], y - target[1]) < 0.1f;
    };
    bool found = false;
    for (size_t n = 0; n < static_cast<size_t>(std::pow(24.0, static_cast<double>(chain.size()))) && !found; ++n) {
        for (size_t k = 0, rest = n; k < chain.size(); ++k, rest /= 24) setting[k] = rest % 24;
        found = reaches();
    }
    ASSERT_TRUE(found) << "no setting puts the hand on its target";
    for (size_t k = 0; k < chain.size(); ++k) {
        size_t next = 0; // the entry nearest the start angle: the first press heads there
        for (size_t e = 1; e < kDefaultAngles.size(); ++e)
            if (std::abs(kDefaultAngles[e] - chain[k].start) < std::abs(kDefaultAngles[next] - chain[k].start)) next = e;
        for (int guard = 0; guard < 30; ++guard) {
            // The game takes the hand as on its target a little off the
            // setting: the puzzle may end (and its close-up shut) before the
            // last segment has turned to it, or while a tap is on its way.
            if (!e2e::shows(client, chain[k].arm)) return;
            const std::string tapped = e2e::errorCodeOf([&] { client.Tap(chain[k].arm); });
            if (tapped != "<no error>" && !e2e::shows(client, chain[k].arm)) return;
            EXPECT_EQ(tapped, "<no error>") << "tapping " << chain[k].arm;
            client.Wait(50);
            const float heading = kDefaultAngles[next];
            next = (next + 1) % kDefaultAngles.size();
            if (heading == kDefaultAngles[setting[k]]) break;
        }
    }
    client.Wait(2500);
}

} // namespace e2e
