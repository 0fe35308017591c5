// The loading scene's age screen in the device's language, over the wire:
// the shipped profile with the device's locale set and the age left
// unanswered, so the loading scene waits on its age wheel. The question, the
// confirm button and the loading label read the texts of that language's
// consent file, and a language without a file reads the English ones.
// DESKBOUND_SCREENSHOT_DIR, when set, receives the Arabic screen.
#include "GameProcess.h"

#include "support/TempDir.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// The texts of a consent file (content/localization/gdpr/<code>.xml), in order.
std::vector<std::string> consentTexts(const std::string& code) {
    std::ifstream in(kContent + "/localization/gdpr/" + code + ".xml");
    std::stringstream all;
    all << in.rdbuf();
    const std::string xml = all.str();
    std::vector<std::string> texts;
    for (std::size_t at = xml.find("<text>"); at != std::string::npos; at = xml.find("<text>", at)) {
        at += 6;
        texts.push_back(xml.substr(at, xml.find("</text>", at) - at));
    }
    return texts;
}

std::string profileWithLanguage(const fs::path& folder, const std::string& language) {
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(kContent + "/config/device-profile.json"));
    profile["device"]["language"] = language;
    profile["consent"]["age"] = -1; // the player answers on the wheel
    const fs::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

std::string textAt(const game::testing::ObjectTreeResponse& tree, const std::string& path) {
    for (const auto& o : tree.objects)
        if (o.active && o.debugPath.ends_with(path)) return o.displayText;
    return "<" + path + " not shown>";
}

struct Language {
    std::string locale; // the device's
    std::string file;   // the consent file it reads
    std::string picture;
};

TEST(ConsentScreenLanguagesOverTheWire, TheAgeScreenSpeaksTheDevicesLanguage) {
    const Language languages[] = {
        {"ar", "ar", "consent-age-screen-arabic.png"},
        {"de-AT", "de", ""},
        {"th", "en", ""}, // no Thai file: English
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.locale);
        const std::vector<std::string> expected = consentTexts(language.file);
        ASSERT_GE(expected.size(), 6u);
        TempDir config, data;
        GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content",
                                 kContent, "--device-profile", profileWithLanguage(config.path(), language.locale)});
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_THROW(client->WaitForObject("AgeConfirmButton", 20000)) << "the age screen did not show";
        // The button may be tagged a few frames before the texts beside it.
        auto tree = client->GetObjectTree();
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             textAt(tree, "AgeScreen/Question").starts_with("<") && std::chrono::steady_clock::now() < until;)
            tree = client->GetObjectTree();
        EXPECT_EQ(textAt(tree, "AgeScreen/Question"), expected[0]);
        EXPECT_EQ(textAt(tree, "Confirm/Label"), expected[1]);
        EXPECT_EQ(textAt(tree, "Background/Label"), expected[5]);

        if (!language.picture.empty()) {
            if (const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR"); dir && *dir) {
                ASSERT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
                client->CallMethod("TestGameAdapter", "TakeScreenshot", {language.picture});
                const fs::path shot = fs::path(data.path()) / "screenshots" / language.picture;
                for (int i = 0; i < 100 && !(fs::exists(shot) && fs::file_size(shot) > 0); ++i) client->Wait(100);
                client->Wait(300);
                std::error_code ec;
                fs::copy_file(shot, fs::path(dir) / language.picture, fs::copy_options::overwrite_existing, ec);
                EXPECT_FALSE(ec) << ec.message();
            }
        }
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
}

} // namespace
