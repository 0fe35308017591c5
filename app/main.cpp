// deskbound: the game.
#include "app/common/GameApp.h"
#include "engine/log/Log.h"

#include <csignal>
#include <iostream>

namespace {

app::GameApp* g_app = nullptr;

void onSignal(int) {
    if (g_app) g_app->stop();
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "deskbound: " << error << "\n" << app::AppOptions::usage();
        return app::GameApp::kExitUsage;
    }
    if (options->help) {
        std::cout << app::AppOptions::usage();
        return app::GameApp::kExitOk;
    }
    if (options->contentDir.empty()) options->contentDir = app::defaultContentDir(argv[0]);
    if (options->dataDir.empty()) options->dataDir = app::defaultDataDir();

    app::GameApp game(*options);
    g_app = &game;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    if (!game.start()) return app::GameApp::kExitFailed;
    int code = game.run();
    g_app = nullptr;
    return code;
}
