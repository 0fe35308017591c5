/*
 * Chooses the story of a loaded level and keeps track of the evidence picked up. The table is read
 * once at start into scStoryData; LevelLoaded clears the previous selection, and selectLevel fills
 * storyLevelData and places an uncollected evidence object. LevelLoadedShowStory then opens the
 * dialog or sets its type, and StoryDialog reads the selection back from here. CollectAsset
 * records a pick-up in collectedStoryAssets_SC and refreshes the header counter. Replays use
 * levelDataFromEvidence, apart from the level's own selection.
 */
#include "game/story/StorySystemController.h"

#include "engine/animation/Animator.h"
#include "engine/content/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/util/EnumNames.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Utf.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/hints/HintHandController.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/InteractableCollection.h"
#include "game/room/input/InputManager.h"
#include "game/story/EvidenceDialog.h"
#include "game/story/StoryAssetSingleData.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "StoryController";
// Compared with roomLevelNumber, so it counts from 1 and stands for levelIndex 4 in the story
// table.
constexpr int kBlockerLevel = 5;
constexpr float kBlockerDelay = 4.f;

// storyIndex counts the lines kept here: with the second of four authored lines inactive, index 1
// is the third one.
std::vector<StoryLineData> activeLines(const std::vector<StoryLineData>& lines) {
    std::vector<StoryLineData> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), [](const StoryLineData& l) { return l.isActive; });
    return out;
}

Constants::Rooms currentRoom() {
    const LevelManager* levels = LevelManager::instance.get();
    return levels && levels->singleLevel ? levels->singleLevel->room : Constants::Rooms::None;
}

// Numbers count from 1; the 0 returned without a LevelOrder matches no entry with a 0-based
// levelIndex.
int roomLevelNumber(Constants::Rooms room) {
    const LevelOrder* order = LevelOrder::instance.get();
    return order ? order->ReturnLevelIndex(room) : 0;
}

// The evidence objects under the holder, each directly or under its own
// positioning holder, in order.
std::vector<StoryAssetSingleData*> holderAssets(const engine::GameObject* holder) {
    std::vector<StoryAssetSingleData*> out;
    if (!holder) return out;
    for (engine::GameObject* child : holder->children()) {
        if (auto* asset = child->getComponent<StoryAssetSingleData>()) {
            out.push_back(asset);
            continue;
        }
        for (engine::GameObject* inner : child->children())
            if (auto* asset = inner->getComponent<StoryAssetSingleData>()) out.push_back(asset);
    }
    return out;
}
} // namespace

void StorySystemController::awake() { instance = this; }

// The two routines are independent, so a level may load before the table has arrived;
// loadStoryTable then selects again for that room.
void StorySystemController::start() {
    startRoutine(checkStoryStatus());
    if (!storyTableAddress.empty()) startRoutine(loadStoryTable());
}

engine::Routine StorySystemController::checkStoryStatus() {
    storyStatics.storyDisabledByUser = settingsStore().hasKey(kDisabledByUserKey);
    const LevelOrder* order = LevelOrder::instance.get();
    const std::string version = engine::toLowerInvariant(order ? order->GetLevelOrderVersion() : std::string("default"));
    // The version is lower-cased first, so both iOS and ios pick US_Order; anything else, and no
    // LevelOrder at all, picks Default_Order. selectLevel matches entries against this family.
    Constants::levelOrderType = version.find("ios") != std::string::npos ? LevelOrderType::US_Order : LevelOrderType::Default_Order;
    co_await engine::NextFrame{};
    collectedStoryAssets_SC->LoadStoryFromJson();
}

engine::Routine StorySystemController::loadStoryTable() {
    engine::Catalogue* content = catalogue();
    if (!content) {
        engine::Log::error(kTag, "no content to read the story table from; no level has a story");
        co_return;
    }
    auto load = content->loadJson(storyTableAddress);
    co_await load;
    if (!load.succeeded()) {
        engine::Log::error(kTag, "the story table " + storyTableAddress + " cannot be read (" + load.error() + "); no level has a story");
        co_return;
    }
    // Filled apart and swapped in only after a successful read, so a failed one cannot leave a
    // half-filled table in use; scStoryData then stays as it was.
    auto table = std::make_shared<StorySCData>();
    if (!engine::fromJsonOverwrite(load.result()->dump(), *table))
        engine::Log::error(kTag, "the story table " + storyTableAddress + " is not a story table; no level has a story");
    else
        scStoryData = std::move(table);
    content->release(load);
    // A level that loaded before the table arrived gets its selection now.
    if (lastLoadedRoom_ != Constants::Rooms::None) LevelLoaded(lastLoadedRoom_);
}

