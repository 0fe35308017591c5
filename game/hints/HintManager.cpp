/*
 * Picks the next open step of the running level and leads the player to it. Button presses, task
 * changes and repeat requests meet in FindNextCondition, which compares the step's close-up with
 * the open one: a step elsewhere gets a hint towards its close-up, a step in view gets the pointer
 * hint of its condition. The last opened hint group is remembered, so further hints within it cost
 * nothing. Showing is left to HintHandController, and a short delayed routine moves the camera to
 * the target. Holds are kept as a list of reasons, and the hand is allowed again once that list is
 * empty.
 */
#include "game/hints/HintManager.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/CustomA1TutorialHintHandScript.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintSearch.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/level/tasks/TaskCollection.h"
#include "game/room/InteractableCollection.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/HelpDialog.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "HintManager";
constexpr const char* kDiaryKey = "isDiaryButtonActive";
constexpr const char* kTutorialRoom = "Room A1";

// Prefers the level held by the rules controller and falls back to the static one while there is
// no controller or it has no level yet. The result can still be null.
std::shared_ptr<SingleLevel> runningLevel() {
    SingleLevelController* rules = SingleLevelController::instance.get();
    return rules && rules->level ? rules->level : SingleLevelController::staticLevel;
}

// A setting that was never written reads as 0, so the first room then counts as not done.
bool firstRoomDone() { return settingsStore().getInt(kDiaryKey, 0) == 1; }

void raiseReaction(const std::string& id, CompletionType type) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(id, type);
}

void beforeHintForZoomZone(bool forZone) {
    if (MultipleScenesController* scenes = MultipleScenesController::instance.get())
        scenes->BeforeHintSceneOrZZSetUp(forZone);
}

} // namespace

void HintManager::awake() { instance = this; }

void HintManager::start() { currentLevel = runningLevel(); }

// Needed at each level start: with the group back at -1, the first step of any other group counts
// as a new one. Clearing the reported keys lets the same warning be logged again for the new
// level.
void HintManager::Setup() {
    activeHintGroup = -1;
    currentLevel = runningLevel();
    reported_.clear();
    nothingToHint_ = false;
}

// Logs a text the first time its key is seen since Setup. The key alone decides, not the text:
// CanLeadTo uses the bare zone name for two different messages, so only the first of them appears
// for a zone.
void HintManager::ReportOnce(const std::string& key, const std::string& text) {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    engine::Log::warning(kTag, text);
}

void HintManager::HintButtonClicked() {
    ++hintButtonClicks;
    startRoutine(HintButtonRoutine(), "HintButtonClicked");
}

engine::Routine HintManager::HintButtonRoutine() {
    co_await engine::WaitSeconds{0.1f};
    blockReasons.clear();
    Constants::playHelpDialogCloseSound = false;
    FindNextCondition(true, false);
}

// True means the running tutorial step has shown its own hand, and the caller must then not start
// a hint of its own. Without a running step or an active tutorial it does nothing and returns
// false.
bool HintManager::LeaveHandToTutorialStep() {
    CustomA1TutorialHintHandScript* step = CustomA1TutorialHintHandScript::running.get();
    if (!step || !Constants::tutorialActive) return false;
    step->StartTutorialHandHint();
    return true;
}

// With tut false this only continues a group that is already open; FindNextCondition refuses to
// open a new one from here.
void HintManager::TasksChanged(bool tut) {
    ++tasksChangedCount;
    if (tut) ++tutorialHintRequests;
    if (tut && LeaveHandToTutorialStep()) return;
    FindNextCondition(false, tut);
}

void HintManager::RepeatHint(bool tutorial) {
    if (!(firstRoomDone() || GameplayScreen::tutorialEnabled)) return;
    if (LeaveHandToTutorialStep()) return;
    FindNextCondition(false, tutorial);
}

void HintManager::FindNextConditionFromBlockedHint() { FindNextCondition(false, isHintForTutorialActive); }

bool HintManager::GameplayOpen() const {
    UIManager* ui = UIManager::instance.get();
    return ui && ui->IsGameplayActive();
}

