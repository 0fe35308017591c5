/*
 * Tells the type registry which notification, consent, device-tier, review and icon types exist
 * and which of their fields and methods can be reached by name. registerNotificationTypes is the
 * entry point and calls four file-local helpers, one per group. Each field or method entry pairs a
 * string with a member pointer: the compiler checks the pointer, so a removed member stops the
 * build here, but it does not compare the string with the member's name. When a C++ member is
 * renamed its string has to stay, or data that uses the old name no longer matches.
 */
#include "game/startup/notifications/NotificationTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiText.h"
#include "game/startup/GPlayAppReview.h"
#include "game/startup/IconWorkLifecycle.h"
#include "game/startup/consent/CustomDialogBridge.h"
#include "game/startup/consent/LocalizationManager.h"
#include "game/startup/consent/LocalizationObjectController.h"
#include "game/startup/consent/OnlineConnectionController.h"
#include "game/startup/device/DeviceAnalyzerController.h"
#include "game/startup/device/DeviceAnalyzerManager.h"
#include "game/startup/device/RenderAnalayzer.h"
#include "game/startup/notifications/Emojis.h"
#include "game/startup/notifications/NotificationInit.h"
#include "game/startup/notifications/NotificationSO.h"
#include "game/startup/notifications/NotificationsManager.h"

