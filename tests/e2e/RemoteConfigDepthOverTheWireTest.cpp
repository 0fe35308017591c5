// A remote-configuration server serving a document nested 200,000 deep: the
// game starts, stays up and answers over the wire; the document is refused
// with one line in the log before anything walks it, and the kept document
// serves (its level black list is stored), or, when the kept one is as deep,
// the defaults do.
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"
#include "support/NestedJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kRefusal = "nested deeper than 64 levels; refused";
const std::string kKeptBlackList = R"({"levelNames":["Room Z9"]})";

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The shipped profile with remote configuration read from `url`.
std::string remoteProfile(const fs::path& folder, const std::string& url) {
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(kContent + "/config/device-profile.json"));
    profile["remoteConfig"] = {{"fetchSucceeds", true}, {"url", url}, {"timeoutMs", 20000}};
    const fs::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// Files of a folder served over HTTP on a free loopback port.
class FileServer {
public:
    explicit FileServer(const fs::path& folder)
        : server_("/usr/bin/env", {"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder.string()}) {
        const std::string line = server_.waitForLine("Serving HTTP on 127.0.0.1 port ", 30);
        if (!line.empty()) port_ = std::stoi(line.substr(std::string("Serving HTTP on 127.0.0.1 port ").size()));
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    GameProcess server_;
    int port_ = 0;
};

// Polls `done` until it holds or a minute has gone by.
template <class Done>
bool waitUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

struct Case {
    const char* name;
    std::string served;
    std::string kept;        // the data folder's remote-config-cache.json, "" for none
    size_t refusals;         // lines in the log a fetch
    std::string blackList;   // stored from the remote values; "" when the defaults serve
};

} // namespace

TEST(RemoteConfigDepthOverTheWire, ADocumentNestedTooDeepIsRefusedAndTheKeptOneOrTheDefaultsServe) {
    const std::string deepArrays = R"({"LevelsBlackListRemoteKey": )" + test_support::nestedArrays(200'000) + "}";
    const std::string deepObjects = test_support::nestedObjects(200'000);
    const std::string kept = nlohmann::json{{"LevelsBlackListRemoteKey", kKeptBlackList}}.dump();
    const Case cases[] = {
        {"arrays served, a good document kept", deepArrays, kept, 1, kKeptBlackList},
        {"objects served, a good document kept", deepObjects, kept, 1, kKeptBlackList},
        {"arrays served, as deep a document kept", deepArrays, deepObjects, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data, config, served;
        std::ofstream(served.path() / "remote.json", std::ios::binary) << c.served;
        if (!c.kept.empty()) std::ofstream(data.path() / "remote-config-cache.json", std::ios::binary) << c.kept;
        FileServer server(served.path());
        ASSERT_GT(server.port(), 0) << "the file server did not start";

        GameProcess game(DESKBOUND_GAME_EXE, {"--headless", "--test-server=0", "--data", data.string(), "--content", kContent,
                                              "--device-profile", remoteProfile(config.path(), server.url("/remote.json"))});
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0) << "the game did not start";
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_TRUE(client);

        // The fetch is over once its outcome is logged; the values are read a few frames later.
        const fs::path log = data.path() / "logs" / "deskbound.log";
        const std::string outcome = c.blackList.empty() ? "fetch failed; the active values stay" : "Remote data loaded and ready.";
        ASSERT_TRUE(waitUntil([&] { return readText(log).find(outcome) != std::string::npos; })) << readText(log);
        if (!c.blackList.empty()) {
            // The key is not there until the values are read: asking for it throws till then.
            auto stored = [&] {
                try {
                    return client->GetPlayerPref("DefaultLevelBlackList") == c.blackList;
                } catch (const std::exception&) {
                    return false;
                }
            };
            ASSERT_TRUE(waitUntil(stored)) << readText(log);
        }

        EXPECT_FALSE(client->GetCurrentScene().empty()) << "the game answers";
        if (c.blackList.empty())
            EXPECT_ANY_THROW(client->GetPlayerPref("DefaultLevelBlackList")) << "the defaults store no black list";
        else
            EXPECT_EQ(client->GetPlayerPref("DefaultLevelBlackList"), c.blackList);
        const std::string logged = readText(log);
        // Each fetch (at start, and again when the attribution data asks for
        // one) refuses the served document, and the kept one when it is deep.
        const size_t servedRefusals = count(logged, server.url("/remote.json") + ": " + kRefusal);
        EXPECT_GE(servedRefusals, 1u) << logged;
        EXPECT_EQ(count(logged, kRefusal), servedRefusals * c.refusals) << logged;
        EXPECT_EQ(readText(data.path() / "remote-config-cache.json"), c.kept) << "a refused document is never kept";
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
}
