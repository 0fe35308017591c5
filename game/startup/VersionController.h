#pragma once
// The app's version code and name, and the version of the first run, kept
// under "start_version" (written once). Its object survives scene loads.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class VersionController : public engine::Behaviour {
public:
    static constexpr const char* kStartVersionKey = "start_version";
    static inline std::string& CURRENT_VERSION = startupStatics.currentVersion;
    static inline bool& FIRST_ENTER = startupStatics.firstEnter;

    void awake() override;

    static std::string GetCurrentVersion();     // the version code as text
    static std::string GetCurrentVersionName();
    // The stored start version; 0 when missing or not a number (logged).
    static int GetStartVersion();
    static bool IsStartVersionAfterInclude(int version) { return GetStartVersion() >= version; }
    static bool IsStartVersionBeforeExclude(int version) { return GetStartVersion() < version; }
    static bool IsLatestVersion();
};

} // namespace game
