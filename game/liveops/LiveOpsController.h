#pragma once
// The live event on the game's side: the settings, the opt-in rule, the
// entrance offer at a level start, the menu button, the countdown broadcast
// on Constants::liveOpsTimerEvent (seconds left, running, finished), the
// place rewards copied into the settings store when the player's event
// starts, and the collection. The backend (FirebaseCustomController) calls
// it when an event opens, is joined and starts, resumes or ends.
//
// The event's reward is its own: CollectRewards grants only the bundle
// SetUpRewardIndexAndReward made in this run, and only while the finished
// flag is set; the seat is forgotten in the same save as the grant, so a
// restart never grants it again. A failed join releases the button.

#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/util/Random.h"
#include "game/economy/RewardableItem.h"
#include "game/liveops/LeaderboardAvatarCache.h"
#include "game/liveops/LiveOpsData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LiveOpsController : public engine::Behaviour {
public:
    static inline engine::Handle<LiveOpsController>& instance = liveOpsStatics.liveOpsController;
    static constexpr const char* kShownEntranceKey = "ShownLiveOpsEnteranceForLevel";
    static constexpr float kLoaderSeconds = 10;
    static constexpr float kCheckEventDelay = 5;

    LiveOpsData liveOpsSettings;
    bool liveOpsEnabled = false;
    double remainingTime = 0;
    bool buttonClickEnabled = true;
    bool firstTimeOnLevelStart = true;
    bool finishedLevelInSession = false;
    int rewardIndex = 0;
    std::shared_ptr<RewardableItem> item = std::make_shared<RewardableItem>();
    engine::Handle<engine::GameObject> loaderLiveOps;
    bool loaderShown = false;
    int sentScore = -1; // the points TryUpdateScore sent last; -1 before any

    void awake() override;
    void onApplicationPause(bool paused) override;

    // The first settings entry, or one switched off.
    const LiveOpsField& firstField() const { return liveOpsSettings.first(); }

    // The game's calls.
    void StartLiveOpsOnLevelStart();
    void LevelFinished() { finishedLevelInSession = true; }
    void TryUpdateScore();
    bool CanShowLevelDoneLeaderboardDialog() const;
    void LiveOpsButtonClicked();
    bool CanShowLeaderboard() const;
    bool CanUserOptInLiveOps();
    void SetUpRewardIndexAndReward(int index);
    std::shared_ptr<RewardableItem> GetRewardFromEvent(int standings);
    void GetItemFirstPlace();
    void GetItemSecondPlace();
    void GetItemThirdPlace();
    void GetItemNthPlace();
    int GetLiveOpsRewardIndex() const { return rewardIndex; }
    void CollectRewards(bool closeLeaderboardAfterwards);
    void DisableLoader();
    std::string ReturnLiveOpsName() const { return firstField().LiveOpsName; }
    void GameResumed();

    // The backend's calls.
    void LiveOpsEnabled();
    void LiveOpsDisabled();
    void OptedInLOEvent() { buttonClickEnabled = false; }
    void EnableLoader();
    void JoinFailed();
    void NewEventStartedSetupTimer();
    void LiveOpsOldEventSetupTimer() { SetUpTimer(); }
    void OldEventFinished();
    void CurrentEventFinished();
    int GetMaxNumberOfParticipantsPerTable() const { return firstField().maxParticipantsPerTable; }
    int GetTimeLimitToEnterTableOn() const { return firstField().userApplicationTimeLimitInMinutes; }
    int GetNumberOfBotsPerTable() const { return firstField().initialNumberOfBotsPerTable; }

    // The countdown.
    void SetUpTimer();
    void TimeFromServerReady() { SetUpTimer(); }
    void TimerCounter();
    void LiveOpsFinishedCounter();
    void SaveRewards();
    void DeleteOldRewards();
    void ResetLevelFinished();
    void CheckEvent();

    // The number of completed levels needed to join.
    int NumberToStart() const;
    // The place prefixes of the reward keys, in the order of the settings' lists.
    static const char* const kRewardPrefixes[8];

    // ---- leaderboard pictures
    // The cache and download queue of the rows' pictures; every picture it
    // keeps goes out on Constants::liveOpsAvatarTextureReady. The hosts come
    // from the remote key kAvatarHostsKey (a JSON array of host names) when
    // it is set, else from `avatarHosts`; LeaderboardAvatarCache::kSectionSize
    // downloads run at once.
    static constexpr const char* kAvatarHostsKey = "live_ops_avatar_hosts";
    std::vector<std::string> defaultAvatars{"Sprites/LiveOpsDefaultAvatar"}; // sprite addresses of the fallback pictures
    std::vector<std::string> avatarHosts;
    std::string placeholderAvatarUrl = "avatar://default"; // a player's link that is never fetched
    LeaderboardAvatarCache avatarCache;
    engine::Random avatarRandom = engine::Random::fromTime();

    LeaderboardAvatarCache::TexturePtr GetDefaultAvatar();
    void TryDownloadIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer, bool isLastOne);
    bool IsIconReady(const std::string& id) const { return avatarCache.IsIconReady(id); }
    LeaderboardAvatarCache::TexturePtr GetTextureFromID(const std::string& id) const { return avatarCache.GetTextureFromID(id); }
    bool IconHasBeenDownloaded(const std::string& id) const { return avatarCache.IconHasBeenDownloaded(id); }

private:
    void setUpAvatars();
    void broadcast(int seconds, bool running, bool finished);
    void appendPlace(int place);

    std::shared_ptr<RewardableItem> eventReward_; // the bundle set for collection in this run
};

} // namespace game
