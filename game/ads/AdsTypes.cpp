/*
 * Makes the ads components known to the engine's type registry, each under its class name with
 * Behaviour as its base. Components with members to be reached by name add them in the same chain,
 * as pairs of a string and a member pointer. One call to registerAdsTypes covers the grants as
 * well.
 */
#include "game/ads/AdsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdsGrants.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPreloadingController.h"
#include "game/ads/BannerXButtonInApp.h"
#include "game/ads/BannerXButtonInAppManager.h"
#include "game/ads/RemoveBannerForXController.h"
#include "game/ads/RemoveBannerOfferDialog.h"

namespace game {

void registerAdsTypes() {
    registerAdsGrants();
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The strings are names in their own right: renaming a C++ member changes the pointer beside
    // it but not the string, so odd spellings such as "disableBaner" must stay as they are for
    // whatever looks them up.
    reg.addComponent<AdsManager, Behaviour>("AdsManager")
        .field("adsConfig", &AdsManager::adsConfig)
        .field("disableBannerForLevelsList", &AdsManager::disableBannerForLevelsList)
        .field("disableBaner", &AdsManager::disableBaner)
        .method("InitializeAds", &AdsManager::InitializeAds)
        .method("ShowBannerGameScreen", &AdsManager::ShowBannerGameScreen)
        .method("HideBannerGameScreen", &AdsManager::HideBannerGameScreen);
    // Registered by name alone, since its configs come in through LoadConfigs and not through
    // registered fields.
    reg.addComponent<AdsPreloadingController, Behaviour>("AdsPreloadingController");
    // BannerXButton and canvasRect must be set, or ActivateBannerXButton returns without placing
    // anything; BannerXButton2 may stay empty.
    reg.addComponent<BannerXButtonInAppManager, Behaviour>("BannerXButtonInAppManager")
        .field("BannerXButton", &BannerXButtonInAppManager::BannerXButton)
        .field("BannerXButton2", &BannerXButtonInAppManager::BannerXButton2)
        .field("canvasRect", &BannerXButtonInAppManager::canvasRect);
    reg.addComponent<BannerXButtonInApp, Behaviour>("BannerXButtonInApp")
        .method("XButtonClicked", &BannerXButtonInApp::XButtonClicked);
    reg.addComponent<RemoveBannerForXController, Behaviour>("RemoveBannerForXController");
    reg.addComponent<RemoveBannerOfferDialog, Behaviour>("RemoveBannerOfferDialog")
        .field("dialog_text", &RemoveBannerOfferDialog::dialog_text)
        .field("textId", &RemoveBannerOfferDialog::textId)
        .method("BackButton", &RemoveBannerOfferDialog::BackButton)
        .method("WatchVideoButtonClicked", &RemoveBannerOfferDialog::WatchVideoButtonClicked)
        .method("LocalizedText", &RemoveBannerOfferDialog::LocalizedText);
}

} // namespace game
