/*
 * Runs the player's side of a live event from the offer to the collected reward.
 * CanUserOptInLiveOps gates the entrance dialog; once the event starts, NewEventStartedSetupTimer
 * copies the rewards into the settings store and starts a countdown that broadcasts every second.
 * When time runs out the backend is told, and OldEventFinished or CurrentEventFinished sets the
 * finished flag that CollectRewards requires. SetUpRewardIndexAndReward has to build the bundle
 * before collection, or nothing is granted. remainingTime, the Constants flags and the settings
 * store carry the state between these steps.
 */
#include "game/liveops/LiveOpsController.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/analytics/UserEarningsController.h"
#include "game/economy/EconomyManager.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveEventSchedule.h"
#include "game/liveops/LiveEventTables.h"
#include "game/ui/UIManager.h"
#include "engine/render/SpriteSource.h"
#include "platform/Services.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsController";
constexpr const char* kTimer = "TimerCounter";
constexpr const char* kCheckEvent = "CheckEvent";
constexpr const char* kDisableLoader = "DisableLoader";

FirebaseCustomController* backend() { return FirebaseCustomController::instance.get(); }

bool online() { return platform::services().device->networkReachable(); }

std::string backendEventName() {
    const FirebaseCustomController* b = backend();
    return b ? b->liveEventTables.eventName : std::string();
}

} // namespace

// SaveRewards and appendPlace rely on this order: four ordinary places, then the same four for a
// workday event. A full key is prefix plus type, such as "reward1stPlaceLiveOpsCoins".
const char* const LiveOpsController::kRewardPrefixes[8] = {
    "reward1stPlaceLiveOps",        "reward2ndPlaceLiveOps",        "reward3rdPlaceLiveOps",        "rewardNthPlaceLiveOps",
    "workdayreward1stPlaceLiveOps", "workdayreward2ndPlaceLiveOps", "workdayreward3rdPlaceLiveOps", "workdayrewardNthPlaceLiveOps"};

void LiveOpsController::awake() {
    instance = this;
    if (!Constants::liveOpsTimerEvent) Constants::InitializeLiveOpsTimerEvent();
    setUpAvatars();
}

void LiveOpsController::onApplicationPause(bool paused) {
    if (!paused) GameResumed();
}

// Stops the countdown first, since its remaining seconds may be out of date after the time away;
// the button hides until the backend brings the event back.
void LiveOpsController::GameResumed() {
    LiveOpsDisabled();
    CheckEvent();
}

void LiveOpsController::broadcast(int seconds, bool running, bool finished) {
    if (Constants::liveOpsTimerEvent) Constants::liveOpsTimerEvent->raise(seconds, running, finished);
}

// ---- joining

int LiveOpsController::NumberToStart() const {
    return settingsStore().getInt(LiveEventSchedule::kNumberToStartKey, firstField().numberToStartEvent);
}

// The upper bound is exclusive: with a need of 10 and a maximum of 50, a player with 10 to 49
// completed levels may join and one with 50 may not. A stored database key means a seat is already
// held; CollectRewards removes it. The call also writes the level count to
// Constants::LiveOpsKeyVariable, so it is more than a query.
bool LiveOpsController::CanUserOptInLiveOps() {
    if (!liveOpsEnabled) return false;
    if (settingsStore().hasKey(LiveEventTables::kDatabaseKey)) return false;
    const LevelOrder* order = LevelOrder::instance.get();
    const int completed = order ? order->CountCompletedLevels() : 0;
    Constants::LiveOpsKeyVariable = completed;
    const int need = NumberToStart();
    return need <= completed && completed < firstField().maxNumberToStartEvent;
}

