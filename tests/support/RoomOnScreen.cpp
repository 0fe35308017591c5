/*
 * Runs a headless game frame by frame until a wanted room can be played. start() and show() each
 * settle on a level name and a count of level starts, then hand over to waitUntilOnScreen(), whose
 * condition first taps away arrival dialogs and then tests the room. The game's parts are looked
 * up again through their static instances on each check, so one that does not exist yet reads as
 * "not ready". show() needs the level list that start() waits for.
 */
#include "support/RoomOnScreen.h"

#include "engine/core/GameObject.h"
#include "engine/util/EnumNames.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/room/input/InputManager.h"
#include "game/story/StoryDialog.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

namespace test_support {

namespace {

// Frames between two taps on a story line (its typewriter needs a tap to
// complete the line and one to move on).
constexpr int kTapEvery = 10;

app::AppOptions playerOptions(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.contentDir = contentDir;
    return options;
}

bool dialogOpen(game::DialogIDs id) {
    const game::UIManager* ui = game::UIManager::instance.get();
    return ui && ui->IsThisDialogActive(id);
}

// What the screen shows while a wait runs out, for the error.
std::string screenState() {
    // Copes with absent managers, since a wait can run out before they exist. A result might read
    // "level Room A1 (loading), input blocked, dialogs open: StoryDialog"; nothing follows the
    // last colon when no dialog is open.
    std::string state;
    const game::LevelManager* levels = game::LevelManager::instance.get();
    state += "level ";
    state += levels && levels->singleLevel ? levels->singleLevel->levelName : std::string("none");
    if (game::LevelManager::isCurrentlyLoadingLevel) state += " (loading)";
    if (game::LoadingPanel::loadingShown) state += ", loading panel up";
    const game::InputManager* input = game::InputManager::instance.get();
    if (!input) state += ", no input manager";
    else if (input->isBlockerActive()) state += ", input blocked";
    state += ", dialogs open:";
    if (const game::UIManager* ui = game::UIManager::instance.get())
        for (game::DialogIDs id : ui->openedDialogs) state += " " + std::string(engine::enumName(id));
    return state;
}

} // namespace

// data_ is declared before game_, so the temp folder exists when its path is passed on here.
RoomOnScreen::RoomOnScreen(const std::filesystem::path& contentDir, engine::Clock* clock)
    : game_(std::make_unique<app::GameApp>(playerOptions(data_.path(), contentDir), clock)) {
    // Connected before start() runs, so the first room's start is counted too.
    started_ = game::LevelManager::levelStarted.add([this] { ++levelsStarted_; });
}

// The event is static and the listener captures this, so it must be removed before the object
// goes. The game then ends while the data folder still exists.
RoomOnScreen::~RoomOnScreen() {
    game::LevelManager::levelStarted.remove(started_);
    game_.reset();
}

bool RoomOnScreen::start(std::string* error) {
    if (!game_->start()) {
        *error = "the game did not start";
        return false;
    }
    // A list that is ready but empty fails as well, because front() below needs an element.
    if (!waitFor([] { return game::LevelOrder::instance && game::LevelOrder::instance->LevelsReady(); }) ||
        playOrder().empty()) {
        *error = "the level list was not built";
        return false;
    }
    const std::string first = playOrder().front();
    // With 0, a level start that came during the wait for the list still counts.
    if (!waitUntilOnScreen(first, 0)) {
        *error = first + " did not show with the HUD: " + screenState();
        return false;
    }
    frames(kSettleFrames);
    return true;
}

std::vector<std::string> RoomOnScreen::playOrder() const {
    std::vector<std::string> names;
    // A null level gives an empty name, so positions here match the indices show() takes.
    if (const game::LevelOrder* order = game::LevelOrder::instance.get())
        for (const game::LevelOrder::Level& level : order->finalLevels) names.push_back(level ? level->levelName : "");
    return names;
}

bool RoomOnScreen::show(int index, std::string* error) {
    game::LevelOrder* order = game::LevelOrder::instance.get();
    if (!order || index < 0 || index >= static_cast<int>(order->finalLevels.size())) {
        *error = "no level at index " + std::to_string(index) + " of the play order";
        return false;
    }
    const std::string level = order->finalLevels[static_cast<size_t>(index)]->levelName;
    // Read before the spawn: when the current room is loaded again its name matches at once, and
    // only a higher count tells the new load from the old one.
    const int before = levelsStarted_;
    order->SpawnLevelByIndex(index, true);
    if (!waitUntilOnScreen(level, before)) {
        *error = level + " did not show with the HUD: " + screenState();
        return false;
    }
    frames(kSettleFrames);
    return true;
}

// The condition is tested before each frame and once after the last: a limit of 3 allows 3 frames
// and 4 tests, a limit of 0 one test and no frame.
bool RoomOnScreen::waitFor(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        game_->frame();
    }
    return condition();
}

void RoomOnScreen::frames(int count) {
    for (int i = 0; i < count; ++i) game_->frame();
}

bool RoomOnScreen::waitUntilOnScreen(const std::string& level, int startedBefore) {
    int frame = 0;
    return waitFor([&] {
        dismissArrivalDialogs(frame++);
        return levelsStarted_ > startedBefore && roomOnScreen(level);
    });
}

bool RoomOnScreen::roomOnScreen(const std::string& level) const {
    const game::LevelManager* levels = game::LevelManager::instance.get();
    if (!levels || !levels->singleLevel || levels->singleLevel->levelName != level) return false;
    if (game::LevelManager::isCurrentlyLoadingLevel || game::LoadingPanel::loadingShown) return false;
    if (!game::UIManager::GameplayOnlyActive()) return false;
    const game::InputManager* input = game::InputManager::instance.get();
    if (!input || input->isBlockerActive()) return false;
    // The room's interactables are in and showing.
    for (const engine::Handle<game::AddressablesHolder>& holder : levels->holders) {
        if (!holder || holder->type != game::AddressablesHolder::AddressableType::InteractableAssets) continue;
        // One active child is enough; a room without any runs into the frame limit.
        for (const engine::GameObject* child : holder->gameObject()->children())
            if (child->activeInHierarchy()) return true;
    }
    return false;
}

void RoomOnScreen::dismissArrivalDialogs(int frame) {
    if (game::LevelManager::isCurrentlyLoadingLevel || game::LoadingPanel::loadingShown) return;
    game::DodCatStoryDialog* dialogue = game::DodCatStoryDialog::instance.get();
    // The return leaves a story line for a later frame.
    if (dialogOpen(game::DialogIDs::TutorialDialog) && dialogue && dialogue->playing()) {
        dialogue->SkipButtonClicked();
        return;
    }
    game::StoryDialog* story = game::StoryDialog::instance.get();
    // Taps fall on multiples of kTapEvery counted from the start of the wait: a line that opens at
    // frame 13 is tapped at 20 and again at 30.
    if (dialogOpen(game::DialogIDs::StoryDialog) && story && frame % kTapEvery == 0) story->TapToContinueButtonClick();
}

} // namespace test_support
