/*
 * Numbers voice-overs across the whole table in entry and line order, so inserting a line shifts
 * the sounds of those after it.
 */
#include "game/story/StorySCData.h"

#include <algorithm>

namespace game {

void StorySCData::FillNames() {
    int next = static_cast<int>(SoundItem::StoryAudio_01);
    for (SingleStoryLevelData& entry : storyData.storyLevelData)
        for (StoryLineData& line : entry.singleStoryLine) {
            if (std::find(skipIDs.begin(), skipIDs.end(), next) != skipIDs.end()) ++next;
            line.soundItem = static_cast<SoundItem>(next);
            ++next;
        }
}

} // namespace game
