#pragma once
// The second story-skip question: skip the story for this level, or go
// back. Back (its button or the back button while shown) closes it 0.1 s
// later.

#include "engine/core/Behaviour.h"

namespace game {

class SkipStory_2_Dialog : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

    void SkipStoryForThisLevelButtonClicked();
    void BackButtonClicked();
    void CloseDialog(); // delayed call by name
};

} // namespace game
