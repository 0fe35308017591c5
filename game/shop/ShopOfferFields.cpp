/*
 * Reads and writes the timing fields that the offers share. CommonFields holds references, so
 * reading changes the offer itself, and the parsed document is handed back for the caller's own
 * fields.
 */
#include "game/shop/ShopOfferFields.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/economy/ItemJson.h"

namespace game::shop_offer {

std::optional<engine::Json> readCommon(const std::string& json, const CommonFields& f) {
    if (json.empty()) return std::nullopt;
    engine::Log::info("Shop", "Loading:\n" + json);
    std::optional<engine::Json> parsed = item_json::parseObject(json, "the offer document of " + f.remoteConfigId);
    if (!parsed) return std::nullopt;
    const engine::Json& doc = *parsed;
    // Read first, so a warning further down already names the offer by the id from the document.
    item_json::read(doc, "remoteConfigId", f.remoteConfigId);
    item_json::read(doc, "enabled", f.enabled);
    item_json::read(doc, "activateOnLevel", f.activateOnLevel);
    item_json::read(doc, "active", f.active);
    item_json::read(doc, "maxActivationCount", f.maxActivationCount);
    item_json::read(doc, "duration", f.duration);
    if (auto it = doc.find("offerNorAvailableForXHours"); it != doc.end()) {
        // Takes whole and fractional numbers alike; another type leaves the current hours in
        // place.
        if (it->is_number()) f.offerNorAvailableForXHours = it->get<double>();
        else engine::Log::warning("Shop", f.remoteConfigId + ": offerNorAvailableForXHours is not a number; kept");
    }
    return parsed;
}

engine::Json writeHead(const std::string& remoteConfigId, bool enabled, int activateOnLevel, bool active, int maxActivationCount,
                       float duration) {
    return {{"remoteConfigId", remoteConfigId}, {"enabled", enabled},   {"activateOnLevel", activateOnLevel},
            {"active", active},                 {"maxActivationCount", maxActivationCount}, {"duration", duration}};
}

std::string dumpLogged(const engine::Json& doc) {
    std::string text = doc.dump();
    engine::Log::info("Shop", text);
    return text;
}

void checkRunningFlag(const char* key, bool& active, engine::Event<>* expired) {
    // A key that was never stored reads as 0 and so counts as ended. The event is raised on every
    // check that finds 0, even when active was already false.
    const int flag = settingsStore().getInt(key, 0);
    if (flag == 1) {
        active = true;
    } else if (flag == 0) {
        active = false;
        if (expired) expired->raise();
    }
}

} // namespace game::shop_offer
