/*
 * Fills the settings from two environment variables, read anew on each call.
 */
#include "platform/attribution/AttributionKeys.h"

#include <cstdlib>

namespace platform {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which std::string cannot be built from.
    return value ? value : "";
}

} // namespace

AttributionSettings attributionKeysFromSettings() {
    AttributionSettings s;
    s.devKey = variable("DESKBOUND_ATTRIBUTION_DEV_KEY");
    s.appId = variable("DESKBOUND_ATTRIBUTION_APP_ID");
    return s;
}

} // namespace platform
