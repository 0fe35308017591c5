#pragma once
// One entry of the evidence record: the 1-based level number in which the
// evidence was picked up, which object it is, its board tab and the level
// order family it was picked up in. All four are stored as integers.

#include "game/Constants.h"
#include "game/story/StoryAssetType.h"

#include <cstdint>

namespace game {

struct CollectedAssetData {
    std::int32_t evidenceID = 0;
    StoryAssetType assetType = StoryAssetType::None;
    Constants::AssetGroup assetGroup = Constants::AssetGroup::None;
    LevelOrderType lvlOrderType = LevelOrderType::None;

    bool operator==(const CollectedAssetData&) const = default;
};

} // namespace game
