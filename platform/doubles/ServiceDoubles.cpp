/*
 * Lists the doubles in the field order of Services, installs that set, and can later put the
 * second store in the first one's place.
 */
#include "platform/doubles/ServiceDoubles.h"

namespace platform {

ServiceDoubles::ServiceDoubles()
    : set_{store, ads, analytics, gameServices, packs, consent, notifications, remoteConfig, device,
           vibration, links, share, review, dialog, cursor, attribution, audience, nullptr, icons,
           liveOps, nullptr}, scope_(set_) {}

void ServiceDoubles::useSecondStore() {
    store = secondStore;
    set_.store = secondStore;
    set_.secondStore = secondStore;
}

} // namespace platform
