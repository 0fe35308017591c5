#pragma once
// What the analytics hub reads, at the moment it sends, from the
// subsystems above it: the level being played (installed by the level
// subsystem), the player's stored consent (start-up), whether the remote
// backend is ready and whether the live-ops store reports purchases
// itself (live-ops). Each subsystem installs its source when it registers
// its types; values the callers know (balances, the level report) they
// pass with the event instead.
//
// Without a source the hub sees no level, no consent (nothing leaves), a
// ready backend and no live-ops store. Process-wide like the type
// registry: registerGameTypes fills it and resetGameState leaves it.
// Main thread only.

#include "engine/core/Event.h"

#include <string>

namespace game {

// The level as events name it.
struct AnalyticsLevel {
    std::string levelName;   // the loaded level's full name ("Room A1"); empty without one
    bool loaded = false;     // a level is loaded
    int startedIndex = -1;   // the level order's started index, 0-based; -1 without an order
    int eventIndex = -1;     // the loaded level's index in the event numbering; -1 without an order
    bool hasOrder = false;
    std::string orderName;   // the level order's name

    // The loaded level's name without its first five characters ("A1").
    std::string shortName() const { return levelName.size() > 5 ? levelName.substr(5) : std::string(); }
};

// The player's stored answers.
struct AnalyticsConsent {
    bool known = false;       // a final status is stored
    bool analytics = false;   // analytics allowed
    bool attribution = false; // attribution and the ad audience allowed
};

// The balances an economy event carries.
struct AnalyticsBalance {
    int coins = 0, hints = 0, skips = 0;
};

class AnalyticsSources {
public:
    using Level = AnalyticsLevel (*)();
    // The event raised whenever a level starts.
    using LevelStarted = engine::Event<>& (*)();
    using Consent = AnalyticsConsent (*)();
    using Flag = bool (*)();

    static void setLevel(Level current, LevelStarted started);
    static void setConsent(Consent answers);
    static void setBackendReady(Flag ready);
    static void setLiveOpsStore(Flag reportsPurchases);

    static AnalyticsLevel level();
    // Null without a level source.
    static engine::Event<>* levelStarted();
    static AnalyticsConsent consent();
    static bool backendReady();
    static bool liveOpsStoreReportsPurchases();
};

} // namespace game
