#pragma once
// One evidence tile of the board: the level number it stands for, whether
// its picture turns in the showcase, whether that level has a story to
// replay, and its voice-over. Its place among its siblings picks the
// matching picture on the board and in the showcase.

#include "engine/core/Behaviour.h"
#include "game/level/audio/SoundItem.h"

#include <cstdint>

namespace game {

class EvidenceUIHelper : public engine::Behaviour {
public:
    std::int32_t evidenceID = 0;
    float scrollMoveValue = 0;
    bool rotate = false;
    bool hasStory = true;
    SoundItem voiceOverSound = SoundItem::Click_Enter;

    void evidenceClicked(); // the tile's button: the board's zoomed view
    int siblingIndex() const;
};

} // namespace game
