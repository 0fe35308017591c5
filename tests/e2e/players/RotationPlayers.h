#pragma once
// Turning parts that carry graduations: rings, linked hands and lasers. A part's
// angle is read back from the object tree (where a child of it stands), and
// the part is turned by one finger on the graduations drawn around it
// ("<part>Tick<a>", one each few degrees counterclockwise from its right).
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Looking at the clock does its task; a ring is turned a little on the way.
inline void playClockRings(Client& client, const Json& puzzle, const std::string&) {
    for (const Json* ring : e2e::partsOf(puzzle, "WindowRing")) {
        EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*ring)));
        break;
    }
}

// The angle `part` stands at (degrees in [0, 360), counterclockwise), read
// from where its child `pointer` stands: `pointerAt` degrees from the part's
// right while the part is at 0.
inline std::optional<float> standingAngle(Client& client, const std::string& part, const std::string& pointer,
                                          float pointerAt) {
    const auto tree = client.GetObjectTree().objects;
    const auto centre = std::find_if(tree.begin(), tree.end(), [&](const auto& o) { return o.name == part; });
    if (centre == tree.end()) return std::nullopt;
    const std::string under = centre->debugPath + "/" + pointer;
    const auto tip = std::find_if(tree.begin(), tree.end(), [&](const auto& o) { return o.debugPath == under; });
    if (tip == tree.end()) return std::nullopt;
    const float towards =
        std::atan2(tip->positionY - centre->positionY, tip->positionX - centre->positionX) * 57.29578f;
    return wrap(towards - pointerAt);
}

// The degrees between the graduations drawn around `part` in `puzzle`: the
// smallest angle after 0 that has one; 0 when it has none.
inline int graduationStep(const Json& puzzle, const std::string& part) {
    for (int a = 1; a < 360; ++a)
        if (findNamed(puzzle, part + "Tick" + std::to_string(a))) return a;
    return 0;
}

// Turns `part` by `steps` graduations of `step` degrees (counterclockwise
// when positive) in one touch: grabbed at its graduation at 0, held on each
// one on the way and let go on the last; should the turn finish the puzzle
// and show the room's `mark`, the finger is lifted over that mark instead.
inline void turnOnGraduations(Client& client, const std::string& part, int steps, int step, const std::string& mark) {
    auto graduation = [&](int k) { return idOf(part + "Tick" + std::to_string(((k * step) % 360 + 360) % 360)); };
    const int way = steps < 0 ? -1 : 1;
    send(client, "press", graduation(0));
    for (int k = way; k != steps + way; k += way) {
        client.Wait(40);
        send(client, "hold", graduation(k));
    }
    client.Wait(100);
    send(client, "release", shows(client, mark) ? mark : graduation(steps));
    client.Wait(300);
}

// The turning parts of `puzzle` (components of `type`; fixed ones, with
// `limitAngles`, left out) in an order in which no turn moves a part that
// is already turned: a part comes before the parts its turn takes along.
// Empty, with a failure, when the links go round.
inline std::vector<const Json*> turningOrder(const Json& puzzle, const char* type) {
    std::vector<const Json*> parts;
    for (const Json* p : partsOf(puzzle, type))
        if (!fieldsOf(*p, type).value("limitAngles", false)) parts.push_back(p);
    std::map<int, std::set<int>> takenBy; // part id -> the turning parts whose turn takes it along
    for (const Json* p : parts)
        for (const Json& link : fieldsOf(*p, type).value("linkedRings", Json::array()))
            if (const int other = link.at("otherObj").at("ref").get<int>(); other != p->at("id").get<int>())
                takenBy[other].insert(p->at("id").get<int>());
    std::vector<const Json*> order;
    std::set<int> placed;
    while (order.size() < parts.size()) {
        const auto next = std::find_if(parts.begin(), parts.end(), [&](const Json* p) {
            const int id = p->at("id").get<int>();
            if (placed.count(id)) return false;
            const std::set<int>& before = takenBy[id];
            return std::all_of(before.begin(), before.end(), [&](int b) { return placed.count(b) > 0; });
        });
        if (next == parts.end()) {
            ADD_FAILURE() << "the links of the turning parts go round";
            return {};
        }
        placed.insert((*next)->at("id").get<int>());
        order.push_back(*next);
    }
    return order;
}

