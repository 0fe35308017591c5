/*
 * Fills the type registry with the start-up and platform service components, each under a string
 * name with its base type and the fields and methods listed for it. registerStartupTypes is the
 * entry point: it hands analytics a consent reader, passes the one shared registry through two
 * local helpers and the save and notification registrars, and ends with its own list. A member
 * without a line here still works from C++ but gets no entry. The strings are separate from the
 * C++ identifiers, so renaming a member leaves its registered name unchanged until the string is
 * edited too.
 */
#include "game/startup/StartupTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/analytics/AnalyticsSources.h"
#include "game/startup/ConsentAnswers.h"
#include "game/startup/AskDownloadDialog.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/DownloadDialog.h"
#include "game/startup/DownloadFontDialog.h"
#include "game/startup/DownloadOnMobileDataDialog.h"
#include "game/startup/DownloadOnWifiDialog.h"
#include "game/startup/DownloadWallTestSwitches.h"
#include "game/startup/GDPRController.h"
#include "game/startup/GameServicesController.h"
#include "game/startup/LevelFailedToLoadNewDialog.h"
#include "game/startup/LoadingSceneController.h"
#include "game/startup/NeutralAgeScreenController.h"
#include "game/startup/PartedDownloadDialog.h"
#include "game/startup/SpecialFontController.h"
#include "game/startup/AddressableHandleCollector.h"
#include "game/Constants.h"
#include "game/localization/LocalizeMe.h"
#include "game/startup/AssetManagementController.h"
#include "game/startup/AttributionController.h"
#include "game/startup/DisableIfPlatform.h"
#include "game/startup/DisableIfTarnwick.h"
#include "game/startup/EnableIfPlatform.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/startup/ShowAppVersion.h"
#include "game/startup/TorqLibraryHelper.h"
#include "game/startup/VersionController.h"
#include "game/startup/gameservices/CustomGoogleGameCenterController.h"
#include "game/startup/pc/CloudManagementBinder.h"
#include "game/startup/pc/CustomAppleGameCenterController.h"
#include "game/startup/pc/CustomHuaweiGameCenterController.h"
#include "game/startup/pc/CustomSteamGameCenterController.h"
#include "game/startup/pc/LeaderboardController.h"
#include "game/startup/pc/LeaderboardSlot.h"
#include "game/startup/pc/SteamAchievements.h"
#include "game/startup/pc/SteamCloudSaveLoad.h"
#include "game/startup/pc/SteamHighscoreUIScript.h"
#include "game/startup/pc/SteamLeaderboardSlotScript.h"
#include "game/startup/save/SaveTypes.h"
#include "game/startup/notifications/NotificationTypes.h"