// Clears what the previous level left before testing storyEnabled, so a disabled story keeps no
// old selection, object or pending blocker. The room is remembered before that test as well.
// loadStoryTable may call this a second time for the same room, so the steps must bear repeating.
void StorySystemController::LevelLoaded(Constants::Rooms room) {
    if (engine::GameObject* holder = assetsHolder.get())
        for (engine::GameObject* child : holder->children()) child->setActive(false);
    foundStoryForLevel = false;
    storyLevelData.reset();
    activeAssetOnLoad = nullptr;
    cancelInvoke("BlockUiForEnvelope");
    lastLoadedRoom_ = room;
    if (!Constants::storyEnabled) return;
    startRoutine(selectLevel(room));
}

engine::Routine StorySystemController::selectLevel(Constants::Rooms room) {
    // An empty selection is set even when no entry matches, so foundStoryForLevel, not the
    // presence of storyLevelData, tells whether the level has a story.
    storyLevelData = StoryLevelData{};
    const int number = roomLevelNumber(room);
    const auto& entries = scStoryData->storyData.storyLevelData;
    const auto entry = std::find_if(entries.begin(), entries.end(), [number](const StorySCData::SingleStoryLevelData& e) {
        return e.lvlOrderType == Constants::levelOrderType && e.levelIndex + 1 == number;
    });
    if (entry != entries.end()) {
        StoryLevelData& selected = *storyLevelData;
        selected.storyType = entry->storyType;
        selected.tutorial = entry->tutorial;
        selected.NPC_Dialog = entry->NPC_Dialog;
        selected.roomID = entry->country;
        selected.storyLineData = activeLines(entry->singleStoryLine);
        selected.singleStoryLine_Tutorial = activeLines(entry->singleStoryLine_Tutorial);
        if (entry->hasCollectable) {
            const Constants::Rooms here = currentRoom();
            // The first uncollected asset of the room in holder order is placed, and no other, as
            // activeAssetOnLoad holds one.
            for (StoryAssetSingleData* asset : holderAssets(assetsHolder.get()))
                if (asset->country == here && !collectedStoryAssets_SC->HasType(asset->assetType)) {
                    setUpAsset(asset);
                    activeAssetOnLoad = asset;
                    break;
                }
        }
        // A collectible story needs its object placed: once the room's evidence has been collected
        // nothing is placed, and the level counts as having no story.
        foundStoryForLevel = entry->storyType == StorySCData::StoryType::Monologue ||
                             (entry->storyType == StorySCData::StoryType::Collectible && activeAssetOnLoad.get());
    }
    co_await engine::NextFrame{};
    if (foundStoryForLevel) reportStep("01_started");
}

void StorySystemController::setUpAsset(StoryAssetSingleData* asset) {
    engine::GameObject& object = *asset->gameObject();
    object.setActive(true);
    // An evidence object that is also a room object (the first room's envelope) takes clicks as one.
    if (auto* collection = object.getComponent<InteractableCollection>()) collection->GetInteractables();
    if (engine::GameObject* first = object.child(0)) first->setActive(false);
    if (asset->country != Constants::Rooms::A1)
        if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->ShowRedEnvelopeInfo();
    // LevelLoaded switched off the children of assetsHolder, so a positioning holder must be
    // turned on again or the object stays hidden beneath it.
    if (engine::GameObject* holder = object.parent()) {
        holder->transform().setLocalPosition({0, 0, 0});
        holder->setActive(true);
    }
    // blockerObj marks an asset that already has its blocker, so a second load does not add
    // another.
    if (asset->blockerObj.get() || roomLevelNumber(asset->country) != kBlockerLevel) return;
    if (auto* sprite = object.getComponent<engine::Renderer>()) sprite->sortingOrder = 5001;
    if (const engine::GameObject* blockerTemplate = fadeScreenBlocker.get()) {
        engine::GameObject* blocker = engine::instantiate(*blockerTemplate);
        blocker->transform().setPosition({0, 0, 1});
        blocker->setParent(&object, true);
        // Local z is read after parenting and put back with x and y at 0, so the blocker is
        // centred on the object and keeps its depth.
        const engine::Vec3 local = blocker->transform().localPosition();
        blocker->transform().setLocalPosition({0, 0, local.z});
        blocker->setActive(true);
        asset->blockerObj = blocker;
    }
    const engine::Vec3 at = object.transform().position();
    object.transform().setPosition({at.x, at.y, -9});
    asset->openGameplayAfter = true;
    // LevelLoaded and CollectAsset cancel this by the same name, so a rename has to reach all of
    // them.
    invoke("BlockUiForEnvelope", kBlockerDelay);
}

