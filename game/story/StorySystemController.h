#pragma once
// The per-level story. On every level load it selects the level's entry of
// the story table (current family, level index + 1 = the room's level
// number), places the room's first uncollected evidence object from the
// holder and, at level entry, opens the monologue (StoryDialog, 57). A
// pick-up becomes an entry of the evidence record and opens the showcase
// (61). It owns the user's story-off switch ("storyDisabledByUser" = "sss"),
// the story header over the help dialog with its evidence counter, the
// replay of a level's story from the board and the pointer hint at the
// placed evidence. The fifth level's envelope gets a screen blocker and, 4 s
// later, the input hub's UI blocker unless it was picked up by then.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Constants.h"
#include "game/story/CollectedAssetData.h"
#include "game/story/StoryCollectedAssetsSCData.h"
#include "game/story/StorySCData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class UiImage;
class UiText;
} // namespace engine

namespace game {

class StoryAssetSingleData;

class StorySystemController : public engine::Behaviour {
public:
    using CollectedAssetData = game::CollectedAssetData;
    enum class StoryDialogType { None = 0, Monologue = 1, Collectable = 2 };

    // The selection for one level (or for a replay).
    struct StoryLevelData {
        StorySCData::StoryType storyType = StorySCData::StoryType::None;
        std::vector<StoryLineData> storyLineData;
        bool tutorial = false;
        std::vector<StoryLineData> singleStoryLine_Tutorial;
        bool NPC_Dialog = false;
        Constants::Rooms roomID = Constants::Rooms::None;
    };

    static inline engine::Handle<StorySystemController>& instance = storyStatics.storySystemController;
    static inline bool& tutorialStoryRead = storyStatics.tutorialStoryRead;
    static constexpr const char* kDisabledByUserKey = "storyDisabledByUser";

    // Editor data.
    std::string storyTableAddress;     // content address of the story table; empty: none
    std::shared_ptr<StorySCData> scStoryData = std::make_shared<StorySCData>();
    std::shared_ptr<StoryCollectedAssetsSCData> collectedStoryAssets_SC = std::make_shared<StoryCollectedAssetsSCData>();
    engine::Handle<engine::GameObject> assetsHolder;
    engine::Handle<engine::Animator> topHeaderAnimator;
    engine::Handle<engine::UiText> progressTxt;
    engine::Handle<engine::UiImage> fillProgres;
    int maxNumFilesItems = 8;
    int maxNumMediaItems = 4;
    int maxNumAssetItems = 4;
    engine::Handle<engine::GameObject> fadeScreenBlocker;

    // Run time.
    std::optional<StoryLevelData> storyLevelData;
    StoryLevelData levelDataFromEvidence;
    bool foundStoryForLevel = false;
    StoryDialogType storyDialogType = StoryDialogType::None;
    engine::Handle<StoryAssetSingleData> activeAsset;
    engine::Handle<StoryAssetSingleData> activeAssetOnLoad;
    bool headerShownFromHelp = false; // the header's "anim_state_help_dialog"
    int storiesShown = 0;             // level entries that asked for the story

    void awake() override;
    void start() override;

    void LevelLoaded(Constants::Rooms room);
    void LevelLoadedShowStory();
    void CollectAsset(StoryAssetSingleData* asset);
    void DisableWholeStory();
    void DisableStoryForCurrentLevel();
    void ShowHeaderFromHelpDialog(bool show);
    void OpenEvidenceFromHeaderButtonClick();
    void ShowStoryFromEvidence(int evidenceNumber);
    void ShowHintForPan();
    void ResetCollectables();
    void SetUpHeaderData();

    bool IsAssetAlreadyCollected(StoryAssetType type) const;
    int ReturnCollectedAssets(Constants::AssetGroup group, LevelOrderType family) const;
    bool IsEvidenceExistsOnLevel(Constants::Rooms room, bool checkIfActive) const;
    bool IsEvidenceCollectedOnLevel(Constants::Rooms room) const;
    bool StoryInThisLevel() const { return foundStoryForLevel; }
    // The story table has an entry of either family for this 0-based level index.
    bool IsStoryLevel(int levelIndex) const;
    // The story may show on the started level.
    static bool StoryShownForLevel(int startedIndex);

    // Delayed call by name: the fifth level's UI blocker, only while its
    // envelope is still waiting to be picked up.
    void BlockUiForEnvelope();
    // The header counter's text for a count and a total ("3/16").
    static std::string CounterText(int collected, float total);

private:
    engine::Routine checkStoryStatus();
    engine::Routine loadStoryTable();
    engine::Routine selectLevel(Constants::Rooms room);
    void setUpAsset(StoryAssetSingleData* asset);
    void reportStep(const std::string& step) const;
    Constants::Rooms lastLoadedRoom_ = Constants::Rooms::None;
};

} // namespace game
