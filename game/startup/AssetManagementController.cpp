/*
 * Downloads the content of the levels in onlineLevels, either automatically or for a dialog.
 * LevelsLoaded picks between a dialog, a full download and a single level; all of these downloads
 * go through Preload, which polls one PackDownloadOperation a frame at a time in running_.
 * CancelDownloads and RestartDownloads act on that shared operation from outside, and Preload
 * reacts when it ends. Finished levels stay in onlineLevels until RefreshList removes them at the
 * end of a routine.
 */
#include "game/startup/AssetManagementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/startup/DownloadDialog.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/startup/PackDownloadOperation.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "AssetManagement";
using State = SingleLevel::DownloadState;

void log(const std::string& line) { engine::Log::info(kTag, line); }

} // namespace

void AssetManagementController::awake() {
    if (instance && instance.get() != this) {
        // A second controller destroys its own object and leaves the first in place; the identity
        // check in onDestroy keeps it from clearing the first one's handle.
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

void AssetManagementController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void AssetManagementController::start() {
    engine::Catalogue* c = catalogue();
    // Until this is true, CheckLevelDownloadState treats no level as ready and
    // GetDownloadSizeFromDialog reports an unknown size.
    initialized = c != nullptr;
    if (!c) {
        engine::Log::error(kTag, "no content catalogue: label downloads are not available");
        return;
    }
    log("content delivery ready: " + std::to_string(c->entries().size()) + " entries");
}

std::vector<std::string> AssetManagementController::PacksOf(const SingleLevel& level, engine::MergeMode mode) {
    engine::Catalogue* c = catalogue();
    if (!c) return {};
    return engine::ContentLabels::packsOf(engine::ContentLabels::locate(c->entries(), level.GetLabelsForDownload(), mode));
}

// Looks up the current status of each pack and sums what is left, so the result shrinks as packs
// arrive and is 0 for an empty list.
uint64_t AssetManagementController::BytesToDownload(const std::vector<std::string>& packs) {
    std::vector<platform::PackStatus> states;
    for (const std::string& p : packs) states.push_back(platform::services().packs->status(p));
    return PackDownloadOperation::BytesLeft(states);
}

long long AssetManagementController::FreeStorageMB() const {
    const long long mb = platform::services().packs->freeStorageMegabytes();
    // A negative reading is replaced by 100. That just meets kDialogFreeMB, so dialog downloads
    // may go on, but it is below the 101 and 150 the automatic downloads need.
    return mb < 0 ? 100 : mb;
}

bool AssetManagementController::Connected() const { return !forceOffline && MiscellaneousHelper::Connected(); }

bool AssetManagementController::OnWifi() const {
    return !forceMobileData && platform::services().device->reachability() == platform::Reachability::LocalNetwork;
}

bool AssetManagementController::DidHitTheWall() const {
    // The testing flag wins even when onlineLevels is empty; otherwise an empty list means no
    // wall, whatever the level order says.
    if (forceWall) return true;
    if (onlineLevels.empty()) return false;
    LevelOrder* order = LevelOrder::instance.get();
    return order && order->IsWallHit();
}

void AssetManagementController::LevelsLoaded(bool onGameStarted) {
    if (onlineLevels.empty()) {
        log("AssetManagement no levels to download");
        return;
    }
    const bool connected = Connected();
    const bool wifi = OnWifi();
    // The wall is tested before the connection because openDialog has a dialog for the offline
    // case too. At game start the wall is ignored and the automatic download is tried instead.
    if (DidHitTheWall() && !onGameStarted) {
        openDialog();
        return;
    }
    log("AssetManagement: has available levels");
    if (!connected) {
        log("Doesn't have internet");
        return;
    }
    // Keeps a second automatic download from starting while one runs, for instance when several
    // levels are finished during a long download.
    if (isCurrentlyDownloading) return;
    if (wifi) {
        startRoutine(DownloadAll(), "DownloadAll");
    } else if (FreeStorageMB() >= kMobileFreeMB && !forceLowStorage) {
        startRoutine(DownloadOne(onlineLevels.front()), "DownloadOne");
    }
}

void AssetManagementController::openDialog() {
    // Mobile data is the default, replaced by the first condition that holds. Storage comes first:
    // with 80 MB free and no connection, the clear-space dialog opens, not the connection one.
    DialogIDs id = DialogIDs::AdditionalContentMobileDataDialog;
    if (FreeStorageMB() < kDialogFreeMB || forceLowStorage) id = DialogIDs::AdditionalContentClearSpaceDialog;
    else if (!Connected()) id = DialogIDs::AdditionalContentConnectToInternetDialog;
    else if (OnWifi()) id = DialogIDs::AdditionalContentWifiDialog;
    UIManager::Close(DialogIDs::ChooseLevel);
    UIManager::Close(DialogIDs::MainMenu);
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(id);
}

engine::Routine AssetManagementController::DownloadAll() {
    isCurrentlyDownloading = true;
    // Iterates over a copy, because onlineLevels can gain or lose entries while this routine is
    // suspended; the shared pointers keep the levels alive.
    const std::vector<std::shared_ptr<SingleLevel>> levels = onlineLevels;
    for (const auto& level : levels) {
        // Checked again before each level, since the previous one may have used up the space.
        if (FreeStorageMB() < kAllLevelsFreeMB) {
            isCurrentlyDownloading = false;
            log("AssetManagement no more space");
            break;
        }
        log("Downloading online level: " + level->levelName);
        // The empty dialog handle means progress goes only to currentPercentageDone.
        co_await Preload(level, {}, 0, 1);
        co_await engine::NextFrame{};
    }
    log("AssetManagement All levels downloaded");
    co_await engine::NextFrame{};
    isCurrentlyDownloading = false;
    RefreshList();
}

engine::Routine AssetManagementController::DownloadOne(std::shared_ptr<SingleLevel> level) {
    isCurrentlyDownloading = true;
    co_await Preload(std::move(level), {}, 0, 1);
    isCurrentlyDownloading = false;
    RefreshList();
}

void AssetManagementController::DownloadNextLevelsFromDialog(int count, DownloadDialog* dialog) {
    if (downloadFromDialogStarted) return;
    downloadFromDialogStarted = true;
    // Reset here so that an earlier failure does not end the new download after its first level.
    downloadFailed = false;
    startRoutine(DialogDownload(count, engine::Handle<DownloadDialog>(dialog)), "DialogDownload");
}

engine::Routine AssetManagementController::DialogDownload(int count, engine::Handle<DownloadDialog> dialog) {
    const std::vector<std::shared_ptr<SingleLevel>> levels = onlineLevels;
    // Capped by the list: asking for 5 with 3 online levels gives 3. With none the loop is skipped
    // and the dialog is told the download is complete.
    const int total = std::min(count, static_cast<int>(levels.size()));
    for (int i = 0; i < total; ++i) {
        const auto& level = levels[static_cast<size_t>(i)];
        log("Downloading online level: " + level->levelName);
        if (FreeStorageMB() < kDialogFreeMB) {
            downloadFailed = true;
            log("no more space");
            break;
        }
        co_await Preload(level, dialog, i, total);
        // Preload returns no result and reports a failure through this flag; the remaining levels
        // are then not attempted.
        if (downloadFailed) break;
        if (DownloadDialog* d = dialog.get()) d->SetProgress((i + 1) * 100 / total);
    }
    // The handle is resolved again after the waits, because the dialog may be gone while the
    // download carries on.
    if (DownloadDialog* d = dialog.get()) {
        if (downloadFailed) d->DownloadFailed();
        else d->DownloadComplete();
    }
    downloadFromDialogStarted = false;
    RefreshList();
}

// Progress to a dialog runs over all `total` levels, `done` of them before this one.
engine::Routine AssetManagementController::Preload(std::shared_ptr<SingleLevel> level, engine::Handle<DownloadDialog> dialog,
                                                   int done, int total) {
    // Fetches the level's missing packs and waits for the operation to end. Success marks the
    // level Downloaded; otherwise downloadFailed is set and the level's state is left alone.
    currentPercentageDone = 0;
    std::vector<std::string> packs; // the level's packs not on the device yet
    for (const std::string& p : PacksOf(*level))
        if (platform::services().packs->status(p).state != engine::PackState::Completed) packs.push_back(p);
    // No pack left to fetch, so the level is marked without starting an operation.
    if (packs.empty()) {
        level->SetDownloadState(State::Downloaded);
        co_return;
    }
    do {
        // Cleared on each pass, so the loop repeats only if RestartDownloads was called during
        // that attempt.
        restart_ = false;
        running_ = PackDownloadOperation::start(packs);
        // A null operation skips the wait and ends below as a failure. While waiting, the dialog
        // percentage counts finished levels too: with done 1, total 4 and this level at 0.5, (1 +
        // 0.5) * 100 / 4 is 37.5, shown as 37.
        while (running_ && !running_->isDone()) {
            currentPercentageDone = running_->progress();
            if (DownloadDialog* d = dialog.get())
                d->SetProgress(static_cast<int>((static_cast<float>(done) + currentPercentageDone) * 100.0f / static_cast<float>(total)));
            co_await engine::NextFrame{};
        }
        if (restart_) {
            log("restarting the download of " + level->levelName);
            co_await engine::NextFrame{};
        }
    } while (restart_);
    const bool complete = running_ && running_->complete();
    // Dropped on success and failure alike, since CleanCache refuses to work while running_ is
    // set.
    running_.reset();
    if (complete) {
        level->SetDownloadState(State::Downloaded);
        co_return;
    }
    engine::Log::warning(kTag, "downloadFailed: " + level->levelName);
    downloadFailed = true;
}

void AssetManagementController::CancelDownloads() {
    if (running_) running_->cancel();
}

void AssetManagementController::RestartDownloads() {
    if (!running_) return;
    // Set before canceling, so that Preload takes the end of the operation as a restart and not as
    // a failure.
    restart_ = true;
    CancelDownloads();
}

void AssetManagementController::GetDownloadSizeFromDialog(int count, DownloadDialog* dialog) {
    std::vector<std::string> labels;
    // Gathers the labels of the first `count` online levels, or fewer if the list is shorter, to
    // measure them together in one Union lookup.
    for (int i = 0; i < count && i < static_cast<int>(onlineLevels.size()); ++i)
        for (const std::string& l : onlineLevels[static_cast<size_t>(i)]->GetLabelsForDownload()) labels.push_back(l);
    engine::Catalogue* c = catalogue();
    if (!initialized || !c) {
        lastSize = -1;
    } else {
        const auto packs = engine::ContentLabels::packsOf(engine::ContentLabels::locate(c->entries(), labels, engine::MergeMode::Union));
        lastSize = static_cast<int64_t>(BytesToDownload(packs));
    }
    // Bytes become decimal megabytes, so 45,000,000 is passed as 45. A size of -1 or 0 is passed
    // as kSizeWhenUnknownMB.
    if (dialog) dialog->SetSizeOfDownload(lastSize > 0 ? static_cast<float>(static_cast<double>(lastSize) / 1e6) : kSizeWhenUnknownMB);
}

void AssetManagementController::CheckLevelDownloadState(const std::shared_ptr<SingleLevel>& level, engine::MergeMode mode) {
    if (!level) return;
    // Ready means not one byte is left in any pack found for the level.
    const bool ready = initialized && BytesToDownload(PacksOf(*level, mode)) == 0;
    if (ready || level->downloadState == State::InBuild) return;
    level->SetDownloadState(State::NotDownloaded);
    // The search keeps a level that is checked repeatedly from entering the list twice.
    if (std::find(onlineLevels.begin(), onlineLevels.end(), level) == onlineLevels.end()) onlineLevels.push_back(level);
    log("Loading.. checking level failed " + level->levelName);
}

void AssetManagementController::RefreshList() {
    // Runs from the back so that erasing an entry does not shift those still to be visited. The
    // test comes before the decrement, so three entries give 2, 1, 0 and the unsigned index is not
    // used after wrapping.
    for (size_t i = onlineLevels.size(); i-- > 0;)
        if (onlineLevels[i]->downloadState == State::Downloaded) onlineLevels.erase(onlineLevels.begin() + static_cast<std::ptrdiff_t>(i));
}

void AssetManagementController::NoInternetOnLevelLoadShown() {
    // Stops an earlier poll first, so repeated calls leave a single one running.
    stopRoutine("CheckOnRepeat");
    startRoutine(CheckOnRepeat(), "CheckOnRepeat");
}

void AssetManagementController::StopCheckingOnRepeat() { stopRoutine("CheckOnRepeat"); }

engine::Routine AssetManagementController::CheckOnRepeat() {
    // Waits before testing, so the dialog stays open for at least a second even if the connection
    // is already back.
    do co_await engine::WaitSeconds{1.0f};
    while (!Connected());
    UIManager::Close(DialogIDs::NoInternetLevelDialog);
}

void AssetManagementController::CleanCache() {
    engine::Catalogue* c = catalogue();
    if (!c) return;
    // The order matters: a running download short-circuits the test, so clearDownloads is not
    // called during it.
    if (running_ || !c->packs().clearDownloads()) {
        log("AssetManagement Cache is being used.");
        return;
    }
    log("AssetManagement Successfully cleaned the cache.");
}

} // namespace game
