// The live event's settings document, the opponent records and the
// generated opponents.

#include "game/GameTypes.h"
#include "game/liveops/BotsData.h"
#include "game/liveops/LiveEventOpponents.h"
#include "game/liveops/LiveOpsData.h"

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using game::LiveOpsData;
using game::LiveOpsReward;
using Value = game::LiveOpsABTesting::Value;

// Loads JSON texts into the settings document and the opponent records, and draws generated
// opponents from seeded random sources, comparing the outcome with fixed values. The settings
// tests start from editorSettings() or a default document and compare whole documents through
// fieldJson(), so a half-applied load shows as well as a wrong value. The opponent tests use no
// fixture: they set botcount, draw with ReturnBotData() and release the draw with BotAdded(). That
// order matters, because an opponent that was drawn but not added is handed out again.
class LiveOpsDataTest : public ::testing::Test {
protected:
    // Runs once, before the first test of this suite; the LiveEventOpponentsTest cases belong to
    // another suite and do not pass through it.
    static void SetUpTestSuite() { game::registerGameTypes(); }
    // Settings as an editor would leave them.
    static LiveOpsData editorSettings() {
        LiveOpsData d;
        game::LiveOpsField f;
        f.LiveOpsName = "Editor";
        f.numberToStartEvent = 4;
        f.scoreMinimum = 9;
        f.reward1stPlace = {{LiveOpsReward::ItemType::Coins, 100}};
        f.scoresScheme = {{60, 30}, {120, 20}};
        // Two equal entries, so that a document with one entry tells replacing from merging: a
        // merged list would still hold 2.
        d.field.liveOpsList = {f, f};
        return d;
    }
    // gtest builds a new fixture object for each test, so the capture starts anew with each one.
    engine::LogCapture log;
};

