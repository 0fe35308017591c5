#pragma once
// Two animation events of the story-info popup: hide its object, and play
// the bag sound.

#include "engine/core/Behaviour.h"

namespace game {

class StoryInfo : public engine::Behaviour {
public:
    void DisableStoryInfoFromAnim();
    void PlaySoundForStoryBag();
};

} // namespace game
