/*
 * Builds the set of platform services and decides which set services() hands out. Both ways of
 * building, local() from a profile and complete() on a partly filled set, run through fillFrom,
 * which touches only empty slots. ServicesScope completes a set before publishing it in the one
 * global pointer and puts the previous pointer back at its end. With nothing installed, a fallback
 * set is built on first use and kept.
 */
#include "platform/Services.h"

#include "engine/log/Log.h"
#include "platform/ads/LocalAds.h"
#include "platform/analytics/LocalAnalyticsSink.h"
#include "platform/attribution/LocalAttribution.h"
#include "platform/consent/LocalConsent.h"
#include "platform/device/LocalCursor.h"
#include "platform/device/LocalDeviceServices.h"
#include "platform/device/LocalIconScheduler.h"
#include "platform/device/LocalLinks.h"
#include "platform/device/LocalNativeDialog.h"
#include "platform/device/LocalShareSheet.h"
#include "platform/device/LocalStoreReview.h"
#include "platform/device/LocalVibration.h"
#include "platform/docstore/DocumentStoreFactory.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/liveops/LocalLiveOps.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/packs/LocalPackDelivery.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "platform/store/LocalSecondStore.h"
#include "platform/store/LocalStore.h"

namespace platform {

namespace {

// Not owned: it points into the set given to the innermost ServicesScope, or is null when none is
// installed.
Services* g_installed = nullptr;

// A slot that already holds a service, such as a test's double, is kept, and no local object is
// constructed for it.
template <class Interface, class Local, class... Args>
void fill(std::shared_ptr<Interface>& slot, Args&&... args) {
    if (!slot) slot = std::make_shared<Local>(std::forward<Args>(args)...);
}

// The store the profile's "store" section names by its "provider":
// "platform" (the default) or "second".
void fillStore(Services& s, const DeviceProfile& p, const ServiceFolders& f) {
    // A store already in place also leaves secondStore as it is, so whoever supplies a second
    // store has to set both slots.
    if (s.store) return;
    const Json& section = p.section("store");
    const std::string language = profileValue<std::string>(p.section("device"), "language", "en");
    const std::string provider = profileValue<std::string>(section, "provider", "platform");
    if (provider == "second") {
        // One object goes into both slots, so purchases made through either interface share the
        // same state.
        auto second = std::make_shared<LocalSecondStore>(section, f.dataDir, f.contentDir, language);
        s.store = second;
        if (!s.secondStore) s.secondStore = second;
        return;
    }
    if (provider != "platform") engine::Log::error("Platform", "unknown store provider \"" + provider + "\"; the platform store serves");
    s.store = std::make_shared<LocalStore>(section, f.dataDir, f.contentDir, language);
}

void fillFrom(Services& s, const DeviceProfile& p, const ServiceFolders& f, const ServiceSession& session) {
    fillStore(s, p, f);
    fill<Ads, LocalAds>(s.ads, p.section("ads"));
    fill<AnalyticsSink, LocalAnalyticsSink>(s.analytics, p.section("analytics"), f.dataDir);
    fill<GameServices, LocalGameServices>(s.gameServices, p.section("gameServices"), f.dataDir);
    fill<PackDelivery, LocalPackDelivery>(s.packs, p.section("packs"), f.dataDir);
    fill<Consent, LocalConsent>(s.consent, p.section("consent"), f.dataDir);
    // The empty function only holds its place in the argument list, so that windowShown can be
    // passed after it.
    fill<Notifications, LocalNotifications>(s.notifications, p.section("notifications"), f.dataDir,
                                            std::function<long long()>(), session.windowShown);
    fill<RemoteConfig, LocalRemoteConfig>(s.remoteConfig, p.section("remoteConfig"), f.contentDir, f.dataDir);
    fill<DeviceServices, LocalDeviceServices>(s.device, p.section("device"));
    fill<Vibration, LocalVibration>(s.vibration);
    fill<Links, LocalLinks>(s.links, p.section("links"), session.windowShown);
    fill<ShareSheet, LocalShareSheet>(s.share);
    fill<StoreReview, LocalStoreReview>(s.review, p.section("review"));
    fill<NativeDialog, LocalNativeDialog>(s.dialog, p.section("dialog"));
    fill<Cursor, LocalCursor>(s.cursor);
    fill<IconScheduler, LocalIconScheduler>(s.icons, p.section("iconScheduler"), f.dataDir);
    fill<Attribution, LocalAttribution>(s.attribution, p.section("attribution"), f.dataDir);
    // The same sink class as analytics, but with its own profile section and file name, so the two
    // streams can be set up separately.
    fill<AnalyticsSink, LocalAnalyticsSink>(s.audience, p.section("audience"), f.dataDir, "audience.jsonl");
    if (!s.documents) s.documents = DocumentStoreFactory::fromProfile(p.section("documents"), f.dataDir);

    fill<LiveOps, LocalLiveOps>(s.liveOps, p.section("liveOps"), f.dataDir);
}

} // namespace

Services Services::local(const DeviceProfile& profile, const ServiceFolders& folders, const ServiceSession& session) {
    Services s;
    fillFrom(s, profile, folders, session);
    return s;
}

// Uses an empty profile and a default session, so windowShown is false for whatever gets filled in
// here.
void Services::complete(const ServiceFolders& folders) { fillFrom(*this, DeviceProfile(), folders, {}); }

Services& services() {
    if (g_installed) return *g_installed;
    // Built once, on the first call that finds no installed set. It never enters g_installed, so
    // after a scope ends later calls get this same object again, with the state it had gathered.
    static Services fallback = [] {
        engine::Log::warning("Platform", "no platform services set up: local defaults, kept in memory");
        return Services::local(DeviceProfile(), {});
    }();
    return fallback;
}

// Keeps a pointer and no copy, so the set must outlive the scope. Completing comes first, so
// services() does not hand out a set with null slots.
ServicesScope::ServicesScope(Services& set) : previous_(g_installed), installed_(&set) {
    set.complete();
    g_installed = &set;
}

// Restores only while this scope's set is still the installed one; if another set has been
// installed since, that one stays.
ServicesScope::~ServicesScope() {
    if (g_installed == installed_) g_installed = previous_;
}

} // namespace platform
