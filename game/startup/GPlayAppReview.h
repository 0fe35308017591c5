#pragma once
// The store's in-app review for the dialogs: CallAppRate remembers when
// and from where it was asked and runs the review flow anew (a running one
// is dropped); a request from the settings falls back to the store page
// when a step fails or the flow ended within 1.5 s of the request.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "platform/device/ReviewFlow.h"

#include <string>

namespace game {

class GPlayAppReview : public engine::Behaviour {
public:
    static inline engine::Handle<GPlayAppReview>& instance = startupStatics.gPlayAppReview;

    std::string packageName = "com.deskbound.game"; // the running app's package
    double rateTime = 0;
    bool isFromSettings = false;

    void awake() override { instance = this; }
    void onDestroy() override;

    void CallAppRate(bool fromSettings);
    // The store app on this app's page.
    void RateFunct();
    void LogRateImpression() {}
    bool reviewRunning() const { return flow_.running(); }

private:
    platform::ReviewFlow flow_;
};

} // namespace game
