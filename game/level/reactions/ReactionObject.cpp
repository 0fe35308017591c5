#include "game/level/reactions/ReactionObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/EngineAccess.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/Constants.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/VibrationController.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "ReactionObject";

std::string runningLevelName() {
    if (SingleLevelController* rules = SingleLevelController::instance.get(); rules && rules->level)
        return rules->level->levelName;
    return SingleLevelController::staticLevel ? SingleLevelController::staticLevel->levelName : std::string();
}

bool hasComponentOfType(const engine::GameObject& object, std::string_view typeName) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::instance();
    const engine::TypeInfo* wanted = registry.find(typeName);
    if (!wanted) return false;
    for (const auto& component : object.components())
        if (const engine::TypeInfo* type = registry.typeOf(*component); type && type->isA(*wanted)) return true;
    return false;
}

} // namespace

void ReactionObject::InitializeListeners() {
    if (hasListeners) return;
    ReactionController* bus = ReactionController::instance.get();
    if (!bus) return;
    hasListeners = true;
    bus->hint.add(this, &ReactionObject::PlayHint);
}

void ReactionObject::RemoveListeners() {
    if (!hasListeners) return;
    hasListeners = false;
    if (ReactionController* bus = ReactionController::instance.get()) bus->hint.remove(this, &ReactionObject::PlayHint);
}

bool ReactionObject::Matches(const ReactionEvent& entry, const std::string& id, CompletionType type) const {
    if (entry.reactionId != id || entry.completionType != type) return false;
    return !entry.isLevelDependant || entry.levelName == runningLevelName();
}

void ReactionObject::PlayHint(std::string reactionId, CompletionType type) {
    const std::vector<ReactionEvent> entries = reactionEvents; // responses may change the list
    for (const ReactionEvent& entry : entries) {
        if (!Matches(entry, reactionId, type)) continue;
        const int kind = static_cast<int>(entry.reactionType);
        if (entry.reactionType == ReactionType::CustomAction || kind < 0 || kind > 18) {
            engine::Log::error(kTag, "This hint type doesn't exist");
            continue;
        }
        ReactionController* bus = ReactionController::instance.get();
        if (!bus) return;
        const bool prepared = PrepareResponse(entry);
        bus->startRoutine(Respond(this, gameObject()->name(), entry, prepared));
    }
}

bool ReactionObject::PrepareResponse(const ReactionEvent& entry) {
    switch (entry.reactionType) {
    case ReactionType::Animation:
        if (hasComponentOfType(*gameObject(), "Animator")) return true;
        engine::Log::info(kTag, "No animator on " + gameObject()->name() + "; its animation is not played");
        return false;
    case ReactionType::SpineAnimation:
        // No skeletal animation component exists yet, so neither source has one.
        engine::Log::error(kTag, entry.spineAnimationOnThisObject ? "Can't find spine animation on this object"
                                                                  : "Object with spine animation is empty");
        return false;
    case ReactionType::CloseZoomZone:
        // Nothing can be clicked while the close waits.
        if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(entry.delay);
        return true;
    default: return true;
    }
}

engine::Routine ReactionObject::Respond(engine::Handle<ReactionObject> owner, std::string objectName, ReactionEvent entry,
                                        bool prepared) {
    if (entry.delay > 0) co_await engine::WaitSeconds{entry.delay};
    ReactionLogEntry record;
    record.time = engine::Time::time();
    record.objectName = objectName;
    record.reactionId = entry.reactionId;
    record.completionType = entry.completionType;
    record.reactionType = entry.reactionType;
    const size_t line = ReactionLog::Add(std::move(record));
    std::string detail = "its target is missing";
    const ReactionOutcome outcome = prepared ? Act(owner.get(), objectName, entry, detail) : ReactionOutcome::Skipped;
    auto& log = ReactionLog::entries();
    if (line < log.size() && log[line].objectName == objectName) {
        log[line].outcome = outcome;
        if (outcome != ReactionOutcome::Acted || !detail.empty()) log[line].detail = std::move(detail);
    }
}

