#pragma once
// One button of the level list: its level's index and state and its look.
// A press reports them to the list; Select and Deselect set its look's
// "Selected". SetupButton also makes the button's ButtonAction negative for
// a locked level and an entry click otherwise.

#include "game/level/SingleLevel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class LevelButtonHolder;

class ChooseLevelButton : public engine::Behaviour {
public:
    int level = 0;
    SingleLevel::LevelState levelState = SingleLevel::LevelState::Locked;
    engine::Handle<LevelButtonHolder> buttonHolder;

    // False (and a log line) for a state outside the enumeration.
    bool SetupButton(int index, SingleLevel::LevelState state, LevelButtonHolder* holder);
    int levelIndex() const { return level; }
    void Select();
    void Deselect();
    void ClickedOnLevel();

    void start() override;
};

} // namespace game
