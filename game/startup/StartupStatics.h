#pragma once
// The start-up and platform services subsystem's process-wide values: every mutable
// static of its classes is a field here, which the classes name through static
// references (`Class::name`), and its switches in `Constants` (through
// StartupConstants). Main thread only; resetGameState puts each back to the value
// written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <string>

namespace game {

class AssetManagementPlayDeliveryController;
class GameServicesController;
class GDPRController;
class LoadingSceneController;
class SpecialFontController;
class AddressableHandleCollector;
class AssetManagementController;
class MiscellaneousHelper;
class AttributionController;
class CustomGoogleGameCenterController;
class SteamCloudSaveLoad;
class SteamAchievements;
class SteamHighscoreUIScript;
class CustomAppleGameCenterController;
class CustomHuaweiGameCenterController;
class NotificationsManager;
class Emojis;
class LocalizationManager;
class CustomDialogBridge;
class DeviceAnalyzerManager;
class GPlayAppReview;
class IconWorkLifecycle;

enum class PlatformType { GooglePlay = 0, IOS = 1, Huawei = 2, Steam = 3, Pro = 4 };

struct StartupStatics {
    bool saveDialogActive = false;
    int tempActiveSlot = -1;
    PlatformType platformType = PlatformType::GooglePlay;
    bool revoke_consent_settings_required = false;
    std::string updateAchivementFlag = "UpdateAchivementFlag";
    bool testLocalNotifications = false;
    bool notificationsEnabled = true;
    int engagementFirstNotifTimeInDays = 3;
    int engagementSecondNotifTimeInDays = 6;
    int engagementThirdNotifTimeInDays = 9;
    int engagementFourthNotifTimeInDays = 12;
    engine::Handle<AssetManagementPlayDeliveryController> assetManagementPlayDeliveryController;
    engine::Handle<GameServicesController> gameServicesController;
    engine::Handle<GDPRController> gdprController;
    engine::Handle<LoadingSceneController> loadingSceneController;
    engine::Handle<SpecialFontController> specialFontController;
    engine::Handle<AddressableHandleCollector> addressableHandleCollector;
    engine::Handle<AssetManagementController> assetManagementController;
    engine::Handle<MiscellaneousHelper> miscellaneousHelper;
    engine::Handle<AttributionController> attributionController;
    engine::Handle<CustomGoogleGameCenterController> customGoogleGameCenterController;
    engine::Handle<SteamCloudSaveLoad> steamCloudSaveLoad;
    engine::Handle<SteamAchievements> steamAchievements;
    engine::Handle<SteamHighscoreUIScript> steamHighscoreUIScript;
    engine::Handle<CustomAppleGameCenterController> customAppleGameCenterController;
    engine::Handle<CustomHuaweiGameCenterController> customHuaweiGameCenterController;
    bool isFormAvailable = false;     // GDPRController
    bool downloadAllMode = false;     // LevelFailedToLoadNewDialog
    bool askFromMainMenu = true;      // AskDownloadDialog::fromMainMenu
    bool mainMenuAskPending = false;  // AskDownloadDialog: the main menu waits for the pack states
    int backendStarts = 0;            // GDPRController::InitializeFirebaseNew calls
    std::string currentVersion;       // VersionController::CURRENT_VERSION
    bool firstEnter = false;          // VersionController::FIRST_ENTER

    std::string campaignName = "Unknown"; // AttributionController
    bool conversionSet = false;           // AttributionController
    bool fetchDataAsyncAAF = false;       // AttributionController: a remote fetch is asked for

    // Notifications, consent-step texts, device tier, review, launcher icon.
    engine::Handle<NotificationsManager> notificationsManager;
    engine::Handle<Emojis> emojisInstance;
    int numberOfScheduledNotifications = 0; // NotificationsManager
    bool serial_rewards = false;            // NotificationsManager
    engine::Handle<LocalizationManager> consentLocalizationManager;
    bool systemLangDetected = false; // LocalizationManager
    int systemDeviceLang = 0;        // LocalizationManager::_SystemDeviceLang
    engine::Event<> localizeUITexts; // LocalizationManager::LocalizeUITexts
    engine::Handle<CustomDialogBridge> customDialogBridge;
    engine::Handle<DeviceAnalyzerManager> deviceAnalyzerManager;
    int qualityLevel = 2;               // DeviceAnalyzerManager: the quality level in force
    float renderResolutionFactor = 1;   // DeviceAnalyzerManager: render size over screen size
    engine::Handle<GPlayAppReview> gPlayAppReview;
    engine::Handle<IconWorkLifecycle> iconWorkLifecycle;

    bool operator==(const StartupStatics&) const = default;
};

inline StateOwner<StartupStatics> startupStatics{"startup"};

// The start-up and platform services switches under the names `Constants` gives them
// (Constants derives from this).
struct StartupConstants {
    using PlatformType = game::PlatformType;
    static inline bool& saveDialogActive = startupStatics.saveDialogActive;
    static inline int& tempActiveSlot = startupStatics.tempActiveSlot;
    static inline PlatformType& platformType = startupStatics.platformType;
    static inline bool& revoke_consent_settings_required = startupStatics.revoke_consent_settings_required;
    static inline std::string& updateAchivementFlag = startupStatics.updateAchivementFlag;
    static inline bool& testLocalNotifications = startupStatics.testLocalNotifications;
    static inline bool& notificationsEnabled = startupStatics.notificationsEnabled;
    static inline int& engagementFirstNotifTimeInDays = startupStatics.engagementFirstNotifTimeInDays;
    static inline int& engagementSecondNotifTimeInDays = startupStatics.engagementSecondNotifTimeInDays;
    static inline int& engagementThirdNotifTimeInDays = startupStatics.engagementThirdNotifTimeInDays;
    static inline int& engagementFourthNotifTimeInDays = startupStatics.engagementFourthNotifTimeInDays;
};

} // namespace game
