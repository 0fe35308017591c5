/*
 * Stores remote documents in two tables in economyStatics, one per kind, and returns copies of
 * them.
 */
#include "game/economy/RemoteAssetDocuments.h"

#include "game/economy/RewardableItem.h"

namespace game {

namespace {
std::map<std::string, std::string>& table(RemoteAssetDocuments::Kind kind) {
    return kind == RemoteAssetDocuments::Kind::RewardBundle ? economyStatics.remoteRewardDocuments : economyStatics.remoteShopOrderDocuments;
}
} // namespace

void RemoteAssetDocuments::keep(Kind kind, const std::string& id, const std::string& document) {
    if (id.empty() || document.empty()) return;
    // A later document for the same id replaces the earlier one.
    table(kind)[id] = document;
}

std::optional<std::string> RemoteAssetDocuments::find(Kind kind, const std::string& id) {
    const auto& documents = table(kind);
    auto it = documents.find(id);
    if (it == documents.end()) return std::nullopt;
    return it->second;
}

bool RemoteAssetDocuments::apply(RewardableItem& bundle) {
    // Looked up by the bundle's current id, which the loaded document may itself change.
    const std::optional<std::string> document = find(Kind::RewardBundle, bundle.remoteConfigId);
    if (!document) return false;
    bundle.LoadFromJson(*document);
    // True says that a document was found, not that it could be parsed.
    return true;
}

} // namespace game
