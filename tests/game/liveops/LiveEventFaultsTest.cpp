// The live event's cloud tables when the store fails, is slow, races or
// disagrees with the device clock (the in-memory store, scripted).

#include "LiveEventFixture.h"

namespace liveevent_test {
namespace {

using Call = DocumentStoreDouble::Call;

// Every test scripts failures on `me`, which is the very view the game's tables use, so a failure
// set there hits the game's own call. Rows are mostly checked through the fixture's separate
// reader view on the same contents.
class LiveEventFaultsTest : public LiveEventFixture {
protected:
    void SetUp() override {
        LiveEventFixture::SetUp();
        // The cast holds because the fixture seats the player on the first store maker, the
        // in-memory one. Whenever a test switches player or restarts the engine the tables get a
        // new view, and `me` has to be fetched again.
        me = std::static_pointer_cast<DocumentStoreDouble>(tables().documents);
    }
    // A table another player made `minutesAgo` minutes ago, with `rows` rows, open to join.
    std::string otherTable(int minutesAgo, int rows) {
        // The name must match the one optIn() falls back to, so that the table lies where the join
        // searches.
        tables().eventName = "Spring_D_02-03-2026_00:00_07-03-2026_00:00";
        if (!other) other = std::make_shared<DocumentStoreDouble>("other", me->contents);
        other->contents = me->contents;
        std::string id;
        // The id arrives through the callback, so a frame has to run before the paths below can
        // use it.
        other->add(tables().tablesPath(), {}, [&](platform::StoreResult<std::string> r) { id = r.value; });
        frames(1);
        // The age is set by dating the table back from the store's clock: 61 minutes gives a time
        // 3,660,000 ms before now.
        const int64_t created = me->contents->nowMillis() - int64_t{minutesAgo} * 60000;
        // The write goes through `other` because documents belong to the view that made them;
        // another owner's write is answered with NotOwner.
        other->set(tables().tablesPath() + "/" + id, {{"Full", false}, {"Created", platform::StoreTime{created}}},
                  platform::WriteMode::Merge, platform::Precondition::exists(), [](StoreStatus) {});
        for (int i = 0; i < rows; ++i) other->add(tables().tablesPath() + "/" + id + "/players", {{"Score", int64_t{1}}}, [](auto) {});
        frames(1);
        return id;
    }
    std::shared_ptr<DocumentStoreDouble> me;
    std::shared_ptr<DocumentStoreDouble> other; // another player's view
};

TEST_F(LiveEventFaultsTest, ATableIsJoinedOnlyWithinTheTimeLimit) {
    struct Case {
        int limitMinutes, ageMinutes;
        bool joins;
    };
    // With a limit of 60 minutes, a table of 59 is joined and one of 61 is not. A limit of zero or
    // below means no limit, so even 5000 minutes is accepted.
    const Case cases[] = {{60, 30, true}, {60, 59, true}, {60, 61, false}, {0, 5000, true}, {-3, 5000, true}};
    int n = 0;
    for (const Case c : cases) {
        SCOPED_TRACE(c.limitMinutes * 10000 + c.ageMinutes);
        liveOps->liveOpsSettings.field.liveOpsList[0].userApplicationTimeLimitInMinutes = c.limitMinutes;
        // Without this, a table left by an earlier case could be joined in place of the one made
        // below.
        me->contents->documents.clear();
        switchPlayer("player-" + std::to_string(n++));
        me = std::static_pointer_cast<DocumentStoreDouble>(tables().documents);
        const std::string open = otherTable(c.ageMinutes, 2);
        optIn();
        // When the table is too old the player must end up somewhere else, so the kept key differs
        // from `open`.
        EXPECT_EQ(store().getString("databaseKey") == open, c.joins);
    }
}

TEST_F(LiveEventFaultsTest, OnlyTheFirstTenOpenTablesAreLookedAt) {
    // The fixture's limit is 60 minutes, so these ten can't be joined yet still use up the ten
    // places of the search.
    for (int i = 0; i < 10; ++i) otherTable(120, 1); // too old
    const std::string eleventh = otherTable(1, 1);
    optIn();
    EXPECT_NE(store().getString("databaseKey"), eleventh);
    // Ten old tables, the fresh eleventh, and the one the player had to make: 12.
    EXPECT_EQ(tablesOfEvent().size(), 12u);
}

TEST_F(LiveEventFaultsTest, ANewTableIsHiddenFromOthersUntilItsOpponentsAreIn) {
    // Slow answers spread the making of a table over many frames, so its half-made states can be
    // seen.
    me->delayFrames = 2;
    tables().eventName = "Spring_D_02-03-2026_00:00_07-03-2026_00:00";
    // Called directly because optIn() also settles, which would run past the states the loop looks
    // for.
    backend->OptedInLiveOpsEvent();
    bool sawHalfMadeTable = false;
    for (int i = 0; i < 200 && tables().joining(); ++i) {
        frames(1);
        // A table counts as visible once it has the "Full" field at all, whatever its value. It
        // may get that only with six rows in place: the player and the five opponents of the
        // fixture's settings.
        for (const StoredDocument& t : me->list(tables().tablesPath()))
            if (me->list(tables().tablesPath() + "/" + t.id + "/players").size() < 6 && t.fields.count("Full")) sawHalfMadeTable = true;
    }
    // Shows that the loop ended because the join finished, not because its 200 frames ran out.
    EXPECT_FALSE(tables().joining());
    EXPECT_FALSE(sawHalfMadeTable);
    EXPECT_EQ(me->list(tables().playersPath()).size(), 6u);
}

TEST_F(LiveEventFaultsTest, AFailedJoinForgetsTheSeatAndReleasesTheButton) {
    struct Case {
        Call call; // its first call fails
        const char* what;
    };
    // One case for each kind of store call a join depends on, in the order clock, search, new
    // table, player row.
    const Case cases[] = {{Call::ServerTime, "clock"}, {Call::Query, "search"}, {Call::Add, "new table"}, {Call::Set, "player row"}};
    int n = 0;
    for (const Case c : cases) {
        SCOPED_TRACE(c.what);
        // The retry at the end of each case leaves a table with free places. If it stayed, the
        // next player could join it and the "new table" case would have no Add to fail.
        me->contents->documents.clear();
        switchPlayer("joiner-" + std::to_string(n++));
        me = std::static_pointer_cast<DocumentStoreDouble>(tables().documents);
        me->failNext(c.call);
        optIn();
        EXPECT_FALSE(store().hasKey("databaseKey"));
        EXPECT_TRUE(liveOps->buttonClickEnabled);
        EXPECT_FALSE(liveOps->loaderShown);
        EXPECT_FALSE(tables().joining());
        EXPECT_TRUE(log.contains("joining the live event failed"));
        // The next try seats the player.
        optIn();
        EXPECT_TRUE(store().hasKey("databaseKey"));
        EXPECT_TRUE(myRow().has_value());
    }
}

TEST_F(LiveEventFaultsTest, AStalledJoinReleasesTheButtonWhenTheLoaderTimesOut) {
    // Far more frames than the test runs, so the first call of the join is never answered.
    me->delayFrames = 100000;
    tables().eventName = "Spring";
    backend->OptedInLiveOpsEvent();
    frames(2);
    EXPECT_FALSE(liveOps->buttonClickEnabled);
    EXPECT_TRUE(liveOps->loaderShown);
    tables().OptedInLiveOpsEvent(); // a second tap while it runs starts nothing
    // The one call is the stalled first step of the join.
    EXPECT_EQ(me->calls.size(), 1u);
    // The loader's time-out gives the button back; a tap then starts no second join.
    advance(11);
    EXPECT_FALSE(liveOps->loaderShown);
    EXPECT_TRUE(liveOps->buttonClickEnabled);
    // The join is still under way although the button works again; a second one beside it could
    // seat the player twice.
    backend->OptedInLiveOpsEvent();
    EXPECT_EQ(me->calls.size(), 1u);
}

TEST_F(LiveEventFaultsTest, AnOpponentThatCannotBeAddedLeavesTheTableOneShortButOpen) {
    // The table is made, then its first opponent fails.
    me->beforeNext(Call::Add, [this] { me->failNext(Call::Add, 1); });
    optIn();
    ASSERT_TRUE(store().hasKey("databaseKey"));
    // The player and four of the five opponents.
    EXPECT_EQ(me->list(tables().playersPath()).size(), 5u);
    EXPECT_TRUE(liveOps->remainingTime > 0);
    const StoredDocument* table = me->find(tables().tablesPath() + "/" + tables().databaseKey);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->fields.count("Created"));
}

TEST_F(LiveEventFaultsTest, PointsAreClearedOnlyOnceTheirWriteIsConfirmed) {
    optIn();
    const int64_t start = intOf(*myRow(), "Score");
    // One failure for each of the two updates below. A failed upload isn't repeated by itself
    // within the settle time; its points wait for the next update.
    me->failNext(Call::Set, 2);
    backend->UpdateScoreLiveOps(30);
    settle();
    EXPECT_EQ(store().getInt("liveEventTempScore"), 30);
    EXPECT_EQ(intOf(*myRow(), "Score"), start);
    backend->UpdateScoreLiveOps(5);
    settle();
    // The new points join the waiting ones: 30 + 5.
    EXPECT_EQ(store().getInt("liveEventTempScore"), 35);
    // Points that wait survive a restart and go with the next upload.
    const std::string table = store().getString("databaseKey");
    // The settings and the store's contents outlive the engine, while the controller, the backend
    // and their view are built anew, so the seat is put back by hand from the saved key.
    restartEngine();
    engine->loop().setFixedFrameStep(kStep);
    build();
    addLiveEvent();
    me = std::static_pointer_cast<DocumentStoreDouble>(tables().documents);
    tables().eventName = "Spring_D_02-03-2026_00:00_07-03-2026_00:00";
    tables().databaseKey = table;
    backend->UpdateScoreLiveOps(1);
    settle();
    // The 35 waiting points and the new one go up together.
    EXPECT_EQ(intOf(*myRow(), "Score"), start + 36);
    EXPECT_EQ(store().getInt("liveEventTempScore"), 0);
}

TEST_F(LiveEventFaultsTest, PointsArrivingWhileAnUploadRunsAreSentOnceAfterIt) {
    optIn();
    const int64_t start = intOf(*myRow(), "Score");
    me->delayFrames = 3;
    backend->UpdateScoreLiveOps(10);
    backend->UpdateScoreLiveOps(20);
    EXPECT_TRUE(tables().uploading());
    settle();
    // Both batches count once. Clearing the whole waiting count after the first write would lose
    // the 20, and sending the full 30 after it would give 40.
    EXPECT_EQ(intOf(*myRow(), "Score"), start + 30);
    EXPECT_EQ(store().getInt("liveEventTempScore"), 0);
}

TEST_F(LiveEventFaultsTest, AFailedReadOfAFinishedTableKeepsTheSeat) {
    optIn();
    const std::string table = store().getString("databaseKey");
    // The fixture sets the retry delay to one second, so one second of settling shows the state
    // after a failure and four more leave time for a read that succeeds.
    me->failNext(Call::Query, 2);
    tables().LiveOpsFinished();
    settle(1);
    EXPECT_EQ(store().getString("databaseKey"), table);
    EXPECT_FALSE(game::Constants::showLiveOpsFinishedDialog);
    settle(4); // read again after the failures
    EXPECT_EQ(store().getString("databaseKey"), table);
    EXPECT_TRUE(game::Constants::showLiveOpsFinishedDialog);

    // A successful read without the player forgets the seat.
    game::Constants::showLiveOpsFinishedDialog = false;
    // Erased straight from the contents, so the read itself succeeds and just lacks the player's
    // row.
    me->contents->documents.erase(tables().playersPath() + "/" + game::Constants::GetMyID());
    tables().LiveOpsFinished();
    settle();
    EXPECT_FALSE(store().hasKey("databaseKey"));
    EXPECT_FALSE(game::Constants::showLiveOpsFinishedDialog);
}

TEST_F(LiveEventFaultsTest, AScoreForAPlayerMissingFromTheMirrorWaitsForTheTable) {
    optIn();
    const int64_t start = intOf(*myRow(), "Score");
    // Only the local mirror is emptied; the row in the store stays, and the points must still
    // reach it.
    tables().liveOpsLeaderboardData.listOfPeople.clear();
    backend->UpdateScoreLiveOps(12);
    settle();
    EXPECT_EQ(intOf(*myRow(), "Score"), start + 12);
    EXPECT_EQ(store().getInt("liveEventTempScore"), 0);
}

TEST_F(LiveEventFaultsTest, AClockMoreThanTenSecondsFromTheStoresBlocksTheGate) {
    struct Case {
        int64_t offsetMillis;
        bool blocked;
    };
    // Exactly ten seconds still passes in the negative direction, and one millisecond more blocks
    // in both.
    for (const Case c : {Case{0, false}, Case{9999, false}, Case{-10000, false}, Case{10001, true}, Case{-10001, true}}) {
        SCOPED_TRACE(c.offsetMillis);
        game::Constants::cheatingDetected = false;
        // The case gives the device's lead over the store, so the store's clock takes the opposite
        // sign.
        me->contents->clockOffsetMillis = -c.offsetMillis;
        me->calls.clear();
        tables().CheckServerTime();
        settle(1);
        EXPECT_EQ(game::Constants::cheatingDetected, c.blocked);
        tables().liveOpsRemoteConfigLoaded = true;
        tables().LiveOpsPlayerLoggedIn();
        settle(1);
        // An open gate goes on to the event document.
        EXPECT_EQ(me->calls.size() > 1, !c.blocked);
        if (c.blocked) {
            EXPECT_FALSE(liveOps->liveOpsEnabled);
        }
        // Each case has to start without a kept event name.
        store().deleteKey("eventName");
    }
}

TEST_F(LiveEventFaultsTest, TheGateOpensOnlyWithTheSettingsAndTheSignIn) {
    tables().LiveOpsRemoteConfigLoaded();
    settle(1);
    // With the settings alone not even the store's clock is asked.
    EXPECT_TRUE(me->calls.empty());
    EXPECT_FALSE(liveOps->liveOpsEnabled);
    tables().LiveOpsPlayerLoggedIn();
    settle(1);
    EXPECT_TRUE(liveOps->liveOpsEnabled);
    EXPECT_EQ(broadcasts.back(), (Broadcast{0, true, false}));
    // The event's document was made and its name kept.
    EXPECT_EQ(store().getString("eventName"), tables().eventName);
    EXPECT_TRUE(me->find("live_ops/" + game::LiveEventTables::eventDocumentId(tables().eventName)));
}

TEST_F(LiveEventFaultsTest, AnEventDocumentThatCannotBeMadeIsTriedAgainLater) {
    tables().liveOpsRemoteConfigLoaded = true;
    me->failNext(Call::Get);
    tables().LiveOpsPlayerLoggedIn();
    settle(2);
    EXPECT_FALSE(liveOps->liveOpsEnabled);
    EXPECT_FALSE(store().hasKey("eventName"));
    // The next try comes within about a minute, not with the one-second retry of the tables.
    advance(61);
    EXPECT_TRUE(liveOps->liveOpsEnabled);
    EXPECT_EQ(store().getString("eventName"), tables().eventName);
}

TEST_F(LiveEventFaultsTest, NoStoreKeepsTheEventClosed) {
    // Both the tables' own handle and the shared service are emptied, so no store can be found
    // through either.
    tables().documents.reset();
    platform::services().documents.reset(); // the store could not be made
    tables().LiveOpsRemoteConfigLoaded();
    tables().LiveOpsPlayerLoggedIn();
    settle(1);
    EXPECT_FALSE(liveOps->liveOpsEnabled);
    EXPECT_TRUE(log.contains("no document store"));
}

TEST_F(LiveEventFaultsTest, NamesEventIdsAndAvatarsAreCleanedBeforeUse) {
    using T = game::LiveEventTables;
    // Blanks at the ends, control characters and the right-to-left override are dropped, and 40
    // characters are cut to 24. Only the escape byte goes, so "[31m" stays as plain text. The
    // literal before "evil" is split because its "e" would otherwise be read as part of the hex
    // escape.
    const std::pair<std::string, std::string> names[] = {
        {"Ann", "Ann"}, {"  Bob\t", "Bob"}, {"Eve\n\x01\x1b" "[31m", "Eve[31m"}, {"", ""}, {std::string(40, 'x'), std::string(24, 'x')},
        {"\xe2\x80\xae" "evil", "evil"}, {"Zoë", "Zoë"}};
    for (const auto& [in, out] : names) EXPECT_EQ(T::cleanName(in), out) << in;
    EXPECT_EQ(T::eventDocumentId("Spring_D_03-03-2025_00:00_08-03-2025_00:00"), "Spring_D_03-03-2025_00-00_08-03-2025_00-00");
    const std::string odd = T::eventDocumentId("../x y");
    EXPECT_TRUE(platform::isDocumentPath("live_ops/" + odd)) << odd;
    // Two different event names must not end up on one document.
    EXPECT_NE(odd, T::eventDocumentId("__x_y"));
    const std::pair<std::string, std::string> avatars[] = {{"https://cdn.test/a.png", "https://cdn.test/a.png"},
                                                           {"localAvatar", "localAvatar"},
                                                           {"http://cdn.test/a.png", ""},
                                                           {"file:///etc/passwd", ""},
                                                           {"https://cdn.test/a b.png", ""}};
    for (const auto& [in, out] : avatars) EXPECT_EQ(T::cleanAvatar(in), out) << in;
}

TEST_F(LiveEventFaultsTest, RowsOfOthersAreReadCleanedAndTheirDocumentsStayTheirs) {
    optIn();
    DocumentStoreDouble intruderView("intruder", me->contents);
    intruderView.set(tables().playersPath() + "/intruder", {{"Name", std::string("Mallory\x07")}, {"Score", int64_t{99999999999}}, {"AvatarUrl", std::string("http://evil.test/x")}},
              platform::WriteMode::Replace, platform::Precondition::none(), [](StoreStatus) {});
    // Starts as Ok so that the check below fails if no answer comes.
    StoreStatus overwrite = StoreStatus::Ok;
    intruderView.set(tables().playersPath() + "/" + game::Constants::GetMyID(), {{"Score", int64_t{0}}}, platform::WriteMode::Merge,
              platform::Precondition::none(), [&](StoreStatus s) { overwrite = s; });
    frames(2);
    EXPECT_EQ(overwrite, StoreStatus::NotOwner);
    tables().RefreshLiveOpsDatabase();
    settle();
    const game::LeaderboardPerson* intruder = nullptr;
    for (const game::LeaderboardPerson& p : tables().liveOpsLeaderboardData.listOfPeople)
        if (p.playfabID == "intruder") intruder = &p;
    ASSERT_TRUE(intruder);
    EXPECT_EQ(intruder->displayName, "Mallory");
    // The score is clamped, not narrowed: cutting 99999999999 to 32 bits would show 1215752191.
    EXPECT_EQ(intruder->statValue, std::numeric_limits<int>::max());
    EXPECT_EQ(intruder->avatarLocation, "");
}

} // namespace
} // namespace liveevent_test