void LiveOpsController::StartLiveOpsOnLevelStart() {
    if (firstTimeOnLevelStart) {
        firstTimeOnLevelStart = false;
        return;
    }
    if (!CanUserOptInLiveOps()) return;
    const int need = NumberToStart();
    engine::SettingsStore& s = settingsStore();
    // The automatic offer comes once per threshold: after it was shown for 20, later level starts
    // stay silent until the need becomes another number. With nothing stored the default is 0, so
    // a need of 0 brings no offer.
    if (need == s.getInt(kShownEntranceKey, 0)) return;
    s.setInt(kShownEntranceKey, need);
    s.save();
    UIManager::Show(DialogIDs::LiveOpsEnteranceDialog);
}

void LiveOpsController::LiveOpsButtonClicked() {
    if (!buttonClickEnabled) return;
    // Tested before liveOpsEnabled, so a waiting reward stays reachable after LiveOpsDisabled. If
    // the leaderboard cannot be shown, the click does nothing.
    if (remainingTime > 0 || Constants::showLiveOpsFinishedDialog) {
        if (CanShowLeaderboard()) UIManager::Show(DialogIDs::LiveOpsLeaderboardDialog);
        return;
    }
    if (!liveOpsEnabled) return;
    if (CanUserOptInLiveOps()) {
        settingsStore().setInt(kShownEntranceKey, NumberToStart());
        settingsStore().save();
        UIManager::Show(DialogIDs::LiveOpsEnteranceDialog);
        return;
    }
    UIManager::Show(DialogIDs::LiveOpsPreStartDialog);
}

bool LiveOpsController::CanShowLeaderboard() const { return online() && Constants::foundPlayerinLiveOpsLeaderboard; }

bool LiveOpsController::CanShowLevelDoneLeaderboardDialog() const {
    if (!online() || !(remainingTime > 0 || Constants::showLiveOpsFinishedDialog)) return false;
    const FirebaseCustomController* b = backend();
    if (!b) return false;
    for (const LeaderboardPerson& p : b->liveEventTables.liveOpsLeaderboardData.listOfPeople)
        if (p.isLocalPerson) return true;
    return false;
}

void LiveOpsController::EnableLoader() {
    loaderShown = true;
    if (engine::GameObject* loader = loaderLiveOps.get()) loader->setActive(true);
    // Restarts the time limit: calls at 0 s and 6 s close the loader at 16 s, not at 10 s.
    cancelInvoke(kDisableLoader);
    invoke(kDisableLoader, kLoaderSeconds);
}

void LiveOpsController::DisableLoader() {
    loaderShown = false;
    if (engine::GameObject* loader = loaderLiveOps.get()) loader->setActive(false);
    cancelInvoke(kDisableLoader);
    // A join that has not started its event by now no longer holds the button
    // (a second join is refused while one runs).
    buttonClickEnabled = true;
}

void LiveOpsController::JoinFailed() {
    buttonClickEnabled = true;
    DisableLoader();
}

// ---- backend decisions

void LiveOpsController::LiveOpsEnabled() {
    liveOpsEnabled = true;
    cancelInvoke(kTimer);
    remainingTime = 0;
    // Zero seconds while running is the signal the button shows as PreStart.
    broadcast(0, true, false);
}

// Leaves the seat, the saved rewards and Constants::showLiveOpsFinishedDialog as they are, so a
// waiting reward can still be collected.
void LiveOpsController::LiveOpsDisabled() {
    liveOpsEnabled = false;
    cancelInvoke(kTimer);
    remainingTime = 0;
    broadcast(0, false, false);
}

void LiveOpsController::NewEventStartedSetupTimer() {
    buttonClickEnabled = true;
    engine::SettingsStore& s = settingsStore();
    if (Constants::liveOpsWorkdayEventState == LiveOpsWorkdayEventState::CanStart) {
        Constants::liveOpsWorkdayEventState = LiveOpsWorkdayEventState::InProgress;
        s.setString(LiveEventSchedule::kWorkdayKey, "inProgress");
    } else {
        s.setString(LiveEventSchedule::kWorkdayKey, "done");
    }
    // The prizes are copied at the start, so later changes to the settings entry do not alter what
    // appendPlace reads for this event.
    SaveRewards();
    SetUpTimer();
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogLiveEventStarted(backendEventName());
    const LevelOrder* order = LevelOrder::instance.get();
    s.setInt("live_ops_start_level_index", order ? order->startedLevelIndex : 0);
    s.setFloat("live_ops_start_total_revenue", UserEarningsController::getTotalUserEarningsInUsDollars());
    s.setFloat("live_ops_start_inapp_revenue", UserEarningsController::getTotalUserInappEarningsInUsDollars());
    s.setInt("live_ops_start_inapp_count", UserEarningsController::getInappsCount());
    s.save();
    liveOpsStatics.leaderboardNewEventFirstOpen = true;
    UIManager::Show(DialogIDs::LiveOpsLeaderboardDialog);
}

