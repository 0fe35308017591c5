/*
 * Moves values between a command's fields and the store's variant type. Both commands refuse an
 * empty key before they touch the store. A write runs in the order set, log, save, answer, and
 * valueText gives the log and the read answer the same form.
 */
#include "game/testing/executor/SettingsCommands.h"

#include "engine/log/Log.h"
#include "engine/services/SettingsStore.h"
#include "engine/util/NumberFormat.h"
#include "game/EngineAccess.h"

#include <cmath>
#include <limits>
#include <variant>

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";

std::string valueText(const engine::SettingsValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return engine::shortestNumberText(*f);
    // Reached only when the value is neither integer nor float; std::get would throw for a further
    // type, so a new one needs its own branch above.
    return std::get<std::string>(value);
}
} // namespace

void SettingsCommands::setPlayerPref(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection) {
    const std::string& key = command.key;
    if (key.empty()) {
        executor.SendError(command, connection, "MISSING_PARAM", "setPlayerPref requires 'key'");
        return;
    }
    engine::SettingsStore& store = settingsStore();
    // The order of the tests decides when several fields are filled: `value` "7" with intValue 3
    // stores the text 7, but with `text` set to "int" it stores the number 3.
    engine::SettingsValue value;
    // `text` may name the type, so that 0 can be stored as a number.
    if (command.text == "int")
        value = command.intValue;
    else if (command.text == "float")
        value = command.floatValue;
    else if (!command.value.empty())
        value = command.value;
    else if (command.intValue != 0)
        value = command.intValue;
    else if (std::fabs(command.floatValue) > std::numeric_limits<float>::denorm_min())
        value = command.floatValue;
    else
        value = std::string();
    store.set(key, value);
    engine::Log::info(kTag, "setPlayerPref (" + std::string(engine::settingsTypeName(engine::settingsTypeOf(value))) +
                                "): " + key + " = " + valueText(value));
    // The value is already set when the save fails, and nothing here puts the old one back.
    if (!store.save()) {
        executor.SendError(command, connection, "PREF_ERROR", "Failed to set PlayerPref '" + key + "': " + store.lastSaveError());
        return;
    }
    executor.SendSuccess(command, connection);
}

void SettingsCommands::getPlayerPref(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection) {
    const std::string& key = command.key;
    if (key.empty()) {
        executor.SendError(command, connection, "MISSING_PARAM", "getPlayerPref requires 'key'");
        return;
    }
    // The optional tells a missing key from a stored 0 or empty text, both of which are answered
    // as success.
    std::optional<engine::SettingsValue> entry = settingsStore().entry(key);
    if (!entry) {
        executor.SendError(command, connection, "KEY_NOT_FOUND", "PlayerPref key not found: " + key);
        return;
    }
    const std::string answer = valueText(*entry);
    engine::Log::info(kTag, "getPlayerPref: " + key + " = " + answer);
    executor.SendSuccess(command, connection, answer);
}

} // namespace game::testing
