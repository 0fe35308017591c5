/*
 * Keeps unfinished store orders in a map and mirrors the whole map as one JSON object in the
 * settings store. Loading rebuilds the map from that text, and changes go through write(), which
 * replaces the text or deletes the key when no order is left.
 */
#include "game/economy/StoreOrderJournal.h"
#include "engine/core/JsonText.h"

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"

namespace game {

namespace {

constexpr const char* kTag = "IAP";
// Indexed by the numeric value of State, so both must keep the same order: "granted" is index 2,
// which parseState casts to State::Granted and write() turns back. Changing a name makes stored
// entries that use it unreadable.
constexpr const char* kStateNames[] = {"pending", "paid", "granted"};

std::optional<StoreOrderJournal::State> parseState(const std::string& text) {
    for (int i = 0; i < 3; ++i)
        if (text == kStateNames[i]) return static_cast<StoreOrderJournal::State>(i);
    return std::nullopt;
}

} // namespace

void StoreOrderJournal::load() {
    entries_.clear();
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(kKey)) return;
    const std::string text = store.getString(kKey);
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, "the stored order journal");
    // The text is copied aside before the key is deleted; entries_ is already empty, so the
    // journal starts afresh.
    if (!read.json) {
        engine::Log::error(kTag, read.error + "; kept aside, the store's own list serves");
        store.setString("store_order_journal_unreadable", text);
        store.deleteKey(kKey);
        store.save();
        return;
    }
    const engine::Json& doc = *read.json;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const engine::Json& e = it.value();
        std::optional<State> s = e.is_object() && e.contains("state") && e["state"].is_string()
                                     ? parseState(e["state"].get<std::string>())
                                     : std::nullopt;
        // One bad entry doesn't cost the others. It stays in the stored text until the next
        // write(), which stores only what entries_ holds.
        if (!s || !e.contains("productId") || !e["productId"].is_string()) {
            engine::Log::warning(kTag, "an order journal entry is unreadable; skipped");
            continue;
        }
        entries_[it.key()] = {e["productId"].get<std::string>(), *s};
    }
}

std::optional<StoreOrderJournal::State> StoreOrderJournal::state(const std::string& transactionId) const {
    auto it = entries_.find(transactionId);
    if (it == entries_.end()) return std::nullopt;
    return it->second.state;
}

void StoreOrderJournal::set(const std::string& transactionId, const std::string& productId, State s, bool save) {
    entries_[transactionId] = {productId, s};
    write(save);
}

void StoreOrderJournal::remove(const std::string& transactionId) {
    // An unknown id erases nothing, so no save is spent on it.
    if (entries_.erase(transactionId)) write(true);
}

void StoreOrderJournal::write(bool save) const {
    engine::SettingsStore& store = settingsStore();
    if (entries_.empty()) {
        store.deleteKey(kKey);
    } else {
        engine::Json doc = engine::Json::object();
        for (const auto& [id, e] : entries_)
            doc[id] = {{"productId", e.productId}, {"state", kStateNames[static_cast<int>(e.state)]}};
        store.setString(kKey, doc.dump());
    }
    // With save false the text is only set in the store. After a failed save entries_ still holds
    // the change.
    if (save && !store.save()) engine::Log::error(kTag, "the order journal could not be saved now");
}

} // namespace game
