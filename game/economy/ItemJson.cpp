/*
 * Moves item fields between JSON documents and C++ values, leaving the target as it was when a key
 * is absent or its value has the wrong kind. This lets a partial document be laid over existing
 * defaults.
 */
#include "game/economy/ItemJson.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"

namespace game::item_json {

namespace {

constexpr const char* kTag = "Economy";

void wrongKind(const char* key) { engine::Log::warning(kTag, std::string("item field \"") + key + "\" has the wrong kind; kept"); }

} // namespace

// Empty text yields nullopt without a log line, so an absent document is not reported as an error;
// unreadable text is logged.
std::optional<engine::Json> parseObject(const std::string& text, const std::string& what) {
    if (text.empty()) return std::nullopt;
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, what);
    if (!read.json) engine::Log::error(kTag, read.error + "; nothing changed");
    return std::move(read.json);
}

void read(const engine::Json& doc, const char* key, std::string& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_string()) field = it->get<std::string>();
    else wrongKind(key);
}

void read(const engine::Json& doc, const char* key, int& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_number_integer()) {
        // Read wide first so the range can be tested before narrowing: 3000000000 fits a long long
        // but exceeds INT32_MAX, so it is logged and the field keeps its value.
        const long long v = it->get<long long>();
        if (v >= INT32_MIN && v <= INT32_MAX) {
            field = static_cast<int>(v);
            return;
        }
    }
    wrongKind(key);
}

void read(const engine::Json& doc, const char* key, bool& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_boolean()) field = it->get<bool>();
    else wrongKind(key);
}

void read(const engine::Json& doc, const char* key, float& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    // Whole numbers are accepted too, so 1 reads as 1.0.
    if (it->is_number()) field = it->get<float>();
    else wrongKind(key);
}

// Replaces the list as a whole instead of merging: an empty array clears it, and a non-object
// entry is skipped while the others are kept.
void read(const engine::Json& doc, const char* key, std::vector<RewardableItem::Reward>& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_array()) {
        wrongKind(key);
        return;
    }
    std::vector<RewardableItem::Reward> list;
    for (const engine::Json& entry : *it) {
        if (!entry.is_object()) {
            wrongKind(key);
            continue;
        }
        // Starts from the defaults, so a missing key does not inherit a value from the list being
        // replaced.
        RewardableItem::Reward r;
        readEnum(entry, "itemType", r.itemType);
        read(entry, "amount", r.amount);
        read(entry, "probability", r.probability);
        list.push_back(r);
    }
    field = std::move(list);
}

// Writes the keys that the list reader takes, and an empty list becomes an empty array.
engine::Json rewards(const std::vector<RewardableItem::Reward>& list) {
    engine::Json out = engine::Json::array();
    for (const RewardableItem::Reward& r : list)
        out.push_back({{"itemType", static_cast<int>(r.itemType)}, {"amount", r.amount}, {"probability", r.probability}});
    return out;
}

} // namespace game::item_json
