#pragma once
// The player's progress record as the slot files and the cloud save hold it:
// nineteen members in a fixed order. A text or a list may be absent (null),
// which is not the same as empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct ProgressRecord {
    using Text = std::optional<std::string>;
    using TextList = std::optional<std::vector<Text>>;
    using IntList = std::optional<std::vector<std::int32_t>>;

    Text deviceId;
    Text timeOfSave;
    Text currentLevel;
    bool tutorialCompleted = false;
    TextList levelsName;
    TextList levelsState;
    std::int32_t levelNumber = 0;
    bool soundOn = false;
    bool musicOn = false;
    bool vibrationOn = false;
    bool storyDisabled = false;
    Text currentLanguage;
    Text inventoryJson;
    bool removedAds = false;
    bool battlePassBought = false;
    IntList battlePassVipCollected;
    IntList battlePassFreeCollected;
    IntList battlePassDoubleFreeCollected;
    Text storyCollectedAssetsJson;

    bool operator==(const ProgressRecord&) const = default;
};

// One member's value of a record read or written by layout: the field of
// its kind holds it.
struct RecordMemberValue {
    ProgressRecord::Text text;
    bool flag = false;
    std::int32_t number = 0;
    ProgressRecord::TextList texts;
    ProgressRecord::IntList ints;

    bool operator==(const RecordMemberValue&) const = default;
};

} // namespace game
