/*
 * Keeps a list of key and text number pairs, filled from three sides: registered fields,
 * AddMinigameHint and a JSON document read on waking. Lookups scan the list from the front, so the
 * order of filling decides between equal keys. The document is checked whole before any of it
 * joins the list.
 */
#include "game/hints/MinigameHintController.h"

#include "engine/core/JsonText.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace game {

namespace {
constexpr const char* kTag = "MinigameHintController";
}

void MinigameHintController::awake() {
    instance = this;
    if (minigameHintsJson.empty()) return;
    std::string error;
    if (const std::optional<std::string> text = readContentText(minigameHintsJson, error)) {
        ReadTable(*text);
    } else {
        engine::Log::error(kTag, "mini-game hints " + minigameHintsJson + ": " + error);
    }
}

void MinigameHintController::onDestroy() {
    // Cleared only while it still points here, so a controller that woke later keeps its place.
    if (instance.get() == this) instance = {};
}

std::string MinigameHintController::Key(const std::string& levelName, const std::string& minigameName) {
    // Level "Attic" with mini-game "Safe" gives "MinigameHint_Attic_Safe".
    return "MinigameHint_" + levelName + "_" + minigameName;
}

void MinigameHintController::AddMinigameHint(const std::string& key, int id) { minigameHint.push_back({key, id}); }

int MinigameHintController::GetMinigameHintLocalizationID(const std::string& key) const {
    // The first match wins, so an entry already in the list hides a later one from the document
    // with the same key.
    for (const MinigameHintLocObj& entry : minigameHint)
        if (entry.minigameName == key) return entry.localizationID;
    return 0;
}

bool MinigameHintController::ReadTable(std::string_view json) {
    const std::string what = "mini-game hints " + minigameHintsJson;
    engine::JsonText::Result<nlohmann::json> document = engine::JsonText::read<nlohmann::json>(json, what);
    const auto bad = [&](const std::string& why) {
        engine::Log::error(kTag, what + ": " + why);
        return false;
    };
    if (!document.json) return bad(document.reason);
    const nlohmann::json& doc = *document.json;
    if (!doc.is_object() || !doc.contains("minigameHint") || !doc["minigameHint"].is_array())
        return bad("no \"minigameHint\" array");
    // Entries gather here first, so a bad one halfway through leaves minigameHint untouched.
    std::vector<MinigameHintLocObj> read;
    for (const nlohmann::json& entry : doc["minigameHint"]) {
        // An entry that is no object, or lacks the key, yields a JSON null, which the type checks
        // below turn away.
        const nlohmann::json name = entry.is_object() ? entry.value("minigameName", nlohmann::json()) : nlohmann::json();
        const nlohmann::json id = entry.is_object() ? entry.value("localizationID", nlohmann::json()) : nlohmann::json();
        // The range is checked before the cast to int: 3000000000 is refused instead of being cut
        // down to another number. A value written as 5.0 is a float in JSON and is refused too.
        if (!name.is_string() || !id.is_number_integer() || id.get<long long>() < std::numeric_limits<int>::min() ||
            id.get<long long>() > std::numeric_limits<int>::max())
            return bad("an entry without a string \"minigameName\" and a whole \"localizationID\"");
        read.push_back({name.get<std::string>(), static_cast<int>(id.get<long long>())});
    }
    minigameHint.insert(minigameHint.end(), read.begin(), read.end());
    return true;
}

} // namespace game
