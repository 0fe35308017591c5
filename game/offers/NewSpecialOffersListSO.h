#pragma once
// The ordered ids of the offers remote configuration asks to activate, and
// the last document loaded with its local load time. An empty or unreadable
// document empties the ids (logged); a document without "offer_ids" keeps
// them.

#include <string>
#include <vector>

namespace game {

class NewSpecialOffersListSO {
public:
    std::vector<std::string> offer_ids;
    std::string lastFetchedJson;
    std::string lastFetchTime; // "yyyy-MM-dd HH:mm:ss", local

    std::vector<std::string> GetAllOfferIds() const { return offer_ids; }
    // Empty text for an index out of range.
    std::string GetOfferIdAtIndex(int index) const;
    std::string GetActiveOfferId() const { return GetOfferIdAtIndex(0); }
    bool HasActiveOffer() const { return !offer_ids.empty(); }
    int GetOfferCount() const { return static_cast<int>(offer_ids.size()); }
    void LoadFromJson(const std::string& json);
    void Clear();
    // {"offer_ids":["a","b"]}, the ids escaped as JSON strings.
    std::string GenerateJsonForRemoteConfig() const;
};

} // namespace game
