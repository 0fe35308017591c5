/*
 * Converts a reward bundle to and from JSON, with the same keys in both directions.
 */
#include "game/economy/RewardableItem.h"

#include "engine/log/Log.h"
#include "game/economy/ItemJson.h"

namespace game {

void RewardableItem::LoadFromJson(const std::string& json) {
    engine::Log::info("Economy", "RewardableItem.LoadFromJson " + json);
    auto parsed = item_json::parseObject(json, "the reward document of " + remoteConfigId);
    // Nothing has been read yet, so the bundle keeps all its old values.
    if (!parsed) return;
    item_json::read(*parsed, "remoteConfigId", remoteConfigId);
    item_json::read(*parsed, "probability", probability);
    item_json::read(*parsed, "rewards", rewards);
    item_json::read(*parsed, "adsRemoved", adsRemoved);
}

std::string RewardableItem::GetJson() const {
    // The rewards key is written even for an empty list, so loading this text clears the target's
    // entries.
    return engine::Json{{"remoteConfigId", remoteConfigId},
                        {"probability", probability},
                        {"rewards", item_json::rewards(rewards)},
                        {"adsRemoved", adsRemoved}}
        .dump();
}

} // namespace game
