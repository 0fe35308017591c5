/*
 * Merges a JSON text over the current live-event settings and writes those settings back out.
 * LoadFromJson decodes into a copy of `field` while SettingsReadContext counts the errors, and the
 * copy replaces `field` only when that count is zero, so a document is taken whole or not at all.
 * The settings are logged before and after a non-empty load, which shows whether it changed
 * anything.
 */
#include "game/liveops/LiveOpsData.h"
#include "engine/core/JsonText.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsData";

// Unknown keys are skipped with a warning (newer documents may carry more);
// a member of the wrong kind counts as an error.
class SettingsReadContext : public engine::FieldContext {
public:
    // Both kinds of message arrive through this one call, so the wording at the start of the text
    // is what separates a skipped key from an error that blocks the load.
    void error(const std::string& message) override {
        if (message.starts_with("unknown field")) {
            engine::Log::warning(kTag, "live-event settings: " + path + ": " + message + " (skipped)");
            return;
        }
        engine::Log::error(kTag, "live-event settings: " + path + ": " + message);
        ++errors;
    }
    int errors = 0;
};

} // namespace

const char* liveOpsRewardTypeName(LiveOpsReward::ItemType type) {
    switch (type) {
    case LiveOpsReward::ItemType::Coins: return "Coins";
    case LiveOpsReward::ItemType::Hints: return "Hints";
    case LiveOpsReward::ItemType::Skips: return "Skips";
    }
    return "Coins";
}

std::string LiveOpsData::fieldJson() const { return engine::toJson(field); }

void LiveOpsData::LoadFromJson(const std::string& json) {
    if (json.empty()) return;
    engine::Log::info(kTag, "LIVE OPS PRE JSON : " + fieldJson());
    engine::JsonText::Result<engine::Json> document = engine::JsonText::readObject(json, "live-event settings");
    const engine::Json doc = document.json.value_or(engine::Json());
    if (!document.json) {
        engine::Log::error(kTag, document.error + "; the settings stay: " + json.substr(0, 80));
    } else if (!doc.contains("liveOpsList")) {
        engine::Log::info(kTag, "live-event settings document names no settings key; the settings stay");
    } else {
        // Starting from a copy of the present settings is what lets absent keys keep their values.
        // One reward with itemType 7 is outside 0 to 2 and counts as an error, so the copy is
        // dropped along with the members that were read correctly.
        Field read = field;
        SettingsReadContext ctx;
        engine::FieldCodec<Field>::read(doc, read, ctx);
        if (ctx.errors == 0) field = std::move(read);
        else engine::Log::error(kTag, "live-event settings have a bad member; the settings stay");
    }
    engine::Log::info(kTag, "LIVE OPS POST JSON : " + fieldJson());
}

std::string LiveOpsData::GetJson() const {
    engine::Json out = engine::Json::object();
    engine::LoggingFieldContext ctx("JsonRecord");
    out["field"] = engine::FieldCodec<Field>::write(field, ctx);
    return out.dump();
}

void LiveOpsData::SetUpJson() const { engine::Log::info(kTag, fieldJson()); }

const LiveOpsField& LiveOpsData::first() const {
    static const LiveOpsField off{};
    return field.liveOpsList.empty() ? off : field.liveOpsList.front();
}

} // namespace game
