#pragma once
// Shows a hint. Three pointers: the world hand (this object) for room
// objects, the bar hand for inventory entries and the UI hand for screen
// controls; each shows as a hand (child 0's animator) or, with the remote
// switch hint_effect_enabled, alternately as a particle effect (child 1).
// Per condition kind a timed routine moves a pointer to the target, sets
// the hand's "animIndex" and parks it again at (1000, 1000, 0). Shaken and
// IsInTime have no motion of their own: the hand taps the object.
//
// It keeps the registry of hint targets: enabled room objects with a
// collider or a keypad, and enabled bar entries, each once; and turns a
// name into a world position (a pivot offset applies to room objects).
// A held hint (a press, a dialog, a fade) or a blocked one (after the
// level's end, during a timed block) is deferred and shown once allowed.
// The keypad hint is run by the keypad itself: StartKeypadHint hands it to
// the keypad of that name, which points the hand at its slot. A code lock's
// mini-game hint (wheels, keys, clock digits) points the hand at the slot
// the mini-game names and follows it from slot to slot, wherever the
// close-up stands, until the code is in. A code lock's hint outlives the
// presses on the lock: held at a press, it comes back at the release. Main
// thread only; every new hint stops the running one first.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Easing.h"
#include "game/level/tasks/ConditionEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class FirebaseCustomController;
class InteractableCollection;
class InventoryObjectCollection;
class Keypad;
class MinigameObject;

class HintHandController : public engine::Behaviour {
public:
    enum class Pointer { World = 0, AssetBar = 1, Ui = 2 };
    // What the running hint points at.
    struct Target {
        ConditionEvent event = ConditionEvent::Clicked;
        Pointer pointer = Pointer::World;
        std::string name;     // the object (or the dragged one)
        std::string dropName; // the drop spot or place of a two-name hint
        engine::Vec3 position{};
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::GameObject> dropObject;
    };

    static inline engine::Handle<HintHandController>& instance = hintStatics.hintHandController;
    static constexpr const char* animatorParameter = "animIndex";
    static constexpr engine::Vec3 inactivePosition{1000, 1000, 0};

    // Editor data.
    engine::Handle<engine::GameObject> assetBarHand;
    engine::Handle<engine::GameObject> uiHand;
    engine::Handle<engine::GameObject> worldEffect;
    engine::Handle<engine::GameObject> assetBarEffect;
    int showHandAfterSec = 0;
    float effectScaleInZoomZone = 1;

    // State.
    bool hintWithHand = true;
    bool hintActive = false;
    bool hintHandEnabled = true;
    bool disableHintCompletely = false;
    bool levelFinishedBlock = false; // from the level's end until the next Setup
    bool interactableInAnotherScene = false;
    bool animatorsSet = false;
    std::string routineName;
    float timeToMove = 0.5f;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void Setup();
    // False when nothing is or will be shown (before the first room is done
    // without the HUD's tutorial mode); a held hint counts as shown later.
    bool ShowHint(ConditionEvent conditionEvent, const std::vector<std::string>& interactableNames, bool loop,
                  float repeatTime);
    void StopHint();
    void StopAndHoldHint();
    void AllowHint();
    void LevelFinished();
    bool IsHintEnabled() const { return hintHandEnabled && !disableHintCompletely; }
    bool isHintActive() const { return hintActive; }
    void StartBlockHintHandFor(float time);
    void SetDisableHintCompletely(bool b) { disableHintCompletely = b; }
    void SetupHintType() { hintWithHand = true; }
    void ChangeHintDisplayMode(bool displayHand);
    void HintFinished();
    void RepeatHint();
    void ResetHintModeToEffect();
    void ShowPointerClickOnPosition(engine::GameObject* posObject, bool loop, bool ui);
    // Points at `customPos`, or at `at` (where it stands when the hand shows) when given.
    void StartCustomKeypadHint(engine::Vec3 customPos, engine::GameObject* at = nullptr);
    // The keypad with this interactable name runs its hint; false without one.
    bool StartKeypadHint(const std::string& interactableName);
    void HintStepDoneFromKeypad();
    void InteractableIsInAnotherScene(bool inOther);
    void ToggleParticleEffectHint(bool active);
    void StartHintEffectTimer();
    float GetHintEffectElapsedTime() const;
    void MoveTransform(engine::Vec3 startPosition, engine::Vec3 endPosition, float time, engine::Ease ease);

