// Start-up on broken content: the catalogue and the app configuration are
// reported, never thrown.
#include "support/TempDir.h"

#include "app/common/GameApp.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// Starts a headless game on content folders broken in four ways and checks that start() returns
// false and logs what is wrong. The catalogue is a folder in each case while app.json varies, so
// both errors must appear in the same start: the first failure may not hide the second.
TEST(GameAppStart, AnUnreadableCatalogueOrAppConfigIsAClearError) {
    struct Case {
        const char* name;
        const char* text; // null: app.json is a folder
        const char* message;
    };
    const Case cases[] = {
        {"a folder", nullptr, "config/app.json: a folder, not a file"},
        {"missing", "", "config/app.json: missing"},
        {"broken", "{ \"startScene\": ", "config/app.json: not valid JSON"},
        {"a list", "[\"Start\"]", "config/app.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir data, content;
        std::filesystem::create_directories(content.path() / "config");
        std::filesystem::create_directory(content.path() / "catalogue.json");
        // Three outcomes from one field: null makes a folder, the empty text makes nothing so the
        // file is missing, and other text is written as it stands.
        if (!c.text) std::filesystem::create_directory(content.path() / "config" / "app.json");
        else if (*c.text) std::ofstream(content.path() / "config" / "app.json") << c.text;
        app::AppOptions options;
        options.headless = true;
        options.dataDir = data.path();
        options.contentDir = content.path();
        // Created before the game, so messages from its construction are captured too.
        engine::LogCapture log;
        app::GameApp game(options);
        EXPECT_FALSE(game.start());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "catalogue.json: cannot read the catalogue (a folder, not a file)"));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.message));
    }
}