void LiveOpsController::OldEventFinished() {
    remainingTime = 0;
    Constants::showLiveOpsFinishedDialog = true;
    liveOpsStatics.leaderboardNewEventFirstOpen = false;
    broadcast(0, false, true);
    UIManager::Show(DialogIDs::LiveOpsLeaderboardDialog);
}

void LiveOpsController::CurrentEventFinished() {
    remainingTime = 0;
    Constants::showLiveOpsFinishedDialog = true;
    broadcast(0, false, true);
}

// ---- countdown

void LiveOpsController::SetUpTimer() {
    const engine::DateTime now = Constants::ReturnCurrentDateTime();
    // With no stored end date the end is taken as now, so remainingTime is 0 and the first tick
    // ends the event.
    const engine::DateTime end = LiveEventSchedule::storedDate(LiveEventSchedule::kEndDateKey).value_or(now);
    remainingTime = (end - now).totalSeconds();
    // A repeated call, such as the one from TimeFromServerReady, replaces the timer; two running
    // side by side would take off two seconds per second.
    cancelInvoke(kTimer);
    invokeRepeating(kTimer, 0, 1);
}

void LiveOpsController::TimerCounter() {
    remainingTime -= 1;
    if (remainingTime <= 0) {
        remainingTime = 0;
        LiveOpsFinishedCounter();
        return;
    }
    Constants::showLiveOpsFinishedDialog = false;
    // Rounded up so that a running event sends at least 1: 0.4 s left goes out as 1, where cutting
    // it to 0 would make the button show PreStart.
    broadcast(static_cast<int>(std::ceil(remainingTime)), true, false);
}

// The workday state moves on before the broadcast and the backend call, so both already find the
// reward waiting. Constants::showLiveOpsFinishedDialog is not set here but in OldEventFinished and
// CurrentEventFinished.
void LiveOpsController::LiveOpsFinishedCounter() {
    cancelInvoke(kTimer);
    if (Constants::liveOpsWorkdayEventState == LiveOpsWorkdayEventState::InProgress)
        Constants::liveOpsWorkdayEventState = LiveOpsWorkdayEventState::ShouldPickUpReward;
    remainingTime = 0;
    broadcast(0, false, true);
    if (FirebaseCustomController* b = backend()) b->LiveOpsFinished();
}

// ---- score

void LiveOpsController::TryUpdateScore() {
    // Points go out only while the countdown runs and no reward waits; before SetUpTimer
    // remainingTime is 0, so nothing is sent.
    if (!(remainingTime > 0) || Constants::showLiveOpsFinishedDialog) return;
    sentScore = Constants::LiveOpsScore;
    if (FirebaseCustomController* b = backend()) b->UpdateScoreLiveOps(Constants::LiveOpsScore);
}

// ---- rewards

void LiveOpsController::SaveRewards() {
    const LiveOpsField& f = firstField();
    const std::vector<LiveOpsReward>* lists[8] = {&f.reward1stPlace,        &f.reward2ndPlace,        &f.reward3rdPlace,
                                                  &f.rewardNthPlace,        &f.workdayreward1stPlace, &f.workdayreward2ndPlace,
                                                  &f.workdayreward3rdPlace, &f.workdayrewardNthPlace};
    engine::SettingsStore& s = settingsStore();
    // Two rewards of one type in the same list write the same key, so the last amount stays. The
    // store's save is left to NewEventStartedSetupTimer.
    for (int i = 0; i < 8; ++i)
        for (const LiveOpsReward& r : *lists[i]) s.setInt(std::string(kRewardPrefixes[i]) + liveOpsRewardTypeName(r.itemType), r.amount);
}

