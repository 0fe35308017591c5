/*
 * Points the player at the next step with a hand or a particle effect, moved between three
 * pointers: world, asset bar and UI. ShowHint stops whatever runs, then starts one coroutine per
 * kind of condition, which looks the target up by name, places a pointer, holds it and ends by
 * parking it. HintFinished then flips between effect and hand, and RepeatHint hands control back
 * to HintManager. The coroutines share target_, hintWithHand and the bound animators, so a mode
 * change has to set hintWithHand and rebind together. Interactables and bar items must be
 * registered here to be found by the normal look-up.
 */
#include "game/hints/HintHandController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UiImage.h"
#include "game/EngineAccess.h"
#include "game/hints/HintManager.h"
#include "game/hints/InteractablePivotOffset.h"
#include "game/Constants.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/mechanics/Keypad.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "HintHandController";
// The name under which invoke schedules a delayed repeat and cancelInvoke withdraws it; both sides
// must use the same text.
constexpr const char* kRepeatHint = "RepeatHint";
constexpr const char* kDiaryKey = "isDiaryButtonActive";
constexpr int kIconLayer = 14;
constexpr int kIconTopOrder = 149;

using P = HintHandController::Pointer;

bool zoneOpen() {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    return zones && zones->isSomethingOpened();
}

bool comicShowing() {
    UIManager* ui = UIManager::instance.get();
    return ui && ui->IsComicShowing();
}

// The search passes true to the child look-up, and a null object is simply skipped, so callers can
// pass an unset effect handle straight in.
void playParticles(engine::GameObject* object, bool play) {
    if (!object) return;
    for (engine::ParticleSystem* p : object->getComponentsInChildren<engine::ParticleSystem>(true)) {
        if (play) p->play();
        else p->stop();
    }
}

void showObject(engine::GameObject* object, bool show) {
    if (object) object->setActive(show);
}

// Returns null for a null object or an index past the last child, so calls can be chained without
// checks: an unset bar hand gives a null child and then an empty animator handle.
engine::GameObject* child(engine::GameObject* object, size_t index) {
    return object && object->children().size() > index ? object->children()[index] : nullptr;
}

} // namespace

void HintHandController::awake() {
    instance = this;
    SetupHintType();
}

void HintHandController::start() {
    // The handle is kept beside the subscription because the backend may be gone by the time
    // onDestroy needs it to unsubscribe.
    if (FirebaseCustomController* backend = FirebaseCustomController::instance.get()) {
        backend_ = engine::Handle<FirebaseCustomController>(backend);
        fetched_ = backend->onFetchCompletedEvent.add([this] { SetupHintType(); });
    }
    ChangeHintDisplayMode(hintWithHand);
    // ChangeHintDisplayMode returns at once while effects are disabled, so the animators are bound
    // here directly as well; otherwise a game without effects would start with none.
    bindAnimators(hintWithHand);
    animatorsSet = true;
    parkAll();
}

void HintHandController::onDestroy() {
    // The callback captures this, so it has to be removed before the object goes. The instance is
    // cleared only if it still refers to this object, which leaves a newer controller in place.
    if (FirebaseCustomController* backend = backend_.get()) backend->onFetchCompletedEvent.remove(fetched_);
    if (instance.get() == this) instance = {};
}

// Moves the world pointer along the path set by MoveTransform. With timeToMove 0.8 and 0.2 seconds
// passed, t is 0.25 and the easing turns that into the share of the way covered. Both clamps keep
// the pointer between the two points, and a time of zero or less jumps to the end.
void HintHandController::update() {
    if (!moveToTarget_) return;
    currentTime_ += engine::Time::deltaTime();
    const float t = timeToMove > 0 ? std::clamp(currentTime_ / timeToMove, 0.0f, 1.0f) : 1.0f;
    const float f = std::clamp(engine::Easing::evaluate(typeOfMove_, t), 0.0f, 1.0f);
    gameObject()->transform().setPosition(startPoint_ + (endPoint_ - startPoint_) * f);
    // The test comes after the position is set, so the last frame, where t is clamped to 1, still
    // lands the pointer on the end point.
    if (currentTime_ > timeToMove) moveToTarget_ = false;
}

// --- binding --------------------------------------------------------------------------

engine::GameObject* HintHandController::pointerObject(Pointer pointer) const {
    switch (pointer) {
    case P::World: return gameObject();
    case P::AssetBar: return assetBarHand.get() ? assetBarHand.get() : gameObject();
    case P::Ui: return uiHand.get() ? uiHand.get() : gameObject();
    }
    return gameObject();
}

engine::Animator* HintHandController::animator(Pointer pointer) const {
    return animators_[static_cast<size_t>(pointer)].get();
}

// The world and bar pointers carry two children, 0 for the hand and 1 for the effect, and the
// animator is taken from the one in use. The UI pointer takes child 0 in both modes. Binding for
// the hand also hides the effect objects; showing them is left to the caller.
void HintHandController::bindAnimators(bool hand) {
    const auto animatorOf = [](engine::GameObject* o) {
        return engine::Handle<engine::Animator>(o ? o->getComponent<engine::Animator>() : nullptr);
    };
    const size_t which = hand ? 0 : 1;
    animators_[0] = animatorOf(child(gameObject(), which));
    animators_[1] = animatorOf(child(assetBarHand.get(), which));
    animators_[2] = animatorOf(child(uiHand.get(), 0));
    if (hand) {
        showObject(worldEffect.get(), false);
        showObject(assetBarEffect.get(), false);
        showObject(child(uiHand.get(), 1), false);
    }
}