// Example: with group 2 active, another step of group 2 is hinted free of charge. When the next
// step belongs to group 3, a plain task change shows nothing, a tutorial request opens the group
// for free, and the button opens it and calls Pay.
void HintManager::FindNextCondition(bool checkForNewGroup, bool tutorialActive) {
    isHintForTutorialActive = tutorialActive;
    if (!currentLevel) currentLevel = runningLevel();
    if (!currentLevel) return;
    const std::vector<HintTarget> steps = HintSearch::OpenConditions(*currentLevel);
    if (steps.empty()) return;
    const std::string open = GetActiveZone();
    // The first step a player can be led to; a close-up nothing opens is passed over.
    const auto next = std::find_if(steps.begin(), steps.end(),
                                   [&](const HintTarget& t) { return CanLeadTo(t.task->zoomZone, open); });
    // Open steps exist but none can be reached. The running hint is stopped so that the hand does
    // not keep pointing at an earlier target.
    if (next == steps.end()) {
        nothingToHint_ = true;
        ReportOnce("<none>", "no open step of " + currentLevel->levelName + " can be hinted; the hint shows nothing");
        if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
        return;
    }
    nothingToHint_ = false;
    const HintTarget target = *next;

    const int group = target.collection->hintGroup;
    const std::string zone = target.task->zoomZone;
    // No open close-up can show up as the kNoZone name or as an empty string, so a step in the
    // plain room has to match both.
    const bool sameZone = zone == open || (zone == HintSearch::kNoZone && open.empty());
    const TaskCondition condition = *target.condition; // the walk below may change the level

    // Steps of the scene-switch collection take this path whatever their group is, so they neither
    // cost anything nor change the active group.
    if (group == activeHintGroup || target.collection->taskCollectionName == kSwitchSceneCollection) {
        if (!GameplayOpen()) return;
        if (!sameZone) ShowHintForZoomZone(zone);
        else ShowStandardHintForCondition(condition);
        return;
    }
    // A new group: only the button or a tutorial hint may open it, and it is
    // paid only when its hint is shown.
    if (!checkForNewGroup && !tutorialActive) return;
    if (!sameZone) {
        if (!GameplayOpen()) return;
        // Set before the walk, so that a search started during it finds the group already open and
        // does not pay a second time.
        activeHintGroup = group;
        ShowHintForZoomZone(zone);
        if (!tutorialActive) Pay();
        return;
    }
    // The group is opened even while a comic covers the screen; only the pointer is left out then.
    if (tutorialActive) {
        activeHintGroup = group;
        UIManager* ui = UIManager::instance.get();
        if (!(ui && ui->IsComicShowing())) ShowStandardHintForCondition(condition);
        return;
    }
    // When the hand refuses the hint, the group stays closed and nothing is spent, so the next
    // press tries the same step again.
    if (!ShowStandardHintForCondition(condition)) return;
    activeHintGroup = group;
    Pay();
}

// Without a zone controller every zone counts as having a path, so no step is passed over on that
// account.
bool HintManager::HasZonePath(const std::string& zone) const {
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    return !zones || zones->GetParentName(zone) != HintSearch::kNoZone;
}

bool HintManager::CanLeadTo(const std::string& zone, const std::string& open) {
    if (zone == open || zone == HintSearch::kNoZone || zone.empty() || HasZonePath(zone)) return true;
    // No path of close-ups: the object that opens it, when one is there to point at.
    HintHandController* hand = HintHandController::instance.get();
    bool found = false;
    if (hand) hand->FindInteractablePosition(zone, found, false);
    if (found) {
        ReportOnce(zone, "no path of close-ups leads to \"" + zone + "\"; the hint points at the object that opens it");
        return true;
    }
    ReportOnce(zone, "no path of close-ups leads to \"" + zone + "\" and nothing opens it; its step is passed over");
    return false;
}

// Handles an opener that lies in the scene not shown now: the hand points at the scene switch
// instead. True means that hint is up and the caller must stop; false means nothing was shown and
// the normal way goes on.
bool HintManager::LeadThroughSceneSwitch(engine::GameObject* opener) {
    MultipleScenesController* scenes = MultipleScenesController::instance.get();
    const InteractableCollection* handle = opener ? opener->getComponent<InteractableCollection>() : nullptr;
    if (!scenes || !handle || scenes->IsOnActiveScene(handle->interactableName)) return false;
    engine::GameObject* sw = scenes->switchSceneObj.get();
    const InteractableCollection* switchHandle = sw ? sw->getComponent<InteractableCollection>() : nullptr;
    HintHandController* hand = HintHandController::instance.get();
    if (!switchHandle || !hand) return false;
    hand->InteractableIsInAnotherScene(true);
    if (!hand->ShowHint(ConditionEvent::Clicked, {switchHandle->interactableName}, false, 1)) return false;
    CheckIfVisible({switchHandle->interactableName}, {}, false, true);
    return true;
}

// Available free help is used up first, even during the tutorial. Otherwise a hint is spent,
// except while the tutorial is active. The hint-used reaction is raised in all of these cases.
void HintManager::Pay() {
    QuenbyHelpController* quenby = QuenbyHelpController::instance.get();
    if (quenby && quenby->IsHelpAvailable()) {
        quenby->HelpUsedOnLevel();
    } else if (!Constants::tutorialActive) {
        if (EconomyManager* economy = EconomyManager::instance.get()) economy->SpendHint();
    }
    raiseReaction(kHintUsed, CompletionType::Simulation);
}

