/*
 * Brings up the attribution service in two steps and turns its conversion answer into user
 * properties. start() hands over the keys, the callbacks and the consent state; StartAttribution()
 * starts the service later, and only once start() has run. The first conversion answer, good or
 * failed, schedules FetchRemoteAfterConversionData, which raises a flag shared through
 * startupStatics. Tokens and ad revenue are dropped until the service reports itself started.
 */
#include "game/startup/AttributionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/startup/ConsentAnswers.h"
#include "platform/Services.h"
#include "platform/attribution/AttributionKeys.h"
#include "platform/core/MainThread.h"

#include <utility>
#include <vector>

namespace game {

namespace {

constexpr const char* kTag = "AttributionController";

platform::Attribution& service() { return *platform::services().attribution; }

// A missing key and an empty value both give "Unknown", so a property is never sent empty.
std::string member(const platform::ConversionData& data, const std::string& key) {
    auto it = data.find(key);
    return it == data.end() || it->second.empty() ? "Unknown" : it->second;
}

// Queued for the next flush, and set at once where the switch allows it.
void setProperties(const std::vector<std::pair<std::string, std::string>>& properties) {
    EventLoggingController* events = EventLoggingController::instance.get();
    if (!events) return;
    // Refused needs a final status with analytics off. While no final status is stored, known() is
    // false and the properties are still queued.
    const bool refused = ConsentAnswers::known() && !ConsentAnswers::analyticsAllowed();
    for (const auto& [name, value] : properties) {
        engine::Log::info(kTag, "conversion property " + name + " = " + value);
        if (!refused) events->UserpropertiesList.push_back({name, value});
    }
    for (const auto& [name, value] : properties) events->changePropertyEvent.raise(name, value);
}

} // namespace

void AttributionController::awake() {
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

void AttributionController::onDestroy() {
    // A newer instance may have taken the slot in awake(); clearing it then would cut off the live
    // one.
    if (instance.get() == this) instance = nullptr;
}

void AttributionController::start() {
    platform::ConversionListener listener;
    if (getConversionData) {
        // The callbacks hold a handle and test it, since an answer may arrive after this object is
        // gone.
        engine::Handle<AttributionController> self(this);
        listener.success = [self](const platform::ConversionData& data) {
            if (self) self->onConversionDataSuccess(data);
        };
        listener.failure = [self](const std::string& error) {
            if (self) self->onConversionDataFail(error);
        };
    }
    const platform::AttributionSettings keys = platform::attributionKeysFromSettings();
    // Values already set on the component win; the settings fill only the empty ones.
    if (devKey.empty()) devKey = keys.devKey;
    if (appID.empty()) appID = keys.appId;
    service().initialize({devKey, appID, isDebug}, std::move(listener));
    service().setDataCollection(ConsentAnswers::attributionAllowed());
    initialized_ = true;
}

// Consent is read when the queued call runs, not when the start is asked for, so an answer stored
// in between counts. A request that runs before start() has finished is dropped, not kept.
void AttributionController::StartAttribution() {
    engine::Handle<AttributionController> self(this);
    platform::postToMainThread([self] {
        if (!self || !self->initialized_) return;
        const bool allowed = ConsentAnswers::attributionAllowed();
        service().setDataCollection(allowed);
        if (!allowed) {
            engine::Log::info(kTag, "attribution not started: the player's consent does not allow it (or is not given yet)");
            return;
        }
        service().start();
    });
}

void AttributionController::OnTokenReceived(const std::string& token) {
    if (service().started()) service().setUninstallToken(token);
}

// The stored key limits the properties to once per install, while conversionSet limits the fetch,
// so a later run skips the first and can still do the second. A missing af_status reads as
// "Unknown" and therefore takes the organic branch; a non-organic answer without a campaign sets
// campaignName to "Unknown".
void AttributionController::onConversionDataSuccess(const platform::ConversionData& data) {
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(kStatusSetKey)) {
        store.setString(kStatusSetKey, "true");
        if (member(data, "af_status") == "Non-organic") {
            const std::string campaign = member(data, "campaign");
            campaignName = campaign;
            setProperties({{"af_campaign_name", campaign},
                           {"afCampaignId", member(data, "af_c_id")},
                           {"af_adset_name", member(data, "af_adset")},
                           {"afAdSetId", member(data, "af_adset_id")},
                           {"engage_ad_media_users", member(data, "media_source")}});
        } else {
            campaignName = "Organic";
            setProperties({{"af_campaign_name", "Organic"}, {"af_adset_name", "None"}});
        }
    }
    if (!conversionSet) {
        // The method is named by a string: renaming it means changing this text and the one in
        // onConversionDataFail.
        invoke("FetchRemoteAfterConversionData", 0.5f);
        conversionSet = true;
    }
}

// kStatusSetKey stays unset here, so a later success can still set the properties. It will not
// schedule a second fetch, because conversionSet is already true.
void AttributionController::onConversionDataFail(const std::string& error) {
    engine::Log::info(kTag, "conversion data failed: " + error);
    conversionSet = true;
    invoke("FetchRemoteAfterConversionData", 0.5f);
}

void AttributionController::FetchRemoteAfterConversionData() {
    fetchDataAsyncAAF = true;
    engine::Log::info(kTag, "a fresh remote configuration fetch is asked for");
}

// One value goes out three times: as ad revenue and as two events of opposite sign, so 0.5 is
// logged as 0.5 and as -0.5.
void AttributionController::LogAdRevenue(double value, const std::string& unitID, const std::string& type,
                                         const std::string& location) {
    if (!service().started()) return;
    service().logAdRevenue({value, "USD", "monetizationNetworkEx", "GoogleAdMob",
                            {{"ad_unit", unitID}, {"ad_type", type}, {"placement", location}}});
    service().logEvent("ltv_adrevenue", {{"af_revenue", engine::formatValue(value, "")}, {"af_currency", "USD"}});
    service().logEvent("ltv_adrevenue_cancel", {{"af_revenue", engine::formatValue(-value, "")}, {"af_currency", "USD"}});
}

} // namespace game
