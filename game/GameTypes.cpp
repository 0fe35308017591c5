#include "game/GameTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/EngineTypes.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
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
#include "game/puzzles/roomA/Room_A1_ButtonOrder.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/level/tasks/TaskCollection.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/localization/ItemsLocalizationController.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/SingleAssetNameLocalizationHolder.h"
#include "game/room/ClickEventObject.h"
#include "game/room/DontMoveDroppable.h"
#include "game/room/DraggableOnDropObject.h"
#include "game/room/DropSpotClickableObject.h"
#include "game/room/DropSpotObject.h"
#include "game/room/DropSpotPriority.h"
#include "game/room/DroppableObject.h"
#include "game/room/DroppableOnEnterObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/InteractionController.h"
#include "game/room/SelectableObject.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"
#include "game/room/input/Controller.h"
#include "game/room/input/MobileController.h"
#include "game/room/input/PcController.h"
#include "game/room/input/VirtualMouseUI.h"
#include "game/room/CollectableObject.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/assetbar/AutoFinishButtonScript.h"
#include "game/room/inventory/ClickableInventoryObject.h"
#include "game/room/inventory/DraggableInventoryObject.h"
#include "game/room/inventory/InventoryController.h"
#include "game/room/inventory/InventoryObject.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/inventory/SelectableInventoryObject.h"
#include "game/ui/ImageFade.h"
#include "game/liveops/LiveOpsField.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/GameServicesController.h"
#include "game/story/StoryController.h"
#include "game/ui/ChooseLevelDialog.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

using engine::Behaviour;
using engine::TypeRegistry;

void registerRecords(TypeRegistry& reg) {
    reg.addRecord<TaskCondition>("TaskCondition")
        .field("completed", &TaskCondition::completed)
        .field("conditionEvent", &TaskCondition::conditionEvent)
        .field("interactableNames", &TaskCondition::interactableNames)
        .field("reactionID", &TaskCondition::reactionID)
        .field("amount", &TaskCondition::amount)
        .field("canBeUnfinished", &TaskCondition::canBeUnfinished)
        .field("showPointerHint", &TaskCondition::showPointerHint)
        .field("zoomCameraOnHint", &TaskCondition::zoomCameraOnHint);
    reg.addRecord<SingleTask>("SingleTask")
        .field("taskName", &SingleTask::taskName)
        .field("zoomZone", &SingleTask::zoomZone)
        .field("reactionID", &SingleTask::reactionID)
        .field("isCompleted", &SingleTask::isCompleted)
        .field("conditionLinkIsAnd", &SingleTask::conditionLinkIsAnd)
        .field("conditions", &SingleTask::conditions);
    reg.addRecord<AutoFinishTasks>("AutoFinishTasks")
        .field("autoFinishTask", &AutoFinishTasks::autoFinishTask)
        .field("stayActive", &AutoFinishTasks::stayActive);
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
    reg.addRecord<LevelsOrderList>("LevelsOrderList")
        .field("lvlOrderVersion", &LevelsOrderList::lvlOrderVersion)
        .field("levelNames", &LevelsOrderList::levelNames);
    reg.addRecord<LiveOpsTimeScore>("LiveOpsTimeScore")
        .field("maxtime", &LiveOpsTimeScore::maxtime)
        .field("score", &LiveOpsTimeScore::score);
    reg.addRecord<LiveOpsField>("LiveOpsField")
        .field("eventActive", &LiveOpsField::eventActive)
        .field("scoreForSkippedLevel", &LiveOpsField::scoreForSkippedLevel)
        .field("scoreForRepeatLevel", &LiveOpsField::scoreForRepeatLevel)
        .field("scoreMinimum", &LiveOpsField::scoreMinimum)
        .field("scoresScheme", &LiveOpsField::scoresScheme);
}

void registerLevelRuntime(TypeRegistry& reg) {
    reg.addComponent<AddressablesHolder, engine::Component>("AddressablesHolder").field("type", &AddressablesHolder::type);
    reg.addComponent<LevelManager, Behaviour>("LevelManager")
        .field("holders", &LevelManager::holders)
        .field("testLevelHitTheWall", &LevelManager::testLevelHitTheWall)
        .field("testLevelFailedToLoad", &LevelManager::testLevelFailedToLoad)
        .method("TimerTickForTimeOnLevel", &LevelManager::TimerTickForTimeOnLevel);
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
    reg.addComponent<AssetRefObjectData, Behaviour>("AssetRefObjectData")
        .field("_sqrARef", &AssetRefObjectData::_sqrARef)
        .field("_references", &AssetRefObjectData::_references)
        .field("_completedObj", &AssetRefObjectData::_completedObj);
    reg.addComponent<SelfDestruct, Behaviour>("SelfDestruct")
        .field("destroyAfterSeconds", &SelfDestruct::destroyAfterSeconds);
}

