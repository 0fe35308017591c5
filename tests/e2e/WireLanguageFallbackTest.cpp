// A first start on a device whose language the game ships no texts for
// (Thai, Vietnamese): the game stores and shows English, says so once in its
// log, and the onboarding it opens speaks English.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireOnboarding.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The shipped device profile with the device's language set to `code`.
std::string profileSpeaking(const std::filesystem::path& folder, const std::string& code) {
    const std::string content = std::string(DESKBOUND_SOURCE_DIR) + "/content";
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(content + "/config/device-profile.json"));
    profile["device"]["language"] = code;
    // The copy is written to another folder than the shipped profile, so the remote config is
    // given by its path under the content folder, not by one relative to the copy.
    profile["remoteConfig"]["file"] = content + "/config/remote-config.json";
    const std::filesystem::path file = folder / "device-profile.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed to the game.
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// Counts matching lines, not matches: a line holding the text twice adds one. A log that cannot be
// opened gives 0.
size_t linesWith(const std::filesystem::path& log, const std::string& text) {
    std::ifstream in(log);
    size_t n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

std::string textOf(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == id) return o.displayText;
    return "<none>";
}

TEST(WireLanguageFallback, AFirstStartOnADeviceLanguageWithoutTextsStoresAndShowsEnglish) {
    struct Case {
        const char* code;
        const char* language;
    } cases[] = {{"th", "Thai"}, {"vi", "Vietnamese"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // New folders for each case keep the start a first one: with shared data, the Vietnamese
        // run would find the language stored by the Thai run.
        TempDir config, data;
        GameProcess game(DESKBOUND_GAME_EXE, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(),
                                              "--content", std::string(DESKBOUND_SOURCE_DIR) + "/content",
                                              "--device-profile", profileSpeaking(config.path(), c.code)});
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0) << "the test server did not start";
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_TRUE(client);
        ASSERT_NO_THROW(client->WaitForObject("DodCatSkip", 30000)) << "the onboarding did not start";
        EXPECT_EQ(client->GetPlayerPref("CurrentLanguage"), "English") << "what the language list marks";
        EXPECT_EQ(textOf(*client, "DodCatSkip"), "Skip") << "the onboarding speaks English";
        client.reset();
        EXPECT_EQ(game.stop(), 0);
        // Read only after the game has stopped, so that a line still being written is not missed.
        const std::filesystem::path log = std::filesystem::path(data.path()) / "logs" / "deskbound.log";
        EXPECT_EQ(linesWith(log, std::string("no texts ship for the device language ") + c.language), 1u);
    }
}

} // namespace
