/*
 * Describes the level runtime's data types and components to the engine's type registry, so that
 * their fields and methods can be reached by string name. Each chain names one type, then pairs
 * strings with member pointers; it describes types only and creates no level, task or component.
 * Plain data goes in through addRecord, while objects that live in the scene go in through
 * addComponent together with their base class. The entries run roughly from the small data pieces
 * to the records that hold them, then to the components. The strings are the contract with
 * whatever looks members up by name, while the compiler checks only the pointers beside them.
 */
#include "game/level/LevelTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelsOrderList.h"
#include "game/level/SingleLevel.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/content/AssetRefObjectData.h"
#include "game/level/content/SelfDestruct.h"
#include "game/level/minigame/MiniGameFinisher.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionEvent.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/level/tasks/AutoFinishTasks.h"
#include "game/level/tasks/SingleTask.h"
#include "game/level/tasks/TaskCollection.h"
#include "game/level/tasks/TaskCondition.h"

namespace game {

// Has to run before the first lookup of a name registered here. When a member is renamed in C++,
// the pointer must follow or the build fails, but the string may stay as it is: changing it
// changes the name that callers and stored data have to use. A new member stays unknown to the
// registry until it gets its own line in the matching chain.
void registerLevelTypes() {
    using engine::Behaviour;
    // Taken by reference, because the entries must land in the one shared registry and not in a
    // local copy.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The completed flag is registered beside the settings, so progress can be reached by name
    // just as the condition's setup can. The same holds for the state flags of the task and
    // collection records below.
    reg.addRecord<TaskCondition>("TaskCondition")
        .field("completed", &TaskCondition::completed)
        .field("conditionEvent", &TaskCondition::conditionEvent)
        .field("interactableNames", &TaskCondition::interactableNames)
        .field("reactionID", &TaskCondition::reactionID)
        .field("amount", &TaskCondition::amount)
        .field("canBeUnfinished", &TaskCondition::canBeUnfinished)
        .field("showPointerHint", &TaskCondition::showPointerHint)
        .field("zoomCameraOnHint", &TaskCondition::zoomCameraOnHint);
    // The conditions field builds on the condition record above, which is why that record is
    // described first.
    reg.addRecord<SingleTask>("SingleTask")
        .field("taskName", &SingleTask::taskName)
        .field("zoomZone", &SingleTask::zoomZone)
        .field("reactionID", &SingleTask::reactionID)
        .field("isCompleted", &SingleTask::isCompleted)
        .field("conditionLinkIsAnd", &SingleTask::conditionLinkIsAnd)
        .field("conditions", &SingleTask::conditions);
    // A small record of its own, so that the collection's autoFinishTasks field can refer to a
    // described type.
    reg.addRecord<AutoFinishTasks>("AutoFinishTasks")
        .field("autoFinishTask", &AutoFinishTasks::autoFinishTask)
        .field("stayActive", &AutoFinishTasks::stayActive);
    // Top of the task data: a level reaches its tasks through this record, and each task reaches
    // its conditions in turn. A field added to one of the inner records therefore belongs in that
    // record's chain, not here.
    reg.addRecord<TaskCollection>("TaskCollection")
        .field("taskCollectionName", &TaskCollection::taskCollectionName)
        .field("reactionID", &TaskCollection::reactionID)
        .field("tasks", &TaskCollection::tasks)
        .field("isActive", &TaskCollection::isActive)
        .field("isFinished", &TaskCollection::isFinished)
        .field("nonFlowConditions", &TaskCollection::nonFlowConditions)
        .field("taskDependencyIsAnd", &TaskCollection::taskDependencyIsAnd)
        .field("dependentTasks", &TaskCollection::dependentTasks)
        .field("autoFinishTasks", &TaskCollection::autoFinishTasks)
        .field("hintGroup", &TaskCollection::hintGroup)
        .field("skipHint", &TaskCollection::skipHint);
    // A level is a record and not a component: LevelOrder holds it through a shared_ptr and needs
    // no game object for it. Three numbers must not be confused. levelIndex and
    // levelIndexForEvents are values kept in the level itself, while the indexes LevelOrder takes
    // are positions in its finalLevels list, which can shift when a stored order or black list is
    // applied.
    reg.addRecord<SingleLevel>("SingleLevel")
        .field("levelName", &SingleLevel::levelName)
        .field("levelIndex", &SingleLevel::levelIndex)
        .field("levelIndexForEvents", &SingleLevel::levelIndexForEvents)
        .field("levelWorld", &SingleLevel::levelWorld)
        .field("levelChapter", &SingleLevel::levelChapter)
        .field("room", &SingleLevel::room)
        .field("interactablesNames", &SingleLevel::interactablesNames)
        .field("zoomZoneNames", &SingleLevel::zoomZoneNames)
        .field("reactionIds", &SingleLevel::reactionIds)
        .field("taskCollection", &SingleLevel::taskCollection)
        .field("levelDescription", &SingleLevel::levelDescription)
        .field("levelThumbnail", &SingleLevel::levelThumbnail)
        .field("downloadState", &SingleLevel::downloadState)
        .field("levelState", &SingleLevel::levelState)
        .field("previousLevelStarted", &SingleLevel::previousLevelStarted)
        .field("secondsInLevel", &SingleLevel::secondsInLevel)
        .field("levelDifficulty", &SingleLevel::levelDifficulty)
        .field("maxPoints", &SingleLevel::maxPoints)
        .field("maxPointsTime", &SingleLevel::maxPointsTime)
        .field("zeroPointsTime", &SingleLevel::zeroPointsTime)
        .field("zeroPointTimes", &SingleLevel::zeroPointTimes)
        .field("maxPointAwarded", &SingleLevel::maxPointAwarded);
    // One flat record carries the parameters of every kind of reaction, so a single event normally
    // has many fields that do not concern it. Spellings must be kept exactly: the key here is
    // reactionId, whereas the task records use reactionID, and toogleSelf matches its member as
    // written.
    reg.addRecord<ReactionEvent>("ReactionEvent")
        .field("isLevelDependant", &ReactionEvent::isLevelDependant)
        .field("levelName", &ReactionEvent::levelName)
        .field("completionType", &ReactionEvent::completionType)
        .field("reactionType", &ReactionEvent::reactionType)
        .field("reactionId", &ReactionEvent::reactionId)
        .field("folded", &ReactionEvent::folded)
        .field("parameterType", &ReactionEvent::parameterType)
        .field("parameterName", &ReactionEvent::parameterName)
        .field("parameterValue", &ReactionEvent::parameterValue)
        .field("delay", &ReactionEvent::delay)
        .field("blockClickFor", &ReactionEvent::blockClickFor)
        .field("closeAllZoomZones", &ReactionEvent::closeAllZoomZones)
        .field("disableZoomZone", &ReactionEvent::disableZoomZone)
        .field("soundItem", &ReactionEvent::soundItem)
        .field("soundVolume", &ReactionEvent::soundVolume)
        .field("loopSound", &ReactionEvent::loopSound)
        .field("comicIndex", &ReactionEvent::comicIndex)
        .field("toogleSelf", &ReactionEvent::toogleSelf)
        .field("objectToToggle", &ReactionEvent::objectToToggle)
        .field("scriptName", &ReactionEvent::scriptName)
        .field("functionName", &ReactionEvent::functionName)
        .field("spineAnimationOnThisObject", &ReactionEvent::spineAnimationOnThisObject)
        .field("animationName", &ReactionEvent::animationName)
        .field("skinName", &ReactionEvent::skinName)
        .field("loop", &ReactionEvent::loop)
        .field("playRandomAnimations", &ReactionEvent::playRandomAnimations)
        .field("randomAnimationNames", &ReactionEvent::randomAnimationNames)
        .field("timeScale", &ReactionEvent::timeScale)
        .field("diaryIndex", &ReactionEvent::diaryIndex)
        .field("multiEvent", &ReactionEvent::multiEvent)
        .field("cameraPosition", &ReactionEvent::cameraPosition)
        .field("zoomInCamera", &ReactionEvent::zoomInCamera)
        .field("vibrationType", &ReactionEvent::vibrationType);
    // The same shape serves both the stored play order and the stored black list. For example,
    // with editor levels A, B and C and the stored names C, X, C, A, the unknown X is skipped and
    // the second C does not count, so the names pick C and then A.
    reg.addRecord<LevelsOrderList>("LevelsOrderList")
        .field("lvlOrderVersion", &LevelsOrderList::lvlOrderVersion)
        .field("levelNames", &LevelsOrderList::levelNames);
    // The base given here is the plain Component, not Behaviour as for most entries below.
    reg.addComponent<AddressablesHolder, engine::Component>("AddressablesHolder").field("type", &AddressablesHolder::type);
    // Before removing or renaming a registered method such as the timer tick, search for its
    // string as well as for C++ callers, since a call by name does not show up as an ordinary
    // reference.
    reg.addComponent<LevelManager, Behaviour>("LevelManager")
        .field("holders", &LevelManager::holders)
        .field("testLevelHitTheWall", &LevelManager::testLevelHitTheWall)
        .field("testLevelFailedToLoad", &LevelManager::testLevelFailedToLoad)
        .method("TimerTickForTimeOnLevel", &LevelManager::TimerTickForTimeOnLevel);
    // The two indexes are registered as properties through their getters, with no setter passed.
    // They can differ: with the frontier at index 4 and a replay of index 1, activeLevelIndex
    // reads 4 and startedLevelIndex reads 1. The WaitAnd methods must stay registered because the
    // one-second waits of the level flow are delayed calls by name; without its entry, such a step
    // could not be found. All methods listed take no arguments. Process-wide values such as
    // allLevelsFinished are static references into levelStatics, so they have no member pointer to
    // register.
    reg.addComponent<LevelOrder, Behaviour>("LevelOrder")
        .field("levelManager", &LevelOrder::levelManager)
        .field("levelList", &LevelOrder::levelList)
        .field("unlockAllLevels", &LevelOrder::unlockAllLevels)
        .property("activeLevelIndex", &LevelOrder::GetActiveLevelIndex)
        .property("startedLevelIndex", &LevelOrder::GetCurrentLevelIndex)
        .method("CheckOnlineLevelsIfNotLoadedFromRemote", &LevelOrder::CheckOnlineLevelsIfNotLoadedFromRemote)
        .method("ResetLevelProgress", &LevelOrder::ResetLevelProgress) // the reset-progress dialog's button
        .method("ActiveLevelStarted", &LevelOrder::ActiveLevelStarted)
        .method("WaitAndSpawnActive", &LevelOrder::WaitAndSpawnActive)
        .method("WaitAndLoadNewLevel", &LevelOrder::WaitAndLoadNewLevel)
        .method("WaitAndLoadWhenExit", &LevelOrder::WaitAndLoadWhenExit)
        .method("LevelCompletedDialogClosed", &LevelOrder::LevelCompletedDialogClosed)
        .method("LoadFinalLevelAgain", &LevelOrder::LoadFinalLevelAgain)
        .method("ForceRestartLevel", &LevelOrder::ForceRestartLevel)
        .method("RestartLevel", &LevelOrder::RestartLevel)
        .method("ExitNotFinishedLevel", &LevelOrder::ExitNotFinishedLevel)
        .method("LoadLevelAfterLoadProgress", &LevelOrder::LoadLevelAfterLoadProgress)
        .method("NextLevel", &LevelOrder::NextLevel)
        .method("PreviousLevel", &LevelOrder::PreviousLevel);
    reg.addComponent<SoundManager, Behaviour>("SoundManager")
        .field("uiSoundClips", &SoundManager::uiSoundClips);
    reg.addComponent<ReactionController, Behaviour>("ReactionController")
        .field("defaultReactionsHolder", &ReactionController::defaultReactionsHolder)
        .method("ScheduleHint", &ReactionController::ScheduleHint)
        .method("ResetHintTimer", &ReactionController::ResetHintTimer)
        .method("StartBlockHintHandFor", &ReactionController::StartBlockHintHandFor);
    // FinishTaskWithName is registered here and again for SingleLevelController. Each belongs to
    // its own type's entry, so a method name identifies a target only together with the component
    // it is called on.
    reg.addComponent<ReactionObject, Behaviour>("ReactionObject")
        .field("reactionEvents", &ReactionObject::reactionEvents)
        .method("ForceInvokeReaction", &ReactionObject::ForceInvokeReaction)
        .method("FinishTaskWithName", &ReactionObject::FinishTaskWithName)
        .method("SetAllReactionsLevelDependent", &ReactionObject::SetAllReactionsLevelDependent)
        .method("DisableAllReactionsIfTutorialComplete", &ReactionObject::DisableAllReactionsIfTutorialComplete);
    reg.addComponent<SingleLevelController, Behaviour>("SingleLevelController")
        .field("itemNameObject", &SingleLevelController::itemNameObject)
        .field("disabledPositionOffset", &SingleLevelController::disabledPositionOffset)
        .field("puffEffect", &SingleLevelController::puffEffect)
        .method("DisableItemName", &SingleLevelController::DisableItemName)
        .method("AutoDeselectInvoked", &SingleLevelController::AutoDeselectInvoked)
        .method("FinishTaskWithName", &SingleLevelController::FinishTaskWithName)
        .method("UnFinishTaskWithName", &SingleLevelController::UnFinishTaskWithName);
    // The leading underscores are part of the registered names.
    reg.addComponent<AssetRefObjectData, Behaviour>("AssetRefObjectData")
        .field("_sqrARef", &AssetRefObjectData::_sqrARef)
        .field("_references", &AssetRefObjectData::_references)
        .field("_completedObj", &AssetRefObjectData::_completedObj);
    reg.addComponent<SelfDestruct, Behaviour>("SelfDestruct")
        .field("destroyAfterSeconds", &SelfDestruct::destroyAfterSeconds);
    // The nested type gets a dotted name in place of the C++ scope operator. It is described ahead
    // of MinigameObject, whose keypadSlots field uses it.
    reg.addRecord<MinigameObject::KeypadSlot>("MinigameObject.KeypadSlot")
        .field("position", &MinigameObject::KeypadSlot::position)
        .field("done", &MinigameObject::KeypadSlot::done);
    // Registered with InteractableObject as its base, so only the members added at this level are
    // listed. If the C++ base class changes, the template argument has to change with it.
    reg.addComponent<MinigameObject, InteractableObject>("MinigameObject")
        .field("keypadHint", &MinigameObject::keypadHint)
        .field("isInScene", &MinigameObject::isInScene)
        .field("canShowMinigameHint", &MinigameObject::canShowMinigameHint)
        .field("registerOnEnable", &MinigameObject::registerOnEnable)
        .field("keypadSlots", &MinigameObject::keypadSlots)
        .method("EnableMiniGame", &MinigameObject::EnableMiniGame)
        .method("SetKeypadHint", &MinigameObject::SetKeypadHint)
        .method("SetCanShowMinigameHint", &MinigameObject::SetCanShowMinigameHint)
        .method("ShowHint", &MinigameObject::ShowHint)
        .method("RepeatKeypadHint", &MinigameObject::RepeatKeypadHint);
    // The cast picks the Finish overload that takes no arguments. The bare address of an
    // overloaded method gives the registry's template nothing definite to deduce from, so dropping
    // the cast would stop the build.
    reg.addComponent<MinigameController, Behaviour>("MinigameController")
        .field("lastMGObject", &MinigameController::lastMGObject)
        .method("Finish", static_cast<void (MinigameController::*)()>(&MinigameController::Finish))
        .method("Skip", &MinigameController::Skip)
        .method("ResetProgressTracking", &MinigameController::ResetProgressTracking);
    reg.addComponent<MiniGameInputController, Behaviour>("MiniGameInputController")
        .field("isAnimationActive", &MiniGameInputController::isAnimationActive)
        .field("blockingBugs", &MiniGameInputController::blockingBugs)
        .method("PressKeypad", &MiniGameInputController::PressKeypad)
        .method("ReleaseKeypad", &MiniGameInputController::ReleaseKeypad)
        .method("LateReleaseKeypad", &MiniGameInputController::LateReleaseKeypad);
    // This Finish is separate from the controller's method of the same name and needs no cast, as
    // its address is unambiguous.
    reg.addComponent<MiniGameFinisher, Behaviour>("MiniGameFinisher")
        .field("minigameName", &MiniGameFinisher::minigameName)
        .field("minigame", &MiniGameFinisher::minigame)
        .method("Finish", &MiniGameFinisher::Finish);
}

} // namespace game
