#pragma once
// The first story-skip question: skip the whole story, skip it for this
// level, or neither. Its buttons close the dialog through the bus.

#include "engine/core/Behaviour.h"

namespace game {

class SkipStory_1_Dialog : public engine::Behaviour {
public:
    void SkipWholeStoryButtonClicked();
    void SkipStoryForThisLevelButtonClicked();
    void NoButtonClicked();
};

} // namespace game
