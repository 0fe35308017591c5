/*
 * Builds the report of what the server can do and reads one back. Both directions let
 * CorvaneMessage handle the shared fields first, then add the report's own.
 */
#include "game/testing/protocol/CapabilityReport.h"

namespace game::testing {

// Runs as the initialiser of supportedActions, so each new report starts with this full list.
std::vector<std::string> CapabilityReport::supportedActionNames() {
    return {"tap",           "swipe",         "press",        "hold",           "release",
            "drag",          "waitForObject", "waitForCondition", "assertVisible", "assertNotVisible",
            "loadScene",     "reloadScene",   "getObjectTree", "callMethod",    "setPlayerPref",
            "getPlayerPref", "setTimeScale",  "getCurrentScene", "pinch",       "rotate",
            "pointerMove",   "wait"};
}

ProtocolValue CapabilityReport::toJson() const {
    ProtocolValue json = baseJson();
    json["pluginVersion"] = pluginVersion;
    json["supportedActions"] = ProtocolJson::texts(supportedActions);
    json["registeredAdapters"] = ProtocolJson::texts(registeredAdapters);
    json["activeScene"] = activeScene;
    json["hasInputSystem"] = hasInputSystem;
    return json;
}

// Because a new report is prefilled, JSON without "supportedActions" yields this build's own list,
// while an empty array yields an empty one.
CapabilityReport CapabilityReport::fromJson(const ProtocolValue& json) {
    CapabilityReport out;
    out.readBase(json);
    ProtocolJson::read(json, "pluginVersion", out.pluginVersion);
    ProtocolJson::read(json, "supportedActions", out.supportedActions);
    ProtocolJson::read(json, "registeredAdapters", out.registeredAdapters);
    ProtocolJson::read(json, "activeScene", out.activeScene);
    ProtocolJson::read(json, "hasInputSystem", out.hasInputSystem);
    return out;
}

} // namespace game::testing
