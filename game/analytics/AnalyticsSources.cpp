/*
 * Lets analytics ask other parts of the game for the level, consent and service state without
 * depending on them. Those parts install functions through the setters, and each getter calls the
 * installed one at the time of the question, so answers are not cached. Before installation each
 * getter gives its own default.
 */
#include "game/analytics/AnalyticsSources.h"

namespace game {

namespace {

// Registration, not game state: filled once per process like the type registry.
struct Installed {
    AnalyticsSources::Level level = nullptr;
    AnalyticsSources::LevelStarted levelStarted = nullptr;
    AnalyticsSources::Consent consent = nullptr;
    AnalyticsSources::Flag backendReady = nullptr;
    AnalyticsSources::Flag liveOpsStore = nullptr;
};

// A local static is built on first use, so a setter works even when it is called during the
// start-up of other static objects.
Installed& installedSources() {
    static Installed sources;
    return sources;
}

} // namespace

// Replaces both functions together; passing null for either brings back its default.
void AnalyticsSources::setLevel(Level current, LevelStarted started) {
    installedSources().level = current;
    installedSources().levelStarted = started;
}
void AnalyticsSources::setConsent(Consent answers) { installedSources().consent = answers; }
void AnalyticsSources::setBackendReady(Flag ready) { installedSources().backendReady = ready; }
void AnalyticsSources::setLiveOpsStore(Flag reportsPurchases) { installedSources().liveOpsStore = reportsPurchases; }

AnalyticsLevel AnalyticsSources::level() {
    const Level level = installedSources().level;
    return level ? level() : AnalyticsLevel{};
}

// Null until a source is installed, so callers must check before subscribing. The event belongs to
// the source, and only its address is passed on.
engine::Event<>* AnalyticsSources::levelStarted() {
    const LevelStarted started = installedSources().levelStarted;
    return started ? &started() : nullptr;
}

AnalyticsConsent AnalyticsSources::consent() {
    const Consent consent = installedSources().consent;
    return consent ? consent() : AnalyticsConsent{};
}

// With nothing installed the backend counts as ready, so a missing check does not hold callers
// back.
bool AnalyticsSources::backendReady() {
    const Flag ready = installedSources().backendReady;
    return !ready || ready();
}

// The default is the opposite of backendReady: with nothing installed, the store is taken as not
// reporting purchases.
bool AnalyticsSources::liveOpsStoreReportsPurchases() {
    const Flag store = installedSources().liveOpsStore;
    return store && store();
}

} // namespace game
