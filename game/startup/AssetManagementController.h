#pragma once
// Level content fetched by the level's content labels (world, world +
// "_" + level, level; the packs holding any of them): at the wall it opens
// the additional-content dialog that fits the storage and the connection
// (clear space 32, connect 29, Wi-Fi 30, mobile data 31); elsewhere it
// downloads every online level over Wi-Fi (while 150 MB stay free) or the
// first one over mobile data (with 101 MB free); and it gives those
// dialogs a size and a download of the next levels (100 MB free needed)
// with progress over all of them. A level whose packs came down is
// Downloaded (saved) and leaves `onlineLevels`. Running downloads can be
// canceled and restarted. Automatic and dialog downloads each run once at
// a time. Main thread; its object survives scene loads.

#include "game/level/SingleLevel.h"
#include "game/startup/StartupStatics.h"

#include "engine/content/ContentLabels.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class DownloadDialog;
class PackDownloadOperation;

class AssetManagementController : public engine::Behaviour {
public:
    static inline engine::Handle<AssetManagementController>& instance = startupStatics.assetManagementController;
    static constexpr int kAllLevelsFreeMB = 150;
    static constexpr int kMobileFreeMB = 101;
    static constexpr int kDialogFreeMB = 100;
    static constexpr float kSizeWhenUnknownMB = 20;

    std::vector<std::shared_ptr<SingleLevel>> onlineLevels;
    // Testing.
    bool forceWall = false;
    bool forceOffline = false;
    bool forceLowStorage = false;
    bool forceMobileData = false;

    int64_t lastSize = 0;
    float currentPercentageDone = 0;
    bool isCurrentlyDownloading = false;
    bool downloadFromDialogStarted = false;
    bool downloadFailed = false;
    bool initialized = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void LevelsLoaded(bool onGameStarted);
    void LevelFinishedReaction() { LevelsLoaded(false); }
    bool DidHitTheWall() const;
    void DownloadNextLevelsFromDialog(int count, DownloadDialog* dialog);
    void GetDownloadSizeFromDialog(int count, DownloadDialog* dialog);
    // Ready (nothing to download) levels stay; others not in the build turn
    // NotDownloaded (saved) and join onlineLevels.
    void CheckLevelDownloadState(const std::shared_ptr<SingleLevel>& level, engine::MergeMode mode);
    void NoInternetOnLevelLoadShown();
    void StopCheckingOnRepeat();
    // Removes downloaded level packs; not while a download runs.
    void CleanCache();
    // Stops the running download: its level stays NotDownloaded.
    void CancelDownloads();
    // Cancels and starts the same download again.
    void RestartDownloads();

    // The packs a level's content comes from; the bytes still to fetch.
    static std::vector<std::string> PacksOf(const SingleLevel& level, engine::MergeMode mode = engine::MergeMode::Union);
    static uint64_t BytesToDownload(const std::vector<std::string>& packs);
    long long FreeStorageMB() const;
    bool Connected() const;
    bool OnWifi() const;

private:
    engine::Routine DownloadAll();
    engine::Routine DownloadOne(std::shared_ptr<SingleLevel> level);
    engine::Routine DialogDownload(int count, engine::Handle<DownloadDialog> dialog);
    engine::Routine Preload(std::shared_ptr<SingleLevel> level, engine::Handle<DownloadDialog> dialog, int done, int total);
    engine::Routine CheckOnRepeat();
    void RefreshList();
    void openDialog();

    std::shared_ptr<PackDownloadOperation> running_;
    bool restart_ = false;
    std::string runningKind_; // the routine name of the download running
    int dialogCount_ = 0;
    engine::Handle<DownloadDialog> dialog_;
};

} // namespace game
