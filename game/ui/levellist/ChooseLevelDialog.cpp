/*
 * Builds the level list from LevelOrder and keeps a single selection, currentlySelected, that
 * presses move and the play button reads. levelButtons runs parallel to finalLevels, so one index
 * serves the level, its button and the scroll position. Building goes through SpawnLevelButtons,
 * while RefreshButtons destroys the old objects first. levelsGenerated tells start, onEnable and
 * UserResetLevels whether a build has been made, and canStartLevel limits how often play spawns a
 * level.
 */
#include "game/ui/levellist/ChooseLevelDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Scrollbar.h"
#include "game/Constants.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/UIManager.h"
#include "game/ui/levellist/ChooseLevelButton.h"
#include "game/ui/levellist/LevelButtonHolder.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct RoomPictures {
    char letter;
    int first; // picture index of room <letter>1
};
// The rows follow the picture order, in which O comes between K and L, so a start cannot be worked
// out from the letter. A row covers five pictures: G is 6 to 10, N is 46 to 50.
constexpr std::array<RoomPictures, 9> kRoomPictures{{{'G', 6}, {'H', 11}, {'I', 16}, {'J', 21}, {'K', 26}, {'O', 31},
                                                     {'L', 36}, {'M', 41}, {'N', 46}}};

} // namespace

int ChooseLevelDialog::LookFor(SingleLevel::LevelState state) {
    using S = SingleLevel::LevelState;
    switch (state) {
    case S::Locked: return 0;
    case S::Active: return 3;
    case S::Skipped:
    case S::FinalSkipped: return 2;
    case S::Completed:
    case S::FinalFinished: return 1;
    }
    // Reached for a value cast from outside the enumeration; SpawnLevelButtons then adds no look.
    return -1;
}

// Worlds 0 to 5 use their own number. From world 6 on, a name like "Room H3" picks a room picture:
// H starts at 11, so 11 + 2 = 13. A name that does not fit, such as "Room H6", falls back to the
// world number.
int ChooseLevelDialog::PictureIndex(int world, const std::string& levelName) {
    if (world >= 20 || world < 0) return -1;
    if (world >= 6 && levelName.size() == 7 && levelName.rfind("Room ", 0) == 0) {
        const char letter = levelName[5], digit = levelName[6];
        for (const RoomPictures& r : kRoomPictures)
            if (r.letter == letter && digit >= '1' && digit <= '5') return r.first + (digit - '1');
    }
    return world;
}

