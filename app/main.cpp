// deskbound: the game.
#include "app/common/GameApp.h"
#include "app/common/VersionLine.h"
#include "engine/log/Log.h"

#include <csignal>
#include <iostream>

namespace {

// A signal handler gets no context argument, so the running game is reached through this pointer.
app::GameApp* g_app = nullptr;

void onSignal(int) {
    if (g_app) g_app->stop();
}

} // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    // Fills the default content folder into a copy, so printing the version leaves the parsed
    // options as they were.
    app::CommandLine line = app::AppOptions::commandLine(options, [&] {
        app::AppOptions located = options;
        if (located.contentDir.empty()) located.contentDir = app::defaultContentDir(argv[0]);
        return app::versionLine("deskbound", located.deviceProfileFile());
    });
    if (std::optional<int> done = line.parse(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr))
        return *done;
    // The defaults come after parsing so that folders given on the command line win, and before
    // the log path, which is built from dataDir.
    if (options.contentDir.empty()) options.contentDir = app::defaultContentDir(argv[0]);
    if (options.dataDir.empty()) options.dataDir = app::defaultDataDir();

    engine::Log::setStderrLevel(options.consoleLevel());
    const std::filesystem::path logFile = options.dataDir / "logs" / "deskbound.log";
    std::string why;
    if (!engine::Log::setFile(logFile.string(), engine::Log::kDefaultFileLimit, &why))
        engine::Log::warning("Log", "no log file: " + why + "; lines go to the console only");

    app::GameApp game(options);
    g_app = &game;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    if (!game.start()) return app::GameApp::kExitFailed;
    int code = game.run();
    // Cleared before game is destroyed, so a signal arriving during the rest of main does nothing.
    g_app = nullptr;
    return code;
}
