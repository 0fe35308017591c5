#pragma once
// The game on the shipped content, headless, on a fresh data folder and a
// fake clock, for tests that drive the start scene in-process.

#include "support/TempDir.h"

#include "app/common/GameApp.h"

#include <string>

namespace app_test {

inline app::AppOptions shippedOptions(const std::filesystem::path& dataDir) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
    return options;
}

struct ShippedGame {
    test_support::TempDir data;
    engine::FakeClock clock;
    app::GameApp game{shippedOptions(data.path()), &clock};
};

} // namespace app_test
