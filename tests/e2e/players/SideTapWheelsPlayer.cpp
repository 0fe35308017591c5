#include "e2e/players/SideTapWheelsPlayer.h"

namespace e2e {

namespace {

float localX(const Json& object) {
    const Json& position = object.contains("position") ? object.at("position") : Json::array({0, 0, 0});
    return position.at(0).get<float>();
}

// The test ids of the objects in the object tree, by the end of their scene
// path ("LockWheel0/Star"): a wheel's faces share their names with the other
// wheels' faces.
std::map<std::string, std::string> idsByPath(Client& client) {
    std::map<std::string, std::string> ids;
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
        const std::size_t face = o.debugPath.rfind('/');
        const std::size_t wheel = face == std::string::npos ? face : o.debugPath.rfind('/', face - 1);
        ids[o.debugPath.substr(wheel == std::string::npos ? 0 : wheel + 1)] = o.id;
    }
    return ids;
}

struct SideWheel {
    const Json* wheel;
    std::string buttonTo[2]; // the step buttons that step it back [0] and on [1], if any
};

} // namespace

void playSideTapWheels(Client& client, const Json& lock) {
    const std::map<int, const Json*> byId = objectsById(lock);
    std::map<int, SideWheel> wheels;
    for (const Json* wheel : partsOf(lock, "ScrollWheel")) wheels[wheel->at("id").get<int>()] = {wheel, {}};
    for (const Json* button : partsOf(lock, "WheelStepButton")) {
        const Json& f = fieldsOf(*button, "WheelStepButton");
        auto found = wheels.find(refOf(f.at("wheel")));
        if (found == wheels.end()) continue;
        // a button by side taps the wheel where it stands, which steps it on
        // right of the wheel; else it steps it one way
        const float offset = fieldsOf(*found->second.wheel, "ScrollWheel").value("offsetForClick", 0.0f);
        const bool on = f.value("bySide", false) ? localX(*button) - localX(*found->second.wheel) > offset : !f.value("up", false);
        found->second.buttonTo[on ? 1 : 0] = testIdOf(*button);
    }
    const std::map<std::string, std::string> ids = idsByPath(client);
    for (const auto& [wheelId, side] : wheels) {
        const Json& wheel = *side.wheel;
        const Json& f = fieldsOf(wheel, "ScrollWheel");
        ASSERT_TRUE(f.value("tapBySide", false) && f.value("horizontal", false))
            << testIdOf(wheel) << " is not a horizontal wheel stepped by side";
        const std::vector<int> faces = refsOf(f.at("faces"));
        const int n = static_cast<int>(faces.size());
        int at = f.value("currentIndex", 0);
        const int forward = ((f.at("finishIndex").get<int>() - at) % n + n) % n;
        const int way = forward <= n - forward ? 1 : -1;
        // The face after the current one stands at the next anchor, the one
        // before it as far the other side of the end anchor; a tap right of
        // the wheel's middle steps it on. The face tapped is the one on the
        // side of the way it goes.
        const float end = localX(*byId.at(refOf(f.at("endPos"))));
        const float next = localX(*byId.at(refOf(f.at(f.value("swappedAnchors", false) ? "hidePos" : "startPos"))));
        const float offset = f.value("offsetForClick", 0.0f);
        const bool afterOnRight = next > offset;
        ASSERT_NE(afterOnRight, 2 * end - next > offset) << testIdOf(wheel) << ": its neighbouring faces stand on one side";
        const int tappedFace = (way > 0) == afterOnRight ? 1 : -1; // after or before the current face
        const std::string& button = side.buttonTo[way > 0 ? 1 : 0];
        const int wait = static_cast<int>(f.value("stepSeconds", 0.08f) * 1000) + 150;
        for (int k = 0; k < (way > 0 ? forward : n - forward); ++k) {
            std::string tapped = button;
            if (tapped.empty()) {
                const int face = faces[static_cast<size_t>(((at + tappedFace) % n + n) % n)];
                const std::string path = wheel.at("name").get<std::string>() + "/" + byId.at(face)->at("name").get<std::string>();
                const auto found = ids.find(path);
                ASSERT_NE(found, ids.end()) << path << " is not in the object tree";
                tapped = found->second;
            }
            EXPECT_NO_THROW(client.Tap(tapped)) << tapped;
            client.Wait(wait);
            at += way;
        }
    }
}

} // namespace e2e
