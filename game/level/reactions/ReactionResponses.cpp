#include "game/level/reactions/ReactionResponses.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/hints/HintManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/VibrationController.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

constexpr const char* kTag = "ReactionObject";

// --- prepare: when the reaction fires -------------------------------------------

bool prepareAnimation(ReactionObject& owner, const ReactionEvent&) {
    if (hasComponentOfType(*owner.gameObject(), "Animator")) return true;
    engine::Log::info(kTag, "No animator on " + owner.gameObject()->name() + "; its animation is not played");
    return false;
}

bool prepareSpineAnimation(ReactionObject&, const ReactionEvent& entry) {
    // Neither source can hold a skeletal animation component: none is registered.
    engine::Log::error(kTag, entry.spineAnimationOnThisObject ? "Can't find spine animation on this object"
                                                              : "Object with spine animation is empty");
    return false;
}

bool prepareCloseZoomZone(ReactionObject&, const ReactionEvent& entry) {
    // Nothing can be clicked while the close waits.
    if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(entry.delay);
    return true;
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
    target->setActive(!target->activeSelf());
    return ReactionOutcome::Acted;
}

ReactionOutcome actEvent(ReactionResponse& r) {
    r.entry.multiEvent.invoke();
    return ReactionOutcome::Acted;
}

ReactionOutcome actCustomAnimation(ReactionResponse& r) {
    if (r.owner && hasComponentOfType(*r.owner->gameObject(), "CustomAnimationObject")) {
        r.detail = "no tween animation player";
        return ReactionOutcome::Recorded;
    }
    engine::Log::error(kTag, "Missing CustomAnimationObject on " + r.objectName);
    r.detail = "no CustomAnimationObject";
    return ReactionOutcome::Skipped;
}

ReactionOutcome actSendMessage(ReactionResponse& r) {
    engine::World* world = engine::World::current();
    engine::GameObject* target =
        world && !r.entry.scriptName.empty() ? world->findByName(r.entry.scriptName) : nullptr;
    if (!target) {
        r.detail = "no active object named " + r.entry.scriptName;
        return ReactionOutcome::Skipped;
    }
    engine::sendMessage(*target, r.entry.functionName);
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

ReactionOutcome actComic(ReactionResponse& r) {
    if (!UIManager::instance) {
        r.detail = "no dialog bus";
        return ReactionOutcome::Skipped;
    }
    UIManager::Show(DialogIDs::TutorialDialog);
    r.detail = "tutorial dialog only: no comic controller";
    return ReactionOutcome::Acted;
}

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

ReactionOutcome actShowDiary(ReactionResponse& r) {
    r.detail = "no diary";
    return ReactionOutcome::Recorded;
}

constexpr size_t kKinds = static_cast<size_t>(ReactionType::BlockHintHand) + 1;

constexpr std::array<ReactionKindHandler, kKinds> makeTable() {
    std::array<ReactionKindHandler, kKinds> t{};
    auto at = [&t](ReactionType kind) -> ReactionKindHandler& { return t[static_cast<size_t>(kind)]; };
    at(ReactionType::Toggle).act = actToggle;
    at(ReactionType::Animation) = {prepareAnimation, nullptr, 1.0f};
    at(ReactionType::Event).act = actEvent;
    at(ReactionType::CustomAnimation).act = actCustomAnimation;
    at(ReactionType::SendMessage).act = actSendMessage;
    at(ReactionType::BlockClick).act = actBlockClick;
    at(ReactionType::SpineAnimation).prepare = prepareSpineAnimation;
    at(ReactionType::CloseZoomZone).prepare = prepareCloseZoomZone;
    at(ReactionType::Comic).act = actComic;
    at(ReactionType::Vibrate).act = actVibrate;
    at(ReactionType::FinishLevel).act = actFinishLevel;
    at(ReactionType::ShowDiary).act = actShowDiary;
    at(ReactionType::PlayHint).act = actPlayHint;
    at(ReactionType::BlockHintHand).act = actBlockHintHand;
    return t;
}

constexpr std::array<ReactionKindHandler, kKinds> kHandlers = makeTable();
constexpr ReactionKindHandler kUnknownKind{};

} // namespace

const ReactionKindHandler& ReactionResponses::of(ReactionType kind) {
    const auto i = static_cast<size_t>(kind);
    return i < kHandlers.size() ? kHandlers[i] : kUnknownKind;
}

bool ReactionResponses::known(ReactionType kind) { return static_cast<size_t>(kind) < kHandlers.size(); }

bool hasComponentOfType(const engine::GameObject& object, std::string_view typeName) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::instance();
    const engine::TypeInfo* wanted = registry.find(typeName);
    if (!wanted) return false;
    for (const auto& component : object.components())
        if (const engine::TypeInfo* type = registry.typeOf(*component); type && type->isA(*wanted)) return true;
    return false;
}

} // namespace game