void StorySystemController::BlockUiForEnvelope() {
    // Only while the placed envelope still waits: a pick-up within the delay
    // must not leave the UI blocked.
    const StoryAssetSingleData* envelope = activeAssetOnLoad.get();
    if (!envelope || !envelope->gameObject()->activeSelf() || collectedStoryAssets_SC->HasType(envelope->assetType)) return;
    InputManager* input = InputManager::instance.get();
    if (!input) return;
    input->cancelInvoke();
    if (engine::GameObject* blocker = input->UI_blocker.get()) blocker->setActive(true);
}

void StorySystemController::LevelLoadedShowStory() {
    // Runs before the checks, so it counts calls, including those that open nothing.
    ++storiesShown;
    if (!Constants::storyEnabled || storyStatics.storyDisabledByUser) return;
    if (const LevelOrder* order = LevelOrder::instance.get()) {
        const SingleLevel::LevelState state = order->GetLevelState(order->startedLevelIndex);
        // Locked and Active levels go on; a level finished or skipped before does not tell its
        // story again.
        if (state != SingleLevel::LevelState::Locked && state != SingleLevel::LevelState::Active) {
            engine::Log::info(kTag, "StoryController, LevelLoadedShowStory - level already completed or skipped, state: " +
                                        std::string(engine::enumName(state)));
            return;
        }
    }
    if (!storyLevelData) return;
    if (storyLevelData->storyType == StorySCData::StoryType::Monologue) {
        // StoryDialog copies this flag when it is enabled, so it has to be cleared before Show or
        // the dialog would play the replay selection.
        Constants::storyfromevidence = false;
        storyDialogType = StoryDialogType::Monologue;
        UIManager::Show(DialogIDs::StoryDialog);
        return;
    }
    // No dialog opens from here on; the type is set, which StoryDialog::reportTap reads to choose
    // the collectable steps. While the A1 envelope is uncollected, any story type other than
    // Monologue takes this branch.
    if (!collectedStoryAssets_SC->HasType(StoryAssetType::Room_Koverta_A1)) {
        storyDialogType = StoryDialogType::Collectable;
        Constants::storyfromevidence = false;
    } else if (storyLevelData->storyType == StorySCData::StoryType::Collectible) {
        storyDialogType = StoryDialogType::Collectable;
    }
}

void StorySystemController::CollectAsset(StoryAssetSingleData* asset) {
    if (!asset) return;
    // Comes before the other steps, so the delayed blocker cannot go up once the envelope is
    // taken.
    cancelInvoke("BlockUiForEnvelope");
    activeAsset = asset;
    SetUpHeaderData();
    if (storyLevelData && storyLevelData->tutorial) {
        // StoryDialog tests this flag when it opens; clearing it makes the next opening play the
        // story's lines instead of the tutorial line.
        storyLevelData->tutorial = false;
        if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
    }
    collectedStoryAssets_SC->AssetCollected({asset->evidenceID, asset->assetType, asset->assetGroup, asset->lvlOrderType});
    // The header was filled with the old count above and now gets the new one, for example 3 and
    // then 4; activeAsset is set during both.
    SetUpHeaderData();
    activeAsset = nullptr;
    asset->gameObject()->setActive(false);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(SoundItem::ButtonRegular);
    reportStep("07_item_cl");
    // StoryDialog reports completion after the last line, except in room A1, so that room is
    // reported here, as is a pick-up with no lines to play.
    if (asset->country == Constants::Rooms::A1 || !storyLevelData || storyLevelData->storyLineData.empty()) reportStep("13_completed");
}

void StorySystemController::DisableWholeStory() {
    storyStatics.storyDisabledByUser = true;
    // The flag covers this session and the key the next one, where checkStoryStatus tests that the
    // key exists and does not read its value.
    settingsStore().setString(kDisabledByUserKey, "sss");
    UIManager::Close(DialogIDs::StoryDialog);
}

void StorySystemController::DisableStoryForCurrentLevel() {
    const LevelOrder* order = LevelOrder::instance.get();
    // One index is kept, so skipping index 13 forgets a skip of index 12. Without a LevelOrder -1
    // is stored, which matches no 0-based level index.
    storyStatics.storySkippedForLevel = order ? order->startedLevelIndex : -1;
    UIManager::Close(DialogIDs::StoryDialog);
}

std::string StorySystemController::CounterText(int collected, float total) {
    return std::to_string(collected) + "/" + engine::shortestNumberText(total);
}

void StorySystemController::SetUpHeaderData() {
    const LevelOrderType family = Constants::levelOrderType;
    const int collected = ReturnCollectedAssets(Constants::AssetGroup::FILES_DOCUMENTS, family) +
                          ReturnCollectedAssets(Constants::AssetGroup::RECORDING_PHOTOS, family) +
                          ReturnCollectedAssets(Constants::AssetGroup::BELONGINGS_ASSETS, family);
    const float total = static_cast<float>(maxNumFilesItems + maxNumMediaItems + maxNumAssetItems);
    // With 6 of 24 collected the bar stands at 0.25. A total of 0 gives an empty bar instead of a
    // division by zero, and a count above the total is held at 1.
    if (engine::UiImage* fill = fillProgres.get())
        fill->fillAmount = total > 0 ? std::clamp(static_cast<float>(collected) / total, 0.f, 1.f) : 0.f;
    if (engine::UiText* text = progressTxt.get()) text->text = CounterText(collected, total);
}

