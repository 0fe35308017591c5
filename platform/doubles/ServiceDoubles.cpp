#include "platform/doubles/ServiceDoubles.h"

namespace platform {

ServiceDoubles::ServiceDoubles()
    : set_{store, ads, analytics, gameServices, packs, consent, notifications, remoteConfig, device,
           vibration, links, share, review, dialog, cursor, attribution, audience, nullptr, icons,
           liveOps}, scope_(set_) {}

} // namespace platform