float ChooseLevelDialog::ScrollValue(int index, int count) {
    // Also keeps the division below from dividing by zero. With 21 buttons, index 5 gives 5 / 20 =
    // 0.25.
    if (count <= 1) return 0;
    return std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

void ChooseLevelDialog::awake() { instance = this; }

void ChooseLevelDialog::start() {
    if (!levelsGenerated) SpawnLevelButtons();
}

void ChooseLevelDialog::onEnable() {
    // Comes before the early return, so that play is armed on a show that precedes the first build
    // too.
    canStartLevel = true;
    if (!levelsGenerated) return;
    // Must precede the selection, since a rebuild replaces the buttons and may move
    // currentlySelected.
    if (levelsDidChange) RefreshButtons();
    clampSelection();
    selectButton(currentlySelected, true);
    startRoutine(ScrollPosition(currentlySelected), "ScrollPosition");
}

void ChooseLevelDialog::placePicture(engine::GameObject& look, const SingleLevel& level, bool locked) {
    const int index = PictureIndex(static_cast<int>(level.levelWorld), level.levelName);
    engine::GameObject* pictures = worldsImageHolder.get();
    // The picture index is checked against the children really present, so a short picture set
    // leaves the look without a picture.
    if (index < 0 || !pictures || static_cast<size_t>(index) >= pictures->childCount() || look.childCount() == 0) return;
    engine::GameObject* picture = engine::instantiate(*pictures->child(static_cast<size_t>(index)), look.child(0));
    picture->setActive(true);
    auto* holder = look.getComponent<LevelButtonHolder>();
    if (holder && holder->maskTransform) picture->setParent(holder->maskTransform.get(), true);
    if (!locked) return;
    // Grey scale: each colour's luminance, darkened by the tint.
    for (engine::Graphic* g : picture->getComponentsInChildren<engine::Graphic>(true)) {
        // With the default tint, colour (1, 0.5, 0) gives y = 0.299 + 0.2935 = 0.5925, and each
        // channel becomes 0.5925 * 0.6 = 0.3555. The colours belong to the clone, so the source
        // picture keeps its own.
        const float y = 0.299f * g->color.r + 0.587f * g->color.g + 0.114f * g->color.b;
        g->color = {y * lockedPictureTint.r, y * lockedPictureTint.g, y * lockedPictureTint.b, g->color.a * lockedPictureTint.a};
    }
}

// Clearing the lists destroys no objects; for a second build go through RefreshButtons, or the old
// buttons stay under the holder.
void ChooseLevelDialog::SpawnLevelButtons() {
    levelButtons.clear();
    dividers.clear();
    LevelOrder* order = LevelOrder::instance.get();
    engine::GameObject* holder = buttonsHolder.get();
    engine::GameObject* tmpl = levelButtonTemplate.get();
    if (!order || !holder || !tmpl) {
        engine::Log::warning("ChooseLevelDialog", "no level order, button holder or button template: no list");
        // Counts as built although the list is empty, so a later attempt needs levelsDidChange or
        // UserResetLevels.
        levelsGenerated = true;
        return;
    }
    for (size_t i = 0; i < order->finalLevels.size(); ++i) {
        const SingleLevel& level = *order->finalLevels[i];
        if (i > 0 && i % 5 == 0 && levelsDivider) {
            engine::GameObject* divider = engine::instantiate(*levelsDivider.get(), holder);
            divider->setActive(true);
            dividers.emplace_back(divider);
        }
        engine::GameObject* button = engine::instantiate(*tmpl, holder);
        button->setName("Level " + std::to_string(i + 1) + " button");
        auto* chooser = button->getComponent<ChooseLevelButton>();
        // Stored even when the component is missing, because positions in levelButtons must match
        // level indices.
        levelButtons.emplace_back(chooser);
        const SingleLevel::LevelState state = level.levelState;
        const int look = LookFor(state);
        // The last Active level wins. Without one the previous selection stays and is clamped
        // below.
        if (state == SingleLevel::LevelState::Active) currentlySelected = static_cast<int>(i);
        if (auto* b = button->getComponent<engine::Button>()) b->interactable = state != SingleLevel::LevelState::Locked;
        if (look >= 0 && static_cast<size_t>(look) < buttonStates.size() && buttonStates[static_cast<size_t>(look)]) {
            engine::GameObject* lookObject = engine::instantiate(*buttonStates[static_cast<size_t>(look)].get(), button);
            lookObject->setActive(true);
            auto* lookHolder = lookObject->getComponent<LevelButtonHolder>();
            // Hands over the look's holder, which the selectButton call after the loop needs to
            // show the selection.
            if (chooser && lookHolder) chooser->SetupButton(static_cast<int>(i), state, lookHolder);
            placePicture(*lookObject, level, state == SingleLevel::LevelState::Locked);
            if (lookHolder) {
                // i is zero-based, so the moved buttons are those numbered 2, 4, 6 and so on.
                if (i % 2 == 1) lookHolder->MoveLevelButton();
                lookHolder->SetText(std::to_string(i + 1));
            }
        }
        button->setActive(true);
    }
    clampSelection();
    selectButton(currentlySelected, true);
    // A rebuild can happen while the dialog is hidden; the scroll is then left to the next
    // onEnable.
    if (gameObject()->activeInHierarchy()) startRoutine(ScrollPosition(currentlySelected), "ScrollPosition");
    levelsGenerated = true;
    engine::Canvas::forceUpdateCanvases();
}

void ChooseLevelDialog::clampSelection() {
    // The empty case is separate because std::clamp with an upper bound of -1 below 0 is
    // undefined.
    if (levelButtons.empty()) currentlySelected = 0;
    else currentlySelected = std::clamp(currentlySelected, 0, ButtonCount() - 1);
}

void ChooseLevelDialog::selectButton(int index, bool on) {
    // Lets callers pass a selection without checking it, including 0 for an empty list.
    if (index < 0 || index >= ButtonCount()) return;
    if (ChooseLevelButton* b = levelButtons[static_cast<size_t>(index)].get()) {
        if (on) b->Select();
        else b->Deselect();
    }
}

engine::Routine ChooseLevelDialog::ScrollPosition(int index) {
    // The bar is set a frame after the buttons were built or shown, using the button count at that
    // moment.
    co_await engine::NextFrame{};
    if (engine::Scrollbar* bar = scrollBar.get()) bar->setValue(ScrollValue(index, ButtonCount()));
}

void ChooseLevelDialog::RefreshButtons() {
    levelsDidChange = false;
    engine::World& world = gameObject()->world();
    // Destroyed at once, so that old and new buttons are never under the holder together.
    for (auto& b : levelButtons)
        if (ChooseLevelButton* c = b.get()) world.destroyImmediate(c->gameObject());
    for (auto& d : dividers)
        if (engine::GameObject* g = d.get()) world.destroyImmediate(g);
    SpawnLevelButtons();
}

void ChooseLevelDialog::UserResetLevels() {
    // Before the first build there is nothing to replace; start will read the states current then.
    if (levelsGenerated) RefreshButtons();
}

void ChooseLevelDialog::LevelClicked(SingleLevel::LevelState levelState, int index) {
    if (levelState == SingleLevel::LevelState::Locked) return;
    // The old button is deselected first, so pressing the selected one again leaves it selected.
    selectButton(currentlySelected, false);
    currentlySelected = index;
    selectButton(currentlySelected, true);
}

void ChooseLevelDialog::PlayButtonClicked() {
    // The checks run from the update dialog to the content wall to the start latch. The first two
    // return without using up canStartLevel, so play can be pressed again afterwards.
    if (Constants::needToUpdate && settingsStore().getInt("isDiaryButtonActive", 0) != 0) {
        if (UIManager* ui = UIManager::instance.get()) ui->showDialog.raise(DialogIDs::LevelFailedToLoadNewDialog);
        return;
    }
    LevelOrder* order = LevelOrder::instance.get();
    if (!order) return;
    auto* wall = AssetManagementPlayDeliveryController::instance.get();
    // The wall applies only when the selection is the active level; other unlocked levels go on to
    // start.
    if (currentlySelected == order->activeLevelIndex && wall && wall->DidHitTheWall()) {
        wall->LevelsLoadedWallHit("playButtonClick");
        return;
    }
    if (!canStartLevel) return;
    // Cleared before spawning, so a second press cannot start another level until onEnable sets it
    // again.
    canStartLevel = false;
    order->SpawnLevelByIndex(currentlySelected, true);
}

} // namespace game