// Applies a mode but does not record it: callers set hintWithHand first, or later steps would
// drive the newly bound animators by the old mode's rules.
void HintHandController::ChangeHintDisplayMode(bool displayHand) {
    if (!Constants::hint_effect_enabled) return;
    bindAnimators(displayHand);
    if (!displayHand) {
        showObject(worldEffect.get(), true);
        showObject(assetBarEffect.get(), true);
    }
}

// The value is remembered even when no animator is bound or it lacks the parameter; only the
// animator call is skipped then.
void HintHandController::setAnim(Pointer pointer, int value) {
    animIndex_[static_cast<size_t>(pointer)] = value;
    if (engine::Animator* a = animator(pointer); a && a->hasParameter(animatorParameter))
        a->setInteger(animatorParameter, value);
}

void HintHandController::place(Pointer pointer, engine::Vec3 position) {
    if (engine::GameObject* o = pointerObject(pointer)) o->transform().setPosition(position);
}

void HintHandController::park(Pointer pointer) {
    // A move still in progress would pull the world pointer back on screen at the next update, so
    // parking cancels it.
    if (pointer == P::World) moveToTarget_ = false;
    place(pointer, inactivePosition);
}

void HintHandController::parkAll() {
    park(P::World);
    park(P::AssetBar);
    park(P::Ui);
}

engine::Vec3 HintHandController::PointerPosition(Pointer pointer) const {
    const engine::GameObject* o = pointerObject(pointer);
    return o ? o->transform().position() : inactivePosition;
}

std::optional<engine::Vec3> HintHandController::PointedAt() const {
    if (!target_) return std::nullopt;
    return target_->position;
}

// Builds a fresh target instead of editing the old one, so drop fields of an earlier drag hint do
// not linger. Callers that need a drop name must therefore set it after this call.
void HintHandController::point(ConditionEvent event, Pointer pointer, const std::string& name, engine::Vec3 position,
                               engine::GameObject* object) {
    Target t;
    t.event = event;
    t.pointer = pointer;
    t.name = name;
    t.position = position;
    t.object = engine::Handle<engine::GameObject>(object);
    target_ = std::move(t);
}

// --- showing --------------------------------------------------------------------------

bool HintHandController::tutorialShown() const {
    return settingsStore().getInt(kDiaryKey, 0) == 1 || GameplayScreen::tutorialEnabled;
}

// The name is kept because StopAndHoldHint compares it to decide whether the hand mode survives a
// hold.
void HintHandController::startHint(engine::Routine routine, const char* name) {
    routineName = name;
    hint_ = startRoutine(std::move(routine), name);
}

// Returns false only while the hints are not yet unlocked. A true result can also mean that the
// hint is put off until hints are enabled, or that the condition had nothing to play. The event
// and names are remembered before either check.
bool HintHandController::ShowHint(ConditionEvent conditionEvent, const std::vector<std::string>& interactableNames,
                                  bool, float) {
    // Must come first: it stops the routines of this object and clears target_, so nothing of the
    // previous hint can move a pointer under the new one.
    StopHint();
    lastEvent_ = conditionEvent;
    lastNames_ = interactableNames;
    if (!tutorialShown()) return false;
    if (!IsHintEnabled()) {
        stopRoutine(deferred_);
        // The waiting routine gets only the event, not the names, since it asks the managers for
        // the current step once hints are allowed again.
        deferred_ = startRoutine(StartStandardHintAfterEnable(conditionEvent));
        return true;
    }
    // hideMovingIcon only deactivates the dragged icon's copy; the copy left by an earlier hint is
    // destroyed here.
    if (engine::GameObject* icon = currentMovingObj_.get()) gameObject()->world().destroy(icon);
    currentMovingObj_ = {};
    parkAll();
    setAnim(P::World, 0);
    setAnim(P::Ui, 0);
    if (Constants::hint_effect_enabled)
        if (engine::GameObject* effect = worldEffect.get()) {
            const float s = zoneOpen() ? effectScaleInZoomZone : 1.0f;
            effect->transform().setLocalScale({s, s, s});
        }
    hintActive = true;

    // Missing names become empty strings, so the look-ups that follow work on an empty name
    // instead of reading past the end of the list.
    const std::string first = interactableNames.empty() ? std::string() : interactableNames[0];
    const std::string second = interactableNames.size() > 1 ? interactableNames[1] : std::string();
    switch (conditionEvent) {
    case ConditionEvent::Clicked:
    case ConditionEvent::Shaken:
    case ConditionEvent::IsInTime:
        // The two kinds without a motion of their own get the tap.
        startHint(HandClickAnimation(first), "HandClickAnimation");
        break;
    case ConditionEvent::Collected: startHint(HandCollectedAnimation(first), "HandCollectedAnimation"); break;
    case ConditionEvent::Selected:
    case ConditionEvent::Deselected:
        startHint(HandSelectedAnimation(first, conditionEvent), "HandSelectedAnimation");
        break;
    case ConditionEvent::DroppedOn:
        // A drag hint picks its own mode. The another-scene flag forces the effect for one hint
        // and is then used up; in the other case the hand is chosen, since a drag is shown by its
        // motion. Neither applies while effects are disabled.
        if (interactableInAnotherScene && Constants::hint_effect_enabled) {
            hintWithHand = false;
            ChangeHintDisplayMode(false);
            interactableInAnotherScene = false;
        } else if (Constants::hint_effect_enabled) {
            hintWithHand = true;
            ChangeHintDisplayMode(true);
        }
        if (Constants::tutorialActive && !Constants::showHintDragIcon)
            startHint(HandDroppedOnTutorialAnimation(first, second), "HandDroppedOnTutorialAnimation");
        else startHint(HandDroppedOnAnimation(first, second), "HandDroppedOnAnimation");
        break;
    case ConditionEvent::StayInTime:
    case ConditionEvent::StayOnMove:
        startHint(HandStayAnimation(first, second, conditionEvent), "HandStayInTimeAnimation");
        break;
    case ConditionEvent::CompleteMiniGame:
        // The minigame draws its own hint, so this controller counts as active only if that hint
        // is really playing and there is a slot to follow.
        hintActive = false;
        if (MinigameController* minigames = MinigameController::instance.get())
            if (MinigameObject* open = minigames->currentMinigame.get()) {
                open->ShowHint();
                minigames->TryLogProgress(open, "hinted");
                if (open->isHintPlaying()) {
                    slotMiniGame_ = engine::Handle<MinigameObject>(open);
                    hintActive = true;
                    startHint(FollowMiniGameSlots(slotMiniGame_), "FollowMiniGameSlots");
                }
            }
        break;
    case ConditionEvent::CompleteKeypad:
        StartKeypadHint(first);
        break;
    case ConditionEvent::OpenZoomZone: startHint(PointerZoomZoneOpen(first), "PointerZoomZoneOpen"); break;
    case ConditionEvent::MiniGameSkipped:
        engine::Log::error(kTag, "There should not be a hint for skip");
        hintActive = false;
        break;
    }
    // Starts the clock for effect mode only; GetHintEffectElapsedTime later tells how long the
    // effect has been up.
    if (!hintWithHand) StartHintEffectTimer();
    ToggleParticleEffectHint(true);
    if (Constants::tutorialActive) repeat_ = startRoutine(RepeatHintCor(), "RepeatHintCor");
    return true;
}

