/*
 * Connects the live-ops code to the rest of the game in one call, registerLiveOpsTypes. It first
 * installs the callbacks through which analytics and the offers' signals reach the backend and the
 * offers manager, then enters the settings records, the managers and the dialogs in the engine's
 * TypeRegistry under text names. The callbacks capture nothing and look their target up when they
 * run, so this can be called before any of those objects exists. The names are separate from the
 * C++ identifiers: renaming a member does not rename its entry.
 */
#include "game/liveops/LiveOpsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/analytics/AnalyticsSources.h"
#include "game/analytics/OfferSignals.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/BotsData.h"
#include "game/liveops/LiveOpsData.h"
#include "game/liveops/LiveOpsField.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/board/LeaderboardTypes.h"
#include "game/liveops/NewSpecialOffersManager.h"

#include "game/liveops/LiveOpsButtonController.h"
#include "game/liveops/LiveOpsEnteranceBackupDialog.h"
#include "game/liveops/LiveOpsEnteranceDialog.h"
#include "game/liveops/LiveOpsFinishedDialog.h"
#include "game/liveops/LiveOpsHeldHintsDialog.h"
#include "game/liveops/LiveOpsPostStartDialog.h"
#include "game/liveops/LiveOpsPreStartDialog.h"
#include "game/liveops/LiveOpsRewardDialog.h"

#include "game/liveops/templates/TemplatesTypes.h"