    // Registry and look-ups.
    void AddInteractableCollection(InteractableCollection* collection);
    void RemoveInteractableCollection(InteractableCollection* collection);
    void AddInventoryCollection(InventoryObjectCollection* item);
    void RemoveInventoryCollection(InventoryObjectCollection* item);
    bool HasInventoryCollection(const InventoryObjectCollection* item) const;
    const std::vector<engine::Handle<InventoryObjectCollection>>& InventoryCollections() const { return items_; }
    InventoryObjectCollection* getAssetbarItemByName(const std::string& assetName) const;
    engine::Vec3 FindInteractablePosition(const std::string& name, bool& isAssetBar, bool& found,
                                          engine::GameObject** targetObject, bool inventoryCollections) const;
    engine::Vec3 FindInteractablePosition(const std::string& name, bool& found, bool inventoryCollections) const;
    bool canShowHintOnIt(const std::string& interactableName) const;
    bool isZoomable(const std::string& interactableName, bool isDrag) const;

    // The running hint's target; none while nothing points.
    const std::optional<Target>& CurrentTarget() const { return target_; }
    std::optional<engine::Vec3> PointedAt() const;
    // The condition of the last ShowHint, shown or not.
    ConditionEvent LastEvent() const { return lastEvent_; }
    const std::vector<std::string>& LastNames() const { return lastNames_; }
    // Forgets the last ShowHint's condition (a skipped mini-game's hint).
    void ForgetLastHint();
    // The hand's animIndex as last set on a pointer.
    int AnimIndex(Pointer pointer) const { return animIndex_[static_cast<size_t>(pointer)]; }
    engine::Vec3 PointerPosition(Pointer pointer) const;

    int hintModeResets = 0;
    int hintStops = 0;

private:
    engine::Routine HandClickAnimation(std::string name);
    engine::Routine HandCollectedAnimation(std::string name);
    engine::Routine HandCollectedAnimationAt(engine::Vec3 position);
    engine::Routine FollowMiniGameSlots(engine::Handle<MinigameObject> minigame);
    engine::Routine HandSelectedAnimation(std::string name, ConditionEvent event);
    engine::Routine HandDroppedOnAnimation(std::string dragged, std::string target);
    engine::Routine HandDroppedOnTutorialAnimation(std::string first, std::string second);
    engine::Routine HandStayAnimation(std::string object, std::string place, ConditionEvent event);
    engine::Routine PointerZoomZoneOpen(std::string name);
    engine::Routine PointerClickOnPosition(engine::Handle<engine::GameObject> posObject, bool loop, bool ui);
    engine::Routine StartStandardHintAfterEnable(ConditionEvent event);
    engine::Routine RepeatHintCor();
    engine::Routine BlockFor(float time);
    engine::Routine NotFound();
    engine::Routine Hold();

    void startHint(engine::Routine routine, const char* name);
    engine::GameObject* pointerObject(Pointer pointer) const;
    engine::Animator* animator(Pointer pointer) const;
    void setAnim(Pointer pointer, int value);
    void place(Pointer pointer, engine::Vec3 position);
    void park(Pointer pointer);
    void parkAll();
    void end(Pointer pointer);
    void point(ConditionEvent event, Pointer pointer, const std::string& name, engine::Vec3 position,
               engine::GameObject* object);
    void bindAnimators(bool hand);
    // Looks a name up (bar included) and makes it the target; the pointer to use, or none.
    std::optional<Pointer> aim(ConditionEvent event, const std::string& name, engine::Vec3& position);
    // The world hand grabs a named object for a two-name hint; false when it is not found.
    bool grab(ConditionEvent event, const std::string& name, const std::string& dropName, engine::GameObject* dropObject);
    void hideMovingIcon();
    void buildMovingIcon(const std::string& dragged);
    bool tutorialShown() const;

    engine::RoutineHandle hint_;
    engine::RoutineHandle repeat_;
    engine::RoutineHandle deferred_;
    engine::RoutineHandle block_;
    std::optional<Target> target_;
    // The code lock whose hint a hold interrupts and an allow resumes; cleared by StopHint.
    engine::Handle<MinigameObject> slotMiniGame_;
    engine::Handle<Keypad> slotKeypad_;
    engine::Handle<FirebaseCustomController> backend_;
    engine::EventConnection fetched_;
    ConditionEvent lastEvent_ = ConditionEvent::Clicked;
    std::vector<std::string> lastNames_;
    std::vector<engine::Handle<InteractableCollection>> interactables_;
    std::vector<engine::Handle<InventoryObjectCollection>> items_;
    engine::Handle<engine::GameObject> currentMovingObj_;
    std::array<int, 3> animIndex_{};
    std::array<engine::Handle<engine::Animator>, 3> animators_;
    double startTime_ = 0;
    // The world hand's timed move.
    bool moveToTarget_ = false;
    engine::Vec3 startPoint_{}, endPoint_{};
    float currentTime_ = 0;
    engine::Ease typeOfMove_ = engine::Ease::Linear;
};

} // namespace game
