/*
 * Moves progress between the live game and a ProgressRecord, with the settings store between them.
 * Several switches are stored as the mere presence of a key, so saving tests hasKey while loading
 * writes a marker or deletes the key. Loading depends on its order: level states must be in place
 * before the list is sorted, and the sorted list decides which level counts as active. The last
 * step either starts that level or hands over to a delayed routine whose dialog listener starts it
 * later. The waiting and listening flags keep that late start to one per wait.
 */
#include "game/startup/save/AndroidCloudSaveLoad.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/EnumNames.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/economy/EconomyManager.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelsOrderList.h"
#include "game/level/audio/SoundManager.h"
#include "game/localization/LanguageManager.h"
#include "game/story/StorySystemController.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "AndroidCloudSaveLoad";
using State = SingleLevel::LevelState;

// The two final states count as playable, so a list with no Active level can still yield one to
// start.
bool isPlayable(State s) { return s == State::Active || s == State::FinalFinished || s == State::FinalSkipped; }

// The first Active, FinalFinished or FinalSkipped level, or null.
const SingleLevel* firstPlayable(const LevelOrder& order) {
    for (const auto& level : order.finalLevels)
        if (level && isPlayable(level->levelState)) return level.get();
    return nullptr;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

void AndroidCloudSaveLoad::awake() { instance = this; }

// The close handler was registered with this object, so it is taken off before the object goes
// away. The instance is cleared only while it still points here; a newer object that has taken it
// over stays registered.
void AndroidCloudSaveLoad::onDestroy() {
    StopListening();
    if (instance.get() == this) instance = nullptr;
}

// Builds the record from the store and the live singletons and keeps a copy in googleCloudPrefs.
// Without an EconomyManager the inventory text stays absent. Without a LevelOrder levelNumber
// stays 0, which leaves the battle-pass lists empty too, since their loop runs up to it.
ProgressRecord AndroidCloudSaveLoad::PrepareToSave() {
    const engine::SettingsStore& store = settingsStore();
    ProgressRecord r;
    // Filled up front so that these members are empty rather than absent when there is no
    // LevelOrder or nothing was collected.
    r.currentLevel = std::string();
    r.levelsName.emplace();
    r.levelsState.emplace();
    r.battlePassVipCollected.emplace();
    r.battlePassFreeCollected.emplace();
    r.battlePassDoubleFreeCollected.emplace();

    // The key's presence is the value here; the text stored under it is not read.
    r.tutorialCompleted = store.hasKey(kTutorialKey);
    r.currentLanguage = store.hasKey(kLanguageKey) ? store.getString(kLanguageKey) : std::string("English");
    r.musicOn = store.hasKey("MusicOn");
    r.soundOn = store.hasKey("SoundOn");
    r.vibrationOn = store.hasKey("VibrationOn");
    r.storyDisabled = store.hasKey(kStoryDialogsKey);
    const EconomyManager* economy = EconomyManager::instance.get();
    if (economy) r.removedAds = economy->inventory.adsAreRemoved;
    r.deviceId = platform::services().device->deviceName();
    r.timeOfSave = GetFormatedTime();
    if (const LevelOrder* order = LevelOrder::instance.get()) {
        r.currentLevel = std::to_string(order->activeLevelIndex);
        for (const auto& level : order->finalLevels) {
            if (!level) continue;
            r.levelsName->emplace_back(level->levelName);
            r.levelsState->emplace_back(level->GetLevelStateDirectly());
        }
        // Counts the entries written, not finalLevels, because null levels were skipped above. The
        // number therefore matches the length of both lists.
        r.levelNumber = static_cast<std::int32_t>(r.levelsName->size());
    }
    if (economy) r.inventoryJson = economy->inventory.GetJson();
    r.battlePassBought = store.hasKey(kBattlePassBoughtKey);
    std::array<std::vector<std::int32_t>*, 3> lists{&*r.battlePassVipCollected, &*r.battlePassFreeCollected,
                                                    &*r.battlePassDoubleFreeCollected};
    // The index is appended to each key: with levelNumber 3, the first list is built by probing
    // BattlePassVipCollected0 to BattlePassVipCollected2. The pointers above must keep the order
    // of kBattlePassKeys, as k picks both the key and the list.
    for (std::int32_t i = 0; i < r.levelNumber; ++i)
        for (size_t k = 0; k < kBattlePassKeys.size(); ++k)
            if (store.hasKey(kBattlePassKeys[k] + std::to_string(i))) lists[k]->push_back(i);
    r.storyCollectedAssetsJson = store.hasKey(kStoryKey) ? store.getString(kStoryKey) : std::string();
    googleCloudPrefs = r;
    return r;
}

// The suffix brings its own comma and space. 11 to 13 are caught first because their last digit
// would mislead: 12 gives "th, " while 22 gives "nd, ".
std::string AndroidCloudSaveLoad::DaySuffix(int day) {
    if (day >= 11 && day <= 13) return "th, ";
    switch (day % 10) {
    case 1: return "st, ";
    case 2: return "nd, ";
    case 3: return "rd, ";
    default: return "th, ";
    }
}

std::string AndroidCloudSaveLoad::GetFormatedTime() const { return FormatTime(engine::Time::now()); }

// Minutes and seconds are padded to two digits, the hour is not. 3 March 2024 at 00:05:09 becomes
// "March 3rd, 2024 @ 12:05:09 AM", hour 0 being shown as 12.
std::string AndroidCloudSaveLoad::FormatTime(const engine::DateTime& local) const {
    // The clamp keeps the index into the twelve month names in range.
    const int month = std::clamp(local.month(), 1, 12);
    // The long time pattern of the device's culture (en-US): h:mm:ss AM/PM.
    const int hour12 = local.hour() % 12 == 0 ? 12 : local.hour() % 12;
    const std::string time = std::to_string(hour12) + ":" + twoDigits(local.minute()) + ":" + twoDigits(local.second()) +
                             (local.hour() < 12 ? " AM" : " PM");
    return monthsText[static_cast<size_t>(month - 1)] + " " + std::to_string(local.day()) + DaySuffix(local.day()) +
           std::to_string(local.year()) + " @ " + time;
}

// Each part that needs a singleton is skipped when that singleton does not exist, while the store
// is written regardless. A later start of the game can then still pick those values up from their
// keys.
void AndroidCloudSaveLoad::LoadFromSave(const ProgressRecord& record) {
    engine::SettingsStore& store = settingsStore();
    LoadingPanel::loadingFromCloudSave = true;
    // Works in one direction: a record without a completed tutorial leaves the key and the flag as
    // they are.
    if (record.tutorialCompleted) {
        store.setString(kTutorialKey, kMarkerValue);
        Constants::tutorialActive = false;
    }
    LevelOrder* order = LevelOrder::instance.get();
    if (order && record.levelsName && record.levelsState) {
        const auto& names = *record.levelsName;
        const auto& states = *record.levelsState;
        // The shortest of the three lengths wins and a negative levelNumber counts as 0. With
        // levelNumber 5, four names and six states, four pairs are applied.
        const size_t count = std::min({static_cast<size_t>(std::max(record.levelNumber, 0)), names.size(), states.size()});
        for (size_t i = 0; i < count; ++i) {
            if (!names[i] || !states[i]) continue;
            const std::optional<State> state = engine::parseEnum<State>(*states[i]);
            if (!state) {
                engine::Log::warning(kTag, "unknown level state \"" + *states[i] + "\" for " + *names[i] + "; the level keeps its state");
                continue;
            }
            // Matching goes by name, so the record's order need not be that of the current list. A
            // name that no level has is ignored.
            for (const auto& level : order->finalLevels)
                if (level && level->levelName == *names[i]) level->SetLevelState(*state);
        }
    }
    // Must come after the state updates, because both the sort and the active index are derived
    // from them.
    if (order) ReorderLevelsAfterCloudLoad();
    if (record.currentLanguage && !record.currentLanguage->empty()) {
        store.setString(kLanguageKey, *record.currentLanguage);
        if (LanguageManager* language = LanguageManager::instance.get()) language->SwitchToLanguage(*record.currentLanguage, false);
    }
    const std::pair<const char*, bool> switches[] = {
        {"MusicOn", record.musicOn}, {"SoundOn", record.soundOn}, {"VibrationOn", record.vibrationOn}, {kStoryDialogsKey, record.storyDisabled}};
    for (const auto& [key, on] : switches) {
        // Off means no key at all; storing a false value would read as on at the next save.
        if (on) store.setString(key, kSwitchValue);
        else store.deleteKey(key);
    }
    Constants::storyDialogsEnabled = !record.storyDisabled;
    if (SoundManager* sounds = SoundManager::instance.get()) { // the live switches and the mixer follow the keys
        sounds->SetMusic(record.musicOn);
        sounds->SetSound(record.soundOn);
        sounds->SetVibration(record.vibrationOn);
    }
    if (EconomyManager* economy = EconomyManager::instance.get()) {
        UserInventory& inventory = economy->inventory;
        // Read before the JSON is applied, so that the OR below keeps an ad removal already owned
        // here even when the record lacks one.
        const bool adsWereRemoved = inventory.adsAreRemoved;
        if (record.inventoryJson && !inventory.LoadFromJson(*record.inventoryJson))
            engine::Log::warning(kTag, "the record's inventory is not a JSON object; the balances are kept");
        inventory.adsAreRemoved = record.removedAds || adsWereRemoved;
        inventory.SaveInventory();
        if (inventory.adsAreRemoved)
            if (AdsManager* ads = AdsManager::instance.get()) {
                ads->HideBannerGameScreen();
                ads->CheckBanner(true);
            }
        economy->RefreshInventoryAfterSave();
    }
    LoadBattlePassProgress(record);
    // Looks at the list as reordered above, so the level tested is the first playable one in the
    // new order.
    if (IsActiveLevelDownloaded()) {
        if (order) order->LoadLevelAfterLoadProgress();
    } else {
        if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->ShowLoading();
        startRoutine(ShowDownloadDialogAfterDelay(), "ShowDownloadDialogAfterDelay");
    }
    // Raised on the download path too, where the level has not started yet. Listeners can rely on
    // the record being applied, not on a running level.
    androidCloudLoaded.raise();
}

// Sorts by group number, with null levels placed among the locked ones. States Locked, Completed,
// Active, FinalFinished become Completed, Active, FinalFinished, Locked, and the active index
// becomes 1. When no level is playable the index stays 0.
void AndroidCloudSaveLoad::ReorderLevelsAfterCloudLoad() {
    LevelOrder* order = LevelOrder::instance.get();
    if (!order) return;
    std::vector<LevelOrder::Level>& levels = order->finalLevels;
    auto group = [](const LevelOrder::Level& level) {
        if (!level) return 3;
        switch (level->levelState) {
        case State::Completed:
        case State::Skipped: return 0;
        case State::Active: return 1;
        case State::FinalFinished:
        case State::FinalSkipped: return 2;
        case State::Locked: break;
        }
        return 3;
    };
    // The sort is stable, so levels of one group keep their relative order.
    std::stable_sort(levels.begin(), levels.end(), [&](const auto& a, const auto& b) { return group(a) < group(b); });
    order->activeLevelIndex = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] && isPlayable(levels[i]->levelState)) {
            order->activeLevelIndex = static_cast<int>(i);
            break;
        }
    // A done level at the front means that at least one level was completed or skipped, which is
    // taken to show that the tutorial is over, whatever the record's own flag said.
    if (!levels.empty() && group(levels.front()) == 0) {
        engine::SettingsStore& store = settingsStore();
        store.setString(kTutorialKey, kMarkerValue);
        store.setInt(kDiaryKey, 1);
        Constants::tutorialActive = false;
    }
    SaveReorderedLevelOrder(levels);
}

