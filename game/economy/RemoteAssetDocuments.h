#pragma once
// The remote documents of data assets that scenes carry: reward bundles
// (RewardableItem) and shop orders (ShopItemSort), each under its asset's
// remoteConfigId. The remote-configuration read keeps every non-empty
// document of the ids it is given, in its reward step and its shop-order
// step; an asset is brought up to date by the component that holds it when
// it uses it (a later scene's asset too). Main thread only.

#include "game/economy/EconomyStatics.h"

#include <map>
#include <optional>
#include <string>

namespace game {

struct RewardableItem;

class RemoteAssetDocuments {
public:
    enum class Kind { RewardBundle, ShopOrder };

    // An empty document is not kept (the asset stays as it is).
    static void keep(Kind kind, const std::string& id, const std::string& document);
    static std::optional<std::string> find(Kind kind, const std::string& id);
    // The bundle's kept document applied; false when none is kept.
    static bool apply(RewardableItem& bundle);
};

} // namespace game