ReactionOutcome ReactionObject::Act(ReactionObject* owner, const std::string& objectName, const ReactionEvent& entry,
                                    std::string& detail) {
    detail.clear();
    switch (entry.reactionType) {
    case ReactionType::Toggle: {
        engine::GameObject* target = entry.toogleSelf ? (owner ? owner->gameObject() : nullptr) : entry.objectToToggle.get();
        if (!target) {
            if (!entry.toogleSelf) engine::Log::error(kTag, "Reaction object to toggle is empty!");
            detail = entry.toogleSelf ? "the reaction object is gone" : "no object to toggle";
            return ReactionOutcome::Skipped;
        }
        target->setActive(!target->activeSelf());
        return ReactionOutcome::Acted;
    }
    case ReactionType::Event: entry.multiEvent.invoke(); return ReactionOutcome::Acted;
    case ReactionType::CustomAnimation:
        if (owner && hasComponentOfType(*owner->gameObject(), "CustomAnimationObject")) {
            detail = "tween animations are not played yet";
            return ReactionOutcome::Recorded;
        }
        engine::Log::error(kTag, "Missing CustomAnimationObject on " + objectName);
        detail = "no CustomAnimationObject";
        return ReactionOutcome::Skipped;
    case ReactionType::SendMessage: {
        engine::World* world = engine::World::current();
        engine::GameObject* target = world && !entry.scriptName.empty() ? world->findByName(entry.scriptName) : nullptr;
        if (!target) {
            detail = "no active object named " + entry.scriptName;
            return ReactionOutcome::Skipped;
        }
        engine::sendMessage(*target, entry.functionName);
        return ReactionOutcome::Acted;
    }
    case ReactionType::BlockClick:
        if (InputManager* input = InputManager::instance.get()) {
            input->DisableInputsForDuration(entry.blockClickFor);
            return ReactionOutcome::Acted;
        }
        detail = "no input hub";
        return ReactionOutcome::Skipped;
    case ReactionType::Comic:
        if (!UIManager::instance) {
            detail = "no dialog bus";
            return ReactionOutcome::Skipped;
        }
        UIManager::Show(DialogIDs::TutorialDialog);
        // The comic itself waits for a comic controller.
        detail = "tutorial dialog only: no comic controller";
        return ReactionOutcome::Acted;
    case ReactionType::FinishLevel:
        if (ReactionController* bus = ReactionController::instance.get())
            bus->InvokeReaction("Finish level", CompletionType::Normal);
        return ReactionOutcome::Acted;
    case ReactionType::PlayHint:
        if (HintManager* hints = HintManager::instance.get()) {
            hints->HintButtonClicked();
            return ReactionOutcome::Acted;
        }
        detail = "no hint manager";
        return ReactionOutcome::Skipped;
    case ReactionType::BlockHintHand: {
        float seconds = entry.blockClickFor;
        if (!(seconds >= 0)) {
            engine::Log::warning(kTag, "BlockHintHand on " + objectName + ": bad duration, using 0");
            seconds = 0;
        }
        if (ReactionController* bus = ReactionController::instance.get()) bus->StartBlockHintHandFor(seconds);
        return ReactionOutcome::Acted;
    }
    case ReactionType::Vibrate:
        // Each pattern plays only while vibration is switched on.
        switch (entry.vibrationType) {
        case VibrationType::Pop: VibrationController::PopVibration(); break;
        case VibrationType::Peek: VibrationController::PeekVibration(); break;
        case VibrationType::Nope: VibrationController::NopeVibration(); break;
        case VibrationType::Classic: VibrationController::ClassicVibration(); break;
        default:
            engine::Log::error(kTag, "Unknown vibration type on " + objectName);
            detail = "unknown vibration type";
            return ReactionOutcome::Skipped;
        }
        return ReactionOutcome::Acted;
    case ReactionType::ShowDiary: detail = "no diary"; return ReactionOutcome::Recorded;
    default: detail = "not played yet"; return ReactionOutcome::Recorded;
    }
}

float ReactionObject::CalculateDelay(const std::string& reactionId) const {
    if (!HasReactionWithID(reactionId)) return 0.2f;
    float longest = 0;
    for (const ReactionEvent& entry : reactionEvents) {
        if (entry.reactionId != reactionId) continue;
        float time = entry.delay;
        switch (entry.reactionType) {
        case ReactionType::Animation: time += 1.0f; break;
        // Tween animations and skeletons join with their response kinds;
        // until then an entry counts its delay alone.
        default: break;
        }
        longest = std::max(longest, time);
    }
    return longest;
}

bool ReactionObject::HasReactionWithID(const std::string& id) const {
    return std::any_of(reactionEvents.begin(), reactionEvents.end(),
                       [&](const ReactionEvent& e) { return e.reactionId == id; });
}

void ReactionObject::ForceInvokeReaction(std::string name) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(name, CompletionType::Normal);
}

void ReactionObject::FinishTaskWithName(std::string name) {
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->FinishTaskWithName(name);
}

void ReactionObject::SetAllReactionsLevelDependent() {
    for (ReactionEvent& entry : reactionEvents) {
        entry.isLevelDependant = true;
        entry.levelName.clear();
    }
}

void ReactionObject::DisableAllReactionsIfTutorialComplete(bool checkNoComic) {
    if ((checkNoComic && Constants::noComic) || settingsStore().getInt("isDiaryButtonActive", 0) == 1) {
        SetAllReactionsLevelDependent();
    } else if (HintHandController* hand = HintHandController::instance.get()) {
        hand->AllowHint();
    }
}

void ReactionObject::AddReactionEvent() {
    ReactionEvent entry;
    entry.folded = true;
    reactionEvents.push_back(entry);
}

} // namespace game
