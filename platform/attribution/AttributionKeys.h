#pragma once
// The attribution service's developer key and app id come from the
// deployment's settings, never from the build or the scene data: the
// environment variables DESKBOUND_ATTRIBUTION_DEV_KEY and
// DESKBOUND_ATTRIBUTION_APP_ID. Unset, both are empty and the local
// service runs without a key. Callers must never log them.

#include "platform/attribution/Attribution.h"

namespace platform {

AttributionSettings attributionKeysFromSettings();

} // namespace platform