namespace game {

namespace {

// Registers the game services front and the Google controller. The alias G is local to this
// function and stands for GameServicesController, which keeps each pair of string and member
// pointer short. The compiler checks the pointer and not the string: a slip in "HintUsed" would
// still build and register another name.
void registerGameServicesTypes(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    using G = GameServicesController;
    reg.addComponent<G, Behaviour>("GameServicesController")
        .field("hintsUsedStat", &G::hintsUsedStat)
        .field("skipsUsedStat", &G::skipsUsedStat)
        .field("levelsCompletedStat", &G::levelsCompletedStat)
        .field("miniGamesCompletedStat", &G::miniGamesCompletedStat)
        .field("itemCollectedStat", &G::itemCollectedStat)
        .field("initialized", &G::initialized)
        .method("HintUsed", &G::HintUsed)
        .method("SkipUsed", &G::SkipUsed)
        .method("RewardedVideoWatched", &G::RewardedVideoWatched)
        .method("MiniGameCompleted", &G::MiniGameCompleted)
        .method("ItemCollected", &G::ItemCollected)
        .method("LevelComplete", &G::LevelComplete)
        .method("AllLevelsCompleted", &G::AllLevelsCompleted)
        .method("TutorialCompleted", &G::TutorialCompleted)
        .method("ChapterDone", &G::ChapterDone)
        .method("SendScoreToLeaderboard", &G::SendScoreToLeaderboard)
        .method("Initialize", &G::Initialize)
        .method("CheckGameUpdate", &G::CheckGameUpdate)
        .method("ShowAchievements", &G::ShowAchievements)
        .method("ShowLeaderboard", &G::ShowLeaderboard)
        .method("UpdateAchivements", &G::UpdateAchivements)
        .method("ResetAllAchievements", &G::ResetAllAchievements)
        .method("SuccessfulLogIn", &G::SuccessfulLogIn)
        .method("FixSteamStats", &G::FixSteamStats)
        .method("InitSteamStats", &G::InitSteamStats)
        .method("LateSetStats", &G::LateSetStats);
    using C = CustomGoogleGameCenterController;
    // The string here is ShowLeaderBoard with a capital B, while GameServicesController registers
    // ShowLeaderboard, so the two names differ. The variants ending in WithDelay are entries of
    // their own, since each name leads to one member and not to a family of them.
    reg.addComponent<C, Behaviour>("CustomGoogleGameCenterController")
        .field("isLoggedIn", &C::isLoggedIn)
        .field("currentlyLoggingIn", &C::currentlyLoggingIn)
        .field("initialized", &C::initialized)
        .field("newMethods", &C::newMethods)
        .field("gpgLeaderboardId", &C::gpgLeaderboardId)
        .method("Initialize", &C::Initialize)
        .method("LogIn", &C::LogIn)
        .method("LogInCallback", &C::LogInCallback)
        .method("CheckLogInWithDelay", &C::CheckLogInWithDelay)
        .method("LogOut", &C::LogOut)
        .method("PublishScoreToLeaderboard", &C::PublishScoreToLeaderboard)
        .method("ShowLeaderBoard", &C::ShowLeaderBoard)
        .method("ShowLeaderBoardWithDelay", &C::ShowLeaderBoardWithDelay)
        .method("ShowAchievements", &C::ShowAchievements)
        .method("ShowAchievementsWithDelay", &C::ShowAchievementsWithDelay)
        .method("NotLogInCallback", &C::NotLogInCallback);
}

// Registers the cloud save, achievement, leaderboard and remaining platform controllers. Each
// alias is declared just before its use but stays in scope to the end of the function, so a new
// one needs a letter not taken yet: A, L, S, H, R, W and B are in use, and giving one of them to a
// second type would not compile.
void registerPcTypes(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    reg.addComponent<SteamCloudSaveLoad, Behaviour>("SteamCloudSaveLoad")
        .field("steamID", &SteamCloudSaveLoad::steamID)
        .field("tutorialZavrsen", &SteamCloudSaveLoad::tutorialZavrsen)
        .method("PrepareToSave", &SteamCloudSaveLoad::PrepareToSave);
    using A = SteamAchievements;
    // A record and not a component, so the call takes no base type. Its name joins the outer and
    // the nested class with a plus sign, as .NET writes nested types, and not with the two colons
    // of C++. It is registered ahead of SteamAchievements, the class it is nested in.
    reg.addRecord<A::AchievementObject>("SteamAchievements+AchievementObject")
        .field("achievementID", &A::AchievementObject::achievementID)
        .field("numberToActivate", &A::AchievementObject::numberToActivate)
        .field("currentNumber", &A::AchievementObject::currentNumber);
    reg.addComponent<A, Behaviour>("SteamAchievements")
        .field("achievementObjects", &A::achievementObjects)
        .method("LoadPendingAchievements", &A::LoadPendingAchievements)
        .method("SavePendingAchievements", &A::SavePendingAchievements)
        .method("RestartAchievementInfo", &A::RestartAchievementInfo)
        .method("IncrementAchievement", &A::IncrementAchievement)
        .method("UnlockAchievement", &A::UnlockAchievement)
        .method("ResetAchievements", &A::ResetAchievements)
        .method("RetryPendingAchievements", &A::RetryPendingAchievements);
    using L = LeaderboardController;
    // LeftBumper and PreviousLeaderboard are registered apart, as are RightBumper and
    // NextLeaderboard; dropping one as a seeming duplicate would remove its name from the
    // registry.
    reg.addComponent<L, Behaviour>("LeaderboardController")
        .field("leaderboardSlotTemplate", &L::leaderboardSlotTemplate)
        .field("leaderboardSlotHolder", &L::leaderboardSlotHolder)
        .field("leaderboardSlots", &L::leaderboardSlots)
        .field("leftArrow", &L::leftArrow)
        .field("rightArrow", &L::rightArrow)
        .field("scrollRect", &L::scrollRect)
        .field("moveSens", &L::moveSens)
        .method("SpawnSlots", &L::SpawnSlots)
        .method("CheckRefresh", &L::CheckRefresh)
        .method("RefreshLeaderboard", &L::RefreshLeaderboard)
        .method("CheckArrows", &L::CheckArrows)
        .method("LeftBumper", &L::LeftBumper)
        .method("RightBumper", &L::RightBumper)
        .method("PreviousLeaderboard", &L::PreviousLeaderboard)
        .method("NextLeaderboard", &L::NextLeaderboard);
    using S = LeaderboardSlot;
    // Fields only: no method of the slot has an entry. One that has to be found by name needs its
    // own line here.
    reg.addComponent<S, Behaviour>("LeaderboardSlot")
        .field("avatarImage", &S::avatarImage)
        .field("rankText", &S::rankText)
        .field("userNameText", &S::userNameText)
        .field("pointsText", &S::pointsText)
        .field("pointsLocalization", &S::pointsLocalization)
        .field("backgroundImage", &S::backgroundImage)
        .field("dividerObj", &S::dividerObj)
        .field("yellowColor", &S::yellowColor)
        .field("medals", &S::medals)
        .field("myUser", &S::myUser);
    using H = SteamHighscoreUIScript;
    // The one type here where a string and its member differ: the registered name id leads to
    // highscoreId. Writing "highscoreId" to make them match would drop the name id from the
    // registry.
    reg.addComponent<H, Behaviour>("SteamHighscoreUIScript")
        .field("loading", &H::loading)
        .field("content", &H::content)
        .field("closeButton", &H::closeButton)
        .field("playerStats", &H::playerStats)
        .field("slots", &H::slots)
        .field("id", &H::highscoreId)
        .method("BtnBeginFillLeaderboardGlobal", &H::BtnBeginFillLeaderboardGlobal)
        .method("StopLoading", &H::StopLoading)
        .method("BtnBeginFillLeaderboardLocal", &H::BtnBeginFillLeaderboardLocal)
        .method("BtnBeginFillLeaderboardFriends", &H::BtnBeginFillLeaderboardFriends);
    using R = SteamLeaderboardSlotScript;
    // These names use underscores, unlike those of LeaderboardSlot: avatar_image here against
    // avatarImage there. Names belong to their type, so lines can't be copied from one slot class
    // to the other.
    reg.addComponent<R, Behaviour>("SteamLeaderboardSlotScript")
        .field("index_text", &R::index_text)
        .field("avatar_image", &R::avatar_image)
        .field("name_text", &R::name_text)
        .field("points_text", &R::points_text)
        .field("trophies", &R::trophies);
    reg.addComponent<CustomSteamGameCenterController, Behaviour>("CustomSteamGameCenterController");
    // The field is loggedIn here, where the Google and Huawei controllers register isLoggedIn;
    // code that goes by name can't treat the three alike.
    reg.addComponent<CustomAppleGameCenterController, Behaviour>("CustomAppleGameCenterController")
        .field("loggedIn", &CustomAppleGameCenterController::loggedIn);
    using W = CustomHuaweiGameCenterController;
    reg.addComponent<W, Behaviour>("CustomHuaweiGameCenterController")
        .field("isLoggedIn", &W::isLoggedIn)
        .field("currentlyLoggingIn", &W::currentlyLoggingIn)
        .field("initialized", &W::initialized)
        .field("newMethods", &W::newMethods);
    using B = CloudManagementBinder;
    reg.addComponent<B, Behaviour>("CloudManagementBinder")
        .method("InitCloud", &B::InitCloud)
        .method("SaveFile", &B::SaveFile)
        .method("SaveFilesFromCloud", &B::SaveFilesFromCloud);
}

} // namespace

void registerStartupTypes() {
    // A function and not three ready values: the answers are read when it is called, so a choice
    // made after registration is seen. Building the AnalyticsConsent here once would freeze what
    // was known at this point. The three answers go over by position, known first, then analytics,
    // then attribution, so their order must be kept.
    AnalyticsSources::setConsent([] {
        return AnalyticsConsent{ConsentAnswers::known(), ConsentAnswers::analyticsAllowed(), ConsentAnswers::attributionAllowed()};
    });
    using engine::Behaviour;
    // A reference, because the helpers and the entries below must all write to the shared
    // registry; a local copy would be filled and then lost at the end of the function.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    registerGameServicesTypes(reg);
    registerPcTypes(reg);
    // The save and notification types come from registrars of their own, which take the same
    // registry; a component of those groups belongs there and not in this list.
    registerSaveTypes(reg);
    registerNotificationTypes(reg);
    reg.addComponent<AssetManagementPlayDeliveryController, Behaviour>("AssetManagementPlayDeliveryController")
        .field("externalGroupLabels", &AssetManagementPlayDeliveryController::externalGroupLabels)
        .field("totalSizeMB", &AssetManagementPlayDeliveryController::totalSizeMB)
        .method("EnableCallFinishReactionAgain", &AssetManagementPlayDeliveryController::EnableCallFinishReactionAgain)
        .method("CheckLevelDownloadState", &AssetManagementPlayDeliveryController::CheckLevelDownloadState);
    // JustLoad has an entry here and is also called directly by
    // SpecialFontController::ContinueToApp, so a change to it touches both ways in. Two of the
    // members begin with an underscore, and their strings keep it: _neutralAgeScreenController and
    // _loader.
    reg.addComponent<GDPRController, Behaviour>("GDPRController")
        .field("_neutralAgeScreenController", &GDPRController::_neutralAgeScreenController)
        .field("_loader", &GDPRController::_loader)
        .field("testDevices", &GDPRController::testDevices)
        .field("testGDPR", &GDPRController::testGDPR)
        .field("useNeutralAgeScreen", &GDPRController::useNeutralAgeScreen)
        .field("sceneToLoad", &GDPRController::sceneToLoad)
        .field("didContinueToApp", &GDPRController::didContinueToApp)
        .method("TimedOut", &GDPRController::TimedOut)
        .method("JustLoad", &GDPRController::JustLoad);
    // Only part of the wheel's settings have entries. alphaFactor and scaleFactor have none, so
    // nothing here can move them from their defaults of 0.5 and 0.8, and acceptBtnAction, a
    // std::function, is left to C++ code to set. currentIndex is listed although it changes as the
    // wheel turns. Each arrow needs both of its entries, the press and the release, because
    // holding it keeps the wheel stepping.
    reg.addComponent<NeutralAgeScreenController, Behaviour>("NeutralAgeScreenController")
        .field("TransformsArray", &NeutralAgeScreenController::TransformsArray)
        .field("confirmBtn", &NeutralAgeScreenController::confirmBtn)
        .field("initialLerpTime", &NeutralAgeScreenController::initialLerpTime)
        .field("endYear", &NeutralAgeScreenController::endYear)
        .field("startYear", &NeutralAgeScreenController::startYear)
        .field("initilAge", &NeutralAgeScreenController::initilAge)
        .field("currentIndex", &NeutralAgeScreenController::currentIndex)
        .method("DownArrowPressed", &NeutralAgeScreenController::DownArrowPressed)
        .method("DownArrowReleased", &NeutralAgeScreenController::DownArrowReleased)
        .method("UpArrowPressed", &NeutralAgeScreenController::UpArrowPressed)
        .method("UpArrowReleased", &NeutralAgeScreenController::UpArrowReleased)
        .method("ConfirmBtnClicked", &NeutralAgeScreenController::ConfirmBtnClicked);
    reg.addComponent<LoadingSceneController, Behaviour>("LoadingSceneController")
        .field("sceneToLoad", &LoadingSceneController::sceneToLoad)
        .method("SetDeviceAnalyzeDone", &LoadingSceneController::SetDeviceAnalyzeDone);
    // initFinished has an entry while initFailed and callAfterInitFinised don't, so a reader by
    // name sees that the content system has started but can't tell a failure from a wait still
    // running. No method is listed, so CheckForSpecialFonts, StartFontDownload and ContinueToApp
    // can't be reached through this entry.
    reg.addComponent<SpecialFontController, Behaviour>("SpecialFontController")
        .field("specialFontsLang", &SpecialFontController::specialFontsLang)
        .field("downloadDialog", &SpecialFontController::downloadDialog)
        .field("downloadFontDialog", &SpecialFontController::downloadFontDialog)
        .field("key", &SpecialFontController::key)
        .field("initFinished", &SpecialFontController::initFinished);
    // The fields shared by the dialogs that derive from this type are listed once, here.
    // DownloadFontDialog and DownloadDialog name it as their base below, and it stands ahead of
    // both; keep that order when moving entries.
    reg.addComponent<PartedDownloadDialog, Behaviour>("PartedDownloadDialog")
        .field("parts", &PartedDownloadDialog::parts)
        .field("progressBar", &PartedDownloadDialog::progressBar)
        .field("percentProgressText", &PartedDownloadDialog::percentProgressText);
    // The entries are the handlers of its three buttons. SetUpInfoText, SetProgress and
    // DownloadFailed have none, as SpecialFontController calls them through a typed handle.
    reg.addComponent<DownloadFontDialog, PartedDownloadDialog>("DownloadFontDialog")
        .method("DownloadButtonClicked", &DownloadFontDialog::DownloadButtonClicked)
        .method("TryAgainButtonClicked", &DownloadFontDialog::TryAgainButtonClicked)
        .method("LaterButtonClicked", &DownloadFontDialog::LaterButtonClicked);
    reg.addComponent<DownloadWallTestSwitches, Behaviour>("DownloadWallTestSwitches");
    // The base given is Behaviour and not PartedDownloadDialog, so progressBar and
    // percentProgressText are listed here again for this type. In place of one parts list it has a
    // named field for each situation, such as notEnoughSpaceObj, so a new situation takes both a
    // member and a line here.
    reg.addComponent<LevelFailedToLoadNewDialog, Behaviour>("LevelFailedToLoadNewDialog")
        .field("downloadInfoObj", &LevelFailedToLoadNewDialog::downloadInfoObj)
        .field("downloadProgressObj", &LevelFailedToLoadNewDialog::downloadProgressObj)
        .field("downloadAutoProgressObj", &LevelFailedToLoadNewDialog::downloadAutoProgressObj)
        .field("gameUpdateInfoObj", &LevelFailedToLoadNewDialog::gameUpdateInfoObj)
        .field("notEnoughSpaceObj", &LevelFailedToLoadNewDialog::notEnoughSpaceObj)
        .field("noInternetConnectionObj", &LevelFailedToLoadNewDialog::noInternetConnectionObj)
        .field("playStoreNotFoundObj", &LevelFailedToLoadNewDialog::playStoreNotFoundObj)
        .field("accessDeniedInfoObj", &LevelFailedToLoadNewDialog::accessDeniedInfoObj)
        .field("apiNotAvailableObj", &LevelFailedToLoadNewDialog::apiNotAvailableObj)
        .field("packUnavailableObj", &LevelFailedToLoadNewDialog::packUnavailableObj)
        .field("gameNotAvailableObj", &LevelFailedToLoadNewDialog::gameNotAvailableObj)
        .field("otherProblemObj", &LevelFailedToLoadNewDialog::otherProblemObj)
        .field("cheatSettingsDialog", &LevelFailedToLoadNewDialog::cheatSettingsDialog)
        .field("dialogTxt", &LevelFailedToLoadNewDialog::dialogTxt)
        .field("progressBar", &LevelFailedToLoadNewDialog::progressBar)
        .field("percentProgressText", &LevelFailedToLoadNewDialog::percentProgressText)
        .field("noInternetLoader", &LevelFailedToLoadNewDialog::noInternetLoader)
        .field("noInternetText", &LevelFailedToLoadNewDialog::noInternetText)
        .field("totalSizeMB", &LevelFailedToLoadNewDialog::totalSizeMB)
        .field("downloadInProgress", &LevelFailedToLoadNewDialog::downloadInProgress)
        .method("CheckAssetsState", &LevelFailedToLoadNewDialog::CheckAssetsState)
        .method("StartDownload", &LevelFailedToLoadNewDialog::StartDownload)
        .method("TryDownloadAgainButton", &LevelFailedToLoadNewDialog::TryDownloadAgainButton)
        .method("CloseButton", &LevelFailedToLoadNewDialog::CloseButton)
        .method("NoInternetTryAgainButton", &LevelFailedToLoadNewDialog::NoInternetTryAgainButton)
        .method("OpenWiFiButton", &LevelFailedToLoadNewDialog::OpenWiFiButton)
        .method("FreeSpaceButtonClicked", &LevelFailedToLoadNewDialog::FreeSpaceButtonClicked)
        .method("UpdateNowButton", &LevelFailedToLoadNewDialog::UpdateNowButton)
        .method("ReviewPermissionsButton", &LevelFailedToLoadNewDialog::ReviewPermissionsButton)
        .method("UpdateGMSButton", &LevelFailedToLoadNewDialog::UpdateGMSButton);
    reg.addComponent<AskDownloadDialog, Behaviour>("AskDownloadDialog")
        .field("levelCountText", &AskDownloadDialog::levelCountText)
        .method("OnDownloadClick", &AskDownloadDialog::OnDownloadClick)
        .method("RefreshLevelCount", &AskDownloadDialog::RefreshLevelCount);
    // Stands after PartedDownloadDialog and before the two dialogs built on it, so each base
    // precedes what derives from it. myId and the two methods are listed at this level and not
    // repeated below.
    reg.addComponent<DownloadDialog, PartedDownloadDialog>("DownloadDialog")
        .field("myId", &DownloadDialog::myId)
        .method("DownloadButtonClicked", &DownloadDialog::DownloadButtonClicked)
        .method("TryAgainAutoDownload", &DownloadDialog::TryAgainAutoDownload);
    // The chain to Behaviour runs through DownloadDialog and PartedDownloadDialog; only dialogTxt
    // and FixMBInText are added at this level.
    reg.addComponent<DownloadOnMobileDataDialog, DownloadDialog>("DownloadOnMobileDataDialog")
        .field("dialogTxt", &DownloadOnMobileDataDialog::dialogTxt)
        .method("FixMBInText", &DownloadOnMobileDataDialog::FixMBInText);
    // Adds no members of its own; the line ties the name to DownloadDialog as its base.
    reg.addComponent<DownloadOnWifiDialog, DownloadDialog>("DownloadOnWifiDialog");
    reg.addComponent<AddressableHandleCollector, Behaviour>("AddressableHandleCollector");
    reg.addComponent<AssetManagementController, Behaviour>("AssetManagementController")
        .field("forceWall", &AssetManagementController::forceWall)
        .field("forceOffline", &AssetManagementController::forceOffline)
        .field("forceLowStorage", &AssetManagementController::forceLowStorage)
        .field("forceMobileData", &AssetManagementController::forceMobileData)
        .method("LevelsLoaded", &AssetManagementController::LevelsLoaded)
        .method("LevelFinishedReaction", &AssetManagementController::LevelFinishedReaction)
        .method("NoInternetOnLevelLoadShown", &AssetManagementController::NoInternetOnLevelLoadShown)
        .method("StopCheckingOnRepeat", &AssetManagementController::StopCheckingOnRepeat)
        .method("CleanCache", &AssetManagementController::CleanCache)
        .method("CancelDownloads", &AssetManagementController::CancelDownloads)
        .method("RestartDownloads", &AssetManagementController::RestartDownloads);
    reg.addComponent<AttributionController, Behaviour>("AttributionController")
        .field("isDebug", &AttributionController::isDebug)
        .field("getConversionData", &AttributionController::getConversionData)
        .method("StartAttribution", &AttributionController::StartAttribution)
        .method("FetchRemoteAfterConversionData", &AttributionController::FetchRemoteAfterConversionData);
    reg.addComponent<VersionController, Behaviour>("VersionController");
    // With nothing bound to versionTextUI, ShowAppVersion::start returns without writing, so the
    // label depends on this one field. kUnread is a compile-time constant and has no entry.
    reg.addComponent<ShowAppVersion, Behaviour>("ShowAppVersion").field("versionTextUI", &ShowAppVersion::versionTextUI);
    reg.addComponent<MiscellaneousHelper, Behaviour>("MiscellaneousHelper")
        .method("OpenSettingsWifi", &MiscellaneousHelper::OpenSettingsWifi)
        .method("OpenSettingsMicrophone", &MiscellaneousHelper::OpenSettingsMicrophone)
        .method("OpenSettingsCamera", &MiscellaneousHelper::OpenSettingsCamera)
        .method("OpenSettingsExternalStorage", &MiscellaneousHelper::OpenSettingsExternalStorage)
        .method("OpenAdsSettings", &MiscellaneousHelper::OpenAdsSettings);
    reg.addComponent<TorqLibraryHelper, Behaviour>("TorqLibraryHelper");
    reg.addComponent<EnableIfPlatform, Behaviour>("EnableIfPlatform").field("platformType", &EnableIfPlatform::platformType);
    // platformType is registered for EnableIfPlatform too, but notType and skipForAmazon only
    // here; a setting added to one of the pair doesn't carry over to the other.
    reg.addComponent<DisableIfPlatform, Behaviour>("DisableIfPlatform")
        .field("platformType", &DisableIfPlatform::platformType)
        .field("notType", &DisableIfPlatform::notType)
        .field("skipForAmazon", &DisableIfPlatform::skipForAmazon);
    // A component added to this group gets its line in this function, with its nearest registered
    // base as the second template argument, as the dialogs above do with DownloadDialog.
    reg.addComponent<DisableIfTarnwick, Behaviour>("DisableIfTarnwick");
}

} // namespace game