void registerMinigames(TypeRegistry& reg) {
    reg.addRecord<MinigameObject::KeypadSlot>("MinigameObject.KeypadSlot")
        .field("position", &MinigameObject::KeypadSlot::position)
        .field("done", &MinigameObject::KeypadSlot::done);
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
    reg.addComponent<Room_A1_ButtonOrder, MiniGameInputController>("Room_A1_ButtonOrder")
        .field("order", &Room_A1_ButtonOrder::order);
    reg.addComponent<MiniGameFinisher, Behaviour>("MiniGameFinisher")
        .field("minigameName", &MiniGameFinisher::minigameName)
        .field("minigame", &MiniGameFinisher::minigame)
        .method("Finish", &MiniGameFinisher::Finish);
}

void registerRoom(TypeRegistry& reg) {
    reg.addComponent<InteractableObjectEvents, Behaviour>("InteractableObjectEvents");
    reg.addComponent<InteractableObject, Behaviour>("InteractableObject")
        .field("isActive", &InteractableObject::isActive)
        .method("SetActive", &InteractableObject::SetActive)
        .method("ToggleActive", &InteractableObject::ToggleActive);
    reg.addComponent<ClickableObject, InteractableObject>("ClickableObject");
    reg.addComponent<ClickEventObject, ClickableObject>("ClickEventObject").method("ForceClick", &ClickEventObject::ForceClick);
    reg.addComponent<SelectableObject, ClickableObject>("SelectableObject").field("selected", &SelectableObject::selected);
    reg.addRecord<DroppableTriggerEvents>("DroppableTriggerEvents")
        .field("interactableName", &DroppableTriggerEvents::interactableName)
        .field("onEnterReactionID", &DroppableTriggerEvents::onEnterReactionID)
        .field("onExitReactionID", &DroppableTriggerEvents::onExitReactionID)
        .field("onTriggerEnter", &DroppableTriggerEvents::onTriggerEnter)
        .field("onTriggerExit", &DroppableTriggerEvents::onTriggerExit);
    reg.addRecord<DropSpotTriggerEvents>("DropSpotTriggerEvents")
        .field("interactableName", &DropSpotTriggerEvents::interactableName)
        .field("onTriggerEnter", &DropSpotTriggerEvents::onTriggerEnter)
        .field("onTriggerExit", &DropSpotTriggerEvents::onTriggerExit);
    reg.addComponent<DraggableObject, InteractableObject>("DraggableObject")
        .method("ReturnToStartPosition", &DraggableObject::ReturnToStartPosition);
    reg.addComponent<DroppableObject, DraggableObject>("DroppableObject")
        .field("amount", &DroppableObject::amount)
        .field("deselectAllOnDrop", &DroppableObject::deselectAllOnDrop)
        .field("useEnterExitEvents", &DroppableObject::useEnterExitEvents)
        .field("triggerEvents", &DroppableObject::triggerEvents);
    reg.addComponent<DroppableOnEnterObject, DraggableObject>("DroppableOnEnterObject");
    reg.addComponent<DraggableOnDropObject, InteractableObject>("DraggableOnDropObject")
        .field("triggerEvents", &DraggableOnDropObject::triggerEvents)
        .field("disableOnDrop", &DraggableOnDropObject::disableOnDrop)
        .field("invokeOnEnter", &DraggableOnDropObject::invokeOnEnter)
        .field("useEnterExitEvents", &DraggableOnDropObject::useEnterExitEvents)
        .field("deselectAllOnDrop", &DraggableOnDropObject::deselectAllOnDrop)
        .field("returnToOrigin", &DraggableOnDropObject::returnToOrigin);
    reg.addComponent<DropSpotObject, ClickableObject>("DropSpotObject")
        .field("useEnterExitEvents", &DropSpotObject::useEnterExitEvents)
        .field("triggerEvents", &DropSpotObject::triggerEvents)
        .field("playClickAndPuff", &DropSpotObject::playClickAndPuff)
        .method("SetClickAndPuff", &DropSpotObject::SetClickAndPuff);
    reg.addComponent<DropSpotClickableObject, ClickableObject>("DropSpotClickableObject");
    reg.addComponent<DropSpotPriority, engine::Component>("DropSpotPriority").field("priority", &DropSpotPriority::priority);
    reg.addComponent<DontMoveDroppable, engine::Component>("DontMoveDroppable");
    reg.addComponent<InteractableCollection, Behaviour>("InteractableCollection")
        .field("interactableName", &InteractableCollection::interactableName)
        .field("sceneID", &InteractableCollection::sceneID)
        .field("infoZZ", &InteractableCollection::infoZZ)
        .method("ChangeInteractableNameTo", &InteractableCollection::ChangeInteractableNameTo);
    reg.addComponent<InteractionController, Behaviour>("InteractionController")
        .field("interactionCamera", &InteractionController::interactionCamera)
        .field("staticCamera", &InteractionController::staticCamera)
        .method("CameraShaked", &InteractionController::CameraShaked)
        .method("SetupInteractableCollections", &InteractionController::SetupInteractableCollections);
    reg.addComponent<InputManager, Behaviour>("InputManager")
        .field("staticCamera", &InputManager::staticCamera)
        .field("UI_blocker", &InputManager::UI_blocker)
        .field("levelZ", &InputManager::levelZ)
        .field("clickAllowedTime", &InputManager::clickAllowedTime)
        .field("clickDelta", &InputManager::clickDelta)
        .method("EnableInputs", &InputManager::EnableInputs)
        .method("DisableInputs", &InputManager::DisableInputs)
        .method("ForceRelease", &InputManager::ForceRelease)
        .method("DisableInputsForDuration", &InputManager::DisableInputsForDuration)
        .method("ForceDisableInputsForDuration", &InputManager::ForceDisableInputsForDuration);
    reg.addComponent<NewInputController, Behaviour>("NewInputController")
        .field("virtualMouseGraphics", &NewInputController::virtualMouseGraphics)
        .field("virtualMouseSpeed", &NewInputController::virtualMouseSpeed)
        .field("previousNextSpacing", &NewInputController::previousNextSpacing)
        .field("nextPreviousHoldTime", &NewInputController::nextPreviousHoldTime);
    reg.addComponent<VirtualMouseUI, Behaviour>("VirtualMouseUI")
        .field("panCameraSpeed", &VirtualMouseUI::panCameraSpeed)
        .field("margin", &VirtualMouseUI::margin);
    reg.addComponent<Controller, Behaviour>("Controller")
        .method("PanMove", &Controller::PanMove)
        .method("ForceRelease", &Controller::ForceRelease);
    reg.addComponent<MobileController, Controller>("MobileController");
    reg.addComponent<PcController, Controller>("PcController")
        .field("wheelAxisPerNotch", &PcController::wheelAxisPerNotch);
    reg.addComponent<CollectableObject, ClickableObject>("CollectableObject")
        .field("toAssetBarScale", &CollectableObject::toAssetBarScale)
        .field("overrideCollectSound", &CollectableObject::overrideCollectSound)
        .field("overrideSound", &CollectableObject::overrideSound)
        .field("soundType", &CollectableObject::soundType)
        .method("AutoCollect", &CollectableObject::AutoCollect)
        .method("MoveToAssetbar", &CollectableObject::MoveToAssetbar)
        .method("ShowInAssetbar", &CollectableObject::ShowInAssetbar)
        .method("CustomCollect", &CollectableObject::CustomCollect);
    reg.addComponent<InventoryObjectCollection, Behaviour>("InventoryObjectCollection")
        .field("interactableName", &InventoryObjectCollection::interactableName)
        .field("completeIndex", &InventoryObjectCollection::completeIndex)
        .field("hasCounter", &InventoryObjectCollection::hasCounter)
        .field("customCraft", &InventoryObjectCollection::customCraft)
        .field("infoAsset", &InventoryObjectCollection::infoAsset)
        .field("isPaperClue", &InventoryObjectCollection::isPaperClue)
        .field("amountText", &InventoryObjectCollection::amountText)
        .field("mainCraftingObjectIndicator", &InventoryObjectCollection::mainCraftingObjectIndicator)
        .method("ChangeObjIndicatorToInfoAsset", &InventoryObjectCollection::ChangeObjIndicatorToInfoAsset)
        .method("RemoveFromAssetbar", &InventoryObjectCollection::RemoveFromAssetbar)
        .method("SetIsPaperClue", &InventoryObjectCollection::SetIsPaperClue)
        .method("SetText", &InventoryObjectCollection::SetText);
    reg.addComponent<InventoryObject, Behaviour>("InventoryObject").field("isAcitve", &InventoryObject::isAcitve);
    reg.addComponent<ClickableInventoryObject, InventoryObject>("ClickableInventoryObject");
    reg.addComponent<SelectableInventoryObject, InventoryObject>("SelectableInventoryObject")
        .field("closeOtherZoomZones", &SelectableInventoryObject::closeOtherZoomZones)
        .field("moveWhenClickDrop", &SelectableInventoryObject::moveWhenClickDrop)
        .method("ShowNameOnCollect", &SelectableInventoryObject::ShowNameOnCollect)
        .method("SetSelectActive", &SelectableInventoryObject::SetSelectActive);
    reg.addComponent<DraggableInventoryObject, InventoryObject>("DraggableInventoryObject")
        .field("fromAssetBarScale", &DraggableInventoryObject::fromAssetBarScale);
    reg.addComponent<InventoryController, Behaviour>("InventoryController")
        .field("inventoryScrollRect", &InventoryController::inventoryScrollRect)
        .method("AddToInventory", &InventoryController::AddToInventory)
        .method("StartMovingObject", &InventoryController::StartMovingObject)
        .method("DropObject", &InventoryController::DropObject)
        .method("InventoryObjectDeselected", &InventoryController::InventoryObjectDeselected);
    reg.addComponent<AssetBar, Behaviour>("AssetBar")
        .field("assetDivider", &AssetBar::assetDivider)
        .field("ContentObj", &AssetBar::ContentObj)
        .field("assetbarSlotBackground", &AssetBar::assetbarSlotBackground)
        .field("select", &AssetBar::select)
        .field("fadePanel", &AssetBar::fadePanel)
        .field("closeZoomZone", &AssetBar::closeZoomZone)
        .field("assetbarBtnUp", &AssetBar::assetbarBtnUp)
        .field("assetbarBtnDown", &AssetBar::assetbarBtnDown)
        .field("oldXPos", &AssetBar::oldXPos)
        .field("bannerXPos", &AssetBar::bannerXPos)
        .field("landscapeX", &AssetBar::landscapeX)
        .field("numberOfAssetsSeen", &AssetBar::numberOfAssetsSeen)
        .field("scrollRect", &AssetBar::scrollRect)
        .field("scrollBar", &AssetBar::scrollBar)
        .field("topPosition", &AssetBar::topPosition)
        .field("bottomPosition", &AssetBar::bottomPosition)
        .field("craftingColor", &AssetBar::craftingColor)
        .field("infoColor", &AssetBar::infoColor)
        .field("autoCompleteButton", &AssetBar::autoCompleteButton)
        .method("ShowAssetBar", &AssetBar::ShowAssetBar)
        .method("HideAssetBar", &AssetBar::HideAssetBar)
        .method("ArrowUp", &AssetBar::ArrowUp)
        .method("ArrowDown", &AssetBar::ArrowDown)
        .method("AssetbarMovedDisableName", &AssetBar::AssetbarMovedDisableName)
        .method("FadeBlackPanel", &AssetBar::FadeBlackPanel)
        .method("SetAutoFinishButtonState", &AssetBar::SetAutoFinishButtonState)
        .method("SelectAssetFromKeyboard", &AssetBar::SelectAssetFromKeyboard)
        .method("AutoFinishButtonClicked", &AssetBar::AutoFinishButtonClicked);
    reg.addComponent<AutoFinishButtonScript, Behaviour>("AutoFinishButtonScript");
    reg.addComponent<ImageFade, Behaviour>("ImageFade")
        .field("secondsToFade", &ImageFade::secondsToFade)
        .field("maxAlpha", &ImageFade::maxAlpha)
        .method("FadeIn", &ImageFade::FadeIn)
        .method("FadeOut", &ImageFade::FadeOut)
        .method("SetImageAlpha", &ImageFade::SetImageAlpha);
    reg.addRecord<ItemLocalization>("ItemLocalization")
        .field("localizationKey", &ItemLocalization::localizationKey)
        .field("localizationID", &ItemLocalization::localizationID);
    reg.addComponent<ItemsLocalizationController, Behaviour>("ItemsLocalizationController")
        .field("items", &ItemsLocalizationController::items);
    reg.addRecord<LocalizedText>("LocalizedText").field("number", &LocalizedText::number).field("text", &LocalizedText::text);
    reg.addComponent<LanguageManager, Behaviour>("LanguageManager").field("texts", &LanguageManager::texts);
    reg.addComponent<SingleAssetNameLocalizationHolder, Behaviour>("SingleAssetNameLocalizationHolder")
        .field("text", &SingleAssetNameLocalizationHolder::text);
}

