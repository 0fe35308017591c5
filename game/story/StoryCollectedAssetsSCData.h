#pragma once
// The evidence record: every evidence object the player picked up, in order
// of collection, one entry per object type. Stored as compact JSON under
// "StoryAssetsCollected" ({"collectedStoryAssets":[{"evidenceID":..,
// "assetType":..,"assetGroup":..,"lvlOrderType":..}]}) after every change.
// Reading replaces the list; text that is not JSON leaves it empty and the
// stored text untouched. Shared (one instance) by the story controller, the
// evidence board and the HUD counter. Main thread only.

#include "game/story/CollectedAssetData.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StoryCollectedAssetsSCData {
public:
    static constexpr const char* kSettingsKey = "StoryAssetsCollected";

    std::vector<CollectedAssetData> collectedStoryAssets;

    // Appends the entry unless one of the same assetType exists (logged and
    // refused); stores the record after adding. True when added.
    bool AssetCollected(const CollectedAssetData& data);
    void SaveStoryInventory() const;
    std::string GetJson() const;
    // Empties the list, then reads the stored text (the empty record when
    // the key is missing).
    void LoadStoryFromJson();
    void ResetData(); // empties the list and stores the empty record

    // Replaces the list from a JSON text; false (list left empty) for bad text.
    bool FromJson(std::string_view text);

    bool HasType(StoryAssetType type) const;
    bool HasType(StoryAssetType type, LevelOrderType family) const;
    bool HasEvidence(int evidenceID) const;
    int Count(Constants::AssetGroup group, LevelOrderType family) const;
    int Count() const { return static_cast<int>(collectedStoryAssets.size()); }
};

} // namespace game