namespace game {

namespace {

// Records come before the components that hold them: NotificationSO before NotificationsManager,
// which keeps lists of it, and Emojis.OneEmoji before Emojis.Emotikoni before Emojis.
void registerNotifications(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    using N = NotificationSO;
    // notifId does two jobs, so a change in data touches both: the manager maps the opening ids
    // 100, 101, 102, 117 and 118 to rewards, and GetCompleteMsgTextFromNotification uses the same
    // number as an emoji set index.
    reg.addRecord<N>("NotificationSO")
        .field("notifName", &N::notifName)
        .field("notifId", &N::notifId)
        .field("notifTitleText", &N::notifTitleText)
        .field("notifBodyText", &N::notifBodyText)
        .field("dontPostponeNotification", &N::dontPostponeNotification)
        .field("icoIndex", &N::icoIndex)
        .field("bigImageIndex", &N::bigImageIndex)
        .field("soundIndex", &N::soundIndex);
    using M = NotificationsManager;
    // Some of these values do not last as loaded: start() sets canScheudleNotif to false until the
    // permission request is answered, and CheckRewardedNotification clears hasDeliveredNotif
    // before it looks. pendingConsumed_, nextShowDue_ and serial_rewards have no entry; they are
    // working state of a running manager. CheckForNextReward has to keep this name because
    // RewardDialogClosed invokes it by string. The engagement and conditional checks have no entry
    // either and run through CheckAndScheduleAllNotifications.
    reg.addComponent<M, Behaviour>("NotificationsManager")
        .field("maxNumberOfNotificationsAtSameTime", &M::maxNumberOfNotificationsAtSameTime)
        .field("canScheudleNotif", &M::canScheudleNotif)
        .field("hasDeliveredNotif", &M::hasDeliveredNotif)
        .field("notifications", &M::notifications)
        .field("skipNextNotifs", &M::skipNextNotifs)
        .field("engagementNotificationTexts", &M::engagementNotificationTexts)
        .field("engagementNotifications", &M::engagementNotifications)
        .field("conditionalNotificationTexts", &M::conditionalNotificationTexts)
        .field("conditionalNotifications", &M::conditionalNotifications)
        .field("dailyRewardNotificationTexts", &M::dailyRewardNotificationTexts)
        .field("dailyRewardNotifications", &M::dailyRewardNotifications)
        .field("freeCoinsNotificationTexts", &M::freeCoinsNotificationTexts)
        .field("freeCoinsNotifications", &M::freeCoinsNotifications)
        .field("freeHintsNotificationTexts", &M::freeHintsNotificationTexts)
        .field("freeHintsNotifications", &M::freeHintsNotifications)
        .field("purchaseNotFinishedNotificationTexts", &M::purchaseNotFinishedNotificationTexts)
        .field("purchaseNotFinishedNotifications", &M::purchaseNotFinishedNotifications)
        .field("churnReward1", &M::churnReward1)
        .field("churnReward2", &M::churnReward2)
        .field("freeCoinsReward1", &M::freeCoinsReward1)
        .field("motivationReward1", &M::motivationReward1)
        .field("freeHintsReward1", &M::freeHintsReward1)
        .method("SetSkipNextNotif", &M::SetSkipNextNotif)
        .method("CheckRewardedNotification", &M::CheckRewardedNotification)
        .method("RewardDialogClosed", &M::RewardDialogClosed)
        .method("CheckForNextReward", &M::CheckForNextReward)
        .method("CheckAndScheduleAllNotifications", &M::CheckAndScheduleAllNotifications)
        .method("CheckAndScheduleDailyRewardNotifications", &M::CheckAndScheduleDailyRewardNotifications)
        .method("CheckAndScheduleFreeCoinsNotifications", &M::CheckAndScheduleFreeCoinsNotifications)
        .method("CheckAndScheduleFreeHintsNotifications", &M::CheckAndScheduleFreeHintsNotifications)
        .method("CheckAndSchedulePurchaseNotFinishedNotifications",
                &M::CheckAndSchedulePurchaseNotFinishedNotifications);
    // The part before the dot names the enclosing type. It is plain text in the string, so moving
    // the struct to another scope would not change it.
    reg.addRecord<Emojis::OneEmoji>("Emojis.OneEmoji").field("oneEmoji", &Emojis::OneEmoji::oneEmoji);
    // Frame finds a set by its position in notifEmotikoni and does not look at ime_notifikacije,
    // so the order of these records in data matters and their name does not.
    reg.addRecord<Emojis::Emotikoni>("Emojis.Emotikoni")
        .field("ime_notifikacije", &Emojis::Emotikoni::ime_notifikacije)
        .field("nizEmotikonaPreNotifikacije", &Emojis::Emotikoni::nizEmotikonaPreNotifikacije)
        .field("nizEmotikonaPosleNotifikacije", &Emojis::Emotikoni::nizEmotikonaPosleNotifikacije);
    // The manager relies on that order too: engagement texts use sets 0 and 1, daily reward texts
    // use sets 2 and 3.
    reg.addComponent<Emojis, Behaviour>("Emojis")
        .field("notifEmotikoni", &Emojis::notifEmotikoni)
        .field("notifTitleEmotikoni", &Emojis::notifTitleEmotikoni);
    // No field is listed because start() reads none; the entry only lets data name the component.
    reg.addComponent<NotificationInit, Behaviour>("NotificationInit");
}

// An overload added to a method registered here would make its &Class::Method ambiguous, and the
// entry would then need a cast to pick one.
void registerConsentTexts(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    using L = LocalizationManager;
    // Each font is a member with an entry of its own, so one more font needs a line here as well.
    reg.addComponent<L, Behaviour>("LocalizationManager")
        .field("universalFont", &L::universalFont)
        .field("arabicFont", &L::arabicFont)
        .field("koreanFont", &L::koreanFont)
        .field("japanFont", &L::japanFont)
        .field("thaiFont", &L::thaiFont)
        .field("chineseFont", &L::chineseFont)
        .method("SetupLocalization", &L::SetupLocalization)
        .method("InvalidateXmlNode", &L::InvalidateXmlNode);
    reg.addComponent<LocalizationObjectController, Behaviour>("LocalizationObjectController")
        .field("indexInXml", &LocalizationObjectController::indexInXml)
        .field("lastTextLocalizationLanguage", &LocalizationObjectController::lastTextLocalizationLanguage)
        .method("Localize", &LocalizationObjectController::Localize);
    using O = OnlineConnectionController;
    reg.addComponent<O, Behaviour>("OnlineConnectionController")
        .field("startObject", &O::startObject)
        .field("declined", &O::declined)
        .method("CheckConnection", &O::CheckConnection)
        .method("ConfirmClicked", &O::ConfirmClicked)
        .method("DeclineClicked", &O::DeclineClicked);
    // Has methods only: ShowDialog and HideDialog can be reached by name, but there is no field to
    // set.
    reg.addComponent<CustomDialogBridge, Behaviour>("CustomDialogBridge")
        .method("ShowDialog", &CustomDialogBridge::ShowDialog)
        .method("HideDialog", &CustomDialogBridge::HideDialog);
}

void registerDeviceTier(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    using D = DeviceAnalyzerManager;
    // Exposes fields only, so no method of this component is reachable by name. The string
    // "higheviceFps" repeats the member's spelling and has to stay equal to the one used in data.
    reg.addComponent<D, Behaviour>("DeviceAnalyzerManager")
        .field("deviceStatus", &D::deviceStatus)
        .field("targetFps", &D::targetFps)
        .field("ultraLowDeviceFps", &D::ultraLowDeviceFps)
        .field("lowDeviceFps", &D::lowDeviceFps)
        .field("higheviceFps", &D::higheviceFps)
        .field("ultraLowMinResolutionFactor", &D::ultraLowMinResolutionFactor)
        .field("minResolutionFactor", &D::minResolutionFactor)
        .field("nextSceneInndex", &D::nextSceneInndex)
        .field("pollingTime", &D::pollingTime)
        .field("logFrameRate", &D::logFrameRate)
        .field("resolutionWidth", &D::resolutionWidth)
        .field("resolutionHeight", &D::resolutionHeight);
    // The two test components each expose a field named after the other, renderAnalayzer here and
    // deviceAnalyzerController below, so a change to how they are linked concerns both entries.
    reg.addComponent<DeviceAnalyzerController, Behaviour>("DeviceAnalyzerController")
        .field("renderAnalayzer", &DeviceAnalyzerController::renderAnalayzer)
        .field("fpsSamples", &DeviceAnalyzerController::fpsSamples)
        .field("avgFpsValue", &DeviceAnalyzerController::avgFpsValue)
        .method("StartFpsTest", &DeviceAnalyzerController::StartFpsTest)
        .method("ShowFpsResult", &DeviceAnalyzerController::ShowFpsResult);
    // pollingTime is this component's own value. DeviceAnalyzerManager registers another under the
    // same name, and changing one leaves the other as it was.
    reg.addComponent<RenderAnalayzer, Behaviour>("RenderAnalayzer")
        .field("deviceAnalyzerController", &RenderAnalayzer::deviceAnalyzerController)
        .field("holder", &RenderAnalayzer::holder)
        .field("fpsCounterText2", &RenderAnalayzer::fpsCounterText2)
        .field("pollingTime", &RenderAnalayzer::pollingTime)
        .field("testIsRunning", &RenderAnalayzer::testIsRunning);
}

void registerReviewAndIcons(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    reg.addComponent<GPlayAppReview, Behaviour>("GPlayAppReview")
        .field("packageName", &GPlayAppReview::packageName)
        .method("CallAppRate", &GPlayAppReview::CallAppRate)
        .method("RateFunct", &GPlayAppReview::RateFunct);
    using I = IconWorkLifecycle;
    // Another nested record, registered ahead of its outer type and named with a dot like the
    // emoji records.
    reg.addRecord<I::ScheduleIcons>("IconWorkLifecycle.ScheduleIcons")
        .field("enabled", &I::ScheduleIcons::enabled)
        .field("comment", &I::ScheduleIcons::comment)
        .field("firstInvokeAfterPauseSeconds", &I::ScheduleIcons::firstInvokeAfterPauseSeconds)
        .field("stepSeconds", &I::ScheduleIcons::stepSeconds)
        .field("firstOpenDelayInSeconds", &I::ScheduleIcons::firstOpenDelayInSeconds)
        .field("thresholds", &I::ScheduleIcons::thresholds);
    // firstOpenDelayBlocker belongs to the component, while firstOpenDelayInSeconds sits in the
    // ScheduleIcons record, so the two are set in different places.
    reg.addComponent<I, Behaviour>("IconWorkLifecycle")
        .field("firstOpenDelayBlocker", &I::firstOpenDelayBlocker)
        .field("scheduleIcons", &I::scheduleIcons)
        .method("LoadFromJson", &I::LoadFromJson)
        .method("UserPassedLevelTrigger", &I::UserPassedLevelTrigger)
        .method("CheckFirstOpenDelay", &I::CheckFirstOpenDelay);
}

} // namespace

// The four calls share nothing but reg. The helpers sit in an unnamed namespace and cannot be
// called from elsewhere, so a new group takes effect only once it is called from here.
void registerNotificationTypes(engine::TypeRegistry& reg) {
    registerNotifications(reg);
    registerConsentTexts(reg);
    registerDeviceTier(reg);
    registerReviewAndIcons(reg);
}

} // namespace game
