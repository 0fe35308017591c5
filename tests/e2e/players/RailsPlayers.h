#pragma once
// The knobs on rails: the network read from the room package as the game builds
// it (the authored rails, then the chain through the children of
// `pathPointsParent`), the drags found by the rails search, and each drag
// played rail by rail: the knob dragged from where it rests onto the next
// point of its way, and seen standing there in the object tree.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/rails/KnobRailsSolver.h"

namespace e2e {

struct KnobRailsPackage {
    knob_rails_solve::Network network;
    std::vector<std::string> pointNames; // by point index
    std::vector<std::string> knobNames;
    std::vector<int> start, target;
};

inline KnobRailsPackage knobRailsOf(const Json& puzzle) {
    struct Placed {
        const Json* object;
        knob_rails_solve::Point at;
    };
    std::map<int, Placed> objects;
    std::function<void(const Json&, knob_rails_solve::Point)> index = [&](const Json& o, knob_rails_solve::Point offset) {
        const Json position = o.value("position", Json::array({0, 0}));
        const knob_rails_solve::Point at{offset.x + position.at(0).get<float>(), offset.y + position.at(1).get<float>()};
        if (o.contains("id")) objects[o.at("id").get<int>()] = {&o, at};
        if (o.contains("children"))
            for (const Json& c : o.at("children")) index(c, at); // by reference: the map keeps pointers
    };
    if (puzzle.contains("children"))
        for (const Json& c : puzzle.at("children")) index(c, {});
    auto idOfRef = [](const Json& r) { return r.is_object() && r.contains("ref") ? r.at("ref").get<int>() : -1; };

    const Json& f = fieldsOf(puzzle, "KnobRailsMinigame");
    std::vector<std::pair<int, int>> rails; // object ids
    for (const Json& s : f.value("pathSegments", Json::array())) {
        const int a = idOfRef(s.value("startPoint", Json())), b = idOfRef(s.value("endPoint", Json()));
        if (objects.count(a) && objects.count(b)) rails.emplace_back(a, b);
    }
    auto joined = [&](int a, int b) {
        return std::any_of(rails.begin(), rails.end(), [&](auto r) { return r == std::pair{a, b} || r == std::pair{b, a}; });
    };
    if (f.value("autoGenerateLinearSegments", false) && objects.count(idOfRef(f.value("pathPointsParent", Json())))) {
        const Json& chain = *objects.at(idOfRef(f.at("pathPointsParent"))).object;
        const Json& children = e2e::listOf(chain, "children");
        for (size_t i = 0; i + 1 < children.size(); ++i) {
            const int a = children[i].at("id"), b = children[i + 1].at("id");
            if (!joined(a, b)) rails.emplace_back(a, b);
        }
    }
    KnobRailsPackage out;
    out.network.minGap = f.value("minKnobDistance", 0.7f);
    std::vector<int> order; // object ids by point index
    auto pointOf = [&](int id) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == id) return static_cast<int>(i);
        order.push_back(id);
        out.network.points.push_back(objects.at(id).at);
        out.pointNames.push_back(objects.at(id).object->at("name"));
        return static_cast<int>(order.size() - 1);
    };
    for (auto [a, b] : rails) {
        const int i = pointOf(a);
        out.network.rails.emplace_back(i, pointOf(b));
    }
    for (const Json& r : f.at("allKnobs")) {
        const Placed& knob = objects.at(idOfRef(r));
        int nearest = -1;
        float best = 0.05f;
        for (size_t i = 0; i < out.network.points.size(); ++i) {
            const knob_rails_solve::Point p = out.network.points[i];
            if (const float d = std::hypot(p.x - knob.at.x, p.y - knob.at.y); d < best) {
                best = d;
                nearest = static_cast<int>(i);
            }
        }
        out.knobNames.push_back(knob.object->at("name"));
        out.start.push_back(nearest);
        out.target.push_back(fieldsOf(*knob.object, "RailKnob").value("targetPointIndex", 0));
    }
    return out;
}

// Whether the object named `knob` stands on the one named `point` within `seconds` (the object tree's world places).
inline bool cameOnto(Client& client, const std::string& knob, const std::string& point, int seconds = 5) {
    for (int i = 0; i < seconds * 10; ++i) {
        std::optional<game::testing::ObjectInfo> k, p;
        for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
            if (o.name == knob) k = o;
            if (o.name == point) p = o;
        }
        if (k && p && std::hypot(k->positionX - p->positionX, k->positionY - p->positionY) < 0.02f) return true;
        client.Wait(100);
    }
    return false;
}

inline void playKnobRails(Client& client, const Json& puzzle) {
    const KnobRailsPackage rails = knobRailsOf(puzzle);
    for (size_t k = 0; k < rails.start.size(); ++k) ASSERT_GE(rails.start[k], 0) << rails.knobNames[k] << " rests on no point";
    const auto drags = knob_rails_solve::solve(rails.network, rails.start, rails.target);
    ASSERT_TRUE(drags && !drags->empty()) << "no drags bring the knobs home";
    for (const knob_rails_solve::Drag& d : *drags) {
        const std::string& knob = rails.knobNames.at(d.knob);
        for (size_t i = 1; i < d.way.size(); ++i) {
            const std::string& point = rails.pointNames.at(static_cast<size_t>(d.way[i]));
            send(client, "drag", idOf(knob), idOf(point));
            const bool last = &d == &drags->back() && i + 1 == d.way.size(); // the solve closes the close-up
            if (!last) {
                EXPECT_TRUE(cameOnto(client, knob, point)) << knob << " did not come onto " << point;
            }
        }
    }
}

} // namespace e2e
