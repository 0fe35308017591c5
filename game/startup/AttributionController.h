#pragma once
// Starts the install-attribution service when the backend asks for it,
// turns its conversion data into user properties once per install
// ("af_status_set"), asks the remote-configuration backend for a fresh
// fetch once that data is known (fetchDataAsyncAAF, which the backend
// clears when it fetches), and reports ad revenue to it. It honours the stored
// consent: without an allowed answer (refused, under age or not known yet)
// the service's data collection stays off and it is never started. Its
// object survives scene loads; the key and id come from the deployment's
// settings (platform/attribution/AttributionKeys.h), never from scene data,
// and are never logged.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "platform/attribution/Attribution.h"

#include <string>

namespace game {

class AttributionController : public engine::Behaviour {
public:
    static constexpr const char* kStatusSetKey = "af_status_set";
    static inline engine::Handle<AttributionController>& instance = startupStatics.attributionController;
    static inline std::string& campaignName = startupStatics.campaignName;
    static inline bool& conversionSet = startupStatics.conversionSet;
    static inline bool& fetchDataAsyncAAF = startupStatics.fetchDataAsyncAAF;

    std::string devKey; // empty at start: taken from the settings
    std::string appID;
    bool isDebug = false;
    bool getConversionData = true;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The backend's request; the start runs from the main-thread queue.
    void StartAttribution();
    void OnTokenReceived(const std::string& token);
    void onConversionDataSuccess(const platform::ConversionData& data);
    void onConversionDataFail(const std::string& error);
    void FetchRemoteAfterConversionData();
    // `type` and `location` by name; value in US dollars.
    void LogAdRevenue(double value, const std::string& unitID, const std::string& type, const std::string& location);

private:
    bool initialized_ = false;
};

} // namespace game
