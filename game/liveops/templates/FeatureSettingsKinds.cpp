/*
 * Turns a feature-settings text into typed records by looking up each record's "$type" in a fixed
 * table of readers. Read accepts one object or an array, and skips records it cannot place without
 * giving up the rest.
 */
#include "game/liveops/templates/FeatureSettingsKinds.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "game/liveops/templates/ShopSettingsKinoa.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsFeatureSettings";

using Reader = std::unique_ptr<FeatureSettingsDataKinoa> (*)(const nlohmann::json&);

std::unique_ptr<FeatureSettingsDataKinoa> readShop(const nlohmann::json& o) {
    return std::make_unique<ShopSettingsKinoa>(ShopSettingsKinoa::FromJson(o));
}

// A new record type needs a reader function and a row here; IsKnown and Read both go through this
// table.
constexpr std::array kKinds{
    std::pair{std::string_view(ShopSettingsKinoa::kDiscriminator), &readShop},
};

// Names must match exactly, including letter case; null means the type is not in the table.
Reader readerOf(std::string_view discriminator) {
    for (const auto& [name, reader] : kKinds)
        if (name == discriminator) return reader;
    return nullptr;
}

} // namespace

bool FeatureSettingsKinds::IsKnown(std::string_view discriminator) { return readerOf(discriminator) != nullptr; }

std::optional<FeatureSettingsKinds::Records> FeatureSettingsKinds::Read(const std::string& json) {
    engine::JsonText::Result<nlohmann::json> read = engine::JsonText::read<nlohmann::json>(json, "the feature settings");
    if (!read.json || (!read.json->is_array() && !read.json->is_object())) {
        engine::Log::error(kTag, (read.json ? "the feature settings are not a JSON array or object" : read.error) +
                                     "; nothing loaded from them");
        return std::nullopt;
    }
    nlohmann::json parsed = std::move(*read.json);
    // A lone object is wrapped in an array of one, so the loop below sees a record and not the
    // object's members.
    if (parsed.is_object()) parsed = nlohmann::json::array({std::move(parsed)});
    Records records;
    for (const nlohmann::json& record : parsed) {
        // Looked up just on objects; the test below checks is_object first, so the iterator is not
        // used for other values.
        auto type = record.is_object() ? record.find("$type") : record.end();
        if (!record.is_object() || type == record.end() || !type->is_string()) {
            engine::Log::warning(kTag, "a feature-settings record without a \"$type\" is refused");
            continue;
        }
        const std::string name = type->get<std::string>();
        Reader reader = readerOf(name);
        if (!reader) {
            // The name comes from the document, so at most 64 characters of it reach the log.
            engine::Log::warning(kTag, "unknown feature-settings type \"" + name.substr(0, 64) + "\"; the record is refused");
            continue;
        }
        records.push_back(reader(record));
    }
    return records;
}

} // namespace game