TEST_F(LiveOpsDataTest, ADocumentOverwritesWhatItNamesAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::string json;
        std::function<void(const LiveOpsData&)> check;
    };
    // The cases that must change nothing compare with a new editorSettings(). In the wrong-kind
    // case "Half" is a valid name that comes before the bad member, so writing members straight
    // into the live document would leave "Half" behind and fail.
    const Case cases[] = {
        {"present keys replace, absent keys keep", R"({"liveOpsList":[{"LiveOpsName":"Remote","eventActive":true}]})",
         [](const LiveOpsData& d) {
             // A failed ASSERT leaves only this lambda, which has to return void for that; the
             // loop then goes on with the next case.
             ASSERT_EQ(d.field.liveOpsList.size(), 1u); // a present list replaces the whole list
             EXPECT_EQ(d.first().LiveOpsName, "Remote");
             EXPECT_TRUE(d.first().eventActive);
             // A new list entry starts from the record's defaults.
             EXPECT_EQ(d.first().numberToStartEvent, 0);
             EXPECT_TRUE(d.first().scoresScheme.empty());
         }},
        {"nested settings and enumerations as numbers",
         R"({"liveOpsList":[{"liveOpsSettings":{"testOn":true,"valueWorkdayEvent":1,"WorkdayEventLengthB":12},"reward1stPlace":[{"itemType":2,"amount":3}],"scoresScheme":[{"maxtime":120.0,"score":30}]}]})",
         [](const LiveOpsData& d) {
             EXPECT_TRUE(d.first().liveOpsSettings.testOn);
             EXPECT_EQ(d.first().liveOpsSettings.valueWorkdayEvent, Value::B);
             // The document does not name this key, so the new entry's own default shows, not a
             // value taken over from the old list.
             EXPECT_EQ(d.first().liveOpsSettings.valueWeekendEvent, Value::Default);
             EXPECT_EQ(d.first().liveOpsSettings.WorkdayEventLengthB, 12);
             ASSERT_EQ(d.first().reward1stPlace.size(), 1u);
             EXPECT_EQ(d.first().reward1stPlace[0].itemType, LiveOpsReward::ItemType::Skips);
             EXPECT_EQ(d.first().scoresScheme[0].score, 30);
         }},
        {"the in-app default's wrapper names no key", editorSettings().GetJson(),
         [](const LiveOpsData& d) { EXPECT_EQ(d.fieldJson(), editorSettings().fieldJson()); }},
        {"an empty text", "", [](const LiveOpsData& d) { EXPECT_EQ(d.fieldJson(), editorSettings().fieldJson()); }},
        {"bad JSON", "{\"liveOpsList\":[", [](const LiveOpsData& d) { EXPECT_EQ(d.fieldJson(), editorSettings().fieldJson()); }},
        {"a member of the wrong kind keeps everything", R"({"liveOpsList":[{"LiveOpsName":"Half","maxParticipantsPerTable":"many"}]})",
         [](const LiveOpsData& d) { EXPECT_EQ(d.fieldJson(), editorSettings().fieldJson()); }},
        {"an unknown variant keeps everything", R"({"liveOpsList":[{"liveOpsSettings":{"valueWeekendEvent":7}}]})",
         [](const LiveOpsData& d) { EXPECT_EQ(d.fieldJson(), editorSettings().fieldJson()); }},
        {"unknown keys are skipped", R"({"liveOpsList":[{"LiveOpsName":"Newer","futureKey":1}],"other":true})",
         [](const LiveOpsData& d) { EXPECT_EQ(d.first().LiveOpsName, "Newer"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case, so that a load that went through cannot colour the next
        // case.
        LiveOpsData d = editorSettings();
        d.LoadFromJson(c.json);
        c.check(d);
    }
    // The capture spans the whole loop, so one load that writes both lines satisfies these two
    // checks.
    EXPECT_TRUE(log.contains("LIVE OPS PRE JSON : "));
    EXPECT_TRUE(log.contains("LIVE OPS POST JSON : "));
}

TEST_F(LiveOpsDataTest, TheJsonHoldsEveryKeyInDeclarationOrderAndReadsBack) {
    const LiveOpsData d = editorSettings();
    // GetJson() wraps the settings in "field", while LoadFromJson() reads the keys inside it. That
    // is why the whole text changes nothing when loaded in the case above, and why json["field"]
    // is what gets read back below.
    const engine::Json json = engine::Json::parse(d.GetJson());
    ASSERT_TRUE(json.contains("field"));
    const engine::Json& entry = json["field"]["liveOpsList"][0];
    std::vector<std::string> keys;
    // The expected order is not alphabetical, so this holds only while engine::Json iterates its
    // keys in insertion order.
    for (auto it = entry.begin(); it != entry.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected{"LiveOpsName", "liveOpsSettings", "eventActive", "numberToStartEvent", "maxNumberToStartEvent",
                                            "maxParticipantsPerTable", "initialNumberOfBotsPerTable", "scoreForSkippedLevel",
                                            "scoreForRepeatLevel", "scoreMinimum", "userApplicationTimeLimitInMinutes", "devTestActive",
                                            "reward1stPlace", "reward2ndPlace", "reward3rdPlace", "rewardNthPlace",
                                            "workdayreward1stPlace", "workdayreward2ndPlace", "workdayreward3rdPlace",
                                            "workdayrewardNthPlace", "scoresScheme"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(entry["liveOpsSettings"].size(), 11u);
    // editorSettings() leaves this setting alone, so 2 is the number an untouched one is written
    // as.
    EXPECT_EQ(entry["liveOpsSettings"]["valueWorkdayEvent"], 2);
    EXPECT_EQ(entry["reward1stPlace"][0]["itemType"], 0);

    // Starts from the defaults, so the editor's values can reach it only through the text.
    LiveOpsData other;
    other.LoadFromJson(json["field"].dump());
    EXPECT_EQ(other.fieldJson(), d.fieldJson());
}

TEST_F(LiveOpsDataTest, AnEmptyListCountsAsAnEventSwitchedOff) {
    LiveOpsData d;
    // first() has to give a usable entry even when the list is empty; callers then read an
    // inactive event without checking the size.
    EXPECT_FALSE(d.first().eventActive);
    EXPECT_TRUE(d.first().reward1stPlace.empty());
}

TEST_F(LiveOpsDataTest, OpponentRecordsAreReadAndTheirPictureLinksShrunk) {
    game::BotsData bots;
    ASSERT_TRUE(bots.LoadJson(R"({"listOfBots":[{"First_Name":"Ada","Image_URL":"https://img.test/s1600/a.png"},
                                                {"First_Name":"Bo","Image_URL":"https://img.test/s1600/x/s1600.png"},
                                                {"First_Name":"Cy","Image_URL":"https://img.test/s16000/c.png"},
                                                {"First_Name":"Di","Image_URL":"https://img.test/d.png"}]})"));
    // The size mark is replaced as plain text wherever it occurs, not as a whole path segment:
    // both marks in the second link change, and "s16000" becomes "s1280" because its last 0 stays.
    // A link without the mark is left as it is.
    bots.FixAvatarLinks();
    const std::vector<std::string> links{"https://img.test/s128/a.png", "https://img.test/s128/x/s128.png", "https://img.test/s1280/c.png",
                                         "https://img.test/d.png"};
    ASSERT_EQ(bots.allBotsData.listOfBots.size(), links.size());
    for (size_t i = 0; i < links.size(); ++i) EXPECT_EQ(bots.allBotsData.listOfBots[i].Image_URL, links[i]);
    // Broken JSON reports false and leaves the four records read before in place.
    EXPECT_FALSE(bots.LoadJson("[1,2"));
    EXPECT_EQ(bots.allBotsData.listOfBots.size(), 4u);
}

TEST(LiveEventOpponentsTest, ScoresFallInTheBandOfTheOpponentsStillToAdd) {
    // From 2 to 5 opponents left, the band starts at (count - 1) * 100 and spans 200 values, both
    // ends included: 3 gives 200 to 399. Counts outside that range, zero and negative ones among
    // them, give exactly 5.
    const std::pair<int, std::pair<int, int>> bands[] = {{0, {5, 5}},       {1, {5, 5}},       {2, {100, 299}}, {3, {200, 399}},
                                                         {4, {300, 499}}, {5, {400, 599}}, {6, {5, 5}},     {-1, {5, 5}}};
    game::LiveEventOpponents opponents;
    opponents.random = engine::Random(7);
    for (const auto& [count, band] : bands)
        for (int i = 0; i < 200; ++i) {
            // Set again before each draw, because BotAdded() lowers it and the next draw would
            // fall in another band.
            opponents.botcount = count;
            const game::LeaderboardPerson bot = opponents.ReturnBotData();
            // Releases the drawn opponent; without this the 200 rounds would check the same one
            // over and over.
            opponents.BotAdded();
            ASSERT_GE(bot.statValue, band.first) << count;
            ASSERT_LE(bot.statValue, band.second) << count;
            ASSERT_TRUE(bot.isBot);
            ASSERT_FALSE(bot.isLocalPerson);
            // rfind with position 0 can match only at the very start, which makes this a prefix
            // test.
            ASSERT_EQ(bot.avatarLocation.rfind("https://", 0), 0u);
        }
}

TEST(LiveEventOpponentsTest, TheSameSeedMakesTheSameOpponentsAndAnUnaddedOneIsKept) {
    const auto table = [](uint64_t seed) {
        game::LiveEventOpponents o;
        o.random = engine::Random(seed);
        o.botcount = 5;
        std::vector<std::string> rows;
        // Ends only because BotAdded() counts down: 5 opponents to add give 5 rows.
        while (o.botcount > 0) {
            const game::LeaderboardPerson first = o.ReturnBotData();
            // No BotAdded() between the two calls, so the second must return the waiting opponent
            // and not draw a new one.
            const game::LeaderboardPerson again = o.ReturnBotData();
            EXPECT_EQ(first.displayName, again.displayName);
            EXPECT_EQ(first.statValue, again.statValue);
            rows.push_back(first.displayName + "|" + std::to_string(first.statValue) + "|" + first.avatarLocation);
            o.BotAdded();
        }
        return rows;
    };
    EXPECT_EQ(table(11), table(11));
    EXPECT_NE(table(11), table(12));
    EXPECT_EQ(table(11).size(), 5u);
}

TEST(LiveEventOpponentsTest, NamesAreNicknamesAloneOrWithANumberInTheirShares) {
    game::LiveEventOpponents o;
    EXPECT_EQ(o.botNicknames.size(), 368u);
    EXPECT_EQ(o.botAvatarURLs.size(), 41u);
    o.random = engine::Random(3);
    // Two or three words joined together, each a capital followed by small letters.
    const std::regex camel("([A-Z][a-z]+){2,3}");
    int glued = 0, spaced = 0, bare = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        o.botcount = 1;
        const std::string name = o.ReturnBotData().displayName;
        o.BotAdded();
        std::smatch m;
        // The spaced form must be tried first: the pattern below would also match "Name 12", with
        // a trailing blank in the first group that fails the nickname check.
        if (std::regex_match(name, m, std::regex("(.*) ([1-9][0-9]?)"))) {
            ++spaced;
            EXPECT_TRUE(std::regex_match(m[1].str(), camel)) << name;
        } else if (std::regex_match(name, m, std::regex("(.*?)([1-9][0-9]{1,2})"))) {
            ++glued;
            EXPECT_TRUE(std::regex_match(m[1].str(), camel)) << name;
            EXPECT_LE(std::stoi(m[2].str()), 998);
        } else {
            ++bare;
            // A single digit glued to the name matches neither pattern above, so it would land
            // here and fail.
            EXPECT_TRUE(std::regex_match(name, camel)) << name;
        }
    }
    // With 4000 draws the tolerance is 120 names either way, so 280 to 520 glued ones pass. The
    // fixed seed makes the counts the same on each run.
    EXPECT_NEAR(glued / double(n), 0.10, 0.03);
    EXPECT_NEAR(spaced / double(n), 0.20, 0.03);
    EXPECT_NEAR(bare / double(n), 0.70, 0.03);
}

} // namespace
