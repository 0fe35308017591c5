/*
 * Makes the story types known to the engine's type registry by pairing string names with pointers
 * to their members. registerStoryTypes is the way in from outside: it passes one registry to three
 * local helpers, for the story table, the evidence components and the controllers, and then runs
 * the dialogue registration. Plain data goes in through addRecord, engine components through
 * addComponent together with their base type. Taking a member pointer needs the complete class,
 * hence the many class headers. The compiler checks the pointers but not the strings, so renaming
 * a member leaves its old string in force until that is changed as well.
 */
#include "game/story/StoryTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/story/EnvelopeClickA1Helper.h"
#include "game/story/StoryUIContentEditor.h"
#include "game/story/EnvelopeCollectedInfo.h"
#include "game/story/EvidenceDialog.h"
#include "game/story/EvidenceShowcase.h"
#include "game/story/EvidenceUIHelper.h"
#include "game/story/StoryAssetSingleData.h"
#include "game/story/comics/StoryExtrasTypes.h"
#include "game/story/StoryController.h"
#include "game/story/StoryDialog.h"
#include "game/story/StoryInfo.h"
#include "game/story/StorySCData.h"
#include "game/story/StorySystemController.h"
#include "game/story/dialogue/DialogueTypes.h"

namespace game {

namespace {
// Adds the table's records from the inside out: line, level entry, settings, whole table. All four
// are registered with fields and no methods. A member left out of its chain still works in C++
// code, but the registry does not know it under a name.
void registerStoryTable(engine::TypeRegistry& reg) {
    // One chained statement describes one type, so a new member of StoryLineData needs its own
    // field call before the closing semicolon.
    reg.addRecord<StoryLineData>("StoryLineData")
        .field("isActive", &StoryLineData::isActive)
        .field("storyTexts", &StoryLineData::storyTexts)
        .field("storySCText", &StoryLineData::storySCText)
        .field("headerText", &StoryLineData::headerText)
        .field("headerSCText", &StoryLineData::headerSCText)
        .field("memory", &StoryLineData::memory)
        .field("soundItem", &StoryLineData::soundItem)
        .field("npcTalk", &StoryLineData::npcTalk)
        .field("characterSpritesIndex", &StoryLineData::characterSpritesIndex)
        .field("spineAnimNameNumberID", &StoryLineData::spineAnimNameNumberID);
    using Entry = StorySCData::SingleStoryLevelData;
    // The registered name leaves out the enclosing StorySCData, so a lookup by name has to use
    // SingleStoryLevelData alone. The flag tutorial and the lines in singleStoryLine_Tutorial are
    // registered as separate values; nothing here derives one from the other.
    reg.addRecord<Entry>("SingleStoryLevelData")
        .field("levelName", &Entry::levelName)
        .field("lvlOrderType", &Entry::lvlOrderType)
        .field("country", &Entry::country)
        .field("levelIndex", &Entry::levelIndex)
        .field("storyType", &Entry::storyType)
        .field("tutorial", &Entry::tutorial)
        .field("hasCollectable", &Entry::hasCollectable)
        .field("NPC_Dialog", &Entry::NPC_Dialog)
        .field("singleStoryLine", &Entry::singleStoryLine)
        .field("singleStoryLine_Tutorial", &Entry::singleStoryLine_Tutorial);
    reg.addRecord<StorySCData::StorySettingsData>("StorySettingsData")
        .field("storyLevelData", &StorySCData::StorySettingsData::storyLevelData);
    // skipIDs belongs to the table as a whole and sits beside storyData, not inside a level entry.
    reg.addRecord<StorySCData>("StorySCData").field("storyData", &StorySCData::storyData).field("skipIDs", &StorySCData::skipIDs);
}

// Covers the evidence objects, the board, the showcase and their small helpers. The calls do not
// use each other's results; what ties a block together is that the type in angle brackets, its
// string and its member pointers must all name the same class.
void registerEvidence(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    // The second template argument is the base type, as StorySystemController shows by deriving
    // from engine::Behaviour. This class passes MiniGameInputController where the other components
    // here pass Behaviour, so a change of its base class has to be repeated in this argument.
    reg.addComponent<StoryAssetSingleData, MiniGameInputController>("StoryAssetSingleData")
        .field("lvlOrderType", &StoryAssetSingleData::lvlOrderType)
        .field("assetType", &StoryAssetSingleData::assetType)
        .field("country", &StoryAssetSingleData::country)
        .field("assetGroup", &StoryAssetSingleData::assetGroup)
        .field("dialog", &StoryAssetSingleData::dialog)
        .field("ico_scale", &StoryAssetSingleData::ico_scale)
        .method("ShowStory", &StoryAssetSingleData::ShowStory);
    // The method string evidenceClicked starts with a small letter, unlike the other method names
    // here. Strings have to be copied exactly as they stand when something refers to a member by
    // name.
    reg.addComponent<EvidenceUIHelper, Behaviour>("EvidenceUIHelper")
        .field("evidenceID", &EvidenceUIHelper::evidenceID)
        .field("scrollMoveValue", &EvidenceUIHelper::scrollMoveValue)
        .field("rotate", &EvidenceUIHelper::rotate)
        .field("hasStory", &EvidenceUIHelper::hasStory)
        .field("voiceOverSound", &EvidenceUIHelper::voiceOverSound)
        .method("evidenceClicked", &EvidenceUIHelper::evidenceClicked);
    // ZoomInEvidence reads like an action but is registered through field, so it is data of the
    // dialog. The methods below are the entry points that can be reached by name; a handler added
    // to the class stays out of the registry's reach until it gets its own method call.
    reg.addComponent<EvidenceDialog, Behaviour>("EvidenceDialog")
        .field("assetsList", &EvidenceDialog::assetsList)
        .field("allEvidences", &EvidenceDialog::allEvidences)
        .field("ZoomInEvidence", &EvidenceDialog::ZoomInEvidence)
        .field("showcaseImage", &EvidenceDialog::showcaseImage)
        .field("replayStoryBtn", &EvidenceDialog::replayStoryBtn)
        .field("tempScrollRect", &EvidenceDialog::tempScrollRect)
        .field("moveSens", &EvidenceDialog::moveSens)
        .field("fadeSpeed", &EvidenceDialog::fadeSpeed)
        .field("filesActive", &EvidenceDialog::filesActive)
        .method("FilesButtonClicked", &EvidenceDialog::FilesButtonClicked)
        .method("MediaButtonClicked", &EvidenceDialog::MediaButtonClicked)
        .method("AssetsButtonClicked", &EvidenceDialog::AssetsButtonClicked)
        .method("ArrowRightClicked", &EvidenceDialog::ArrowRightClicked)
        .method("ArrowLeftClicked", &EvidenceDialog::ArrowLeftClicked)
        .method("ReplayStoryClicked", &EvidenceDialog::ReplayStoryClicked)
        .method("GiftButtonClicked", &EvidenceDialog::GiftButtonClicked)
        .method("BackButton", &EvidenceDialog::BackButton)
        .method("StoryClosed", &EvidenceDialog::StoryClosed)
        .method("SetNavigation", &EvidenceDialog::SetNavigation)
        .method("ClearCollectedClick", &EvidenceDialog::ClearCollectedClick)
        .method("ClearUncollectedClick", &EvidenceDialog::ClearUncollectedClick);
    // showcaseImage is also a field of EvidenceDialog, and EscapeButtonClicked is also a method of
    // StoryDialog. Member names are given per type, so the same string in two chains refers to two
    // different members.
    reg.addComponent<EvidenceShowcase, Behaviour>("EvidenceShowcase")
        .field("showcaseImage", &EvidenceShowcase::showcaseImage)
        .field("envelopeObj", &EvidenceShowcase::envelopeObj)
        .field("dialogObj", &EvidenceShowcase::dialogObj)
        .field("envelopeOpened", &EvidenceShowcase::envelopeOpened)
        .field("envelopeClosed", &EvidenceShowcase::envelopeClosed)
        .field("upValue", &EvidenceShowcase::upValue)
        .field("easeInType", &EvidenceShowcase::easeInType)
        .method("EscapeButtonClicked", &EvidenceShowcase::EscapeButtonClicked);
    reg.addComponent<EnvelopeCollectedInfo, Behaviour>("EnvelopeCollectedInfo")
        .field("evidenceCollectedNumber", &EnvelopeCollectedInfo::evidenceCollectedNumber)
        .field("showAnimator", &EnvelopeCollectedInfo::showAnimator)
        .field("evidenceSlider", &EnvelopeCollectedInfo::evidenceSlider)
        .method("RefreshInfo", &EnvelopeCollectedInfo::RefreshInfo)
        .method("PlayInfoAnimation", &EnvelopeCollectedInfo::PlayInfoAnimation)
        .method("ShowInfoStay", &EnvelopeCollectedInfo::ShowInfoStay)
        .method("HideInfo", &EnvelopeCollectedInfo::HideInfo)
        .method("OpenEvidenceFromGameplay", &EnvelopeCollectedInfo::OpenEvidenceFromGameplay);
    // Has a method but no registered field, so the registry has no data of this component to fill
    // or read.
    reg.addComponent<EnvelopeClickA1Helper, Behaviour>("EnvelopeClickA1Helper").method("TestInvoke", &EnvelopeClickA1Helper::TestInvoke);
    // Both methods have empty bodies in the class, so calling them by these names changes nothing.
    // The string assetsContanier repeats the member's spelling; altering the string alone would
    // still compile but would change the name the registry knows.
    reg.addComponent<StoryUIContentEditor, Behaviour>("StoryUIContentEditor")
        .field("assetsContanier", &StoryUIContentEditor::assetsContanier)
        .field("templateObj", &StoryUIContentEditor::templateObj)
        .method("AddFields", &StoryUIContentEditor::AddFields)
        .method("SetUpScale", &StoryUIContentEditor::SetUpScale);
    reg.addComponent<StoryInfo, Behaviour>("StoryInfo")
        .method("DisableStoryInfoFromAnim", &StoryInfo::DisableStoryInfoFromAnim)
        .method("PlaySoundForStoryBag", &StoryInfo::PlaySoundForStoryBag);
}

// Covers the components that run the story and show the monologue, and pulls in the extras from
// their own registration function.
void registerControllers(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    // Registered with no fields or methods: the type itself is known by name, its members are not.
    reg.addComponent<StoryController, Behaviour>("StoryController");
    // Receives the same registry as the calls around it, so the extras end up beside the types
    // added here.
    registerStoryExtrasTypes(reg);
    // Exposes the authored values and leaves out run-time state such as storyLevelData,
    // activeAsset and foundStoryForLevel. The table objects behind the shared pointers are left
    // out too; the string storyTableAddress is registered instead. The three maximums default to 8
    // + 4 + 4 = 16, the total in the header's "3/16" example. BlockUiForEnvelope is a delayed call
    // by name, so its string must match the one used for that call. ShowStoryFromEvidence is the
    // one method in this chain that takes an argument, an int.
    reg.addComponent<StorySystemController, Behaviour>("StorySystemController")
        .field("storyTableAddress", &StorySystemController::storyTableAddress)
        .field("assetsHolder", &StorySystemController::assetsHolder)
        .field("topHeaderAnimator", &StorySystemController::topHeaderAnimator)
        .field("progressTxt", &StorySystemController::progressTxt)
        .field("fillProgres", &StorySystemController::fillProgres)
        .field("maxNumFilesItems", &StorySystemController::maxNumFilesItems)
        .field("maxNumMediaItems", &StorySystemController::maxNumMediaItems)
        .field("maxNumAssetItems", &StorySystemController::maxNumAssetItems)
        .field("fadeScreenBlocker", &StorySystemController::fadeScreenBlocker)
        .method("LevelLoadedShowStory", &StorySystemController::LevelLoadedShowStory)
        .method("DisableWholeStory", &StorySystemController::DisableWholeStory)
        .method("DisableStoryForCurrentLevel", &StorySystemController::DisableStoryForCurrentLevel)
        .method("OpenEvidenceFromHeaderButtonClick", &StorySystemController::OpenEvidenceFromHeaderButtonClick)
        .method("ShowStoryFromEvidence", &StorySystemController::ShowStoryFromEvidence)
        .method("ShowHintForPan", &StorySystemController::ShowHintForPan)
        .method("ResetCollectables", &StorySystemController::ResetCollectables)
        .method("BlockUiForEnvelope", &StorySystemController::BlockUiForEnvelope);
    // Registers the dialog's references, its letter timing and three button actions. Methods not
    // listed here can be called from C++ but not found by name.
    reg.addComponent<StoryDialog, Behaviour>("StoryDialog")
        .field("contentText", &StoryDialog::contentText)
        .field("headerText", &StoryDialog::headerText)
        .field("characterSprites", &StoryDialog::characterSprites)
        .field("avatar_Monologue", &StoryDialog::avatar_Monologue)
        .field("avatar_Memory", &StoryDialog::avatar_Memory)
        .field("bubble_Memory", &StoryDialog::bubble_Memory)
        .field("text_1_sound", &StoryDialog::text_1_sound)
        .field("monologueObj", &StoryDialog::monologueObj)
        .field("tapToContinueMonologueAnimator", &StoryDialog::tapToContinueMonologueAnimator)
        .field("skipButtonObj", &StoryDialog::skipButtonObj)
        .field("leftArrow", &StoryDialog::leftArrow)
        .field("rightArrow", &StoryDialog::rightArrow)
        .field("NPCRing", &StoryDialog::NPCRing)
        .field("npcs", &StoryDialog::npcs)
        .field("npsPictures", &StoryDialog::npsPictures)
        .field("timeBetweenLetters", &StoryDialog::timeBetweenLetters)
        .method("TapToContinueButtonClick", &StoryDialog::TapToContinueButtonClick)
        .method("SkipButtonClicked", &StoryDialog::SkipButtonClicked)
        .method("EscapeButtonClicked", &StoryDialog::EscapeButtonClicked);
}
} // namespace

// Run this before anything looks up a story type by name. Nothing here remembers an earlier call,
// so a second one would repeat the whole set of additions on the same registry.
void registerStoryTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    registerStoryTable(reg);
    registerEvidence(reg);
    registerControllers(reg);
    // Takes no registry argument, unlike the helpers above, so it does not depend on the local
    // reg.
    registerDialogueTypes();
}

} // namespace game