// Waits before asking for a repeat, so a target that is still missing does not cause a new look-up
// in each frame.
engine::Routine HintHandController::NotFound() {
    co_await engine::WaitSeconds{0.7f};
    RepeatHint();
}

// Three seconds for the hand. The effect stays for showHandAfterSec, the same span after which
// RepeatHintCor may bring in the hand.
engine::Routine HintHandController::Hold() {
    co_await engine::WaitSeconds{hintWithHand ? 3.0f : static_cast<float>(showHandAfterSec)};
}

// The order matters: the animation value is reset and the pointer parked while the current
// animators are still bound, because HintFinished may flip the mode and rebind them.
void HintHandController::end(Pointer pointer) {
    if (hintWithHand) setAnim(pointer, 0);
    park(pointer);
    hintActive = false;
    HintFinished();
}

// Chooses the pointer by where the name was found: an item in the asset bar gets the bar pointer,
// anything else the world pointer. On failure it returns nothing and target_ is left as it was.
std::optional<HintHandController::Pointer> HintHandController::aim(ConditionEvent event, const std::string& name,
                                                                  engine::Vec3& position) {
    bool bar = false, found = false;
    engine::GameObject* object = nullptr;
    position = FindInteractablePosition(name, bar, found, &object, true);
    if (!found) return std::nullopt;
    const Pointer pointer = bar ? P::AssetBar : P::World;
    point(event, pointer, name, position, object);
    return pointer;
}

engine::Routine HintHandController::HandClickAnimation(std::string name) {
    park(P::World);
    park(P::Ui);
    co_await engine::WaitSeconds{0.3f};
    park(P::World);
    park(P::Ui);
    engine::Vec3 position;
    const std::optional<Pointer> aimed = aim(ConditionEvent::Clicked, name, position);
    if (!aimed) {
        co_await NotFound();
        co_return;
    }
    const Pointer pointer = *aimed;
    const bool bar = pointer == P::AssetBar;
    if (hintWithHand) setAnim(pointer, 1);
    // The world pointer gets a short pause between the animation change and its placement; the bar
    // pointer appears at once.
    if (!bar) co_await engine::WaitSeconds{0.2f};
    place(pointer, position);
    co_await Hold();
    end(pointer);
}

engine::Routine HintHandController::HandCollectedAnimation(std::string name) {
    co_await engine::WaitSeconds{0.3f};
    bool bar = false, found = false;
    engine::GameObject* object = nullptr;
    const engine::Vec3 position = FindInteractablePosition(name, bar, found, &object, true);
    place(P::World, position);
    if (!found) {
        co_await NotFound();
        co_return;
    }
    // The world pointer is used here even when the item was found in the asset bar, because the
    // position returned for it is used directly.
    point(ConditionEvent::Collected, P::World, name, position, object);
    if (hintWithHand) setAnim(P::World, 1);
    co_await Hold();
    end(P::World);
}

// Used for keypad slots. The caller has already filled target_, so no look-up by name is made, and
// the given position serves only when the target's object is gone or was not set.
engine::Routine HintHandController::HandCollectedAnimationAt(engine::Vec3 position) {
    co_await engine::WaitSeconds{0.2f};
    if (hintWithHand) setAnim(P::World, 1);
    // A slot is pointed where it stands now: its close-up may have moved since.
    if (target_)
        if (const engine::GameObject* at = target_->object.get()) position = target_->position = at->transform().position();
    place(P::World, position);
    co_await Hold();
    end(P::World);
}

