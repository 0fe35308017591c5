// The cloud tables of the live event, on every store backend: joining,
// opponents, the full mark, points, the finished mark and the test root.

#include "LiveEventFixture.h"

#include <regex>
#include <set>

namespace liveevent_test {
namespace {

// The whole suite runs once for each store maker, so a test here may rely just on behaviour that
// the backends share.
class LiveEventTablesTest : public LiveEventFixture, public ::testing::WithParamInterface<StoreMaker> {
protected:
    void SetUp() override {
        LiveEventFixture::SetUp();
        // Checked before useStore(), so that a backend needing a database server is not opened
        // ahead of the check.
        if (GetParam().needsPostgres) DESKBOUND_NEED_POSTGRES();
        useStore(GetParam());
        // A document is owned by the view that writes it. The view is therefore made for this
        // player's ID, and after the store it reads from has been chosen.
        tables().documents = views(game::Constants::GetMyID());
    }
};

// One opt-in by the first player of an event has to create the table, the player's row and the
// opponents, and then load the table back, which starts the countdown.
TEST_P(LiveEventTablesTest, OptInCreatesATableWithFiveOpponentsInTheirBandsThenStartsTheEvent) {
    game::Constants::myAvatarUrl = "";
    optIn();

    const std::vector<StoredDocument> eventTables = tablesOfEvent();
    ASSERT_EQ(eventTables.size(), 1u);
    EXPECT_FALSE(boolOf(eventTables[0], "Full"));
    // The creation time is held as the store's own time type, so a backend that turned it into
    // text or a number would fail here.
    EXPECT_TRUE(std::holds_alternative<platform::StoreTime>(eventTables[0].fields.at("Created")));
    EXPECT_EQ(store().getString("databaseKey"), eventTables[0].id);
    // The window of a Tuesday ends on Saturday 00:00.
    const engine::DateTime saturday(2026, 3, 7, 0, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(store().getString("DB_liveOpsEndDate"), std::to_string(saturday.toBinary()));

    // The player's row comes first and the opponents follow in the order of their bands. The
    // indexes below rely on that order.
    const std::vector<StoredDocument> players = playersOfTable();
    ASSERT_EQ(players.size(), 6u);
    const StoredDocument& me = players[0];
    EXPECT_EQ(me.id, game::Constants::GetMyID());
    EXPECT_FALSE(boolOf(me, "Bot"));
    EXPECT_FALSE(boolOf(me, "Finished"));
    EXPECT_EQ(intOf(me, "MoneySpent"), 0);
    EXPECT_EQ(textOf(me, "AvatarUrl"), "localAvatar");
    EXPECT_EQ(textOf(me, "TimeEntered"), "03-03-2026_10:00");
    // No name was set, so one is made up from "Player" and four to six digits. The match covers
    // the whole text, so nothing may follow the digits.
    EXPECT_TRUE(std::regex_match(textOf(me, "Name"), std::regex("Player[0-9]{4,6}")));
    // Both ends of a band are allowed. Neighbouring bands overlap, so a score of 450 would fit the
    // first and the second, and it is the position in the list that ties an opponent to its band.
    // The last one has a fixed score of 5.
    const std::pair<int, int> bands[] = {{400, 599}, {300, 499}, {200, 399}, {100, 299}, {5, 5}};
    for (size_t i = 0; i < 5; ++i) {
        const StoredDocument& bot = players[i + 1];
        EXPECT_TRUE(boolOf(bot, "Bot")) << i;
        EXPECT_GE(intOf(bot, "Score"), bands[i].first) << i;
        EXPECT_LE(intOf(bot, "Score"), bands[i].second) << i;
        // rfind() with position 0 looks at the start of the text alone, so this is a test for the
        // prefix.
        EXPECT_EQ(textOf(bot, "AvatarUrl").rfind("https://", 0), 0u) << i;
        // Opponents belong to the table's creator, like the table itself.
        EXPECT_EQ(bot.owner, tables().documents->ownerId()) << i;
    }
    EXPECT_EQ(eventTables[0].owner, tables().documents->ownerId());

    // Loaded with origin LiveOpsStart: the countdown runs and the leaderboard opens.
    EXPECT_EQ(tables().liveOpsLeaderboardData.listOfPeople.size(), 6u);
    EXPECT_TRUE(game::Constants::foundPlayerinLiveOpsLeaderboard);
    // The event lasts 24 hours from joining. The bound leaves room for the time the join itself
    // took.
    EXPECT_GT(liveOps->remainingTime, 23 * 3600.0);
    EXPECT_TRUE(liveOps->buttonClickEnabled);
    EXPECT_TRUE(wasShown(game::DialogIDs::LiveOpsLeaderboardDialog));
    EXPECT_FALSE(tables().joining());
}

TEST_P(LiveEventTablesTest, ASecondPlayerJoinsTheOpenTableAndBothSeeEachOther) {
    optIn();
    // Both values are saved now, because switching the player changes what the shared state
    // returns.
    const std::string first = game::Constants::GetMyID();
    const std::string table = store().getString("databaseKey");
    // Set before the second opt-in, because the name is written into the row at that moment.
    game::Constants::myPlayerName = "Second";
    switchPlayer("second-player");
    optIn();

    EXPECT_EQ(store().getString("databaseKey"), table);
    EXPECT_EQ(tablesOfEvent().size(), 1u);
    // A set drops repeated IDs, so the size of 7 (six rows of the first player's table and one
    // more) also shows that nobody is listed twice.
    std::set<std::string> ids;
    for (const game::LeaderboardPerson& p : tables().liveOpsLeaderboardData.listOfPeople) ids.insert(p.playfabID);
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_TRUE(ids.count(first));
    // The lookup ignores case: the player joined as "second-player". An ID that is not in the list
    // gives a fixed substitute name and no error.
    EXPECT_EQ(tables().getNameByID("SECOND-PLAYER"), "Second");
    EXPECT_EQ(tables().getNameByID("nobody"), "Noname");
    // The second player's row is the second player's own.
    const std::optional<StoredDocument> row = myRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->owner, tables().documents->ownerId());
}

TEST_P(LiveEventTablesTest, AFullTableTakesNobodyMoreAndItsCreatorMarksIt) {
    // A new table already holds six rows, the creator and five opponents, so a limit of seven
    // leaves exactly one free seat.
    liveOps->liveOpsSettings.field.liveOpsList[0].maxParticipantsPerTable = 7;
    optIn(); // six rows
    const std::string creator = game::Constants::GetMyID();
    const std::string firstTable = store().getString("databaseKey");
    switchPlayer("second-player");
    optIn(); // seven: full
    EXPECT_EQ(store().getString("databaseKey"), firstTable);
    // The creator has not loaded the table since it filled up, yet the third player must already
    // be sent to a new one.
    switchPlayer("third-player");
    optIn();
    EXPECT_NE(store().getString("databaseKey"), firstTable);
    EXPECT_EQ(tablesOfEvent().size(), 2u);

    // The creator's next load marks the table full.
    switchPlayer(creator);
    // The shared key still points to the third player's table. It is set back so that the refresh
    // loads the table this player created.
    tables().databaseKey = firstTable;
    tables().RefreshLiveOpsDatabase();
    settle();
    // The second table has six rows, one below the limit, so it has to stay open.
    for (const StoredDocument& t : tablesOfEvent())
        EXPECT_EQ(boolOf(t, "Full"), t.id == firstTable) << t.id;
}

// Offline points add up in the store, 30 + 20 = 50, and leave the row alone. The next online
// update sends them along with its own 10, which makes 60.
TEST_P(LiveEventTablesTest, OfflinePointsWaitAndAreAddedToTheNextUpload) {
    optIn();
    const int64_t start = intOf(*myRow(), "Score");
    doubles.device->reach = platform::Reachability::None;
    backend->UpdateScoreLiveOps(30);
    backend->UpdateScoreLiveOps(20);
    settle();
    EXPECT_EQ(store().getInt("liveEventTempScore"), 50);
    EXPECT_EQ(intOf(*myRow(), "Score"), start);

    doubles.device->reach = platform::Reachability::LocalNetwork;
    backend->UpdateScoreLiveOps(10);
    settle();
    EXPECT_EQ(intOf(*myRow(), "Score"), start + 60);
    // The waiting points must be cleared once they are sent, or the following update would add
    // them again.
    EXPECT_EQ(store().getInt("liveEventTempScore"), 0);
    // The list in memory has to show the new total as well, not just the stored row.
    EXPECT_EQ(tables().liveOpsLeaderboardData.listOfPeople[0].statValue, start + 60);
}

TEST_P(LiveEventTablesTest, TheFinishedMarkIsWrittenIntoThePlayersRow) {
    optIn();
    EXPECT_FALSE(boolOf(*myRow(), "Finished"));
    backend->SetDatabaseFinishedAfterReward();
    settle();
    EXPECT_TRUE(boolOf(*myRow(), "Finished"));
    // Every row keeps its fields: the mark is merged.
    EXPECT_FALSE(textOf(*myRow(), "Name").empty());
}

TEST_P(LiveEventTablesTest, TheDevelopmentTestModeUsesTheTestRootAndAnAnonymousName) {
    struct Case {
        bool devTest;
        const char* root;
    };
    for (const Case c : {Case{false, "live_ops"}, Case{true, "test_users"}}) {
        SCOPED_TRACE(c.root);
        liveOps->liveOpsSettings.field.liveOpsList[0].devTestActive = c.devTest;
        // The root name is worked out once and then kept. Without clearing the flag, the second
        // row would go on using the root of the first.
        tables()._rootCollectionNameSet = false;
        // A separate player for each row, so the second one does not arrive with a seat already
        // taken in the first.
        switchPlayer(std::string("player-") + c.root);
        // Both device texts are given recognisable words, so the checks below can tell whether
        // either one found its way into the name other players see.
        doubles.device->model = "Pixel Test";
        doubles.device->name = "Jane's phone";
        optIn();
        EXPECT_EQ(tables().GetRootCollectionName(), c.root);
        // The slash belongs to the comparison, so the root must be a complete path segment and not
        // just the beginning of a longer name.
        EXPECT_EQ(tables().tablesPath().rfind(std::string(c.root) + "/", 0), 0u);
        const std::string stored = textOf(*myRow(), "Name");
        EXPECT_EQ(stored.find("Jane"), std::string::npos);
        EXPECT_EQ(stored.find("Pixel"), std::string::npos);
        if (c.devTest) {
            EXPECT_TRUE(std::regex_match(stored, std::regex("Tester [0-9a-f]{8}"))) << stored;
        }
    }
}

// GoogleTest adds the returned text to the test's name, so the makers' names have to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, LiveEventTablesTest, ::testing::ValuesIn(storeMakers()),
                         [](const ::testing::TestParamInfo<StoreMaker>& param) { return param.param.name; });

} // namespace
} // namespace liveevent_test
