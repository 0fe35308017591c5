/*
 * Makes one double per service, gathers them in a Services set and holds a ServicesScope on that
 * set for as long as the object lives. A test scripts and reads the doubles through the public
 * pointers, while the code under test meets the same objects through the installed set. A test
 * that wants the second store calls useSecondStore() after construction.
 */
#pragma once
// Every platform service as a test double, installed for the object's
// lifetime: game code reaching platform::services() meets these.

#include "platform/Services.h"
#include "platform/doubles/AdsDouble.h"
#include "platform/doubles/AnalyticsSinkDouble.h"
#include "platform/doubles/ConsentDouble.h"
#include "platform/doubles/CursorDouble.h"
#include "platform/doubles/DeviceServicesDouble.h"
#include "platform/doubles/GameServicesDouble.h"
#include "platform/doubles/IconSchedulerDouble.h"
#include "platform/doubles/LinksDouble.h"
#include "platform/doubles/LiveOpsDouble.h"
#include "platform/doubles/NativeDialogDouble.h"
#include "platform/doubles/NotificationsDouble.h"
#include "platform/doubles/PackDeliveryDouble.h"
#include "platform/doubles/RemoteConfigDouble.h"
#include "platform/doubles/SecondStoreDouble.h"
#include "platform/doubles/ShareSheetDouble.h"
#include "platform/doubles/StoreDouble.h"
#include "platform/doubles/StoreReviewDouble.h"
#include "platform/doubles/VibrationDouble.h"
#include "platform/attribution/LocalAttribution.h"

namespace platform {

class ServiceDoubles {
public:
    ServiceDoubles();
    // A copy would share these doubles through its pointers and hold another scope over them, so
    // copying is off.
    ServiceDoubles(const ServiceDoubles&) = delete;
    ServiceDoubles& operator=(const ServiceDoubles&) = delete;

    std::shared_ptr<StoreDouble> store = std::make_shared<StoreDouble>();
    std::shared_ptr<AdsDouble> ads = std::make_shared<AdsDouble>();
    std::shared_ptr<AnalyticsSinkDouble> analytics = std::make_shared<AnalyticsSinkDouble>();
    std::shared_ptr<GameServicesDouble> gameServices = std::make_shared<GameServicesDouble>();
    std::shared_ptr<PackDeliveryDouble> packs = std::make_shared<PackDeliveryDouble>();
    std::shared_ptr<ConsentDouble> consent = std::make_shared<ConsentDouble>();
    std::shared_ptr<NotificationsDouble> notifications = std::make_shared<NotificationsDouble>();
    std::shared_ptr<RemoteConfigDouble> remoteConfig = std::make_shared<RemoteConfigDouble>();
    std::shared_ptr<DeviceServicesDouble> device = std::make_shared<DeviceServicesDouble>();
    std::shared_ptr<VibrationDouble> vibration = std::make_shared<VibrationDouble>();
    std::shared_ptr<LinksDouble> links = std::make_shared<LinksDouble>();
    std::shared_ptr<ShareSheetDouble> share = std::make_shared<ShareSheetDouble>();
    std::shared_ptr<StoreReviewDouble> review = std::make_shared<StoreReviewDouble>();
    std::shared_ptr<NativeDialogDouble> dialog = std::make_shared<NativeDialogDouble>();
    std::shared_ptr<CursorDouble> cursor = std::make_shared<CursorDouble>();
    // The local backend records what it is told, in memory here.
    std::shared_ptr<LocalAttribution> attribution = std::make_shared<LocalAttribution>(Json(), std::filesystem::path());
    // An object apart from `analytics`, though of the same type, so the events of the two sinks
    // are recorded separately.
    std::shared_ptr<AnalyticsSinkDouble> audience = std::make_shared<AnalyticsSinkDouble>();
    std::shared_ptr<IconSchedulerDouble> icons = std::make_shared<IconSchedulerDouble>();

    std::shared_ptr<LiveOpsDouble> liveOps = std::make_shared<LiveOpsDouble>();
    // Installed by useSecondStore(), which makes it the device's store (then
    // `store` is it too).
    std::shared_ptr<SecondStoreDouble> secondStore = std::make_shared<SecondStoreDouble>();
    // Scripts and records on the earlier store do not carry over: after this call `store` and
    // `secondStore` point to one object. This needs SecondStoreDouble to convert to StoreDouble.
    void useSecondStore();

private:
    // Keep both below the doubles and in this order: members are built top down, so set_ is filled
    // from finished doubles and scope_ from a finished set_. Destruction runs backwards, so the
    // scope ends first.
    Services set_;
    ServicesScope scope_;
};

} // namespace platform