namespace game {

void registerLiveOpsTypes() {
    // The analytics hub waits for the backend, and leaves purchase states to the live-ops store while it runs.
    AnalyticsSources::setBackendReady([] {
        // A missing backend counts as ready, so analytics does not wait for something that is not
        // there. Only a backend that exists and has not finished initialising holds it back.
        const FirebaseCustomController* backend = FirebaseCustomController::instance.get();
        return !backend || backend->initialized;
    });
    // A function is passed instead of the present value, so switching kinoa_enabled later is
    // noticed at the next query.
    AnalyticsSources::setLiveOpsStore([] { return LiveOpsConstants::kinoa_enabled; });
    // The offers' targeting signals from analytics, earnings and ads.
    using Offers = NewSpecialOffersManager;
    // The callbacks are matched by position: session start, rewarded ad, interstitial ad, purchase
    // in USD. The first three have the same signature, so swapping two of them still compiles and
    // sends the signals to the wrong handler. A signal that arrives while there is no offers
    // manager is dropped, not kept for later.
    OfferSignals::install({
        [] { if (Offers* offers = Offers::instance.get()) offers->OnSessionStart(); },
        [] { if (Offers* offers = Offers::instance.get()) offers->OnRewardedAdWatched(); },
        [] { if (Offers* offers = Offers::instance.get()) offers->OnInterstitialAdShown(); },
        [](float usd) { if (Offers* offers = Offers::instance.get()) offers->OnPurchaseMade(usd); },
    });
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The settings records are entered from the inside out: time score, reward and A/B test first,
    // then LiveOpsField that contains them, then the list and its owner.
    reg.addRecord<LiveOpsTimeScore>("LiveOpsTimeScore")
        .field("maxtime", &LiveOpsTimeScore::maxtime)
        .field("score", &LiveOpsTimeScore::score);
    // The item type travels as its number, so {"itemType": 1, "amount": 5} means five hints; a
    // number outside 0 to 2 is an error and leaves the type as it was.
    reg.addRecord<LiveOpsReward>("LiveOpsReward").field("itemType", &LiveOpsReward::itemType).field("amount", &LiveOpsReward::amount);
    using AB = LiveOpsABTesting;
    // The two value members accept 0 for A, 1 for B and 2 for Default. The capitals are irregular
    // (WorkdayEventLengthA but valueWorkdayEvent), and the names have to be copied exactly as they
    // stand.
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
    // Each string repeats its member's name, and the chain follows the order of the struct. The
    // place rewards come in two sets, reward... and workdayreward..., with the same list type
    // throughout, so a string paired with the wrong member compiles and quietly swaps two prize
    // lists.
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
    // LoadFromJson decodes this inner record and also looks for the key "liveOpsList" by a literal
    // of its own, so the name has to change in both places together.
    reg.addRecord<LiveOpsData::Field>("LiveOpsData.Field").field("liveOpsList", &LiveOpsData::Field::liveOpsList);
    // One level further out, the same settings sit under "field", which is also the wrapper that
    // GetJson writes by hand.
    reg.addRecord<LiveOpsData>("LiveOpsData").field("field", &LiveOpsData::field);
    reg.addRecord<SingleBotData>("SingleBotData")
        .field("First_Name", &SingleBotData::First_Name)
        .field("Last_Name", &SingleBotData::Last_Name)
        .field("Gender", &SingleBotData::Gender)
        .field("Country", &SingleBotData::Country)
        .field("Ages", &SingleBotData::Ages)
        .field("Image_URL", &SingleBotData::Image_URL);
    reg.addRecord<AllBotsData>("AllBotsData").field("listOfBots", &AllBotsData::listOfBots);
    // Components name their base class as the second template argument and can bind methods as
    // well as fields. OptedInLiveOpsEvent is also called directly by optInToLiveEvent, so it is
    // reached both from code and by name.
    reg.addComponent<FirebaseCustomController, Behaviour>("FirebaseCustomController")
        .field("rewardBundleIds", &FirebaseCustomController::rewardBundleIds)
        .field("shopOrderIds", &FirebaseCustomController::shopOrderIds)
        .method("InitializeFirebaseNew", &FirebaseCustomController::InitializeFirebaseNew)
        .method("CallForceFetch", &FirebaseCustomController::CallForceFetch)
        .method("CallForceFetchWithDelay", &FirebaseCustomController::CallForceFetchWithDelay)
        .method("TryActivateLiveOps", &FirebaseCustomController::TryActivateLiveOps)
        .method("OptedInLiveOpsEvent", &FirebaseCustomController::OptedInLiveOpsEvent);
    // OnSessionStart has two ways in, this name and the first callback installed above. The ad and
    // purchase handlers are not bound here and are reached through their callbacks.
    reg.addComponent<NewSpecialOffersManager, Behaviour>("NewSpecialOffersManager")
        .field("catalogueFile", &NewSpecialOffersManager::catalogueFile)
        .field("enableDebugLogs", &NewSpecialOffersManager::enableDebugLogs)
        .method("ProcessRemoteConfig", &NewSpecialOffersManager::ProcessRemoteConfig)
        .method("OnSessionStart", &NewSpecialOffersManager::OnSessionStart)
        .method("TestShowActiveOffersInfo", &NewSpecialOffersManager::TestShowActiveOffersInfo);
    // CollectRewards takes an argument: LiveOpsRewardDialog passes false when it closes. Fields
    // may follow methods in a chain, as the avatar members do here.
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
    // The leaderboard types, and the template types after them, are registered by functions of
    // their own, so a caller of registerLiveOpsTypes gets them too and need not call those
    // separately.
    registerLeaderboardTypes();

    registerTemplatesTypes();

    // The entrance, pre-start and reward dialogs and the menu button.
    reg.addComponent<LiveOpsHeldHintsDialog, Behaviour>("LiveOpsHeldHintsDialog");
    // The base given here matches the C++ one, LiveOpsHeldHintsDialog, which was registered just
    // before. SetupDialog and SetupSpeechBubbleText have empty bodies, so calling them by name is
    // accepted and does nothing. CanShowLeaderboard is not bound and can be called only from code.
    reg.addComponent<LiveOpsEnteranceDialog, LiveOpsHeldHintsDialog>("LiveOpsEnteranceDialog")
        .method("OptInLiveOpsEvent", &LiveOpsEnteranceDialog::OptInLiveOpsEvent)
        .method("CloseButton", &LiveOpsEnteranceDialog::CloseButton)
        .method("SetupDialog", &LiveOpsEnteranceDialog::SetupDialog)
        .method("SetupSpeechBubbleText", &LiveOpsEnteranceDialog::SetupSpeechBubbleText);
    // BackButton has no name here because the dialog subscribes it to the input manager itself
    // while it is enabled.
    reg.addComponent<LiveOpsEnteranceBackupDialog, LiveOpsHeldHintsDialog>("LiveOpsEnteranceBackupDialog")
        .method("OptInLiveOpsEvent", &LiveOpsEnteranceBackupDialog::OptInLiveOpsEvent)
        .method("CloseButton", &LiveOpsEnteranceBackupDialog::CloseButton);
    // contentTextId decides where the wording comes from: left at -1, the label's own text is the
    // template. TextLocalized can be called by name and also runs through the dialog's own
    // language listener; both end in the same refill of the text. SetupRewards is empty, and
    // LiveOpsFinishedEvent only closes the dialog.
    reg.addComponent<LiveOpsPreStartDialog, LiveOpsHeldHintsDialog>("LiveOpsPreStartDialog")
        .field("contentText", &LiveOpsPreStartDialog::contentText)
        .field("contentTextId", &LiveOpsPreStartDialog::contentTextId)
        .method("SetupDialog", &LiveOpsPreStartDialog::SetupDialog)
        .method("SetupRewards", &LiveOpsPreStartDialog::SetupRewards)
        .method("TextLocalized", &LiveOpsPreStartDialog::TextLocalized)
        .method("CloseButton", &LiveOpsPreStartDialog::CloseButton)
        .method("LiveOpsFinishedEvent", &LiveOpsPreStartDialog::LiveOpsFinishedEvent);
    // The two lists run in parallel, coins, hints, skips, so whoever fills them has to keep the
    // same order in both. SetUpRewards is left out: it needs a bundle, which onEnable supplies.
    reg.addComponent<LiveOpsRewardDialog, Behaviour>("LiveOpsRewardDialog")
        .field("parts", &LiveOpsRewardDialog::parts)
        .field("rewardTexts", &LiveOpsRewardDialog::rewardTexts)
        .method("CloseButton", &LiveOpsRewardDialog::CloseButton);
    reg.addComponent<LiveOpsPostStartDialog, Behaviour>("LiveOpsPostStartDialog")
        .method("SetupDialog", &LiveOpsPostStartDialog::SetupDialog)
        .method("CloseButton", &LiveOpsPostStartDialog::CloseButton);
    // Based directly on Behaviour, so unlike the entrance dialogs it places no hold on the hints.
    // Both bound methods have empty bodies, and calling them by name changes nothing.
    reg.addComponent<LiveOpsFinishedDialog, Behaviour>("LiveOpsFinishedDialog")
        .method("SetupDialog", &LiveOpsFinishedDialog::SetupDialog)
        .method("CloseButton", &LiveOpsFinishedDialog::CloseButton);
    using B = LiveOpsButtonController;
    // The alias only shortens the member pointers; the entry carries the full class name, as with
    // AB and F above.
    reg.addComponent<B, Behaviour>("LiveOpsButtonController")
        .field("buttonObject", &B::buttonObject)
        .field("holder", &B::holder)
        .field("timerHolder", &B::timerHolder)
        .field("timertext", &B::timertext)
        .field("badge", &B::badge)
        .field("badgetext", &B::badgetext)
        .field("collectRewardHolder", &B::collectRewardHolder)
        .field("blocker", &B::blocker)
        .field("analyticsEventControl", &B::analyticsEventControl)
        .method("LiveEventsButtonClick", &B::LiveEventsButtonClick)
        .method("Disabled", &B::Disabled)
        .method("PreStarted", &B::PreStarted)
        .method("Finished", &B::Finished);
}

} // namespace game
