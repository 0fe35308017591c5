/*
 * Keeps the list of collected evidence and moves it to and from the settings store as JSON text.
 * AssetCollected and ResetData change the list and then save all of it, while LoadStoryFromJson
 * fetches the text and leaves the parsing to FromJson. The queries scan the list from the start,
 * so nothing besides the list has to be kept up to date.
 */
#include "game/story/StoryCollectedAssetsSCData.h"
#include "engine/core/JsonText.h"

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"
#include "engine/services/SettingsStore.h"
#include "engine/util/EnumNames.h"
#include "game/EngineAccess.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "StoryController";

// Gives 0 for a field that is missing or not an integer, which is None for the asset type. An
// integer is cast without a check that an enumerator has that value. evidenceID is read through
// this too, with E as int.
template <class E>
E enumMember(const engine::Json& entry, const char* name) {
    const auto it = entry.find(name);
    if (it == entry.end() || !it->is_number_integer()) return static_cast<E>(0);
    return static_cast<E>(it->get<int>());
}
} // namespace

bool StoryCollectedAssetsSCData::AssetCollected(const CollectedAssetData& data) {
    // Just the type is compared, so the same type in another level-order family is refused as
    // well.
    if (HasType(data.assetType)) {
        engine::Log::info(kTag, "StoryController, Vec je sakupljen aset : " + std::string(engine::enumName(data.assetType)));
        return false;
    }
    collectedStoryAssets.push_back(data);
    // Has to follow the push, because the text is built from the list.
    SaveStoryInventory();
    return true;
}

void StoryCollectedAssetsSCData::SaveStoryInventory() const { settingsStore().setString(kSettingsKey, GetJson()); }

std::string StoryCollectedAssetsSCData::GetJson() const {
    engine::Json list = engine::Json::array();
    for (const CollectedAssetData& entry : collectedStoryAssets) {
        engine::Json item = engine::Json::object();
        item["evidenceID"] = entry.evidenceID;
        item["assetType"] = static_cast<int>(entry.assetType);
        item["assetGroup"] = static_cast<int>(entry.assetGroup);
        item["lvlOrderType"] = static_cast<int>(entry.lvlOrderType);
        list.push_back(std::move(item));
    }
    engine::Json record = engine::Json::object();
    record["collectedStoryAssets"] = std::move(list);
    return record.dump();
}

void StoryCollectedAssetsSCData::LoadStoryFromJson() {
    collectedStoryAssets.clear();
    engine::SettingsStore& store = settingsStore();
    // With no stored text GetJson describes the list just cleared, so FromJson reads an empty
    // record; nothing is written to the store.
    const std::string text = store.hasKey(kSettingsKey) ? store.getString(kSettingsKey) : GetJson();
    FromJson(text);
}

bool StoryCollectedAssetsSCData::FromJson(std::string_view text) {
    collectedStoryAssets.clear();
    // No text counts as an empty record, not as an error.
    if (text.empty()) return true;
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, "the stored evidence record");
    if (!read.json) {
        engine::Log::error(kTag, read.error + "; the record stays empty");
        return false;
    }
    const engine::Json& json = *read.json;
    const auto list = json.find("collectedStoryAssets");
    // A readable object without the expected array also succeeds, with an empty list.
    if (list == json.end() || !list->is_array()) return true;
    for (const engine::Json& entry : *list) {
        // One bad entry costs just itself; the entries around it are still read.
        if (!entry.is_object()) {
            engine::Log::warning(kTag, "an entry of the evidence record is not an object; it is left out");
            continue;
        }
        CollectedAssetData data;
        data.evidenceID = enumMember<int>(entry, "evidenceID");
        data.assetType = enumMember<StoryAssetType>(entry, "assetType");
        data.assetGroup = enumMember<Constants::AssetGroup>(entry, "assetGroup");
        data.lvlOrderType = enumMember<LevelOrderType>(entry, "lvlOrderType");
        // Entries are taken over as stored, without the duplicate test of AssetCollected.
        collectedStoryAssets.push_back(data);
    }
    return true;
}

void StoryCollectedAssetsSCData::ResetData() {
    collectedStoryAssets.clear();
    SaveStoryInventory();
}

bool StoryCollectedAssetsSCData::HasType(StoryAssetType type) const {
    return std::any_of(collectedStoryAssets.begin(), collectedStoryAssets.end(),
                       [type](const CollectedAssetData& e) { return e.assetType == type; });
}

bool StoryCollectedAssetsSCData::HasType(StoryAssetType type, LevelOrderType family) const {
    // Type and family must match within one entry; a match of each in different entries does not
    // count.
    return std::any_of(collectedStoryAssets.begin(), collectedStoryAssets.end(),
                       [type, family](const CollectedAssetData& e) { return e.assetType == type && e.lvlOrderType == family; });
}

bool StoryCollectedAssetsSCData::HasEvidence(int evidenceID) const {
    return std::any_of(collectedStoryAssets.begin(), collectedStoryAssets.end(),
                       [evidenceID](const CollectedAssetData& e) { return e.evidenceID == evidenceID; });
}

int StoryCollectedAssetsSCData::Count(Constants::AssetGroup group, LevelOrderType family) const {
    return static_cast<int>(std::count_if(collectedStoryAssets.begin(), collectedStoryAssets.end(), [group, family](const CollectedAssetData& e) {
        return e.assetGroup == group && e.lvlOrderType == family;
    }));
}

} // namespace game
