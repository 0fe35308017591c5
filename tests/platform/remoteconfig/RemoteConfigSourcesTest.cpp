// Where remote values come from: a document at an address (kept in the
// data folder, serving when the next fetch fails or brings a bad one), and
// the defaults, where one repeated key costs only that key.
#include "../PlatformTestUtil.h"

#include "engine/files/FileIO.h"
#include "platform/core/MainThread.h"
#include "platform/remoteconfig/DefaultsBuilder.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "engine/core/JsonText.h"
#include "support/NestedJson.h"

#include <memory>
#include <optional>

using namespace platform_test;

namespace {

// Feeds scripted replies to a LocalRemoteConfig through a replaced transport, so no network is
// used, and checks the values served, the kept file and the log. A test fills the replies, builds
// a config with make, sets defaults and calls fetchAndActivate once per reply. The reply list, its
// cursor, the temporary folder and the log belong to the fixture, so a test that runs several
// scripts has to reset them itself.
class RemoteConfigSourcesTest : public PlatformFixture {
protected:
    // The address answers with the next scripted reply, on a later frame.
    struct Reply {
        bool ok;
        std::string body;
    };
    // The transport captures the fixture, so the config must not outlive it. Each fetch that
    // reaches the transport uses up one reply, and at() throws when a test fetches more often than
    // it scripted.
    std::unique_ptr<platform::LocalRemoteConfig> make(const std::string& url) {
        auto config = std::make_unique<platform::LocalRemoteConfig>(Json{{"url", url}}, tmp.path() / "content", tmp.path());
        config->setTransport([this](const std::string&, long, platform::LocalRemoteConfig::Answer answer) {
            Reply r = replies.at(next++);
            // Posting keeps the answer out of the fetch call itself. The reply is captured by
            // value, so the script may be replaced before the answer is delivered.
            platform::postToMainThread([answer = std::move(answer), r] { answer(r.ok, r.body, r.ok ? "" : "refused"); });
        });
        return config;
    }
    // Gives three outcomes: true, false, or empty when no answer came within the frames. Comparing
    // the result with true or false therefore also fails on a missing answer.
    std::optional<bool> fetchAndActivate(platform::RemoteConfig& config) {
        std::optional<bool> fetched;
        config.fetch([&](bool ok) { fetched = ok; });
        // Tests whether the optional is empty, not the value in it, so an early false would be
        // caught as well.
        EXPECT_FALSE(fetched) << "answered inside the call";
        frames(2);
        // A failed fetch activates nothing, so the values served before it stay in force.
        if (fetched.value_or(false)) {
            config.activate({});
            frames();
        }
        return fetched;
    }

