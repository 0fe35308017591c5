#pragma once
// The level packs: which rooms each downloadable pack holds (the content's
// pack manifest, packs "on_demand_level_pack_<n>"), which packs are on the
// device (each answer marks the levels of a Completed pack Downloaded,
// never back), how much is left, whether the player stands at the download
// wall (tutorial done and the next two levels missing), when to offer the
// download unprompted (in a level once per install, in the main menu once
// a day from the seventh level on), and the download itself with progress
// to a download dialog. A download in which a pack fails is reported as
// failed. Levels of a pack that is not on the device count as not
// downloaded. Main thread.

#include "game/level/SingleLevel.h"
#include "game/startup/LevelsPack.h"
#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "platform/packs/PackDelivery.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {

class DownloadDialog;
class PackDownloadOperation;

class AssetManagementPlayDeliveryController : public engine::Behaviour {
public:
    static inline engine::Handle<AssetManagementPlayDeliveryController>& instance = startupStatics.assetManagementPlayDeliveryController;
    static constexpr const char* kPackPrefix = "on_demand_level_pack_";
    static constexpr const char* kAskedOnLevelKey = "AskedForDownloadOnLevel";
    static constexpr const char* kAskedOnMainMenuKey = "AskedForDownloadOnMainMenu";

    // One pack of the layout: its name and its rooms' level names.
    using PackLayout = std::vector<std::pair<std::string, std::vector<std::string>>>;

    std::vector<std::shared_ptr<SingleLevel>> groupAllLevels;
    std::vector<LevelsPack> levelsPacks;
    std::vector<std::string> externalGroupLabels;
    float totalSizeMB = 300;
    bool downloadStateChecked = false;
    bool waitingForStates = false; // from CheckLevelDownloadState until its answer
    engine::Event<> onDownloadStateChecked;
    engine::Event<std::string> onAssetPackDownloadStateChanged;
    std::string currentAssetPackDownloadState = "Unknown";
    bool downloadInProgress = false;
    bool downloadFromDialogStarted = false;
    engine::Handle<DownloadDialog> downloadDialog;
    bool levelFinishCallOnce = true;
    bool checkingInternetOnRepeat = false;

    // The layout of the running content's pack manifest.
    static PackLayout ManifestLayout();

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Builds levelsPacks from the layout over groupAllLevels (the level
    // order's levels when empty).
    void FillInPacks(const PackLayout& layout);
    void FinalLevelsGeneratedCor();
    void SortPacksByLevelOrder();
    void CheckLevelDownloadState();
    // The answer to a state query (CheckLevelDownloadState's).
    void ProcessPackStates(const std::vector<platform::PackStatus>& states);
    bool DidHitTheWall() const;
    void LevelsLoadedWallHit(const std::string& location);
    int GetNumberOfRemainingLevelsToDownload() const;
    std::vector<std::string> GetListOfPacksToDownload() const;
    int GetLevelCountForPacks(const std::vector<std::string>& packs) const;
    void UpdateLevelDownloadState(const std::string& pack, SingleLevel::DownloadState downloadState);
    bool ShouldDisplayDownloadDialogInLevel() const;
    bool ShouldDisplayDownloadDialogInMainMenu();
    void DownloadNextLevelsFromDialog(DownloadDialog* returnHere, bool onlyNext);
    int GetAvailableSpace() const;
    int ReturnGroupSizeForDownload() const { return static_cast<int>(totalSizeMB); }
    void NoInternetOnLevelLoadShown();
    void StopCheckingOnRepeat();
    void LevelFinishedReaction();
    void EnableCallFinishReactionAgain() { levelFinishCallOnce = true; }

private:
    engine::Routine DownloadRoutine(std::vector<std::string> packs);
    engine::Routine CheckInternetOnRepeat();
    void ensurePacks();
    void markMissingPacks();
    const LevelsPack* firstMissingPack() const;
    // One line when a pack's state or error differs from the last logged.
    void logStateChange(const platform::PackStatus& s);
    PackLayout layout_;                    // the last one filled in
    std::set<std::string> completedPacks_; // reported on the device, kept for packs built later
    std::map<std::string, std::pair<engine::PackState, int>> loggedStates_;
};

} // namespace game
