/*
 * Turns the remote list document into an ordered list of offer ids and can write such a document
 * back. A load replaces the ids as a whole, and the stored text and time change only after the
 * document was read without error.
 */
#include "game/offers/NewSpecialOffersListSO.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"

#include <exception>

namespace game {

namespace {
constexpr const char* kTag = "NewSpecialOffersList";
}

std::string NewSpecialOffersListSO::GetOfferIdAtIndex(int index) const {
    // The negative check must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= GetOfferCount()) return {};
    return offer_ids[static_cast<size_t>(index)];
}

void NewSpecialOffersListSO::LoadFromJson(const std::string& json) {
    if (json.empty()) {
        engine::Log::warning(kTag, "Empty JSON provided");
        offer_ids.clear();
        return;
    }
    try {
        engine::JsonText::Result<engine::Json> document = engine::JsonText::readObject(json, "the offer list");
        if (!document.json) throw std::runtime_error(document.error);
        const engine::Json& doc = *document.json;
        if (auto ids = doc.find("offer_ids"); ids != doc.end()) {
            if (!ids->is_array()) throw std::runtime_error("offer_ids is not an array");
            std::vector<std::string> read;
            // Entries that are not strings are skipped: ["a", 5, "b"] gives "a" and "b" in that
            // order.
            for (const engine::Json& id : *ids)
                if (id.is_string()) read.push_back(id.get<std::string>());
            offer_ids = std::move(read);
        }
        // Also reached when "offer_ids" is absent, so the text and time are renewed while the old
        // ids stay.
        lastFetchedJson = json;
        const engine::DateTime now = engine::Time::now();
        lastFetchTime = engine::format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", now.year(), now.month(), now.day(), now.hour(),
                                       now.minute(), now.second());
        engine::Log::info(kTag, "Loaded " + std::to_string(offer_ids.size()) + " offer IDs from Remote Config");
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("Failed to load from JSON - ") + e.what());
        // The previous document's text and time are kept, as a failure ends the try block before
        // they are assigned.
        offer_ids.clear();
    }
}

void NewSpecialOffersListSO::Clear() {
    offer_ids.clear();
    lastFetchedJson.clear();
    lastFetchTime.clear();
}

std::string NewSpecialOffersListSO::GenerateJsonForRemoteConfig() const {
    return engine::Json{{"offer_ids", offer_ids}}.dump();
}

} // namespace game