// Runs frame by frame for as long as the minigame's hint plays. It ends without HintFinished, so
// the mode is not flipped and no repeat is asked for.
engine::Routine HintHandController::FollowMiniGameSlots(engine::Handle<MinigameObject> minigame) {
    const engine::GameObject* shown = nullptr;
    for (;;) {
        MinigameObject* m = minigame.get();
        // The slot becomes -1 when the minigame is gone, inactive or no longer hinting, and an
        // index outside the slot list is refused too. All of these lead to the same exit below.
        const int slot = m && m->isHintPlaying() && m->gameObject()->activeInHierarchy() ? m->PointedSlot() : -1;
        engine::GameObject* at = slot >= 0 && static_cast<size_t>(slot) < m->keypadSlots.size()
                                     ? m->keypadSlots[static_cast<size_t>(slot)].position.get()
                                     : nullptr;
        if (!at || !at->activeInHierarchy()) {
            // The code is in, the close-up closed or the slot has nothing to point at.
            if (hintWithHand) setAnim(P::World, 0);
            park(P::World);
            target_.reset();
            hintActive = false;
            co_return;
        }
        const engine::Vec3 position = at->transform().position();
        // The target is rebuilt only when the slot changes; between changes just its position
        // follows the slot. The old pointer serves for comparison and is not dereferenced.
        if (at != shown) {
            point(ConditionEvent::CompleteMiniGame, P::World, m->GetInteractableName(), position, at);
            if (hintWithHand) setAnim(P::World, 1);
            shown = at;
        } else if (target_) {
            target_->position = position;
        }
        place(P::World, position);
        co_await engine::NextFrame{};
    }
}

engine::Routine HintHandController::HandSelectedAnimation(std::string name, ConditionEvent event) {
    bool bar = false, found = false;
    engine::GameObject* object = nullptr;
    const engine::Vec3 position = FindInteractablePosition(name, bar, found, &object, true);
    place(P::World, position);
    if (!found) {
        co_await NotFound();
        co_return;
    }
    point(event, P::World, name, position, object);
    if (hintWithHand) setAnim(P::World, 2);
    // Shorter than Hold for the hand, one second instead of three; the effect keeps its usual
    // span.
    co_await engine::WaitSeconds{hintWithHand ? 1.0f : static_cast<float>(showHandAfterSec)};
    end(P::World);
}

// Starts a drag: finds the dragged object in the bar or the scene, puts the world pointer on it
// and records where it is to go. It returns false before touching target_ when the object is not
// found.
bool HintHandController::grab(ConditionEvent event, const std::string& name, const std::string& dropName,
                              engine::GameObject* dropObject) {
    bool bar = false, found = false;
    engine::GameObject* object = nullptr;
    const engine::Vec3 from = FindInteractablePosition(name, bar, found, &object, true);
    if (!found) return false;
    point(event, P::World, name, from, object);
    // Set after point, which replaces the whole target.
    target_->dropName = dropName;
    target_->dropObject = engine::Handle<engine::GameObject>(dropObject);
    place(P::World, from);
    if (hintWithHand) setAnim(P::World, 7);
    return true;
}

// The hand takes hold for 0.66 seconds, travels for 0.8 within a wait of 1.0, so it rests about
// 0.2 on the target, and then lets go for another 0.66 before the hint ends.
engine::Routine HintHandController::HandDroppedOnAnimation(std::string dragged, std::string target) {
    hideMovingIcon();
    bool bar = false, targetFound = false;
    engine::GameObject* targetObject = nullptr;
    // The last argument is false, so bar items are left out: a drop target has to be in the scene,
    // while the dragged object may come from the bar.
    const engine::Vec3 targetPosition = FindInteractablePosition(target, bar, targetFound, &targetObject, false);
    co_await engine::WaitSeconds{0.5f};
    // The hand waits until the camera stands still, and only then is the dragged object looked up
    // by grab. Without a camera controller the loop ends at once.
    while (CameraMoveController* camera = CameraMoveController::instance.get()) {
        if (!camera->isCameraMoving()) break;
        co_await engine::NextFrame{};
    }
    if (!targetFound) {
        co_await NotFound();
        co_return;
    }
    if (!grab(ConditionEvent::DroppedOn, dragged, target, targetObject)) {
        co_await NotFound();
        co_return;
    }
    co_await engine::WaitSeconds{0.66f};
    if (Constants::tutorialActive && Constants::showHintDragIcon) buildMovingIcon(dragged);
    MoveTransform(PointerPosition(P::World), targetPosition, 0.8f, engine::Ease::EaseInOutCubic);
    co_await engine::WaitSeconds{1.0f};
    if (hintWithHand) setAnim(P::World, 8);
    hideMovingIcon();
    co_await engine::WaitSeconds{0.66f};
    end(P::World);
}

// Shows a drag as two taps, first on the object and then on its target, each with its own look-up.
// The target keeps the dragged object's name in both rounds; the drop name is added only in the
// second.
engine::Routine HintHandController::HandDroppedOnTutorialAnimation(std::string first, std::string second) {
    const std::string names[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        co_await engine::WaitSeconds{0.3f};
        bool bar = false, found = false;
        engine::GameObject* object = nullptr;
        const engine::Vec3 position = FindInteractablePosition(names[i], bar, found, &object, true);
        place(P::World, position);
        if (found) {
            point(ConditionEvent::DroppedOn, P::World, first, position, object);
            if (i == 1) target_->dropName = second;
            setAnim(P::World, 1);
            co_await engine::WaitSeconds{0.95f};
            setAnim(P::World, 0);
            park(P::World);
            hintActive = false;
            HintFinished();
            // Only the second tap ends the routine; the first goes on after half a second.
            if (i == 1) co_return;
            co_await engine::WaitSeconds{0.5f};
        } else {
            co_await engine::WaitSeconds{0.7f};
            RepeatHint();
            if (i == 1) co_return;
            co_await engine::WaitSeconds{0.5f};
        }
    }
}

