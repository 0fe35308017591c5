/*
 * Groups levels into downloadable packs, tracks which packs are on the device and downloads the
 * others. The pack names in externalGroupLabels are used to request states, and ProcessPackStates
 * turns the answer into level states and lets a waiting main-menu ask run. FillInPacks joins the
 * pack layout with the level order and can run before or after that answer, so completedPacks_
 * remembers finished packs apart from the levels. DownloadRoutine updates the same set and levels
 * when a download ends.
 */
#include "game/startup/AssetManagementPlayDeliveryController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/util/DateTime.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/startup/AskDownloadDialog.h"
#include "game/startup/DownloadDialog.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/startup/PackDownloadOperation.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>
#include <climits>
#include <map>

namespace game {

namespace {

constexpr const char* kTag = "AssetManagementPlayDeliveryController";
using State = SingleLevel::DownloadState;

} // namespace

// Searching with rfind from position 0 can match only at the start, so this is a prefix test and
// packs with other names are left out. Without a catalogue the layout is empty.
AssetManagementPlayDeliveryController::PackLayout AssetManagementPlayDeliveryController::ManifestLayout() {
    PackLayout layout;
    if (engine::Catalogue* c = catalogue())
        for (const engine::PackManifest::Pack& p : c->packManifest().packs)
            if (p.info.name.rfind(kPackPrefix, 0) == 0) layout.push_back({p.info.name, p.labels});
    return layout;
}

void AssetManagementPlayDeliveryController::awake() {
    if (instance && instance.get() != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    // Names that are already filled in take precedence over the manifest.
    if (externalGroupLabels.empty())
        for (const auto& [name, levels] : ManifestLayout()) externalGroupLabels.push_back(name);
}

void AssetManagementPlayDeliveryController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Without packs (content without a pack manifest) there is nothing to ask about yet.
void AssetManagementPlayDeliveryController::start() {
    if (!externalGroupLabels.empty()) CheckLevelDownloadState();
}

void AssetManagementPlayDeliveryController::FillInPacks(const PackLayout& layout) {
    if (groupAllLevels.empty())
        if (LevelOrder* order = LevelOrder::instance.get())
            for (const auto& level : order->defaultLevels) groupAllLevels.push_back(level);
    // Stored before the early return below, so ensurePacks can build from this same layout once
    // levels exist.
    layout_ = layout;
    if (groupAllLevels.empty()) return; // no levels yet: built when the level order has them
    levelsPacks.clear();
    for (const auto& [name, levelNames] : layout) {
        LevelsPack pack{name, {}};
        for (const std::string& levelName : levelNames) {
            // Levels are matched by exact name. An unknown name is logged and skipped, but its
            // pack is still added, possibly with fewer levels or none.
            auto it = std::find_if(groupAllLevels.begin(), groupAllLevels.end(),
                                   [&](const auto& l) { return l && l->levelName == levelName; });
            if (it == groupAllLevels.end()) {
                engine::Log::warning(kTag, "FillInPacks: Could not load level at " + levelName);
                continue;
            }
            pack.levelsInPack.push_back(*it);
        }
        levelsPacks.push_back(std::move(pack));
    }
    if (externalGroupLabels.empty())
        for (const LevelsPack& p : levelsPacks) externalGroupLabels.push_back(p.packName);
    markMissingPacks();
    // Applies completions that were recorded earlier, perhaps before any levels were known, to the
    // levels just grouped.
    for (const std::string& pack : completedPacks_) UpdateLevelDownloadState(pack, State::Downloaded);
    engine::Log::info(kTag, "FillInPacks: Created " + std::to_string(levelsPacks.size()) + " packs");
}

void AssetManagementPlayDeliveryController::ensurePacks() {
    // Does nothing once packs exist, so callers can use it freely. A layout passed in before is
    // preferred to the manifest.
    if (levelsPacks.empty()) FillInPacks(layout_.empty() ? ManifestLayout() : layout_);
}

// A level of a pack ships as not downloaded until its pack is on the device.
void AssetManagementPlayDeliveryController::markMissingPacks() {
    // Touches only levels that are InBuild, so a level already Downloaded keeps its state when the
    // packs are rebuilt.
    for (const LevelsPack& p : levelsPacks)
        for (const auto& level : p.levelsInPack)
            if (level->downloadState == State::InBuild) level->downloadState = State::NotDownloaded;
}

void AssetManagementPlayDeliveryController::FinalLevelsGeneratedCor() {
    // Both lists must be emptied: ensurePacks builds only when levelsPacks is empty, and
    // FillInPacks rereads the default levels only when groupAllLevels is empty.
    groupAllLevels.clear();
    levelsPacks.clear();
    ensurePacks();
    SortPacksByLevelOrder();
}

void AssetManagementPlayDeliveryController::SortPacksByLevelOrder() {
    LevelOrder* order = LevelOrder::instance.get();
    // Leaves before externalGroupLabels is cleared, so the known pack names survive when there is
    // nothing to sort by.
    if (!order || order->finalLevels.empty() || levelsPacks.empty()) return;
    std::map<const SingleLevel*, int> position;
    // emplace keeps the first position if a level occurs more than once in the order.
    for (size_t i = 0; i < order->finalLevels.size(); ++i) position.emplace(order->finalLevels[i].get(), static_cast<int>(i));
    // A pack ranks by its earliest level: one with levels at positions 7 and 3 gets 3 and goes
    // before a pack whose earliest is 5. A pack with no level in the order gets INT_MAX and goes
    // last.
    auto key = [&](const LevelsPack& p) {
        int best = INT_MAX;
        for (const auto& l : p.levelsInPack)
            if (auto it = position.find(l.get()); it != position.end()) best = std::min(best, it->second);
        return best;
    };
    // The stable sort keeps packs with equal keys in their previous order, such as several that
    // all have INT_MAX.
    std::stable_sort(levelsPacks.begin(), levelsPacks.end(), [&](const LevelsPack& a, const LevelsPack& b) { return key(a) < key(b); });
    // Rewritten in the sorted order, so later state requests and full downloads list the packs as
    // the player will reach them.
    externalGroupLabels.clear();
    for (size_t i = 0; i < levelsPacks.size(); ++i) {
        externalGroupLabels.push_back(levelsPacks[i].packName);
        engine::Log::info(kTag, "SortPacksByLevelOrder: pack = " + std::to_string(i) + " _ " + levelsPacks[i].packName);
    }
    engine::Log::info(kTag, "SortPacksByLevelOrder: packs sorted by the level order");
}

void AssetManagementPlayDeliveryController::CheckLevelDownloadState() {
    engine::Log::info(kTag, "AssetManagementPlayDeliveryController, CheckLevelDownloadState called");
    waitingForStates = true;
    // The callback holds a handle instead of a bare `this`, because the answer may arrive after
    // this object is destroyed; it is then ignored.
    engine::Handle<AssetManagementPlayDeliveryController> self(this);
    platform::services().packs->requestStates(externalGroupLabels, [self](const std::vector<platform::PackStatus>& states) {
        if (self) self->ProcessPackStates(states);
    });
}

void AssetManagementPlayDeliveryController::ProcessPackStates(const std::vector<platform::PackStatus>& states) {
    waitingForStates = false;
    // The packs must exist before the states are applied, since UpdateLevelDownloadState finds
    // levels through levelsPacks.
    ensurePacks();
    if (states.empty()) {
        if (!externalGroupLabels.empty()) engine::Log::error(kTag, "AssetManagementPlayDeliveryController, no pack states in the answer");
    } else {
        totalSizeMB = PackDownloadOperation::MegabytesLeft(states);
        for (const platform::PackStatus& s : states) {
            logStateChange(s);
            if (s.state != engine::PackState::Completed) continue;
            // Recorded even if the pack has no levels yet; FillInPacks applies it later.
            completedPacks_.insert(s.name);
            UpdateLevelDownloadState(s.name, State::Downloaded);
        }
    }
    // Set before StatesChecked, because the main-menu ask is refused while this is false. An empty
    // answer also counts as checked, so nothing keeps waiting for it.
    downloadStateChecked = true;
    onDownloadStateChecked.raise();
    AskDownloadDialog::StatesChecked();
}

void AssetManagementPlayDeliveryController::logStateChange(const platform::PackStatus& s) {
    const std::pair<engine::PackState, int> now{s.state, s.errorCode};
    // Logs a pack the first time it is seen and afterwards only when its state or error code
    // differs from the last logged pair, so repeated answers do not fill the log.
    auto [it, added] = loggedStates_.try_emplace(s.name, now);
    if (!added && it->second == now) return;
    it->second = now;
    engine::Log::info(kTag, "pack " + s.name + " is " + std::string(engine::packStateName(s.state)) + " error=" + std::to_string(s.errorCode));
}

bool AssetManagementPlayDeliveryController::DidHitTheWall() const {
    // Unless this setting is 1 there is no wall, however few levels are on the device; a missing
    // level order also means no wall.
    if (settingsStore().getInt("isDiaryButtonActive", 0) != 1) return false;
    LevelOrder* order = LevelOrder::instance.get();
    return order && !order->IsNextLevelsDownlaoded(2);
}

void AssetManagementPlayDeliveryController::LevelsLoadedWallHit(const std::string& location) {
    engine::Log::info(kTag, "download wall hit at " + location);
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
}

int AssetManagementPlayDeliveryController::GetNumberOfRemainingLevelsToDownload() const {
    int n = 0;
    // Counts levels, not packs, and any state other than Downloaded counts as remaining. A level
    // listed in two packs is counted twice.
    for (const LevelsPack& p : levelsPacks)
        for (const auto& l : p.levelsInPack)
            if (l->downloadState != State::Downloaded) ++n;
    return n;
}

const LevelsPack* AssetManagementPlayDeliveryController::firstMissingPack() const {
    // Returns the first pack in list order with a level not yet Downloaded, which after
    // SortPacksByLevelOrder is the one needed soonest. A pack without levels is never chosen. The
    // pointer refers into levelsPacks, so it must not be kept across a rebuild or sort.
    for (const LevelsPack& p : levelsPacks)
        for (const auto& l : p.levelsInPack)
            if (l->downloadState != State::Downloaded) return &p;
    return nullptr;
}

std::vector<std::string> AssetManagementPlayDeliveryController::GetListOfPacksToDownload() const {
    if (const LevelsPack* p = firstMissingPack()) return {p->packName};
    // With no level known to be missing, which includes the time before the packs are built, all
    // pack names are returned.
    return externalGroupLabels;
}

int AssetManagementPlayDeliveryController::GetLevelCountForPacks(const std::vector<std::string>& packs) const {
    int n = 0;
    for (const LevelsPack& p : levelsPacks)
        if (std::find(packs.begin(), packs.end(), p.packName) != packs.end()) n += static_cast<int>(p.levelsInPack.size());
    return n;
}

void AssetManagementPlayDeliveryController::UpdateLevelDownloadState(const std::string& pack, State downloadState) {
    // Other states are ignored, so this can complete levels but not take a completed one back.
    if (downloadState != State::Downloaded) return;
    for (LevelsPack& p : levelsPacks)
        if (p.packName == pack)
            for (const auto& l : p.levelsInPack)
                if (l->downloadState != State::Downloaded) l->SetDownloadState(State::Downloaded);
}

bool AssetManagementPlayDeliveryController::ShouldDisplayDownloadDialogInLevel() const {
    LevelOrder* order = LevelOrder::instance.get();
    // Needs an active level index of 6 or more. Nothing is stored here; AskInLevel writes the key
    // when it shows the dialog.
    return downloadStateChecked && !settingsStore().hasKey(kAskedOnLevelKey) && GetNumberOfRemainingLevelsToDownload() > 0 &&
           order && order->GetActiveLevelIndex() > 5;
}

bool AssetManagementPlayDeliveryController::ShouldDisplayDownloadDialogInMainMenu() {
    if (!downloadStateChecked || downloadInProgress) return false;
    const engine::DateTime now = engine::Time::now();
    // Starts two days back, so a missing or unreadable stored time gives 48 hours and passes the
    // 24-hour test.
    engine::DateTime last = now - engine::TimeSpan::fromDays(2);
    engine::SettingsStore& store = settingsStore();
    if (store.hasKey(kAskedOnMainMenuKey))
        if (auto stored = engine::DateTime::parseInvariant(store.getString(kAskedOnMainMenuKey))) last = *stored;
    LevelOrder* order = LevelOrder::instance.get();
    const bool ask = (now - last).totalHours() >= 24 && GetNumberOfRemainingLevelsToDownload() > 0 && order &&
                     order->GetActiveLevelIndex() >= 6;
    // The question has a side effect: a true answer starts the 24-hour pause, so a second call
    // straight after returns false. A refused ask leaves the stored time alone.
    if (ask) store.setString(kAskedOnMainMenuKey, now.toInvariantString());
    return ask;
}

void AssetManagementPlayDeliveryController::DownloadNextLevelsFromDialog(DownloadDialog* returnHere, bool onlyNext) {
    if (downloadFromDialogStarted) return;
    // By default every pack is requested, including those already on the device; onlyNext narrows
    // this to the first missing one.
    std::vector<std::string> packs = externalGroupLabels;
    if (onlyNext) {
        const LevelsPack* next = firstMissingPack();
        if (!next) return;
        packs = {next->packName};
    }
    // May be null, as it is from AskDownloadDialog; the download then runs without reporting to a
    // dialog.
    downloadDialog = returnHere;
    downloadFromDialogStarted = true;
    startRoutine(DownloadRoutine(std::move(packs)), "DownloadOnDemandGroup");
}

engine::Routine AssetManagementPlayDeliveryController::DownloadRoutine(std::vector<std::string> packs) {
    onAssetPackDownloadStateChanged.raise("Downloading");
    currentAssetPackDownloadState = "Downloading";
    // While this is set, the main menu does not offer the download again.
    downloadInProgress = true;
    engine::Log::info(kTag, "PAD_DIAG DownloadOnDemandGroup REQUESTED " + std::to_string(packs.size()) + " packs: [" +
                                PackDownloadOperation::Joined(packs) + "]");
    std::shared_ptr<PackDownloadOperation> op = PackDownloadOperation::start(packs);
    // Shared by all three ways out, so that each one announces its outcome and resets both flags;
    // a new exit has to call it too, or later downloads would be refused.
    auto finish = [this](const char* outcome) {
        onAssetPackDownloadStateChanged.raise(outcome);
        currentAssetPackDownloadState = outcome;
        downloadFromDialogStarted = false;
        downloadInProgress = false;
    };
    if (!op) {
        // Cleared before the dialog is told, because DownloadNextLevelsFromDialog refuses to start
        // while it is set.
        downloadFromDialogStarted = false;
        if (DownloadDialog* d = downloadDialog.get()) d->DownloadFailed();
        engine::Log::error(kTag, "AssetManagementPlayDeliveryController, the asset pack download did not start");
        finish("Failed");
        co_return;
    }
    while (!op->isDone()) {
        // The handle is resolved anew each frame, since the dialog may close while the download
        // goes on. The fraction becomes a whole percentage, so 0.375 is shown as 37.
        if (DownloadDialog* d = downloadDialog.get()) d->SetProgress(static_cast<int>(op->progress() * 100));
        co_await engine::NextFrame{};
    }
    const std::vector<std::string> done = op->downloaded(), failed = op->failed();
    engine::Log::info(kTag, "PAD_DIAG DONE downloaded(" + std::to_string(done.size()) + "): [" + PackDownloadOperation::Joined(done) + "]  failed(" +
                                std::to_string(failed.size()) + "): [" + PackDownloadOperation::Joined(failed) + "]");
    // Done before the overall result is tested, so partial success counts: if two of three packs
    // arrive, their levels become Downloaded although the outcome is Failed.
    for (const std::string& name : done) {
        completedPacks_.insert(name);
        UpdateLevelDownloadState(name, State::Downloaded);
    }
    if (!op->complete()) {
        downloadFromDialogStarted = false;
        if (DownloadDialog* d = downloadDialog.get()) d->DownloadFailed();
        engine::Log::error(kTag, "PAD_DIAG some packs did not download: [" + PackDownloadOperation::Joined(failed) + "]");
        finish("Failed");
        co_return;
    }
    downloadFromDialogStarted = false;
    if (DownloadDialog* d = downloadDialog.get()) {
        // The loop stops without reporting the last step, so the full bar is set here.
        d->SetProgress(100);
        d->DownloadComplete();
    }
    finish("Completed");
}

int AssetManagementPlayDeliveryController::GetAvailableSpace() const {
    // Capped while still a long long, so a very large disk gives INT_MAX instead of overflowing
    // the int. A negative reading passes through unchanged.
    return static_cast<int>(std::min<long long>(platform::services().packs->freeStorageMegabytes(), INT_MAX));
}

void AssetManagementPlayDeliveryController::NoInternetOnLevelLoadShown() {
    // Ends an earlier poll so that only one runs, then sets the flag for the new one.
    stopRoutine("CheckInternetOnRepeat");
    checkingInternetOnRepeat = true;
    startRoutine(CheckInternetOnRepeat(), "CheckInternetOnRepeat");
}

void AssetManagementPlayDeliveryController::StopCheckingOnRepeat() {
    stopRoutine("CheckInternetOnRepeat");
    // Cleared here as well, since a stopped routine does not reach its own last line.
    checkingInternetOnRepeat = false;
}

engine::Routine AssetManagementPlayDeliveryController::CheckInternetOnRepeat() {
    while (true) {
        // Waits first, so even with a connection the flag stays set for about a second.
        co_await engine::WaitSeconds{1.0f};
        if (MiscellaneousHelper::Connected()) break;
    }
    engine::Log::info(kTag, "AssetManagementPlayDeliveryController CheckInternetOnRepeat , connected again");
    checkingInternetOnRepeat = false;
}

void AssetManagementPlayDeliveryController::LevelFinishedReaction() {
    // The flag is taken down on the first accepted call, so further calls return here while it is
    // down. The half-second delayed call is therefore scheduled once per accepted finish.
    if (!levelFinishCallOnce) return;
    levelFinishCallOnce = false;
    engine::Log::info(kTag, "level finished");
    invoke("EnableCallFinishReactionAgain", 0.5f);
}

} // namespace game
