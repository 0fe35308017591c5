#pragma once
// Command-line options of the game executable.

#include "app/common/CommandLine.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    long long frames = -1;       // stop after this many frames; -1 runs until quit
    double fps = 0;              // headless pacing, 0.01-10000; 0 runs as fast as the machine allows
    // --fixed-step: the game's clock moves 1/60 s a frame, so game time and
    // the real-time reads (a held press, a hint's delay) count frames as a
    // player at 60 fps meets them, however fast the frames run.
    bool fixedStep = false;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::filesystem::path screenshot; // written after the last frame
    std::filesystem::path deviceProfile; // empty: <content>/config/device-profile.json
    // --test-server[=PORT]: the in-game test server listens (0 picks a free
    // port); without the option no port is opened.
    std::optional<int> testServerPort;
    // --test-server-address ADDR: another interface than 127.0.0.1; the
    // server then needs the token from $DESKBOUND_TEST_SERVER_TOKEN.
    std::string testServerAddress = "127.0.0.1";
    // --cheats: the testers' cheat dialog and button act (always in a test build).
    bool cheats = false;
    // --pack-source DIR|URL: where level packs download from, a folder or
    // an http(s) pack server (default: the device profile's "packs.source").
    std::string packSource;
    // --all-packs (or $DESKBOUND_ALL_PACKS=1): every pack counts as on the
    // device, its rooms read from the content folder (dev and test runs).
    bool allPacks = false;
    // --opened-from-notification ID: the app starts as if the player tapped
    // notification ID (written to the data folder for the notification stand-in).
    std::optional<int> openedFromNotification;
    // --verbose: information lines on the console too; --log-level sets the
    // least level shown there exactly. The log file gets every line.
    bool verbose = false;
    std::optional<engine::LogLevel> logLevel;
    // --screen WIDTHxHEIGHT: the headless screen's size in pixels (default
    // 1920x1080), the window's first size otherwise (default 1280x720).
    int screenWidth = 0;
    int screenHeight = 0;
    bool help = false;
    bool version = false;

    // The least level the console shows: warnings unless asked otherwise.
    engine::LogLevel consoleLevel() const;
    // The device profile the game reads: --device-profile, else the content
    // folder's config/device-profile.json.
    std::filesystem::path deviceProfileFile() const;

    // The option table, storing into `target`; `version` makes the version line.
    static CommandLine commandLine(AppOptions& target, std::function<std::string()> version = {});
    // Parses argv (without the program name). On error (an unknown option, a
    // missing value, a number that is not one or out of range) returns
    // nullopt and sets *error to a message naming the option.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string* error);
    static std::string usage();
};

// The content folder when none is given: $DESKBOUND_CONTENT, else the
// content/ folder next to the executable's build tree, else ./content.
std::filesystem::path defaultContentDir(const std::filesystem::path& executable);
// $DESKBOUND_DATA, else $XDG_DATA_HOME/deskbound, else ~/.local/share/deskbound.
std::filesystem::path defaultDataDir();

} // namespace app