void HintManager::HelpButtonClicked() {
    ++helpButtonClicks;
    if (!currentLevel || currentLevel->levelName != kTutorialRoom) return;
    if (firstRoomDone() || GameplayScreen::tutorialEnabled) return;
    if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->ToggleTutorialEnables();
}

// Reasons are not merged: the same one pushed twice is listed twice.
void HintManager::StopAndHoldHint(HintBlockReason reason) {
    blockReasons.push_back(reason);
    hintEnabled = false;
    if (HintHandController* hand = HintHandController::instance.get()) hand->StopAndHoldHint();
}

// Releasing MouseDown drops all its entries, while any other reason loses one entry per call. From
// {MouseDown, MouseDown, X}, one MouseDown release leaves {X} and the hint stays held; had X been
// pushed twice, it would need two releases.
void HintManager::RemoveBlockReason(HintBlockReason reason) {
    if (reason == HintBlockReason::MouseDown) {
        std::erase(blockReasons, reason);
    } else if (auto it = std::find(blockReasons.begin(), blockReasons.end(), reason); it != blockReasons.end()) {
        blockReasons.erase(it);
    }
    if (blockReasons.empty()) {
        AllowHint();
        return;
    }
    for (HintBlockReason left : blockReasons) engine::Log::info(kTag, "block reason: " + engine::enumName(left));
}

void HintManager::AllowHint() {
    hintEnabled = true;
    if (HintHandController* hand = HintHandController::instance.get()) hand->AllowHint();
}

std::string HintManager::GetActiveZone() const {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    return zones ? zones->GetOpenedZoomZoneId() : std::string(HintSearch::kNoZone);
}

// BeforeHint is raised before anything is looked up. With no close-up open, the opener is checked
// for a scene switch first; a zone with a path is then walked to through the zone controller, and
// one without a path gets the hand on its opener.
void HintManager::ShowHintForZoomZone(const std::string& zoomZone) {
    if (walkingTo_ == zoomZone) {
        // The zone walker came back for the zone it is leading to: it leads nowhere.
        ReportOnce("<walk>" + zoomZone, "the way to \"" + zoomZone + "\" ends where it starts; the hint stops there");
        return;
    }
    beforeHintForZoomZone(true);
    raiseReaction(zoomZone, CompletionType::BeforeHint);
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    HintHandController* hand = HintHandController::instance.get();
    const bool path = HasZonePath(zoomZone);
    if (zones && !zones->isSomethingOpened() && hand) {
        // The room object that opens the first close-up on the way.
        const std::string first = path ? zones->GetParentName(zoomZone) : zoomZone;
        bool bar = false, found = false;
        engine::GameObject* opener = nullptr;
        hand->FindInteractablePosition(first, bar, found, &opener, false);
        if (found && LeadThroughSceneSwitch(opener)) return;
        if (!path) {
            if (!found) return;
            const InteractableCollection* handle = opener->getComponent<InteractableCollection>();
            hand->ShowHint(ConditionEvent::OpenZoomZone, {zoomZone}, false, 1);
            CheckIfVisible({handle ? handle->interactableName : zoomZone}, {}, false, false);
            return;
        }
    }
    if (zones) {
        // Marked only while the call runs, so that a nested request for the same zone ends at the
        // check above and a later hint can lead there again.
        walkingTo_ = zoomZone;
        zones->GoToZoomZone(zoomZone);
        walkingTo_.clear();
    }
    CheckIfVisible({}, zoomZone, false, false);
}

// A condition without a pointer hint returns true although the hand is not used, so it counts as
// shown and its group is opened and paid for. False comes only from a missing hand or one that
// refuses.
bool HintManager::ShowStandardHintForCondition(const TaskCondition& condition) {
    beforeHintForZoomZone(false);
    raiseReaction(condition.reactionID, CompletionType::BeforeHint);
    if (condition.showPointerHint) {
        HintHandController* hand = HintHandController::instance.get();
        if (!hand || !hand->ShowHint(condition.conditionEvent, condition.interactableNames, false, 1)) return false;
    }
    CheckIfVisible(condition.interactableNames, {}, condition.conditionEvent == ConditionEvent::DroppedOn,
                   !condition.zoomCameraOnHint);
    return true;
}

