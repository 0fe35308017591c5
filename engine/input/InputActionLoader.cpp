/*
 * Builds action maps from JSON text, going from the root's "maps" list to each map's actions and
 * their bindings. load() gives up only when the text cannot be read or its outer shape is wrong,
 * and that is settled before the input system is touched. From there on errors are local:
 * problem() logs them with a path that grows on the way down, such as "map 'Room' action 0 'Back'
 * binding 1", and loading goes on with the next entry. Nothing is rolled back, so what was loaded
 * before a bad entry stays.
 */
#include "engine/input/InputActionLoader.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "engine/input/InputSystem.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;


void problem(std::string_view source, const std::string& where, const std::string& what) {
    Log::error("Input", std::string(source) + ": " + where + ": " + what);
}

// Only reports. Without it a misspelled optional field would be dropped silently and its default
// used.
void checkFields(const json& j, std::initializer_list<const char*> known, std::string_view source,
                 const std::string& where) {
    for (const auto& [field, value] : j.items()) {
        bool ok = false;
        for (const char* k : known) ok |= field == k;
        if (!ok) problem(source, where, "unknown field '" + field + "'; ignored");
    }
}

std::optional<InputActionType> typeByName(const std::string& name) {
    if (name == "Button") return InputActionType::Button;
    if (name == "Value") return InputActionType::Analog;
    if (name == "PassThrough") return InputActionType::PassThrough;
    return std::nullopt;
}

// Empty both for a missing field and for one of the wrong type; only the second is logged. Callers
// keep their default in either case.
std::optional<float> number(const json& j, const char* field, std::string_view source, const std::string& where) {
    auto it = j.find(field);
    if (it == j.end()) return std::nullopt;
    if (!it->is_number()) {
        problem(source, where, std::string("'") + field + "' must be a number; ignored");
        return std::nullopt;
    }
    return it->get<float>();
}

// Accepts a plain path string or an object with the path under "control". A bad control loses the
// whole binding, while a bad threshold or dead zone loses just that setting and keeps the
// binding's default.
std::optional<InputBinding> binding(const json& j, std::string_view source, const std::string& where) {
    const json* control = &j;
    if (j.is_object()) {
        auto it = j.find("control");
        if (it == j.end()) {
            problem(source, where, "binding without 'control'; skipped");
            return std::nullopt;
        }
        control = &*it;
    }
    if (!control->is_string()) {
        problem(source, where, "binding must be a control path or an object; skipped");
        return std::nullopt;
    }
    auto b = InputBinding::parse(control->get<std::string>());
    if (!b) {
        problem(source, where, "unknown control '" + control->get<std::string>() + "'; skipped");
        return std::nullopt;
    }
    if (j.is_object()) {
        checkFields(j, {"control", "threshold", "deadZone"}, source, where);
        if (auto t = number(j, "threshold", source, where)) {
            if (*t < 0 || *t > 1) problem(source, where, "threshold must be within 0..1; ignored");
            else b->setThreshold(*t);
        }
        if (auto d = number(j, "deadZone", source, where)) {
            // Negative values must be kept out, because InputBinding::read() takes a negative dead
            // zone to mean the pad's own. To get that one, a file leaves the field out.
            if (*d < 0 || *d >= 1) problem(source, where, "deadZone must be within 0..1; ignored");
            else b->setDeadZone(*d);
        }
    }
    return b;
}

void loadAction(InputActionMap& map, const json& j, std::string_view source, const std::string& where) {
    // The order of the tests matters: the const operator[] of the JSON library requires an object
    // that has the key.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        problem(source, where, "action needs a 'name'; skipped");
        return;
    }
    std::string name = j["name"].get<std::string>();
    std::string at = where + " '" + name + "'";
    checkFields(j, {"name", "type", "hold", "bindings"}, source, at);
    InputActionType type = InputActionType::Button;
    if (auto it = j.find("type"); it != j.end()) {
        // A type that is not a string ends up as unknown too, and is logged as written in the
        // file.
        auto t = it->is_string() ? typeByName(it->get<std::string>()) : std::nullopt;
        if (t) type = *t;
        else problem(source, at, "unknown type " + it->dump() + "; taken as Button");
    }
    // An existing action is reused, so references to it and its listeners survive a reload. Its
    // bindings and hold are cleared first: loading a file with two bindings twice leaves two, not
    // four, and a hold removed from the file is gone. Changing the type of an action in progress
    // cancels it, which runs listeners during the load.
    InputAction& action = map.addAction(name, type);
    action.clearBindings();
    action.setHold(0);
    if (auto hold = number(j, "hold", source, at)) {
        if (type != InputActionType::Button) problem(source, at, "'hold' applies to Button actions only; ignored");
        else if (*hold < 0) problem(source, at, "'hold' must not be negative; ignored");
        else action.setHold(*hold);
    }
    auto bindings = j.find("bindings");
    // The action stays in its map at this point, but without bindings, since the old ones were
    // cleared above.
    if (bindings == j.end() || !bindings->is_array()) {
        problem(source, at, "'bindings' must be a list; the action has none");
        return;
    }
    for (size_t i = 0; i < bindings->size(); ++i)
        if (auto b = binding((*bindings)[i], source, at + " binding " + std::to_string(i))) action.addBinding(*b);
}

} // namespace

// A return value of true means the outer shape was right, not that everything was loaded; skipped
// entries show up only in the log.
bool InputActionLoader::load(InputSystem& input, std::string_view text, std::string_view source) {
    JsonText::Result<json> read = JsonText::read<json>(text, source, JsonText::kContentDepth);
    if (!read.json) {
        Log::error("Input", read.error + "; no actions loaded");
        return false;
    }
    const json& root = *read.json;
    auto maps = root.is_object() ? root.find("maps") : root.end();
    if (!root.is_object() || maps == root.end() || !maps->is_array()) {
        Log::error("Input", std::string(source) + ": expected an object with a 'maps' list; no actions loaded");
        return false;
    }
    for (size_t m = 0; m < maps->size(); ++m) {
        const json& jm = (*maps)[m];
        std::string where = "map " + std::to_string(m);
        if (!jm.is_object() || !jm.contains("name") || !jm["name"].is_string()) {
            problem(source, where, "map needs a 'name'; skipped");
            continue;
        }
        InputActionMap& map = input.actionMap(jm["name"].get<std::string>());
        where = "map '" + map.name() + "'";
        checkFields(jm, {"name", "enabled", "actions"}, source, where);
        auto actions = jm.find("actions");
        // The map was already fetched by name above. Skipping here leaves its actions as they are
        // and its "enabled" field unread.
        if (actions == jm.end() || !actions->is_array()) {
            problem(source, where, "'actions' must be a list; skipped");
            continue;
        }
        for (size_t a = 0; a < actions->size(); ++a)
            loadAction(map, (*actions)[a], source, where + " action " + std::to_string(a));
        // Applied after the actions are loaded, so that enabling a disabled map finds their
        // bindings and can notice buttons that are already held. Without the field the map keeps
        // its current state.
        if (auto it = jm.find("enabled"); it != jm.end()) {
            if (!it->is_boolean()) problem(source, where, "'enabled' must be true or false; ignored");
            else if (it->get<bool>()) map.enable();
            else map.disable();
        }
    }
    return true;
}

bool InputActionLoader::loadFile(InputSystem& input, const std::string& path) {
    // Binary mode hands the bytes to the parser without line-end conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("Input", path + ": cannot read; no actions loaded");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return load(input, text.str(), path);
}

} // namespace engine