// The child of `part` that stands farthest from its centre (a pointer, the
// fingers of a hand, a beam) and its direction from the part's right, in
// degrees, while the part is at 0.
inline std::pair<std::string, float> pointerOf(const Json& part) {
    std::pair<std::string, float> pointer;
    float farthest = 0;
    for (const Json& child : e2e::listOf(part, "children")) {
        const Json& p = child.value("position", Json::array({0, 0}));
        const float x = p.at(0).get<float>(), y = p.at(1).get<float>();
        if (std::hypot(x, y) <= farthest) continue;
        farthest = std::hypot(x, y);
        pointer = {child.at("name").get<std::string>(), std::atan2(y, x) * 57.29578f};
    }
    return pointer;
}

// Each turning part of `puzzle` turned, in an order in which no turn undoes
// an earlier one, the shorter way onto the graduation nearest its snap
// angle: its angle read back before the turn (a turn may have taken it
// along) and after it, until the room's `mark` shows that the puzzle is done.
// `type` names the parts' component.
inline void playGraduatedRings(Client& client, const Json& puzzle, const char* type, const std::string& mark) {
    for (const Json* part : turningOrder(puzzle, type)) {
        const std::string name = part->at("name");
        SCOPED_TRACE(name);
        const auto [pointer, pointerAt] = pointerOf(*part);
        ASSERT_FALSE(pointer.empty()) << "nothing on it shows where it points";
        const int step = graduationStep(puzzle, name);
        ASSERT_GT(step, 0) << "no graduations to turn it by";
        const float snap = fieldsOf(*part, type).value("snapAngle", 0.0f);
        const std::optional<float> at = standingAngle(client, name, pointer, pointerAt);
        ASSERT_TRUE(at) << "it or its " << pointer << " is not in the object tree";
        const float way = wrap(snap - *at + 180.0f) - 180.0f;
        const int steps = static_cast<int>(std::lround(way / static_cast<float>(step)));
        if (steps != 0) turnOnGraduations(client, name, steps, step, mark);
        if (shows(client, mark)) return;
        const std::optional<float> now = standingAngle(client, name, pointer, pointerAt);
        ASSERT_TRUE(now) << "it or its " << pointer << " left the object tree";
        EXPECT_LE(std::abs(wrap(*now - snap + 180.0f) - 180.0f), static_cast<float>(step) / 2 + 0.5f)
            << "it stands at " << *now << " after the turn from " << *at;
    }
}

// The rings and hands of the angle-window design, and the lasers.
inline void playWindowRings(Client& client, const Json& puzzle, const std::string& mark) {
    playGraduatedRings(client, puzzle, "WindowRing", mark);
}

inline void playLasers(Client& client, const Json& puzzle, const std::string& mark) {
    playGraduatedRings(client, puzzle, "LaserRing", mark);
}

// Each ring grabbed at its graduation of 0 degrees and held along its
// graduations counterclockwise until it stands in its window.
inline void playRingsFromZero(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const auto rings = e2e::partsOf(puzzle, "WindowRing");
    for (size_t k = 0; k < rings.size(); ++k) {
        const Json& f = e2e::fieldsOf(*rings[k], "WindowRing");
        const float start = rings[k]->at("rotation").at(2), snap = f.at("snapAngle");
        const int turn = static_cast<int>(std::lround(e2e::wrap(snap - start) / 15)) * 15;
        auto tick = [&](int degrees) { return e2e::idOf(name + "Ring" + std::to_string(k) + "Tick" + std::to_string(degrees % 360)); };
        e2e::send(client, "press", tick(0));
        for (int a = 15; a <= turn; a += 15) {
            client.Wait(40);
            e2e::send(client, "hold", tick(a));
        }
        client.Wait(40);
        e2e::send(client, "release", tick(turn));
        client.Wait(300);
    }
}

} // namespace e2e
