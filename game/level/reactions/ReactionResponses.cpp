/*
 * Maps each reaction kind to the functions that carry it out, through a table built at compile
 * time. ReactionObject looks a kind up with ReactionResponses::of, calls prepare and started when
 * the reaction fires, act when the delay has run out, and playingTime when it works out how long
 * an id lasts. A slot may leave any of these null, and callers test before calling. An act
 * function works on the response's own copy of the entry, puts what was missing into detail and
 * returns the outcome for the log. Services are looked up at the moment of acting, because they
 * may have come or gone during the delay.
 */
#include "game/level/reactions/ReactionResponses.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/hints/HintManager.h"
#include "game/level/LevelStatics.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/camera/CameraResponses.h"
#include "game/level/reactions/CustomAnimationObject.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/level/reactions/SkeletonResponses.h"
#include "game/room/input/InputManager.h"
#include "game/story/StoryController.h"
#include "game/story/comics/ComicController.h"
#include "game/ui/UIManager.h"
#include "game/level/audio/VibrationController.h"

#include <array>
#include <cstddef>
#include <optional>

namespace game {

namespace {

constexpr const char* kTag = "ReactionObject";

// --- prepare: when the reaction fires; playing times; sound settings ------------

engine::Animator* animatorOf(ReactionObject& owner) {
    engine::Animator* animator = owner.gameObject()->getComponent<engine::Animator>();
    // An animator without a controller counts as no animator, so preparing and acting judge it
    // alike.
    return animator && animator->hasController() ? animator : nullptr;
}

// Returning false doesn't cancel the response: it still waits its delay and is then logged as
// Skipped, without reaching actAnimation.
bool prepareAnimation(ReactionObject& owner, ReactionEvent&) {
    if (animatorOf(owner)) return true;
    engine::Log::info(kTag, "No animator with a controller on " + owner.gameObject()->name() +
                                "; its animation is not played");
    return false;
}

// A flat estimate that doesn't look at the clip: an entry with a delay of 0.5 s counts as 1.5 s in
// CalculateDelay.
std::optional<float> animationPlayingTime(const ReactionObject&, const ReactionEvent&) { return 1.0f; }

std::optional<float> tweenPlayingTime(const ReactionObject& owner, const ReactionEvent& entry) {
    const auto* tweens = owner.gameObject()->getComponent<CustomAnimationObject>();
    // No value differs from 0 here: it keeps the entry's delay out of CalculateDelay too, as no
    // tween will play.
    if (!tweens) return std::nullopt;
    return tweens->LongestLength(entry.reactionId);
}

// Only soundItem is carried over, not the random list, so a random pick must be written into the
// entry before this runs.
ReactionSound soundOf(const ReactionEvent& e) {
    ReactionSound s;
    s.soundItem = e.soundItem;
    s.soundVolume = e.soundVolume;
    s.loopSound = e.loopSound;
    s.startSoundFromFrame = e.startSoundFromFrame;
    s.stopOtherSounds = e.stopOtherSounds;
    s.fadeInSound = e.fadeInSound;
    s.fadeInSoundLength = e.fadeInSoundLength;
    s.fadeOutSound = e.fadeOutSound;
    s.fadeOutSoundLength = e.fadeOutSoundLength;
    s.fadeOutSoundAfter = e.fadeOutSoundAfter;
    s.disableSoundAfter = e.disableSoundAfter;
    return s;
}

// --- act: when the delay has run out ---------------------------------------------

ReactionOutcome actToggle(ReactionResponse& r) {
    engine::GameObject* target =
        r.entry.toogleSelf ? (r.owner ? r.owner->gameObject() : nullptr) : r.entry.objectToToggle.get();
    if (!target) {
        if (!r.entry.toogleSelf) engine::Log::error(kTag, "Reaction object to toggle is empty!");
        r.detail = r.entry.toogleSelf ? "the reaction object is gone" : "no object to toggle";
        return ReactionOutcome::Skipped;
    }
    // Flips the state instead of setting it, so two Toggle entries that hit the same object cancel
    // each other out.
    target->setActive(!target->activeSelf());
    return ReactionOutcome::Acted;
}

// Runs the call list of the response's copy, so edits made to the stored entry during the delay
// have no effect. An empty list still counts as Acted.
ReactionOutcome actEvent(ReactionResponse& r) {
    r.entry.multiEvent.invoke();
    return ReactionOutcome::Acted;
}

ReactionOutcome actAnimation(ReactionResponse& r) {
    // Asked again although prepareAnimation already did, since the owner or its animator may have
    // gone during the delay.
    engine::Animator* animator = r.owner ? animatorOf(*r.owner) : nullptr;
    if (!animator) {
        r.detail = "no animator with a controller";
        return ReactionOutcome::Skipped;
    }
    const std::string& name = r.entry.parameterName;
    switch (r.entry.parameterType) {
    case AnimParameterType::Trigger: animator->setTrigger(name); break;
    // Flips the parameter's current value; parameterValue is not read for this kind, nor for
    // Trigger.
    case AnimParameterType::Bool: animator->setBool(name, !animator->getBool(name)); break;
    case AnimParameterType::Integer:
    case AnimParameterType::Float: {
        const std::optional<float> value = engine::parseFloat(r.entry.parameterValue);
        const std::optional<int> whole = engine::parseInt(r.entry.parameterValue);
        const bool integer = r.entry.parameterType == AnimParameterType::Integer;
        // Each kind is judged by its own parse only. On failure the animator parameter keeps its
        // old value.
        if (integer ? !whole : !value) {
            engine::Log::error(kTag, r.objectName + ": animator value \"" + r.entry.parameterValue + "\" of " + name +
                                         " is not a number; not set");
            r.detail = "not a number: " + r.entry.parameterValue;
            return ReactionOutcome::Skipped;
        }
        if (integer) animator->setInteger(name, *whole);
        else animator->setFloat(name, *value);
        break;
    }
    // Here parameterName is the name of a state to play, not of a parameter, and parameterValue is
    // ignored.
    case AnimParameterType::String:
        if (!animator->play(name)) {
            r.detail = "no state " + name;
            return ReactionOutcome::Skipped;
        }
        break;
    // Reached by a number outside the enum, which a cast from stored data can produce.
    default:
        r.detail = "unknown parameter kind";
        return ReactionOutcome::Skipped;
    }
    return ReactionOutcome::Acted;
}

ReactionOutcome actCustomAnimation(ReactionResponse& r) {
    auto* tweens = r.owner ? r.owner->gameObject()->getComponent<CustomAnimationObject>() : nullptr;
    if (!tweens) {
        engine::Log::error(kTag, "Missing CustomAnimationObject on " + r.objectName);
        r.detail = "no CustomAnimationObject";
        return ReactionOutcome::Skipped;
    }
    tweens->PlayCustomAnimation(r.entry.reactionId);
    return ReactionOutcome::Acted;
}

// The sound kinds: a name that is not loaded is no error, only the log says so.
ReactionOutcome withSounds(ReactionResponse& r, void (SoundManager::*run)(const ReactionSound&)) {
    SoundManager* sounds = SoundManager::instance.get();
    if (!sounds) {
        r.detail = "no sound manager";
        return ReactionOutcome::Skipped;
    }
    // A name that is no SoundItem ends here as Skipped. A valid name whose sound isn't loaded goes
    // on, and ends as Acted with a note in detail.
    if (!soundItemFromName(r.entry.soundItem)) {
        engine::Log::warning(kTag, r.objectName + ": \"" + r.entry.soundItem + "\" names no sound");
        r.detail = "no sound named " + r.entry.soundItem;
        return ReactionOutcome::Skipped;
    }
    (sounds->*run)(soundOf(r.entry));
    if (!sounds->IsPooled(r.entry.soundItem)) r.detail = r.entry.soundItem + " is not loaded";
    return ReactionOutcome::Acted;
}

ReactionOutcome actPlaySound(ReactionResponse& r) {
    if (r.entry.playRandomSounds) {
        if (r.entry.randomSounds.empty()) {
            engine::Log::warning(kTag, r.objectName + ": no sounds to pick from at random; nothing plays");
            r.detail = "empty random sound list";
            return ReactionOutcome::Skipped;
        }
        // The pick indexes the list directly, so range must leave out its upper bound: three
        // sounds have to give 0, 1 or 2. The empty list was turned away above because it has no
        // valid index.
        const int pick = levelRandom().range(0, static_cast<int>(r.entry.randomSounds.size()));
        r.entry.soundItem = r.entry.randomSounds[static_cast<size_t>(pick)];
        // If the stored entry has moved or changed, the pick holds for this play only. The random
        // list itself is untouched, so the next play picks afresh.
        if (ReactionEvent* stored = r.stored()) stored->soundItem = r.entry.soundItem; // the pick stays
    }
    return withSounds(r, &SoundManager::PlayReactionSound);
}

ReactionOutcome actStopSound(ReactionResponse& r) {
    // A random pick made since the reaction fired is the sound to stop.
    if (const ReactionEvent* stored = r.stored()) r.entry.soundItem = stored->soundItem;
    return withSounds(r, &SoundManager::StopReactionSound);
}

ReactionOutcome actSendMessage(ReactionResponse& r) {
    engine::World* world = engine::World::current();
    // scriptName is looked up as the name of a scene object. An empty name is not searched for and
    // ends as a missing target.
    engine::GameObject* target =
        world && !r.entry.scriptName.empty() ? world->findByName(r.entry.scriptName) : nullptr;
    if (!target) {
        r.detail = "no active object named " + r.entry.scriptName;
        return ReactionOutcome::Skipped;
    }
    // Acted means only that the message was sent; whether a component answered functionName is not
    // checked.
    engine::sendDataMessage(*target, r.entry.functionName);
    return ReactionOutcome::Acted;
}

ReactionOutcome actBlockClick(ReactionResponse& r) {
    if (InputManager* input = InputManager::instance.get()) {
        input->DisableInputsForDuration(r.entry.blockClickFor);
        return ReactionOutcome::Acted;
    }
    r.detail = "no input hub";
    return ReactionOutcome::Skipped;
}

// The comic starts a moment after its dialog opens, as the comic controller's own start does.
constexpr float kComicAfterDialogSeconds = 0.1f;

engine::Routine PlayComicAfterDialog(int comicIndex) {
    co_await engine::WaitSeconds{kComicAfterDialogSeconds};
    // Looked up again after the wait, because the controller actComic saw may be gone by now; the
    // comic is then silently left out.
    if (ComicController* comics = ComicController::instance.get()) comics->PlayComicWithID(comicIndex);
}

// Opens the dialog first and leaves the comic to the follow-up routine in then, which Respond
// awaits after logging. The line therefore says Acted before the comic starts, and also when only
// the dialog could be shown.
ReactionOutcome actComic(ReactionResponse& r) {
    if (!UIManager::instance) {
        r.detail = "no dialog bus";
        return ReactionOutcome::Skipped;
    }
    UIManager::Show(DialogIDs::TutorialDialog);
    if (!ComicController::instance) r.detail = "tutorial dialog only: no comic controller";
    else r.then = PlayComicAfterDialog(r.entry.comicIndex);
    return ReactionOutcome::Acted;
}

// Doesn't end the level itself but raises another reaction, which entries with that id and type
// Normal answer. A FinishLevel entry must not use that id with Normal itself, or it would set
// itself off again and again.
ReactionOutcome actFinishLevel(ReactionResponse&) {
    if (ReactionController* bus = ReactionController::instance.get())
        bus->InvokeReaction("Finish level", CompletionType::Normal);
    return ReactionOutcome::Acted;
}

ReactionOutcome actPlayHint(ReactionResponse& r) {
    if (HintManager* hints = HintManager::instance.get()) {
        hints->HintButtonClicked();
        return ReactionOutcome::Acted;
    }
    r.detail = "no hint manager";
    return ReactionOutcome::Skipped;
}

ReactionOutcome actBlockHintHand(ReactionResponse& r) {
    float seconds = r.entry.blockClickFor;
    // Written as a negated comparison so that NaN is caught too, since every comparison with NaN
    // is false: both -2 and NaN become 0, while 0 and above pass unchanged.
    if (!(seconds >= 0)) {
        engine::Log::warning(kTag, "BlockHintHand on " + r.objectName + ": bad duration, using 0");
        seconds = 0;
    }
    if (ReactionController* bus = ReactionController::instance.get()) bus->StartBlockHintHandFor(seconds);
    return ReactionOutcome::Acted;
}

ReactionOutcome actVibrate(ReactionResponse& r) {
    // Each pattern plays only while vibration is switched on.
    switch (r.entry.vibrationType) {
    case VibrationType::Pop: VibrationController::PopVibration(); break;
    case VibrationType::Peek: VibrationController::PeekVibration(); break;
    case VibrationType::Nope: VibrationController::NopeVibration(); break;
    case VibrationType::Classic: VibrationController::ClassicVibration(); break;
    default:
        engine::Log::error(kTag, "Unknown vibration type on " + r.objectName);
        r.detail = "unknown vibration type";
        return ReactionOutcome::Skipped;
    }
    return ReactionOutcome::Acted;
}

// Without a story controller the outcome is Recorded, not Skipped as for the other services looked
// up here. The index is handed on unchecked, including the default of -1.
ReactionOutcome actShowDiary(ReactionResponse& r) {
    StoryController* story = StoryController::instance.get();
    if (!story) {
        r.detail = "no story controller";
        return ReactionOutcome::Recorded;
    }
    story->ShowDiary(r.entry.diaryIndex);
    return ReactionOutcome::Acted;
}

// Derived from the last enumerator, 18 + 1 = 19 slots. A kind added after BlockHintHand needs this
// line changed, or known() turns it down and PlayHint logs an error instead of responding.
constexpr size_t kKinds = static_cast<size_t>(ReactionType::BlockHintHand) + 1;

// Every slot starts with null pointers, and CustomAction is left that way. Because the table is
// evaluated at compile time, filling a slot beyond kKinds fails to compile.
constexpr std::array<ReactionKindHandler, kKinds> makeTable() {
    std::array<ReactionKindHandler, kKinds> t{};
    auto at = [&t](ReactionType kind) -> ReactionKindHandler& { return t[static_cast<size_t>(kind)]; };
    at(ReactionType::Toggle).act = actToggle;
    // The braces follow the handler's field order: prepare, started, act, playingTime. Kinds that
    // need only the act function set that field alone.
    at(ReactionType::Animation) = {prepareAnimation, nullptr, actAnimation, animationPlayingTime};
    at(ReactionType::Event).act = actEvent;
    at(ReactionType::CustomAnimation) = {nullptr, nullptr, actCustomAnimation, tweenPlayingTime};
    at(ReactionType::PlaySound).act = actPlaySound;
    at(ReactionType::SendMessage).act = actSendMessage;
    at(ReactionType::BlockClick).act = actBlockClick;
    // The one kind with a started function: it receives the handle of the routine just started,
    // which exists only after preparing succeeded.
    at(ReactionType::SpineAnimation) = {prepareSpineAnimation, spineAnimationStarted, actSpineAnimation,
                                        spineAnimationPlayingTime};
    at(ReactionType::CloseZoomZone) = {CameraResponses::PrepareCloseZoomZone, nullptr, CameraResponses::CloseZoomZone, nullptr};
    at(ReactionType::StopSound).act = actStopSound;
    at(ReactionType::BlockCloseZoomZone).act = CameraResponses::BlockCloseZoomZone;
    at(ReactionType::Comic).act = actComic;
    at(ReactionType::MoveCamera).act = CameraResponses::MoveCamera;
    at(ReactionType::Vibrate).act = actVibrate;
    at(ReactionType::FinishLevel).act = actFinishLevel;
    at(ReactionType::ShowDiary).act = actShowDiary;
    at(ReactionType::PlayHint).act = actPlayHint;
    at(ReactionType::BlockHintHand).act = actBlockHintHand;
    return t;
}

constexpr std::array<ReactionKindHandler, kKinds> kHandlers = makeTable();
// Stands in for any number outside the table, so of() can return a reference in every case.
constexpr ReactionKindHandler kUnknownKind{};

} // namespace

// Accepts any number: 25 is past the end, and a negative value turns into a huge index in the
// unsigned cast, so both get the empty handler. CalculateDelay then counts such an entry by its
// delay alone.
const ReactionKindHandler& ReactionResponses::of(ReactionType kind) {
    const auto i = static_cast<size_t>(kind);
    return i < kHandlers.size() ? kHandlers[i] : kUnknownKind;
}

// Tells only that the kind has a slot, not that the slot can act: CustomAction is known and still
// has no act.
bool ReactionResponses::known(ReactionType kind) { return static_cast<size_t>(kind) < kHandlers.size(); }

// A type name the registry doesn't know gives false, the same answer as an object without such a
// component, so a misspelt name goes unnoticed here.
bool hasComponentOfType(const engine::GameObject& object, std::string_view typeName) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::instance();
    const engine::TypeInfo* wanted = registry.find(typeName);
    if (!wanted) return false;
    // Components are matched with isA, not by comparing names, and those whose own type isn't
    // registered are passed over.
    for (const auto& component : object.components())
        if (const engine::TypeInfo* type = registry.typeOf(*component); type && type->isA(*wanted)) return true;
    return false;
}

} // namespace game