void StorySystemController::ShowHeaderFromHelpDialog(bool show) {
    if (!Constants::storyEnabled) return;
    if (show) SetUpHeaderData();
    headerShownFromHelp = show;
    if (engine::Animator* header = topHeaderAnimator.get()) header->setBool("anim_state_help_dialog", show);
}

void StorySystemController::OpenEvidenceFromHeaderButtonClick() {
    headerShownFromHelp = false;
    if (engine::Animator* header = topHeaderAnimator.get()) header->setBool("anim_state_help_dialog", false);
    UIManager::Close(DialogIDs::HelpDialog);
    Constants::evidenceDialogFromHeader = true;
    UIManager::Show(DialogIDs::EvidenceDialog);
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogujStoryEvidenceDialog("help");
}

// Fills a separate selection, so the current level's own stays intact during a replay. Evidence
// numbers count from 1: number 5 finds levelIndex 4. An unknown number leaves no lines, and
// StoryDialog closes itself as it opens.
void StorySystemController::ShowStoryFromEvidence(int evidenceNumber) {
    levelDataFromEvidence = StoryLevelData{};
    const auto& entries = scStoryData->storyData.storyLevelData;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [evidenceNumber](const StorySCData::SingleStoryLevelData& e) { return e.levelIndex + 1 == evidenceNumber; });
    if (entry != entries.end()) {
        levelDataFromEvidence.storyType = entry->storyType;
        levelDataFromEvidence.storyLineData = activeLines(entry->singleStoryLine);
        levelDataFromEvidence.singleStoryLine_Tutorial = activeLines(entry->singleStoryLine_Tutorial);
    }
    storyDialogType = StoryDialogType::None;
    Constants::storyfromevidence = true;
    UIManager::Show(DialogIDs::StoryDialog);
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogujStoryEvidenceReplayStory(evidenceNumber);
}

void StorySystemController::ShowHintForPan() {
    StoryAssetSingleData* asset = activeAssetOnLoad.get();
    HintHandController* hand = HintHandController::instance.get();
    if (asset && hand) hand->ShowPointerClickOnPosition(asset->gameObject(), true, true);
}

void StorySystemController::ResetCollectables() { collectedStoryAssets_SC->ResetData(); }

bool StorySystemController::IsAssetAlreadyCollected(StoryAssetType type) const { return collectedStoryAssets_SC->HasType(type); }

int StorySystemController::ReturnCollectedAssets(Constants::AssetGroup group, LevelOrderType family) const {
    return collectedStoryAssets_SC->Count(group, family);
}

bool StorySystemController::IsEvidenceExistsOnLevel(Constants::Rooms room, bool checkIfActive) const {
    // The first asset that matches decides; activeInHierarchy also fails it when a holder above is
    // off.
    for (const StoryAssetSingleData* asset : holderAssets(assetsHolder.get()))
        if (asset->lvlOrderType == Constants::levelOrderType && asset->country == room)
            return !checkIfActive || asset->gameObject()->activeInHierarchy();
    return false;
}

bool StorySystemController::IsEvidenceCollectedOnLevel(Constants::Rooms room) const {
    const auto assets = holderAssets(assetsHolder.get());
    return std::any_of(assets.begin(), assets.end(), [this, room](const StoryAssetSingleData* asset) {
        return asset->lvlOrderType == Constants::levelOrderType && asset->country == room &&
               collectedStoryAssets_SC->HasType(asset->assetType);
    });
}

bool StorySystemController::IsStoryLevel(int levelIndex) const {
    const auto& entries = scStoryData->storyData.storyLevelData;
    // Takes the 0-based index as stored, unlike ShowStoryFromEvidence, and accepts an entry of any
    // order family.
    return std::any_of(entries.begin(), entries.end(), [levelIndex](const StorySCData::SingleStoryLevelData& e) { return e.levelIndex == levelIndex; });
}

bool StorySystemController::StoryShownForLevel(int startedIndex) {
    // With index 7 skipped, 7 gives false and 8 gives true; after DisableWholeStory both give
    // false.
    return !storyStatics.storyDisabledByUser && storyStatics.storySkippedForLevel != startedIndex;
}

void StorySystemController::reportStep(const std::string& step) const {
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogujStoryLevels(step);
}

} // namespace game
