#include "game/liveops/LiveOpsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/BotsData.h"
#include "game/liveops/LiveOpsData.h"
#include "game/liveops/LiveOpsField.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/board/LeaderboardTypes.h"
#include "game/liveops/NewSpecialOffersManager.h"

namespace game {

void registerLiveOpsTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addRecord<LiveOpsTimeScore>("LiveOpsTimeScore")
        .field("maxtime", &LiveOpsTimeScore::maxtime)
        .field("score", &LiveOpsTimeScore::score);
    reg.addRecord<LiveOpsReward>("LiveOpsReward").field("itemType", &LiveOpsReward::itemType).field("amount", &LiveOpsReward::amount);
    using AB = LiveOpsABTesting;
    reg.addRecord<AB>("LiveOpsABTesting")
        .field("testOn", &AB::testOn)
        .field("testWorkDayOn", &AB::testWorkDayOn)
        .field("testWeekendOn", &AB::testWeekendOn)
        .field("valueWorkdayEvent", &AB::valueWorkdayEvent)
        .field("WorkdayEventLengthA", &AB::WorkdayEventLengthA)
        .field("WorkdayEventLengthB", &AB::WorkdayEventLengthB)
        .field("valueWeekendEvent", &AB::valueWeekendEvent)
        .field("WeekendEventLengthA", &AB::WeekendEventLengthA)
        .field("WeekendEventLengthB", &AB::WeekendEventLengthB)
        .field("WorkdayEventLengthDefault", &AB::WorkdayEventLengthDefault)
        .field("WeekendEventLengthDefault", &AB::WeekendEventLengthDefault);
    using F = LiveOpsField;
    reg.addRecord<F>("LiveOpsField")
        .field("LiveOpsName", &F::LiveOpsName)
        .field("liveOpsSettings", &F::liveOpsSettings)
        .field("eventActive", &F::eventActive)
        .field("numberToStartEvent", &F::numberToStartEvent)
        .field("maxNumberToStartEvent", &F::maxNumberToStartEvent)
        .field("maxParticipantsPerTable", &F::maxParticipantsPerTable)
        .field("initialNumberOfBotsPerTable", &F::initialNumberOfBotsPerTable)
        .field("scoreForSkippedLevel", &F::scoreForSkippedLevel)
        .field("scoreForRepeatLevel", &F::scoreForRepeatLevel)
        .field("scoreMinimum", &F::scoreMinimum)
        .field("userApplicationTimeLimitInMinutes", &F::userApplicationTimeLimitInMinutes)
        .field("devTestActive", &F::devTestActive)
        .field("reward1stPlace", &F::reward1stPlace)
        .field("reward2ndPlace", &F::reward2ndPlace)
        .field("reward3rdPlace", &F::reward3rdPlace)
        .field("rewardNthPlace", &F::rewardNthPlace)
        .field("workdayreward1stPlace", &F::workdayreward1stPlace)
        .field("workdayreward2ndPlace", &F::workdayreward2ndPlace)
        .field("workdayreward3rdPlace", &F::workdayreward3rdPlace)
        .field("workdayrewardNthPlace", &F::workdayrewardNthPlace)
        .field("scoresScheme", &F::scoresScheme);
    reg.addRecord<LiveOpsData::Field>("LiveOpsData.Field").field("liveOpsList", &LiveOpsData::Field::liveOpsList);
    reg.addRecord<LiveOpsData>("LiveOpsData").field("field", &LiveOpsData::field);
    reg.addRecord<SingleBotData>("SingleBotData")
        .field("First_Name", &SingleBotData::First_Name)
        .field("Last_Name", &SingleBotData::Last_Name)
        .field("Gender", &SingleBotData::Gender)
        .field("Country", &SingleBotData::Country)
        .field("Ages", &SingleBotData::Ages)
        .field("Image_URL", &SingleBotData::Image_URL);
    reg.addRecord<AllBotsData>("AllBotsData").field("listOfBots", &AllBotsData::listOfBots);
    reg.addComponent<FirebaseCustomController, Behaviour>("FirebaseCustomController")
        .method("InitializeFirebaseNew", &FirebaseCustomController::InitializeFirebaseNew)
        .method("CallForceFetch", &FirebaseCustomController::CallForceFetch)
        .method("CallForceFetchWithDelay", &FirebaseCustomController::CallForceFetchWithDelay)
        .method("TryActivateLiveOps", &FirebaseCustomController::TryActivateLiveOps)
        .method("OptedInLiveOpsEvent", &FirebaseCustomController::OptedInLiveOpsEvent);
    reg.addComponent<NewSpecialOffersManager, Behaviour>("NewSpecialOffersManager")
        .field("catalogueFile", &NewSpecialOffersManager::catalogueFile)
        .field("enableDebugLogs", &NewSpecialOffersManager::enableDebugLogs)
        .method("ProcessRemoteConfig", &NewSpecialOffersManager::ProcessRemoteConfig)
        .method("OnSessionStart", &NewSpecialOffersManager::OnSessionStart)
        .method("TestShowActiveOffersInfo", &NewSpecialOffersManager::TestShowActiveOffersInfo);
    reg.addComponent<LiveOpsController, Behaviour>("LiveOpsController")
        .field("liveOpsSettings", &LiveOpsController::liveOpsSettings)
        .field("loaderLiveOps", &LiveOpsController::loaderLiveOps)
        .method("TimerCounter", &LiveOpsController::TimerCounter)
        .method("CheckEvent", &LiveOpsController::CheckEvent)
        .method("DisableLoader", &LiveOpsController::DisableLoader)
        .method("StartLiveOpsOnLevelStart", &LiveOpsController::StartLiveOpsOnLevelStart)
        .method("LiveOpsButtonClicked", &LiveOpsController::LiveOpsButtonClicked)
        .method("CollectRewards", &LiveOpsController::CollectRewards)
        .field("defaultAvatars", &LiveOpsController::defaultAvatars)
        .field("avatarHosts", &LiveOpsController::avatarHosts)
        .field("placeholderAvatarUrl", &LiveOpsController::placeholderAvatarUrl);
    registerLeaderboardTypes();
}

} // namespace game
