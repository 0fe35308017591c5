// Local remote configuration: defaults under activated values, values from
// the profile or a document in the content folder, and failed fetches that
// keep what is active.
#include "PlatformTestUtil.h"

#include "platform/remoteconfig/LocalRemoteConfig.h"

#include <optional>

using namespace platform_test;

// Separates the three steps a remote value goes through: a default is set, a fetch brings new
// values, and activation makes them visible. The tests read the same keys between these steps to
// show which source answers. Values come from the profile or from a document that is rewritten
// between fetches. After a failed fetch, the values that were active before must still be there.
class LocalRemoteConfigTest : public PlatformFixture {
protected:
    // Fetch then activate; returns whether the fetch worked.
    bool fetchAndActivate(platform::RemoteConfig& config) {
        std::optional<bool> fetched;
        config.fetch([&](bool ok) { fetched = ok; });
        EXPECT_FALSE(fetched) << "answered inside the call";
        frames();
        // Stops before activating when the fetch failed, so the caller sees the values just as the
        // fetch left them.
        if (!fetched.value_or(false)) return false;
        config.activate({});
        frames();
        return true;
    }
    fs::path contentDir() const { return tmp.path() / "content"; }
};

TEST_F(LocalRemoteConfigTest, ActivatedValuesHideTheDefaultsOnlyAfterActivation) {
    platform::LocalRemoteConfig config(
        Json::parse(R"({"values": {"level_order_v3": "{\"levelNames\": []}", "ads_on": true, "hint_price": 30}})"),
        contentDir());
    // Defaults are text, yet they can be read as other types: "false" as a bool and "25" as a
    // number.
    config.setDefaults({{"ads_on", "false"}, {"hint_price", "25"}, {"only_default", "d"}});
    EXPECT_FALSE(config.getBool("ads_on"));
    EXPECT_EQ(config.getNumber("hint_price"), 25);

    // An empty callback is accepted; the fetch still runs.
    config.fetch({});
    frames();
    EXPECT_EQ(config.getNumber("hint_price"), 25) << "fetched but not active yet";
    std::optional<bool> changed;
    config.activate([&](bool c) { changed = c; });
    frames();
    EXPECT_EQ(changed, true);

    EXPECT_EQ(config.getString("level_order_v3"), "{\"levelNames\": []}");
    EXPECT_TRUE(config.getBool("ads_on"));
    EXPECT_EQ(config.getNumber("hint_price"), 30);
    EXPECT_EQ(config.getString("only_default"), "d");
    EXPECT_EQ(config.getString("absent"), "");
    // The key exists but its text is not a number, so it reads as 0 and not as an error.
    EXPECT_EQ(config.getNumber("level_order_v3"), 0) << "not a number";
    // Names from the defaults and the active values are merged and sorted. Two are in both sets
    // and each set adds one of its own, which makes four.
    EXPECT_EQ(config.keys(), (std::vector<std::string>{"ads_on", "hint_price", "level_order_v3", "only_default"}));
}

TEST_F(LocalRemoteConfigTest, ADocumentIsReadAgainAtEachFetchAndABadOneKeepsTheActiveValues) {
    fs::path doc = contentDir() / "config" / "remote.json";
    ASSERT_TRUE(engine::writeFileAtomic(doc, R"({"LevelsBlackListRemoteKey": "v1"})"));
    platform::LocalRemoteConfig config(Json::parse(R"({"file": "config/remote.json"})"), contentDir());
    ASSERT_TRUE(fetchAndActivate(config));
    EXPECT_EQ(config.getString("LevelsBlackListRemoteKey"), "v1");

    ASSERT_TRUE(engine::writeFileAtomic(doc, R"({"LevelsBlackListRemoteKey": "v2"})"));
    // The same config object now sees v2, so the document is read at the fetch and not kept from
    // construction.
    ASSERT_TRUE(fetchAndActivate(config));
    EXPECT_EQ(config.getString("LevelsBlackListRemoteKey"), "v2");

    // The first text is not JSON at all; the second is valid JSON but an array, where an object of
    // keys is needed.
    for (const char* bad : {"<html>503</html>", "[1]"}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(engine::writeFileAtomic(doc, bad));
        log.clear();
        EXPECT_FALSE(fetchAndActivate(config));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the fetch fails"));
        // Both failures leave v2 active, the value from the last fetch that worked.
        EXPECT_EQ(config.getString("LevelsBlackListRemoteKey"), "v2");
    }
    // A missing document fails the fetch just as a broken one does.
    fs::remove(doc);
    EXPECT_FALSE(fetchAndActivate(config));
}

TEST_F(LocalRemoteConfigTest, AProfileCanMakeEveryFetchFail) {
    platform::LocalRemoteConfig config(Json::parse(R"({"fetchSucceeds": false, "values": {"k": "v"}})"), contentDir());
    config.setDefaults({{"k", "default"}});
    EXPECT_FALSE(fetchAndActivate(config));
    std::optional<bool> changed;
    // Activating after a failed fetch is allowed: it reports no change, and the default stays
    // visible although the profile holds "v" for the key.
    config.activate([&](bool c) { changed = c; });
    frames();
    EXPECT_EQ(changed, false);
    EXPECT_EQ(config.getString("k"), "default");
}
