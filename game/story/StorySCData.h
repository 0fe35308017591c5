#pragma once
// The story table: one entry per story level, keyed by level-order family
// and 0-based level index, with the monologue's lines (and the first room's
// tutorial lines). Lines carry text ids of the language files. Read from a
// JSON document at start; read only afterwards.

#include "game/Constants.h"
#include "game/level/audio/SoundItem.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct StoryLineData {
    bool isActive = true; // inactive lines are dropped when an entry is selected
    std::string storyTexts;  // authoring note only
    int storySCText = -1;    // text id of the line
    std::string headerText;  // authoring note only
    int headerSCText = -1;   // text id of the speaker header
    bool memory = false;
    SoundItem soundItem = SoundItem::Click_Enter; // Click_Enter: no voice-over
    bool npcTalk = false;
    std::vector<std::int32_t> characterSpritesIndex;
    std::string spineAnimNameNumberID = "01";

    bool operator==(const StoryLineData&) const = default;
};

struct StorySCData {
    enum class StoryType { None = 0, Monologue = 1, Collectible = 2 };

    struct SingleStoryLevelData {
        std::string levelName;
        LevelOrderType lvlOrderType = LevelOrderType::Default_Order;
        Constants::Rooms country = Constants::Rooms::None;
        std::int32_t levelIndex = 0;
        StoryType storyType = StoryType::None;
        bool tutorial = false;
        bool hasCollectable = false;
        bool NPC_Dialog = false;
        std::vector<StoryLineData> singleStoryLine;
        std::vector<StoryLineData> singleStoryLine_Tutorial;
    };
    struct StorySettingsData {
        std::vector<SingleStoryLevelData> storyLevelData;
    };

    StorySettingsData storyData;
    std::vector<std::int32_t> skipIDs;

    // Authoring: numbers the lines' voice-overs from StoryAudio_01 on,
    // stepping over one value of skipIDs at a time.
    void FillNames();
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::StorySCData::StoryType, None, Monologue, Collectible);
