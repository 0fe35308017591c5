/*
 * Turns a progress record into one JSON object under the names of its members. Flags and numbers
 * go in directly, while texts and lists pass through the two helpers below, which turn an absent
 * value into null.
 */
#include "game/startup/save/ProgressRecordJson.h"

namespace game {

namespace {

// Only a missing value becomes null; a text that is present but empty stays an empty string.
template <class T> engine::Json optionalJson(const std::optional<T>& v) { return v ? engine::Json(*v) : engine::Json(nullptr); }

// Lists of texts need their own loop because an element may itself be absent; it becomes null in
// its place, so later indexes do not shift.
engine::Json textListJson(const ProgressRecord::TextList& list) {
    if (!list) return nullptr;
    engine::Json out = engine::Json::array();
    for (const auto& t : *list) out.push_back(optionalJson(t));
    return out;
}

} // namespace

engine::Json progressRecordToJson(const ProgressRecord& r) {
    return engine::Json{
        {"deviceId", optionalJson(r.deviceId)},
        {"timeOfSave", optionalJson(r.timeOfSave)},
        {"currentLevel", optionalJson(r.currentLevel)},
        {"tutorialCompleted", r.tutorialCompleted},
        {"levelsName", textListJson(r.levelsName)},
        {"levelsState", textListJson(r.levelsState)},
        {"levelNumber", r.levelNumber},
        {"soundOn", r.soundOn},
        {"musicOn", r.musicOn},
        {"vibrationOn", r.vibrationOn},
        {"storyDisabled", r.storyDisabled},
        {"currentLanguage", optionalJson(r.currentLanguage)},
        {"inventoryJson", optionalJson(r.inventoryJson)},
        {"removedAds", r.removedAds},
        {"battlePassBought", r.battlePassBought},
        {"battlePassVipCollected", optionalJson(r.battlePassVipCollected)},
        {"battlePassFreeCollected", optionalJson(r.battlePassFreeCollected)},
        {"battlePassDoubleFreeCollected", optionalJson(r.battlePassDoubleFreeCollected)},
        {"storyCollectedAssetsJson", optionalJson(r.storyCollectedAssetsJson)},
    };
}

} // namespace game