// Like a drag, but the hand stays on the place for 1.33 seconds before it lets go. The place may
// also be a bar item here, since the look-up includes the inventory.
engine::Routine HintHandController::HandStayAnimation(std::string object, std::string placeName, ConditionEvent event) {
    bool bar = false, placeFound = false;
    engine::GameObject* placeObject = nullptr;
    const engine::Vec3 placePosition = FindInteractablePosition(placeName, bar, placeFound, &placeObject, true);
    co_await engine::WaitSeconds{1.2f};
    if (!placeFound) {
        co_await NotFound();
        co_return;
    }
    if (!grab(event, object, placeName, placeObject)) {
        co_await NotFound();
        co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    // The move starts from where the pointer is now, not from a stored position, and its 0.8
    // seconds fit inside the following wait of one second.
    MoveTransform(PointerPosition(P::World), placePosition, 0.8f, engine::Ease::EaseInCubic);
    co_await engine::WaitSeconds{1.0f};
    if (hintWithHand) setAnim(P::World, 4);
    co_await engine::WaitSeconds{1.33f};
    if (hintWithHand) setAnim(P::World, 8);
    co_await engine::WaitSeconds{0.66f};
    end(P::World);
}

engine::Routine HintHandController::PointerZoomZoneOpen(std::string name) {
    co_await engine::WaitSeconds{0.3f};
    engine::Vec3 position;
    const std::optional<Pointer> aimed = aim(ConditionEvent::OpenZoomZone, name, position);
    if (!aimed) {
        co_await NotFound();
        co_return;
    }
    const Pointer pointer = *aimed;
    const bool bar = pointer == P::AssetBar;
    place(pointer, position);
    if (hintWithHand) setAnim(pointer, 2);
    // The hand stays one second on a bar item and two on an object in the scene; the effect uses
    // showHandAfterSec for both.
    co_await engine::WaitSeconds{hintWithHand ? (bar ? 1.0f : 2.0f) : static_cast<float>(showHandAfterSec)};
    end(pointer);
}

// Hints at a given object rather than a condition. The previous hint is stopped even when the
// hints are not unlocked and nothing new is started.
void HintHandController::ShowPointerClickOnPosition(engine::GameObject* posObject, bool loop, bool ui) {
    StopHint();
    park(P::World);
    park(P::Ui);
    if (!tutorialShown()) return;
    startHint(PointerClickOnPosition(engine::Handle<engine::GameObject>(posObject), loop, ui), "ShowPointerClickOnPosition");
}

// Takes a handle, not a pointer, because the object may be destroyed during any of the waits; it
// is tested again after those that precede its use. With loop set, the passes alternate between
// hand and effect while effects are enabled.
engine::Routine HintHandController::PointerClickOnPosition(engine::Handle<engine::GameObject> posObject, bool loop,
                                                           bool ui) {
    for (;;) {
        if (Constants::tutorialActive && comicShowing()) co_return;
        if (!posObject) {
            hintActive = false;
            co_return;
        }
        hintActive = true;
        co_await engine::WaitSeconds{0.3f};
        if (Constants::tutorialActive && comicShowing()) co_return;
        engine::GameObject* target = posObject.get();
        if (!target) {
            hintActive = false;
            co_return;
        }
        const Pointer pointer = ui ? P::Ui : P::World;
        // With hints disabled a pass places nothing but still runs its waits, so a loop picks up
        // again by itself once they are enabled.
        if (IsHintEnabled()) {
            // The UI pointer is animated in both modes because its animator comes from the hand
            // child in either one.
            if (ui || hintWithHand) setAnim(pointer, 2);
            co_await engine::WaitSeconds{0.2f};
            if (!posObject) {
                hintActive = false;
                co_return;
            }
            place(pointer, posObject->transform().position());
            point(ConditionEvent::Clicked, pointer, posObject->name(), posObject->transform().position(), posObject.get());
        }
        if (hintWithHand) {
            co_await engine::WaitSeconds{1.0f};
        } else {
            ToggleParticleEffectHint(true);
            co_await engine::WaitSeconds{static_cast<float>(showHandAfterSec)};
        }
        // The value goes back to 0 before the mode flips below, while the animators that were
        // playing are still the bound ones.
        if (hintWithHand || ui) setAnim(pointer, 0);
        park(pointer);
        if (Constants::hint_effect_enabled) {
            if (hintWithHand) {
                hintWithHand = false;
                ChangeHintDisplayMode(false);
            } else {
                co_await engine::EndOfFrame{};
                hintWithHand = true;
                ChangeHintDisplayMode(true);
            }
            park(P::World);
            park(P::Ui);
        }
        if (!loop) {
            hintActive = false;
            co_return;
        }
        co_await engine::WaitSeconds{Constants::tutorialActive ? 0.2f : 0.7f};
    }
}

// StopHint has to run before slotKeypad_ is set, since it clears that handle. The keypad is looked
// for on the direct parent of the given object, and the handle lets AllowHint bring the hint back
// after a hold.
void HintHandController::StartCustomKeypadHint(engine::Vec3 customPos, engine::GameObject* at) {
    StopHint();
    if (engine::GameObject* keypad = at ? at->parent() : nullptr)
        slotKeypad_ = engine::Handle<Keypad>(keypad->getComponent<Keypad>());
    hintActive = true;
    // The target is set before the routine starts, because HandCollectedAnimationAt reads the
    // slot's object from it.
    point(ConditionEvent::CompleteKeypad, P::World, at ? at->name() : std::string(), customPos, at);
    startHint(HandCollectedAnimationAt(customPos), "HandCollectedAnimation");
}

// Asks each registered, unsolved keypad of that name to show its hint. Only if there was none is
// the whole world searched, and there the first match is enough.
bool HintHandController::StartKeypadHint(const std::string& interactableName) {
    bool any = false;
    for (const auto& h : interactables_) {
        InteractableCollection* c = h.get();
        if (!c || c->interactableName != interactableName) continue;
        if (Keypad* keypad = c->gameObject()->getComponent<Keypad>(); keypad && !keypad->Solved()) {
            keypad->ShowHint();
            any = true;
        }
    }
    if (any) return true;
    // Keypads outside the registry (a hand added after them) are still found.
    for (Keypad* keypad : gameObject()->world().findObjectsOfType<Keypad>())
        if (keypad->GetInteractableName() == interactableName && !keypad->Solved()) {
            keypad->ShowHint();
            return true;
        }
    engine::Log::warning(kTag, "no open keypad named " + interactableName + " to hint");
    return false;
}

void HintHandController::HintStepDoneFromKeypad() {
    if (!Constants::hint_effect_enabled || !hintWithHand) return;
    // Stops the hint while the hand's animators are still bound, so their value is reset before
    // the change to the effect.
    StopHint();
    hintWithHand = false;
    ChangeHintDisplayMode(false);
}

void HintHandController::InteractableIsInAnotherScene(bool isInAnotherScene) {
    interactableInAnotherScene = isInAnotherScene;
}

void HintHandController::ToggleParticleEffectHint(bool active) {
    // Particles belong to the effect mode, so in hand mode this does nothing, for stopping as well
    // as for starting.
    if (!Constants::hint_effect_enabled || hintWithHand) return;
    playParticles(worldEffect.get(), active);
    playParticles(assetBarEffect.get(), active);
    playParticles(child(uiHand.get(), 1), active);
}

void HintHandController::StartHintEffectTimer() { startTime_ = engine::Time::time(); }

float HintHandController::GetHintEffectElapsedTime() const { return static_cast<float>(engine::Time::time() - startTime_); }

// Only stores the path; update does the moving, and it moves the world pointer alone. A new call
// replaces a move in progress and starts its clock from zero.
void HintHandController::MoveTransform(engine::Vec3 startPosition, engine::Vec3 endPosition, float time, engine::Ease ease) {
    startPoint_ = startPosition;
    endPoint_ = endPosition;
    timeToMove = time;
    typeOfMove_ = ease;
    currentTime_ = 0;
    moveToTarget_ = true;
}

// --- the mode, holds and stops ---------------------------------------------------------

void HintHandController::HintFinished() {
    if (hintWithHand) {
        if (Constants::hint_effect_enabled) {
            hintWithHand = false;
            ChangeHintDisplayMode(false);
        }
        cancelInvoke(kRepeatHint);
        return;
    }
    if (!Constants::hint_effect_enabled) return;
    hintWithHand = true;
    ChangeHintDisplayMode(true);
    RepeatHint();
}

// Clears the world and UI pointers first, then leaves it to HintManager to choose what is shown;
// without a manager nothing follows.
void HintHandController::RepeatHint() {
    park(P::World);
    park(P::Ui);
    setAnim(P::World, 0);
    setAnim(P::Ui, 0);
    if (HintManager* hints = HintManager::instance.get()) hints->RepeatHint(false);
}

void HintHandController::ResetHintModeToEffect() {
    ++hintModeResets;
    if (!Constants::hint_effect_enabled) return;
    // The mode must be set to the effect before the particles are stopped, because
    // ToggleParticleEffectHint ignores calls in hand mode.
    hintWithHand = false;
    ChangeHintDisplayMode(false);
    ToggleParticleEffectHint(false);
    StartHintEffectTimer();
}

void HintHandController::hideMovingIcon() {
    if (engine::GameObject* icon = currentMovingObj_.get()) icon->setActive(false);
}

// Makes a small copy of the item's icon travel with the hand: it takes the second child of the bar
// entry and hangs it under this object, so update moves both. Without an entry or that child the
// drag is shown without an icon.
void HintHandController::buildMovingIcon(const std::string& dragged) {
    InventoryObjectCollection* entry = getAssetbarItemByName(dragged);
    engine::GameObject* icon = entry ? child(entry->gameObject(), 1) : nullptr;
    if (!icon) return;
    engine::GameObject* copy = engine::instantiate(*icon, gameObject());
    copy->transform().setLocalPosition({0, 0, 0});
    copy->transform().setLocalScale(copy->transform().localScale() * (1.0f / 3.0f));
    copy->setLayerRecursively(kIconLayer);
    int index = 0;
    // Each UI image is replaced by a sprite renderer so the copy can be drawn in the world.
    // Sorting orders fall from 149, so the first image gets 149, the second 148, and so on.
    for (engine::UiImage* image : copy->getComponentsInChildren<engine::UiImage>(true)) {
        auto* sprite = image->gameObject()->addComponent<engine::SpriteRenderer>();
        sprite->setSprite(image->activeSprite());
        sprite->sortingLayerName = "UI";
        sprite->sortingOrder = kIconTopOrder - index++;
        image->setEnabled(false);
    }
    currentMovingObj_ = engine::Handle<engine::GameObject>(copy);
}

// A pause, unlike StopHint: it stops just the hint and its repeat, and keeps slotMiniGame_ and
// slotKeypad_, from which AllowHint can resume.
void HintHandController::StopAndHoldHint() {
    hideMovingIcon();
    hintHandEnabled = false;
    stopRoutine(hint_);
    stopRoutine(repeat_);
    if (hintWithHand) {
        setAnim(P::World, 0);
        setAnim(P::AssetBar, 0);
        setAnim(P::Ui, 0);
    }
    parkAll();
    target_.reset();
    hintActive = false;
    // A drag hint keeps the hand mode through a hold; other hints fall back to the effect. The
    // flip comes after the animation values were reset on the hand's animators.
    if (Constants::hint_effect_enabled && hintWithHand && routineName != "HandDroppedOnAnimation") {
        hintWithHand = false;
        ChangeHintDisplayMode(false);
    }
    cancelInvoke(kRepeatHint);
}

void HintHandController::AllowHint() {
    hintHandEnabled = true;
    // Resuming is tried only when nothing is active, so a hint started in the meantime is not
    // replaced. The minigame has precedence over the keypad, and both must still be hinting and
    // active in the hierarchy.
    if (!hintActive) {
        // A code lock's hint that a press held comes back.
        if (MinigameObject* m = slotMiniGame_.get(); m && m->isHintPlaying() && m->gameObject()->activeInHierarchy()) {
            hintActive = true;
            startHint(FollowMiniGameSlots(slotMiniGame_), "FollowMiniGameSlots");
        } else if (Keypad* k = slotKeypad_.get(); k && k->HintActive() && k->gameObject()->activeInHierarchy()) {
            k->ShowHint();
        }
    }
    UIManager* ui = UIManager::instance.get();
    // The delayed repeat is for the tutorial during plain gameplay only; an open comic or zoom
    // zone suppresses it.
    if (Constants::tutorialActive && ui && ui->IsGameplayActive() && !comicShowing() && !zoneOpen())
        invoke(kRepeatHint, 0.4f);
}

// Ends the hint for good: routines and delayed calls stop, the target is cleared, and the minigame
// and keypad handles are dropped so AllowHint has nothing to resume. It may be called when no hint
// is running.
void HintHandController::StopHint() {
    ++hintStops;
    hideMovingIcon();
    ToggleParticleEffectHint(false);
    stopAllRoutines();
    cancelInvoke();
    moveToTarget_ = false;
    park(P::World);
    park(P::Ui);
    setAnim(P::World, 0);
    setAnim(P::Ui, 0);
    if (HintManager* hints = HintManager::instance.get()) hints->StopHintForMultipleScenes();
    // The routines behind these handles were stopped above, so the handles are emptied to match.
    hint_ = repeat_ = deferred_ = block_ = {};
    hintActive = false;
    target_.reset();
    slotMiniGame_ = {};
    slotKeypad_ = {};
    // Before start or Setup has bound the animators, the asset bar pointer is left alone.
    if (animatorsSet) {
        if (hintWithHand) setAnim(P::AssetBar, 0);
        parkAll();
    }
}

void HintHandController::ForgetLastHint() {
    lastEvent_ = ConditionEvent::Clicked;
    lastNames_.clear();
}

// The flags are set before StopHint, so they already hold while the hint is being taken down.
void HintHandController::LevelFinished() {
    disableHintCompletely = true;
    levelFinishedBlock = true;
    StopHint();
}

// Prepares for a new level by clearing the flags set by LevelFinished. It binds the animators
// directly, not through ChangeHintDisplayMode, so it also works with effects disabled.
void HintHandController::Setup() {
    disableHintCompletely = false;
    levelFinishedBlock = false;
    interactableInAnotherScene = false;
    bindAnimators(hintWithHand);
    if (!hintWithHand) {
        showObject(worldEffect.get(), true);
        showObject(assetBarEffect.get(), true);
    }
    stopAllRoutines();
    parkAll();
    // Set before StopHint so that its last branch, which resets and parks the asset bar pointer,
    // is taken.
    animatorsSet = true;
    StopHint();
}

// A new block replaces a running one rather than adding to it: three seconds requested one second
// into an earlier block end four seconds after that block began.
void HintHandController::StartBlockHintHandFor(float time) {
    stopRoutine(block_);
    block_ = startRoutine(BlockFor(time), "BlockHintHand");
}

engine::Routine HintHandController::BlockFor(float time) {
    disableHintCompletely = true;
    co_await engine::WaitSeconds{time};
    disableHintCompletely = false;
    block_ = {};
    AllowHint();
}

// Polls ten times per second in real seconds until hints are enabled, then waits for the end of
// the frame. The step is worked out anew by the zoom zones or the HintManager, since the one first
// asked for may be done by now.
engine::Routine HintHandController::StartStandardHintAfterEnable(ConditionEvent event) {
    while (!IsHintEnabled()) co_await engine::WaitRealSeconds{0.1f};
    co_await engine::EndOfFrame{};
    if (event == ConditionEvent::OpenZoomZone) {
        if (ZoomZoneController* zones = ZoomZoneController::instance.get()) zones->CheckCurrentZoomZone();
    } else if (HintManager* hints = HintManager::instance.get()) {
        hints->FindNextConditionFromBlockedHint();
    }
}

// Tutorial only: waits four seconds with the hand, or showHandAfterSec with the effect, and then
// repeats the hint.
engine::Routine HintHandController::RepeatHintCor() {
    StartHintEffectTimer();
    const bool handTime = !Constants::hint_effect_enabled || hintWithHand;
    co_await engine::WaitSeconds{handTime ? 4.0f : static_cast<float>(showHandAfterSec)};
    // The elapsed time is checked again because the timer may have been restarted during the wait.
    // If showHandAfterSec were 10 and a restart came after 6 seconds, only about 4 would have
    // passed and the effect would stay.
    if (GetHintEffectElapsedTime() >= static_cast<float>(showHandAfterSec) && !hintWithHand) {
        hintWithHand = true;
        ChangeHintDisplayMode(true);
    }
    RepeatHint();
}

// --- registry and look-ups ---------------------------------------------------------------

void HintHandController::AddInteractableCollection(InteractableCollection* collection) {
    if (!collection) return;
    for (const auto& h : interactables_)
        if (h.get() == collection) return;
    interactables_.emplace_back(collection);
}

void HintHandController::RemoveInteractableCollection(InteractableCollection* collection) {
    // Entries whose object has since been destroyed are removed along with the given one.
    std::erase_if(interactables_, [collection](const auto& h) { return !h.get() || h.get() == collection; });
}

void HintHandController::AddInventoryCollection(InventoryObjectCollection* item) {
    if (item && !HasInventoryCollection(item)) items_.emplace_back(item);
}

void HintHandController::RemoveInventoryCollection(InventoryObjectCollection* item) {
    std::erase_if(items_, [item](const auto& h) { return !h.get() || h.get() == item; });
}

bool HintHandController::HasInventoryCollection(const InventoryObjectCollection* item) const {
    return std::any_of(items_.begin(), items_.end(), [item](const auto& h) { return h.get() == item; });
}

// Unlike FindInteractablePosition, this also returns items that have a parent. The first match in
// order of registration wins.
InventoryObjectCollection* HintHandController::getAssetbarItemByName(const std::string& assetName) const {
    for (const auto& h : items_)
        if (InventoryObjectCollection* item = h.get(); item && item->interactableName == assetName) return item;
    return nullptr;
}

// Searches in a fixed order: bar items if asked for, then registered interactables, then close-ups
// by the name of their content. The first match wins. A failed search returns a zero position,
// which is also a valid place, so callers must go by found.
engine::Vec3 HintHandController::FindInteractablePosition(const std::string& name, bool& isAssetBar, bool& found,
                                                          engine::GameObject** targetObject,
                                                          bool inventoryCollections) const {
    found = false;
    isAssetBar = false;
    if (targetObject) *targetObject = nullptr;
    if (inventoryCollections)
        for (const auto& h : items_) {
            InventoryObjectCollection* item = h.get();
            if (!item || item->hasParent() || item->interactableName != name) continue;
            found = true;
            isAssetBar = true;
            if (targetObject) *targetObject = item->gameObject();
            AssetBar* bar = AssetBar::instance.get();
            // Inside the bar the position comes from the bar itself; the item's own transform is
            // used only when there is no bar.
            return bar ? bar->returnPos(item->gameObject(), true) : item->gameObject()->transform().position();
        }
    for (const auto& h : interactables_) {
        InteractableCollection* c = h.get();
        if (!c) continue;
        const ZoomZoneClickObject* zone = c->gameObject()->getComponent<ZoomZoneClickObject>();
        // An object that opens a zoom zone also answers to the zone's id, not just to its own
        // name.
        if (c->interactableName != name && !(zone && zone->zoomZoneId == name)) continue;
        found = true;
        if (targetObject) *targetObject = c->gameObject();
        engine::Vec3 p = c->gameObject()->transform().position();
        // The offset shifts x and y only: an object at (2, 1) with an offset of (0.5, -0.25) is
        // pointed at (2.5, 0.75), and z is unchanged.
        if (const auto* offset = c->gameObject()->getComponent<InteractablePivotOffset>()) {
            p.x += offset->pivotOffset.x;
            p.y += offset->pivotOffset.y;
        }
        return p;
    }
    // A close-up named by its content's interactable name: the object that opens it.
    for (InteractableCollection* c : gameObject()->world().findObjectsOfType<InteractableCollection>(true)) {
        const ZoomZoneClickObject* zone = c->gameObject()->getComponent<ZoomZoneClickObject>();
        if (c->interactableName != name || !zone || zone->zoomZoneId == name) continue;
        // The content itself is not pointed at. Its zone id is matched against the registered
        // objects, and the one that opens the same zone becomes the target.
        for (const auto& h : interactables_) {
            InteractableCollection* opener = h.get();
            const ZoomZoneClickObject* click = opener ? opener->gameObject()->getComponent<ZoomZoneClickObject>() : nullptr;
            if (!click || click->zoomZoneId != zone->zoomZoneId) continue;
            found = true;
            if (targetObject) *targetObject = opener->gameObject();
            return opener->gameObject()->transform().position();
        }
    }
    engine::Log::info(kTag, "no hint target named \"" + name + "\"");
    return {};
}

engine::Vec3 HintHandController::FindInteractablePosition(const std::string& name, bool& found,
                                                          bool inventoryCollections) const {
    bool bar = false;
    return FindInteractablePosition(name, bar, found, nullptr, inventoryCollections);
}

// Matches registered interactables by their own name only; zone ids and bar items, which
// FindInteractablePosition also accepts, do not count.
bool HintHandController::canShowHintOnIt(const std::string& interactableName) const {
    return std::any_of(interactables_.begin(), interactables_.end(), [&](const auto& h) {
        return h.get() && h.get()->interactableName == interactableName;
    });
}

// One bar item of that name with a completeIndex of 1 or more makes the answer false. Otherwise a
// name in the bar gives true, and a name not found there gives true only when it is not a drag.
// Items with a parent are skipped.
bool HintHandController::isZoomable(const std::string& interactableName, bool isDrag) const {
    bool inBar = false;
    for (const auto& h : items_) {
        const InventoryObjectCollection* item = h.get();
        if (!item || item->hasParent() || item->interactableName != interactableName) continue;
        inBar = true;
        if (item->completeIndex >= 1) return false;
    }
    return inBar || !isDrag;
}

} // namespace game