void AndroidCloudSaveLoad::SaveReorderedLevelOrder(const std::vector<std::shared_ptr<SingleLevel>>& levels) {
    LevelsOrderList list;
    list.lvlOrderVersion = LevelsOrderList::kCloudSaveVersion;
    for (const auto& level : levels)
        if (level) list.levelNames.push_back(level->levelName);
    engine::SettingsStore& store = settingsStore();
    store.setString(Constants::defaultLevelOrderVersion, list.GetJson());
    store.save();
}

// Replaces the collected rewards instead of merging them: the keys of the current level indices
// are deleted first, then those named by the record are written. An absent list writes nothing,
// just like an empty one.
void AndroidCloudSaveLoad::LoadBattlePassProgress(const ProgressRecord& record) {
    engine::SettingsStore& store = settingsStore();
    const LevelOrder* order = LevelOrder::instance.get();
    const size_t levels = order ? order->finalLevels.size() : 0;
    for (size_t i = 0; i < levels; ++i)
        for (const char* key : kBattlePassKeys) store.deleteKey(key + std::to_string(i));
    if (record.battlePassBought) {
        store.setString(kBattlePassBoughtKey, kMarkerValue);
        Constants::battlePassBought = true;
    }
    // Same order as kBattlePassKeys, since k picks both the list and the key.
    const ProgressRecord::IntList* lists[] = {&record.battlePassVipCollected, &record.battlePassFreeCollected,
                                              &record.battlePassDoubleFreeCollected};
    for (size_t k = 0; k < kBattlePassKeys.size(); ++k)
        if (*lists[k])
            for (std::int32_t index : **lists[k]) store.setString(kBattlePassKeys[k] + std::to_string(index), kMarkerValue);
    // Stored before LoadStoryFromJson is called, as that call is not handed the text. An absent
    // text is stored as an empty one.
    store.setString(kStoryKey, record.storyCollectedAssetsJson.value_or(""));
    if (StorySystemController* story = StorySystemController::instance.get(); story && story->collectedStoryAssets_SC)
        story->collectedStoryAssets_SC->LoadStoryFromJson();
    store.save();
}

