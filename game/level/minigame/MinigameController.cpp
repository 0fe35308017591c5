/*
 * Keeps currentMinigame as the one target that finishing, skipping and the state queries work on.
 * Both endings follow the same path: refuse without a current mini-game or after a finish, report
 * progress, raise the event, then act on the mini-game's object or its controllers. Reports are
 * filtered through one set of built names per status, finishes through a list of handles. Both are
 * emptied on awake and whenever levelStarted is raised.
 */
#include "game/level/minigame/MinigameController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/analytics/EventLoggingController.h"
#include "game/level/LevelManager.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/input/InputManager.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "MinigameController";
constexpr const char* kNoMinigame = "You must have an active mini game";
} // namespace

void MinigameController::awake() {
    instance = this;
    ResetProgressTracking();
    // Guards against a second awake adding the listener twice, which would run the reset twice per
    // level start.
    if (!levelStartedHooked_) {
        levelStartedHooked_ = true;
        LevelManager::levelStarted.add(this, &MinigameController::ResetProgressTracking);
    }
}

void MinigameController::onDestroy() {
    LevelManager::levelStarted.removeAll(this);
    // Only the registered hub clears the entry, so destroying an older one leaves its successor in
    // place.
    if (instance.get() == this) instance = nullptr;
}

void MinigameController::SetMinigame(MinigameObject* minigame) {
    currentMinigame = minigame;
    // The paid hint belongs to the previous mini-game, so it is forgotten even when none becomes
    // current.
    lastMGObject.clear();
    if (!minigame) return;
    minigame->CheckOnEnable();
    TryLogProgress(minigame, "started");
}

void MinigameController::Finish() {
    MinigameObject* minigame = currentMinigame.get();
    if (!minigame) {
        engine::Log::error(kTag, kNoMinigame);
        return;
    }
    if (WasFinished(minigame)) {
        engine::Log::warning(kTag, BuildMinigameName(minigame) + " is already finished; the finish is ignored");
        return;
    }
    // Recorded before the event is raised, so a listener that calls Finish again for this
    // mini-game is turned away by WasFinished.
    finished_.emplace_back(minigame);
    TryLogProgress(minigame, "completed");
    // Listeners run while the object is still active. It is deactivated afterwards only if it is
    // still the current mini-game, so one that a listener opened instead stays untouched.
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->completeMinigame.raise(minigame);
    else engine::Log::error(kTag, "no interaction events; the finish of " + BuildMinigameName(minigame) + " is not heard");
    // A listener may have destroyed it.
    if (MinigameObject* still = currentMinigame.get(); still == minigame) minigame->gameObject()->setActive(false);
}

void MinigameController::Finish(MinigameObject* minigame) {
    // A null argument keeps the current mini-game, and the call then acts like the plain Finish.
    if (minigame) {
        currentMinigame = minigame;
        lastMGObject.clear();
    }
    Finish();
}

void MinigameController::Skip() {
    MinigameObject* minigame = currentMinigame.get();
    if (!minigame) {
        engine::Log::error(kTag, kNoMinigame);
        return;
    }
    if (WasFinished(minigame)) {
        engine::Log::warning(kTag, BuildMinigameName(minigame) + " is already finished; the skip is ignored");
        return;
    }
    TryLogProgress(minigame, "skipped");
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->skipMinigame.raise(minigame);

    // With an input manager present, the skip is passed on by interactable name and the method
    // ends; the loop below serves only scenes without one.
    if (InputManager* hub = InputManager::instance.get()) {
        hub->MiniGameSkipped(minigame->GetInteractableName());
        return;
    }
    // Handles: a controller that finishes deactivates the others' object.
    std::vector<engine::Handle<MiniGameInputController>> controllers;
    for (MiniGameInputController* c : minigame->gameObject()->getComponentsInChildren<MiniGameInputController>())
        if (c->enabled()) controllers.emplace_back(c);
    for (const auto& handle : controllers) {
        MiniGameInputController* c = handle.get();
        // Tested again because an earlier controller in this loop may have destroyed, disabled or
        // deactivated this one.
        if (c && c->enabled() && c->gameObject()->activeInHierarchy()) c->MiniGameSkipped();
    }
}

bool MinigameController::IsMiniGameOpened() const { return currentMinigame.get() != nullptr; }

bool MinigameController::IsMiniGameActive() const {
    const MinigameObject* m = currentMinigame.get();
    return m && m->isActive;
}

bool MinigameController::IsInScene() const {
    const MinigameObject* m = currentMinigame.get();
    return m && m->isInScene;
}

bool MinigameController::IsControllerOfCurrent(const MiniGameInputController* controller) const {
    const MinigameObject* m = currentMinigame.get();
    // Ownership is found by walking up from the controller at each call; without a current
    // mini-game or a controller the answer is false.
    return m && controller && controller->OwningMinigame() == m;
}

bool MinigameController::WasFinished(const MinigameObject* minigame) const {
    // The null test matters: a handle to a destroyed mini-game yields null and would otherwise
    // match a null argument.
    return std::any_of(finished_.begin(), finished_.end(),
                       [&](const engine::Handle<MinigameObject>& h) { return minigame && h.get() == minigame; });
}

void MinigameController::TryLogProgress(MinigameObject* minigame, const std::string& status) {
    if (!minigame) return;
    std::string name = BuildMinigameName(minigame);
    if (name.empty()) return;
    // Each status has its own set, so one mini-game can be reported as started, hinted and
    // completed in the same entry.
    std::set<std::string>* reported = status == "started"     ? &startedThisEntry_
                                      : status == "completed" ? &completedThisEntry_
                                      : status == "skipped"   ? &skippedThisEntry_
                                      : status == "hinted"    ? &hintedThisEntry_
                                                              : nullptr;
    if (!reported) {
        engine::Log::warning(kTag, "unknown mini-game status \"" + status + "\" is not reported");
        return;
    }
    // The name is marked before analytics is looked up, so a report made while there is no
    // analytics is not repeated later in the entry. Mini-games that build the same name share one
    // report per status.
    if (!reported->insert(name).second) return;
    if (EventLoggingController* analytics = EventLoggingController::instance.get())
        analytics->MinigameProgress(status, name);
}

// Joins a level part and an object part: level "Room 7" and interactable name "Safe" give
// "7_Safe". Without a mini-game or its object the result is empty, which TryLogProgress takes as
// nothing to report.
std::string MinigameController::BuildMinigameName(const MinigameObject* minigame) {
    if (!minigame || !minigame->gameObject()) return {};
    std::string levelPart = "unknown_level";
    // Dropping five characters from a name of at least six leaves one or more; a shorter name, or
    // no level, keeps "unknown_level".
    if (LevelManager* manager = LevelManager::instance.get())
        if (manager->singleLevel && manager->singleLevel->levelName.size() >= 6)
            levelPart = manager->singleLevel->levelName.substr(5);
    std::string objectPart = minigame->gameObject()->name();
    // A non-empty interactable name takes precedence over the object's own name.
    if (const InteractableCollection* c = minigame->gameObject()->getComponent<InteractableCollection>())
        if (!c->interactableName.empty()) objectPart = c->interactableName;
    return levelPart + "_" + objectPart;
}

// Clearing finished_ along with the sets lets a mini-game be finished again in the next entry.
void MinigameController::ResetProgressTracking() {
    startedThisEntry_.clear();
    completedThisEntry_.clear();
    skippedThisEntry_.clear();
    hintedThisEntry_.clear();
    finished_.clear();
}

} // namespace game
