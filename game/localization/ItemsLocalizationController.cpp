/*
 * Loads the item-name table and answers lookups by scanning it from the front. FromJson turns the
 * content address into a file and its text, ReadTable checks that text, and items is replaced only
 * once the whole document has passed.
 */
#include "game/localization/ItemsLocalizationController.h"
#include "engine/core/JsonText.h"

#include "engine/Engine.h"
#include "engine/content/AssetReader.h"
#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"
#include "game/localization/LanguageFile.h"

#include <nlohmann/json.hpp>

namespace game {

void ItemsLocalizationController::onDestroy() {
    // A controller that awoke later may have taken the shared handle over; it must not be cleared
    // then.
    if (instance.get() == this) instance = nullptr;
}

void ItemsLocalizationController::FromJson() {
    if (itemNamesJson.empty()) return;
    engine::Engine* e = engine::Engine::current();
    const engine::ContentLocation* entry = e ? e->content().find(itemNamesJson) : nullptr;
    // The reason logged when there is no engine or no entry, since neither call below gets to run.
    std::string error = "no content entry";
    std::string text;
    std::filesystem::path file = entry ? e->content().resolve(*entry, &error) : std::filesystem::path{};
    if (file.empty() || !engine::AssetReader::readText(file, text, error)) {
        engine::Log::error("Localization", "item names " + itemNamesJson + ": " + error);
        return;
    }
    ReadTable(text);
}

bool ItemsLocalizationController::ReadTable(std::string_view json) {
    engine::JsonText::Result<nlohmann::json> document = engine::JsonText::read<nlohmann::json>(json, "item names " + itemNamesJson);
    const auto bad = [&](const std::string& why) {
        engine::Log::error("Localization", "item names " + itemNamesJson + ": " + why);
        return false;
    };
    if (!document.json) return bad(document.reason);
    nlohmann::json& doc = *document.json;
    if (!doc.is_object() || !doc.contains("localizationData") || !doc["localizationData"].is_array())
        return bad("no \"localizationData\" array");
    // Entries are gathered aside, so one bad entry rejects the whole document and leaves items
    // untouched.
    std::vector<ItemLocalization> read;
    for (const nlohmann::json& item : doc["localizationData"]) {
        // The object test comes first because value() throws on other kinds. A missing key yields
        // null, which fails the string test.
        if (!item.is_object() || !item.value("localizationKey", nlohmann::json()).is_string() ||
            !item.value("localizationData", nlohmann::json()).is_string())
            return bad("an entry without string \"localizationKey\" and \"localizationData\"");
        read.push_back({item["localizationKey"].get<std::string>(), item["localizationData"].get<std::string>()});
    }
    items = std::move(read);
    return true;
}

int ItemsLocalizationController::GetLocalizationID(std::string_view itemName) const {
    // The first match ends the search even when its text is no number: the result is then 0 and a
    // later duplicate is not tried.
    for (const ItemLocalization& item : items)
        if (item.localizationKey == itemName) return LanguageFile::parseId(item.localizationData).value_or(0);
    return 0;
}

std::string ItemsLocalizationController::GetLocalizationForKey(std::string_view key) const {
    for (const ItemLocalization& item : items)
        if (item.localizationKey == key) return item.localizationData;
    // A stored text "Null" looks the same to the caller; Contains tells the two apart.
    return "Null";
}

bool ItemsLocalizationController::Contains(std::string_view key) const {
    for (const ItemLocalization& item : items)
        if (item.localizationKey == key) return true;
    return false;
}

} // namespace game
