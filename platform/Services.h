#pragma once
// One instance of each platform service, and the one accessor game code
// reaches them through. The app builds the local set from a device profile
// and installs it with a ServicesScope; tests install doubles the same way.
// services() always answers: without an installed set it is the local set
// with defaults and no data folder (logged once), and a set installed with
// empty slots gets local defaults in them, so no slot is ever null.

#include "platform/ads/Ads.h"
#include "platform/analytics/AnalyticsSink.h"
#include "platform/attribution/Attribution.h"
#include "platform/consent/Consent.h"
#include "platform/core/DeviceProfile.h"
#include "platform/device/Cursor.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/IconScheduler.h"
#include "platform/device/Links.h"
#include "platform/device/NativeDialog.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/StoreReview.h"
#include "platform/device/Vibration.h"
#include "platform/docstore/DocumentStore.h"
#include "platform/gameservices/GameServices.h"
#include "platform/liveops/LiveOps.h"
#include "platform/notifications/Notifications.h"
#include "platform/packs/PackDelivery.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/store/SecondStore.h"
#include "platform/store/Store.h"

#include <filesystem>
#include <memory>

namespace platform {

struct ServiceFolders {
    std::filesystem::path dataDir;    // empty: files are kept in memory
    std::filesystem::path contentDir; // local remote-configuration documents
};

// What the local set may do in this run.
struct ServiceSession {
    bool windowShown = false; // a player sees a window: links may start the browser
};

struct Services {
    std::shared_ptr<Store> store;
    std::shared_ptr<Ads> ads;
    std::shared_ptr<AnalyticsSink> analytics;
    std::shared_ptr<GameServices> gameServices;
    std::shared_ptr<PackDelivery> packs;
    std::shared_ptr<Consent> consent;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<DeviceServices> device;
    std::shared_ptr<Vibration> vibration;
    std::shared_ptr<Links> links;
    std::shared_ptr<ShareSheet> share;
    std::shared_ptr<StoreReview> review;
    std::shared_ptr<NativeDialog> dialog;
    std::shared_ptr<Cursor> cursor;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<AnalyticsSink> audience; // the ad-audience analytics service
    std::shared_ptr<DocumentStore> documents; // the shared cloud document store
    std::shared_ptr<IconScheduler> icons;      // the launcher-icon scheduler
    std::shared_ptr<LiveOps> liveOps;          // the live-ops messages and feature settings
    // The second store's own calls when the device's store is the second
    // store (then `store` is the same object); empty on the platform store.
    std::shared_ptr<SecondStore> secondStore;

    // The local implementations, each reading its profile section.
    static Services local(const DeviceProfile& profile, const ServiceFolders& folders,
                          const ServiceSession& session = {});
    // Fills the empty slots with local implementations on default settings.
    void complete(const ServiceFolders& folders = {});
};

// The installed set, else the local defaults.
Services& services();

// Installs a set for its lifetime; the one installed before comes back after.
class ServicesScope {
public:
    explicit ServicesScope(Services& set);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services* previous_;
    Services* installed_;
};

} // namespace platform