void LiveOpsController::DeleteOldRewards() {
    engine::SettingsStore& s = settingsStore();
    // The three names have to match those liveOpsRewardTypeName gives SaveRewards, otherwise keys
    // would survive into the next event.
    for (const char* prefix : kRewardPrefixes)
        for (const char* type : {"Coins", "Hints", "Skips"}) s.deleteKey(std::string(prefix) + type);
}

void LiveOpsController::appendPlace(int place) {
    const bool workday = Constants::liveOpsWorkdayEventState == LiveOpsWorkdayEventState::InProgress ||
                         Constants::liveOpsWorkdayEventState == LiveOpsWorkdayEventState::ShouldPickUpReward;
    // place has to be 1 to 4. Second place in a workday event gives 4 + 2 - 1 = 5,
    // "workdayreward2ndPlaceLiveOps". The state Finished selects the ordinary prizes, so the
    // bundle has to be built before CollectRewards moves the state on.
    const std::string prefix = kRewardPrefixes[(workday ? 4 : 0) + place - 1];
    const engine::SettingsStore& s = settingsStore();
    const std::pair<const char*, EconomyItemType> types[] = {
        {"Coins", EconomyItemType::Coins}, {"Hints", EconomyItemType::Hints}, {"Skips", EconomyItemType::Skips}};
    for (const auto& [name, type] : types)
        if (s.hasKey(prefix + name)) item->rewards.push_back({type, s.getInt(prefix + name), 0});
}

void LiveOpsController::GetItemFirstPlace() { appendPlace(1); }
void LiveOpsController::GetItemSecondPlace() { appendPlace(2); }
void LiveOpsController::GetItemThirdPlace() { appendPlace(3); }
void LiveOpsController::GetItemNthPlace() { appendPlace(4); }

// Refills and returns the one shared item, so an earlier result changes with the next call. A
// standing other than 1 to 3, 0 included, gets the Nth-place prize.
std::shared_ptr<RewardableItem> LiveOpsController::GetRewardFromEvent(int standings) {
    item->rewards.clear();
    switch (standings) {
    case 1: GetItemFirstPlace(); break;
    case 2: GetItemSecondPlace(); break;
    case 3: GetItemThirdPlace(); break;
    default: GetItemNthPlace(); break;
    }
    return item;
}

void LiveOpsController::SetUpRewardIndexAndReward(int index) {
    rewardIndex = index;
    // A bundle of its own, so that later looks at the places do not change it.
    eventReward_ = std::make_shared<RewardableItem>(*GetRewardFromEvent(index));
    // CollectRewards grants only if this is still the same object as eventReward_; another bundle
    // put here in between blocks the grant.
    Constants::rewardableItemStatic = eventReward_;
}

