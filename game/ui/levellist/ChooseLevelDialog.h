#pragma once
// The level list: one button per level of the level order, in order, under
// buttonsHolder, with a divider before levels 6, 11, 16, ...; each button
// gets the look of its state group (buttonStates: 0 locked, 1 completed,
// 2 skipped, 3 active), its 1-based number, its world or room picture (grey
// scale for locked levels) and odd buttons sit 320 units lower (a zig-zag).
// The last Active level is selected; a press on an unlocked level selects
// it and play loads it afresh once per show. The list is built when the
// component first starts and rebuilt on enable after levelsDidChange and
// after UserResetLevels. The scroll bar follows the
// selection: index / (buttons - 1), 0 with one button or none; a selection
// beyond a shorter rebuilt list is clamped to its last button.

#include "game/level/SingleLevel.h"
#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scrollbar;
} // namespace engine

namespace game {

class ChooseLevelButton;

class ChooseLevelDialog : public engine::Behaviour {
public:
    static constexpr float kZigZagDrop = 320;

    static inline engine::Handle<ChooseLevelDialog>& instance = uiStatics.chooseLevelDialog;
    static inline bool& levelsDidChange = uiStatics.levelsDidChange;

    engine::Handle<engine::GameObject> buttonsHolder;
    engine::Handle<engine::GameObject> levelButtonTemplate;
    std::vector<engine::Handle<engine::GameObject>> buttonStates; // 0 locked, 1 completed, 2 skipped, 3 active
    engine::Handle<engine::GameObject> worldsImageHolder;
    engine::Color lockedPictureTint{0.6f, 0.6f, 0.6f, 1}; // darkens a locked level's grey-scale picture
    engine::Handle<engine::GameObject> levelsDivider;
    engine::Handle<engine::Scrollbar> scrollBar;

    std::vector<engine::Handle<ChooseLevelButton>> levelButtons;
    std::vector<engine::Handle<engine::GameObject>> dividers;
    bool levelsGenerated = false;
    int currentlySelected = 0;
    bool canStartLevel = true;

    // Look index for a state; -1 for a state outside the enumeration.
    static int LookFor(SingleLevel::LevelState state);
    // Index of the child of worldsImageHolder for a level; -1 for none.
    static int PictureIndex(int world, const std::string& levelName);
    // Scroll bar value for a selection in a list of `count` buttons.
    static float ScrollValue(int index, int count);

    void awake() override;
    void start() override;
    void onEnable() override;

    void SpawnLevelButtons();
    void RefreshButtons();
    void UserResetLevels(); // rebuilds the list when it was built
    void LevelClicked(SingleLevel::LevelState levelState, int index);
    void PlayButtonClicked();
    int ButtonCount() const { return static_cast<int>(levelButtons.size()); }
    int selectedIndex() const { return currentlySelected; }

private:
    void selectButton(int index, bool on);
    void clampSelection();
    engine::Routine ScrollPosition(int index);
    void placePicture(engine::GameObject& look, const SingleLevel& level, bool locked);
};

} // namespace game