void registerServices(TypeRegistry& reg) {
    reg.addComponent<UIManager, Behaviour>("UIManager")
        .field("gameplayBlocker", &UIManager::gameplayBlocker)
        .field("bookBlocker", &UIManager::bookBlocker)
        .method("ShowMainDialog", &UIManager::ShowMainDialog);
    reg.addComponent<DialogInstance, Behaviour>("DialogInstance")
        .field("dialogInstanceId", &DialogInstance::dialogInstanceId)
        .field("controlEscapeButton", &DialogInstance::controlEscapeButton)
        .field("controlEscapeOnlyIfAlone", &DialogInstance::controlEscapeOnlyIfAlone)
        .field("openDialogsOnClose", &DialogInstance::openDialogsOnClose)
        .field("playAnimation", &DialogInstance::playAnimation)
        .field("blockGameplay", &DialogInstance::blockGameplay)
        .field("blockBook", &DialogInstance::blockBook)
        .field("playOpenSound", &DialogInstance::playOpenSound)
        .field("playCloseSound", &DialogInstance::playCloseSound)
        .field("toggleObjects", &DialogInstance::toggleObjects)
        .field("dialogDisabled", &DialogInstance::dialogDisabled);
    reg.addComponent<ButtonAction, Behaviour>("ButtonAction")
        .field("openDialogs", &ButtonAction::openDialogs)
        .field("closeDialogs", &ButtonAction::closeDialogs)
        .field("opensShop", &ButtonAction::opensShop)
        .field("shopOpenedFrom", &ButtonAction::shopOpenedFrom)
        .field("vibrate", &ButtonAction::vibrate)
        .field("selectOnHover", &ButtonAction::selectOnHover)
        .field("deselectOnExit", &ButtonAction::deselectOnExit);
    reg.addComponent<LoadingPanel, Behaviour>("LoadingPanel")
        .field("panel", &LoadingPanel::panel)
        .field("uiLoader", &LoadingPanel::uiLoader)
        .method("LateUnblock", &LoadingPanel::LateUnblock);
    reg.addComponent<GameplayScreen, Behaviour>("GameplayScreen")
        .field("helpButtonInteractable", &GameplayScreen::helpButtonInteractable)
        .field("settingsButtonInteractable", &GameplayScreen::settingsButtonInteractable)
        .field("coinBalanceButtonInteractable", &GameplayScreen::coinBalanceButtonInteractable)
        .field("exitZoomZoneButtonInteractable", &GameplayScreen::exitZoomZoneButtonInteractable);
    reg.addComponent<MainMenuScreen, Behaviour>("MainMenuScreen")
        .field("levelText", &MainMenuScreen::levelText)
        .field("levelLabel", &MainMenuScreen::levelLabel);
    reg.addComponent<ChooseLevelDialog, Behaviour>("ChooseLevelDialog");
    reg.addComponent<EconomyManager, Behaviour>("EconomyManager");
    reg.addComponent<HintManager, Behaviour>("HintManager");
    reg.addComponent<HintHandController, Behaviour>("HintHandController");
    reg.addComponent<FirebaseCustomController, Behaviour>("FirebaseCustomController");
    reg.addComponent<NewSpecialOffersManager, Behaviour>("NewSpecialOffersManager")
        .field("userPropertyLevelCompletes", &NewSpecialOffersManager::userPropertyLevelCompletes);
    reg.addComponent<StoryController, Behaviour>("StoryController");
    reg.addComponent<AdsManager, Behaviour>("AdsManager");
    reg.addComponent<EventLoggingController, Behaviour>("EventLoggingController");
    reg.addComponent<GameServicesController, Behaviour>("GameServicesController");
    reg.addComponent<AssetManagementPlayDeliveryController, Behaviour>("AssetManagementPlayDeliveryController");
}

} // namespace

void registerGameTypes() {
    engine::registerEngineTypes();
    TypeRegistry& reg = TypeRegistry::instance();
    registerRecords(reg);
    registerLevelRuntime(reg);
    registerRoom(reg);
    registerMinigames(reg);
    registerServices(reg);
}

} // namespace game