void LiveOpsController::CollectRewards(bool closeLeaderboardAfterwards) {
    if (!Constants::showLiveOpsFinishedDialog) {
        engine::Log::info(kTag, "no live-event reward waits; nothing is granted");
        return;
    }
    if (Constants::liveOpsWorkdayEventState == LiveOpsWorkdayEventState::ShouldPickUpReward)
        Constants::liveOpsWorkdayEventState = LiveOpsWorkdayEventState::Finished;
    engine::SettingsStore& s = settingsStore();
    s.setString(LiveEventSchedule::kWorkdayKey, "done");
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogLiveEventClaimedReward(backendEventName());
    if (FirebaseCustomController* b = backend()) b->SetDatabaseFinishedAfterReward();
    // The seat and the reward keys go before the grant, whose save stores them together.
    DeleteOldRewards();
    if (closeLeaderboardAfterwards) UIManager::Close(DialogIDs::LiveOpsLeaderboardDialog);
    rewardIndex = 0;
    s.deleteKey(LiveEventTables::kDatabaseKey);
    s.deleteKey(LiveEventSchedule::kValueABTestKey);
    ResetLevelFinished();
    // The member is emptied before the grant, so one bundle cannot be paid out twice.
    const std::shared_ptr<RewardableItem> reward = eventReward_;
    eventReward_.reset();
    if (EconomyManager* economy = EconomyManager::instance.get()) {
        economy->ResetLiveEventAnalyticsVariables();
        if (reward && Constants::rewardableItemStatic == reward) {
            Constants::rewardableItemStatic.reset();
            economy->RewardItem(*reward, "free", "level_complete");
        } else {
            engine::Log::info(kTag, "the live event set no reward; nothing is granted");
        }
    }
    s.save();
    LiveOpsDisabled();
    // Keeps one pending check at a time; LiveOpsDisabled cancels only the countdown.
    cancelInvoke(kCheckEvent);
    invoke(kCheckEvent, kCheckEventDelay);
}

void LiveOpsController::ResetLevelFinished() {
    settingsStore().setString(LiveEventSchedule::kNextNumberToStartKey, "asd");
    finishedLevelInSession = false;
    // Makes a repeated CollectRewards call return at its first test.
    Constants::showLiveOpsFinishedDialog = false;
}

void LiveOpsController::CheckEvent() {
    FirebaseCustomController* b = backend();
    if (!b) return;
    // A copy, so the loop stays valid even if a backend call replaces the settings list.
    const std::vector<LiveOpsField> entries = liveOpsSettings.field.liveOpsList;
    for (const LiveOpsField& entry : entries)
        if (entry.eventActive) b->TryActivateLiveOps();
}

// ---- leaderboard pictures

void LiveOpsController::setUpAvatars() {
    if (!Constants::liveOpsAvatarTextureReady) Constants::InitializeLiveOpsAvatarTextureReadyEvent();
    avatarCache.placeholderAvatarUrl = placeholderAvatarUrl;
    avatarCache.allowedHosts = avatarHosts;
    avatarCache.onReady = [](const std::string& id, const LeaderboardAvatarCache::TexturePtr& picture) {
        if (Constants::liveOpsAvatarTextureReady) Constants::liveOpsAvatarTextureReady->raise(id, picture);
    };
    std::error_code ec;
    const std::filesystem::path folder = avatarCache.AvatarPath("").parent_path();
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Log::warning(kTag, "LiveOps: cannot make the avatar folder: " + ec.message());
}

// Null is a normal result: for an empty list, an address that does not resolve or a sprite without
// an image. The pick is random at each call, so a caller that needs a stable picture has to keep
// the result.
LeaderboardAvatarCache::TexturePtr LiveOpsController::GetDefaultAvatar() {
    if (defaultAvatars.empty()) return nullptr;
    const std::string& address = defaultAvatars[static_cast<std::size_t>(avatarRandom.range(0, static_cast<int>(defaultAvatars.size())))];
    std::shared_ptr<const engine::SpriteImage> sprite = engine::SpriteSource::resolve(address);
    return sprite && sprite->hasImage() ? sprite->texture : nullptr;
}

void LiveOpsController::TryDownloadIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer,
                                        bool isLastOne) {
    // The hosts are read again at each fill, so a newer remote value counts.
    if (isLastOne) {
        // A remote key that is set replaces avatarHosts entirely; the two lists are not merged.
        // The new list is in place before the last row is handed on.
        const platform::RemoteConfig* config = platform::services().remoteConfig.get();
        avatarCache.allowedHosts = config && config->has(kAvatarHostsKey)
                                       ? LeaderboardAvatarCache::ParseAllowedHosts(config->getString(kAvatarHostsKey))
                                       : avatarHosts;
        avatarCache.placeholderAvatarUrl = placeholderAvatarUrl;
    }
    avatarCache.TryDownloadIcon(arg, id, isBot, isPlayer, isLastOne);
}

} // namespace game