    std::vector<Reply> replies;
    // Index of the next reply to hand out; it goes back to 0 whenever a used script is replaced.
    size_t next = 0;
};

TEST_F(RemoteConfigSourcesTest, ADocumentFromTheAddressIsKeptAndServesWhenTheNextFetchFailsOrIsBad) {
    const fs::path cache = tmp.path() / platform::LocalRemoteConfig::kCacheFile;
    // One reply for each of the four fetches below: a good document, a failed request, a body that
    // is not JSON, and a smaller good document.
    replies = {{true, R"({"hint_effect_enabled": true, "ads_appopen_breaktime": 90, "cross_promo": {"a": 1}})"},
               {false, ""},
               {true, "<html>not json</html>"},
               {true, R"({"hint_effect_enabled": false})"}};
    auto owned = make("https://config.example/remote.json");
    platform::LocalRemoteConfig& config = *owned;
    config.setDefaults({{"hint_effect_enabled", "false"}, {"ads_appopen_breaktime", "120"}});

    ASSERT_EQ(fetchAndActivate(config), true);
    EXPECT_TRUE(config.getBool("hint_effect_enabled"));
    EXPECT_EQ(config.getNumber("ads_appopen_breaktime"), 90);
    EXPECT_EQ(Json::parse(config.getString("cross_promo")), Json::parse(R"({"a": 1})")) << "a document inline";
    EXPECT_TRUE(fs::exists(cache));

    // The fetch reports true although the request failed, because success here means that a
    // document is available, fresh or kept.
    ASSERT_EQ(fetchAndActivate(config), true) << "the address failed: the kept document serves";
    EXPECT_TRUE(config.getBool("hint_effect_enabled"));
    ASSERT_EQ(fetchAndActivate(config), true) << "a bad document: the kept one serves";
    EXPECT_EQ(config.getNumber("ads_appopen_breaktime"), 90);
    EXPECT_TRUE(log.contains("remote.json: not valid JSON"));

    // A new document replaces the old one instead of merging with it: ads_appopen_breaktime falls
    // from 90 back to the default 120, and the kept file holds only the new key.
    ASSERT_EQ(fetchAndActivate(config), true);
    EXPECT_FALSE(config.getBool("hint_effect_enabled"));
    EXPECT_EQ(config.getNumber("ads_appopen_breaktime"), 120) << "a key the new document lacks takes its default";
    EXPECT_EQ(Json::parse(*engine::readFile(cache, nullptr)), Json::parse(R"({"hint_effect_enabled": false})"));
}

TEST_F(RemoteConfigSourcesTest, WithoutAnyGoodDocumentTheFetchFailsAndTheDefaultsServe) {
    // Nothing has been kept at this point, so neither the failed request nor the array has a
    // document to fall back on.
    replies = {{false, ""}, {true, "[1, 2]"}};
    auto owned = make("http://127.0.0.1:9/remote.json");
    platform::LocalRemoteConfig& config = *owned;
    config.setDefaults({{"new_drag", "true"}});
    EXPECT_EQ(fetchAndActivate(config), false);
    EXPECT_EQ(fetchAndActivate(config), false) << "an array is no document";
    EXPECT_TRUE(config.getBool("new_drag"));

    // The refusal is logged by the constructor; no fetch is needed to see it.
    platform::LocalRemoteConfig local(Json{{"url", "file:///etc/passwd"}}, tmp.path(), tmp.path());
    EXPECT_TRUE(log.contains("not http or https")) << "only web addresses are fetched";
}

// A server serving a document nested 200,000 deep: refused with one line
// before anything walks it, and the kept document serves; when the kept one
// is as deep, the defaults serve.
TEST_F(RemoteConfigSourcesTest, ADocumentNestedDeeperThanTheLimitIsRefusedAndTheKeptOneOrTheDefaultsServe) {
    const std::string refusal = "nested deeper than " + std::to_string(engine::JsonText::kDataDepth) + " levels; refused";
    const fs::path cache = tmp.path() / platform::LocalRemoteConfig::kCacheFile;
    // Two shapes, since depth can come from arrays below a known key or from objects starting at
    // the top.
    for (const std::string& deep : {R"({"hint_effect_enabled": )" + test_support::nestedArrays(200'000) + "}",
                                    test_support::nestedObjects(200'000)}) {
        SCOPED_TRACE(deep.substr(0, 30));
        // Both shapes run in one fixture, so the kept file, the log and the reply cursor of the
        // previous round are cleared first.
        fs::remove(cache);
        log.clear();
        replies = {{true, R"({"hint_effect_enabled": true})"}, {true, deep}};
        next = 0;
        auto config = make("https://config.example/remote.json");
        config->setDefaults({{"hint_effect_enabled", "false"}, {"ads_appopen_breaktime", "120"}});
        ASSERT_EQ(fetchAndActivate(*config), true);
        ASSERT_EQ(fetchAndActivate(*config), true) << "the kept document serves";
        EXPECT_TRUE(config->getBool("hint_effect_enabled"));
        // One line for two fetches: the first document and the later reading of its kept copy are
        // accepted without a refusal.
        EXPECT_EQ(log.count(refusal), 1u);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "https://config.example/remote.json: " + refusal));
        EXPECT_EQ(engine::readFile(cache, nullptr), std::optional<std::string>(R"({"hint_effect_enabled": true})"))
            << "the refused document is not kept";

        // Written straight to the kept file, since the service does not keep a refused document.
        // The new config below starts without values activated earlier, so only the defaults can
        // answer.
        ASSERT_TRUE(engine::writeFileAtomic(cache, deep));
        log.clear();
        replies = {{true, deep}};
        next = 0;
        auto fresh = make("https://config.example/remote.json");
        fresh->setDefaults({{"hint_effect_enabled", "false"}});
        EXPECT_EQ(fetchAndActivate(*fresh), false) << "a refused kept document: the defaults serve";
        EXPECT_FALSE(fresh->getBool("hint_effect_enabled"));
        EXPECT_EQ(log.count(refusal), 2u) << "the served document and the kept one";
        EXPECT_TRUE(log.contains(cache.string() + ": " + refusal));
    }
}

TEST_F(RemoteConfigSourcesTest, ADocumentAtTheLimitReadsAndOneLevelMoreIsRefused) {
    const int limit = engine::JsonText::kDataDepth;
    // The document's own object is the first level.
    auto document = [](int levels) { return R"({"cross_promo": )" + test_support::nestedArrays(levels - 1) + "}"; };
    // The second argument is the name that the log line puts in front of the refusal.
    const auto atLimit = platform::LocalRemoteConfig::parseDocument(document(limit), "remote.json");
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->at("cross_promo"), test_support::nestedArrays(limit - 1)) << "an inline document as its text";
    EXPECT_FALSE(platform::LocalRemoteConfig::parseDocument(document(limit + 1), "remote.json"));
    // A count of one also shows that the document exactly at the limit was accepted without a
    // refusal line.
    EXPECT_EQ(log.count("remote.json: nested deeper than " + std::to_string(limit) + " levels; refused"), 1u);
}

TEST_F(RemoteConfigSourcesTest, ARepeatedDefaultKeyIsSkippedAloneAndTheFirstValueStays) {
    platform::DefaultsBuilder d;
    EXPECT_TRUE(d.add("hint_pack_3", "{\"amount\": 3}"));
    EXPECT_FALSE(d.add("hint_pack_3", "{\"amount\": 9}"));
    // An empty key is refused too, but it is not listed among the duplicates below.
    EXPECT_FALSE(d.add("", "x"));
    EXPECT_TRUE(d.add("cheat_active", "false"));
    // The map is ordered by key, so cheat_active comes first although it was added last; the
    // amount is still 3, not 9.
    EXPECT_EQ(d.values(), (std::map<std::string, std::string>{{"cheat_active", "false"}, {"hint_pack_3", "{\"amount\": 3}"}}));
    EXPECT_EQ(d.duplicates(), std::vector<std::string>{"hint_pack_3"});
    EXPECT_TRUE(log.contains("given twice"));
}

} // namespace