// Answers true when there is no playable level or no LevelOrder, so that LoadFromSave does not
// open the download dialogs with nothing to wait for.
bool AndroidCloudSaveLoad::IsActiveLevelDownloaded() const {
    const LevelOrder* order = LevelOrder::instance.get();
    const SingleLevel* level = order ? firstPlayable(*order) : nullptr;
    if (!level) return true;
    return level->downloadState == SingleLevel::DownloadState::InBuild || level->downloadState == SingleLevel::DownloadState::Downloaded;
}

engine::Routine AndroidCloudSaveLoad::ShowDownloadDialogAfterDelay() {
    co_await engine::WaitSeconds{1.0f};
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->HideLoading();
    UIManager::Show(DialogIDs::MainMenu);
    // The flag is set and the handler added before the download dialog is shown, so that its
    // closing cannot be missed.
    waitingToLoadLevelAfterDownload = true;
    // A further load during a wait finds listening_ set and does not add the handler twice.
    if (UIManager* ui = UIManager::instance.get(); ui && !listening_) {
        ui->closeDialog.add(this, &AndroidCloudSaveLoad::OnDialogClosedAfterCloudLoad);
        listening_ = true;
    }
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
}

// Closing a dialog that is not in the list leaves the wait in place, so the level starts only
// after one of the download dialogs has closed.
void AndroidCloudSaveLoad::OnDialogClosedAfterCloudLoad(DialogIDs id) {
    if (!waitingToLoadLevelAfterDownload) return;
    switch (id) {
    case DialogIDs::AdditionalContentConnectToInternetDialog:
    case DialogIDs::AdditionalContentWifiDialog:
    case DialogIDs::AdditionalContentMobileDataDialog:
    case DialogIDs::AdditionalContentClearSpaceDialog:
    case DialogIDs::LevelFailedToLoadNewDialog:
    case DialogIDs::AskDownloadDialog: break;
    default: return;
    }
    // Ends the wait before the level is started, so a dialog that closes during the start cannot
    // start it again.
    waitingToLoadLevelAfterDownload = false;
    StopListening();
    if (LevelOrder* order = LevelOrder::instance.get()) order->LoadLevelAfterLoadProgress();
}

// The flag is cleared even when no UIManager is left to remove the handler from, and a repeated
// call does nothing.
void AndroidCloudSaveLoad::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (UIManager* ui = UIManager::instance.get()) ui->closeDialog.remove(this, &AndroidCloudSaveLoad::OnDialogClosedAfterCloudLoad);
}

} // namespace game