// Stops the pending check first, so that two hints in quick succession cause one camera move, to
// the later target. The strings are taken by value because the routine still reads them after this
// call has returned.
void HintManager::CheckIfVisible(std::vector<std::string> interactableNames, std::string zoomZone, bool isDrag,
                                 bool forceZoom) {
    stopRoutine(checkIfVisibleCor_);
    checkIfVisibleCor_ = startRoutine(CheckIfVisibleCor(std::move(interactableNames), std::move(zoomZone), isDrag, forceZoom));
}

engine::Routine HintManager::CheckIfVisibleCor(std::vector<std::string> names, std::string zoomZone, bool isDrag,
                                               bool forceZoom) {
    co_await engine::WaitSeconds{0.1f};
    const std::string open = GetActiveZone();
    // The camera is moved only in the plain room; an open close-up leaves it where it is.
    if (!open.empty() && open != HintSearch::kNoZone) co_return;
    HintHandController* hand = HintHandController::instance.get();
    if (!hand) co_return;
    std::string target;
    if (!zoomZone.empty()) {
        ZoomZoneController* zones = ZoomZoneController::instance.get();
        target = hand->canShowHintOnIt(zoomZone) || !zones ? zoomZone : zones->GetParentName(zoomZone);
    } else if (!names.empty()) {
        // The last name decides: for {"key", "door"} the camera goes to "door".
        target = names.back();
    }
    moveCameraString = target;
    bool found = false;
    const engine::Vec3 position = hand->FindInteractablePosition(target, found, true);
    if (!found) co_return;
    LevelOrder* order = LevelOrder::instance.get();
    // Despite its name, forceZoom set to true turns the zoom off: the camera then only moves. The
    // level with index 0 is never zoomed either.
    const bool zoom = !forceZoom && !(order && order->startedLevelIndex == 0) && hand->isZoomable(target, isDrag);
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->MoveCameraToPosition(position, zoom);
}

// Cancels a camera move that is still waiting out its delay.
void HintManager::StopHintForMultipleScenes() {
    stopRoutine(checkIfVisibleCor_);
    checkIfVisibleCor_ = {};
}

bool HintManager::IsMiniGameNext() {
    if (!currentLevel) currentLevel = runningLevel();
    if (!currentLevel) return false;
    // An open mini-game that was solved or skipped is not what comes next.
    const MinigameController* minigames = MinigameController::instance.get();
    const MinigameObject* open = minigames ? minigames->currentMinigame.get() : nullptr;
    if (open && (minigames->WasFinished(open) || HintSearch::MiniGameDone(*currentLevel, open->GetInteractableName())))
        return false;
    return HintSearch::IsMiniGameNext(*currentLevel, activeHintGroup);
}

bool HintManager::IsFinishLevelNext() {
    if (!currentLevel) currentLevel = runningLevel();
    return currentLevel && HintSearch::IsFinishLevelNext(*currentLevel);
}

void HintManager::SkipButtonClicked() {
    Constants::playHelpDialogCloseSound = false;
    raiseReaction(kLevelSkipped, CompletionType::Normal);
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->SpendSkip();
}

// An open mini-game can be skipped while it is unfinished, its task is not done and HintSearch
// reports no step before it. Without a level only the first of these is checked.
bool HintManager::MiniGameSkippable() const {
    const MinigameController* minigames = MinigameController::instance.get();
    const MinigameObject* current = minigames ? minigames->currentMinigame.get() : nullptr;
    if (!current || minigames->WasFinished(current)) return false;
    const std::shared_ptr<SingleLevel> level = currentLevel ? currentLevel : runningLevel();
    return !level || (!HintSearch::MiniGameDone(*level, current->GetInteractableName()) &&
                      !HintSearch::StepBeforeMiniGame(*level, current->GetInteractableName()));
}

void HintManager::SkipMiniGameClicked() {
    MinigameController* minigames = MinigameController::instance.get();
    MinigameObject* current = minigames ? minigames->currentMinigame.get() : nullptr;
    if (!current) return;
    if (!MiniGameSkippable()) {
        engine::Log::warning(kTag, current->GetInteractableName() + ": its task is already complete; nothing to skip");
        return;
    }
    ++miniGameSkips;
    Constants::playHelpDialogCloseSound = false;
    if (HelpDialog* help = HelpDialog::instance.get()) help->SkipMiniCalled();
    // The skipped mini-game's hint ends with it: the next hint points past it.
    if (HintHandController* hand = HintHandController::instance.get()) {
        // Done before the reaction and the skip below: stopping afterwards could also end a hint
        // that one of them had just started.
        hand->StopHint();
        hand->ForgetLastHint();
    }
    raiseReaction(kMiniGameSkipped, CompletionType::Normal);
    minigames->Skip(); // tells the input hub's puzzle controllers too
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->SpendSkipMG();
}

} // namespace game
