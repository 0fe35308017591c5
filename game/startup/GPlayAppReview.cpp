/*
 * Keeps one registered instance and starts the review flow or the store page for it, both marked
 * as user actions.
 */
#include "game/startup/GPlayAppReview.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/Services.h"

namespace game {

void GPlayAppReview::onDestroy() {
    // Clears the handle only while it still points here, so a newer instance that took it over
    // stays registered.
    if (instance.get() == this) instance = nullptr;
}

void GPlayAppReview::CallAppRate(bool fromSettings) {
    rateTime = engine::Time::unscaledTime();
    isFromSettings = fromSettings;
    flow_.start(packageName, fromSettings, platform::CallOrigin::UserAction);
}

void GPlayAppReview::RateFunct() {
    const platform::LinkResult result =
        platform::services().links->openStorePage(packageName, platform::CallOrigin::UserAction);
    if (result == platform::LinkResult::Failed) engine::Log::warning("GPlayAppReview", "EXCEPTION IN RATE: " + packageName);
}

} // namespace game
