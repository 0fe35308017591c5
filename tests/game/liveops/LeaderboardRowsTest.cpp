// The leaderboard's pieces: a row's place, medal and name fallback, its
// picture from the controller's cache and broadcast, the climbing copy's
// points and last frame, the spacer, and the controller's pictures.
#include "LeaderboardFixture.h"

#include "engine/text/FontLibrary.h"
#include "game/Constants.h"
#include "game/testing/ids/CorvaneTestId.h"

namespace leaderboard_test {
namespace {

using game::Constants;

class LeaderboardRowsTest : public LeaderboardFixture {
protected:
    // Each call makes a new texture, and the tests compare pointers, so two pictures of one colour
    // still count as different.
    static std::shared_ptr<const engine::Texture> picture(engine::Rgba8 colour) {
        return engine::Texture::make(engine::Image(2, 2, colour));
    }
};

TEST_F(LeaderboardRowsTest, APlaceShowsItsMedalAndItsNumber) {
    makeDialog();
    struct Case {
        int place, medal;
        const char* text;
    };
    // Places count from 0 and the text from 1, and the medal is the place capped at 3: place 7
    // reads "8" and shows medal 3. The same row serves every case, so the medal of the case before
    // must be switched off again.
    for (const Case& c : {Case{0, 0, "1"}, Case{1, 1, "2"}, Case{2, 2, "3"}, Case{3, 3, "4"}, Case{7, 3, "8"}}) {
        rows[0]->SetRankText(c.place);
        EXPECT_EQ(rows[0]->currentRank, c.place);
        EXPECT_EQ(rankOf(0), c.text);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(rows[0]->medalsObjs[static_cast<std::size_t>(m)]->activeSelf(), m == c.medal) << c.place;
    }
}

TEST_F(LeaderboardRowsTest, ANameTheMainFontCannotDrawGoesToTheFallbackText) {
    // Registers the font under the name the label is given below. Without it the choice between
    // the two texts would mean nothing, hence the assert.
    ASSERT_TRUE(engine::FontLibrary::shared().load("LeaderboardLatin", std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content/fonts/Latin.font.json"));
    makeDialog();
    PlayerFieldLeaderBoard* row = rows[0];
    // Set before any name is filled in, since the choice of label depends on what this font can
    // draw.
    row->nameText->font = "LeaderboardLatin";
    struct Case {
        const char* name;
        bool main;
    };
    // Accented Latin letters must stay with the main text. "Anna" comes after the Japanese name to
    // show that a row which used the fallback goes back to the main text.
    for (const Case& c : {Case{"Zoë Ångström", true}, Case{"山田太郎", false}, Case{"Anna", true}}) {
        row->SetPlayerNameText(c.name);
        EXPECT_EQ(row->nameText->gameObject()->activeSelf(), c.main) << c.name;
        EXPECT_EQ(row->alternativeName->gameObject()->activeSelf(), !c.main) << c.name;
        EXPECT_EQ((c.main ? row->nameText : row->alternativeName)->text, c.name);
    }
}

// The test server reads a label's first text unless the label tells it of
// a new one: a row refilled for another player must not keep the first.
TEST_F(LeaderboardRowsTest, ARefilledRowsTestIdsReadItsNewTexts) {
    makeDialog();
    PlayerFieldLeaderBoard* row = rows[0];
    std::vector<game::testing::CorvaneTestId*> ids;
    for (engine::UiText* label : {row->rankText.get(), row->nameText.get(), row->balansText.get()}) {
        ids.push_back(label->gameObject()->addComponent<game::testing::CorvaneTestId>());
        // Stands for a text read earlier, which has to be replaced by the fills below.
        ids.back()->displayText = "first";
    }
    // The second pass is the refill for another player; the first only shows that a fill reaches
    // the ids at all.
    for (int pass = 0; pass < 2; ++pass) {
        const std::string name = pass ? "Ben" : "Anna";
        row->SetPlayerNameText(name);
        // The place counts from 0, so pass + 4 is read back as pass + 5. The points text gains "
        // pts" on its way to the label.
        row->SetRankText(pass + 4);
        row->SetPlayerBalansText(std::to_string(100 * (pass + 1)));
        EXPECT_EQ(ids[0]->displayText, std::to_string(pass + 5));
        EXPECT_EQ(ids[1]->displayText, name);
        EXPECT_EQ(ids[2]->displayText, std::to_string(100 * (pass + 1)) + " pts");
    }
}

TEST_F(LeaderboardRowsTest, ARowKeepsItsPictureForTheSameLinkAndIdAndIgnoresOtherIds) {
    makeDialog();
    open(); // with no table: the rows stay hidden
    liveOps->defaultAvatars = {"Sprites/Missing"}; // no image: the fallback is none
    PlayerFieldLeaderBoard* row = rows[0];
    row->gameObject()->setActive(true); // a row hears the broadcast from its wake on
    row->SetPlayerIcon("https://a.example.org/1.png", "Player1", false, false, false, "one");
    auto red = picture({255, 0, 0, 255});
    Constants::liveOpsAvatarTextureReady->raise("player1", red); // ids match ignoring case
    EXPECT_EQ(row->shownPicture(), red);
    // A picture for some other player must leave this row alone. It is not kept for later either:
    // when the row becomes Player2 below, it shows nothing.
    Constants::liveOpsAvatarTextureReady->raise("Player2", picture({0, 255, 0, 255}));
    EXPECT_EQ(row->shownPicture(), red);
    // Link and id differ from the first call only in case, so the row must see no change. Taken as
    // a new player, it would drop to the fallback, which is none here, and lose the red picture.
    row->SetPlayerIcon("HTTPS://A.EXAMPLE.ORG/1.PNG", "PLAYER1", false, false, false, "one");
    EXPECT_EQ(row->shownPicture(), red);
    // Another player on the row: the fallback until that picture comes.
    row->SetPlayerIcon("https://a.example.org/2.png", "Player2", false, false, false, "two");
    EXPECT_EQ(row->shownPicture(), nullptr);
    EXPECT_EQ(row->playfabID, "Player2");
    // An empty link asks as "localAvatar".
    row->SetPlayerIcon("", "Player3", false, false, false, "three");
    EXPECT_EQ(row->avatarUrl, "localAvatar");
    // A cached picture is applied at once.
    liveOps->avatarCache.AddToAvatarDictionary("Player4", red);
    // No broadcast and no frame follow before the check, so the picture can only have come from
    // the cache during this call.
    row->SetPlayerIcon("https://a.example.org/4.png", "Player4", false, false, false, "four");
    EXPECT_EQ(row->shownPicture(), red);
}

TEST_F(LeaderboardRowsTest, TheCopyCountsItsPointsByTheRangeOfTheGainAndEndsExactly) {
    makeDialog();
    open();
    struct Case {
        int endPoints, maxStep;
    };
    // The copy is a child of this layer, so activating the copy alone would leave it inactive in
    // the hierarchy.
    dialog->dummyList->gameObject()->setActive(true);
    // The cases sit on both sides of each limit: a gain below 10 counts by 1, from 10 to 49 by up
    // to 3, and from 50 by up to 5.
    for (const Case& c : {Case{8, 1}, Case{9, 1}, Case{10, 3}, Case{30, 3}, Case{49, 3}, Case{50, 5}, Case{200, 5}}) {
        copy->gameObject()->setActive(true);
        copy->SetField(10, 9, 2, 0, c.endPoints);
        EXPECT_EQ(copy->startLeaderboardIndexValue, 5) << "three rows below place 2";
        // The limit is one above the largest step, as it is excluded from the draw: for steps of 1
        // to 3 it is 4.
        EXPECT_EQ(copy->randomTopLimit, c.maxStep + 1);
        bool ended = false;
        // The handler refers to a local of this pass, so it is removed at the end of the pass;
        // left connected, it would write to a variable that is gone when the next case finishes.
        auto connection = copy->finishedAnimation.add([&] { ended = true; });
        copy->Animate();
        int last = 0, frames = 0;
        bool seenMax = false;
        // The cap keeps a copy that never finishes from hanging the test; the check on ended then
        // reports it.
        while (copy->animate && frames < 200) {
            run(1.0 / 60);
            ++frames;
            // The frame that ends the animation is left out of the step checks; the exact end
            // values are checked after the loop.
            if (!copy->animate) break;
            const int step = copy->shownPoints() - last;
            // At least one point a frame while any are left. Once all are counted the copy may go
            // on moving, and a step of 0 is allowed: with 8 of 8 shown, min(1, 0) is 0.
            EXPECT_GE(step, std::min(1, c.endPoints - last));
            EXPECT_LE(step, c.maxStep);
            seenMax = seenMax || step == c.maxStep;
            last = copy->shownPoints();
        }
        EXPECT_TRUE(ended) << c.endPoints;
        // A small gain takes only a few draws and may never hit the largest step, so that is asked
        // for only from 20 points up.
        EXPECT_TRUE(seenMax || c.endPoints < 20) << c.endPoints;
        EXPECT_EQ(copy->shownPoints(), c.endPoints);
        EXPECT_EQ(copy->balansText->text, std::to_string(c.endPoints) + " pts");
        EXPECT_EQ(copy->rankText->text, "3");
        // The centre of the row at place 2: 8 of padding, two rows of 160 and half a row of 80
        // make 408, negative because y points up.
        EXPECT_FLOAT_EQ(copy->gameObject()->getComponent<engine::RectTransform>()->anchoredPosition.y, -160 * 2 - 88);
        EXPECT_FLOAT_EQ(copy->gameObject()->transform().localScale().x, 1);
        copy->finishedAnimation.remove(connection);
    }
}

TEST_F(LeaderboardRowsTest, TheSpacerGrowsToItsHeightAndShrinksToNothing) {
    makeDialog();
    open();
    LeaderboardEmptyField* spacer = spacers[0];
    auto* rect = spacer->gameObject()->getComponent<engine::RectTransform>();
    spacer->ExpandEmpty();
    run(0.25);
    // 75 after a quarter of a second is 300 a second, so the full 160 takes a little over half a
    // second. The next second is more than enough, and the size must stop at exactly 160, the
    // height of a row.
    EXPECT_NEAR(spacer->size, 75, 1);
    EXPECT_EQ(spacer->emptyFieldState, LeaderboardEmptyField::State::expanding);
    run(1);
    EXPECT_FLOAT_EQ(spacer->size, 160);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 160);
    EXPECT_EQ(spacer->emptyFieldState, LeaderboardEmptyField::State::fullsize);
    spacer->ShrinkEmpty();
    run(1);
    EXPECT_FLOAT_EQ(spacer->size, 0);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 0);
}

TEST_F(LeaderboardRowsTest, FilledRowsGetTheirPicturesThroughTheControllersQueueEvenAfterFailures) {
    makeDialog();
    std::vector<std::string> started;
    // Answers are held back here, so the test decides when each download ends and can count how
    // many run at once.
    std::vector<std::function<void(const engine::HttpResult&)>> pending;
    liveOps->avatarHosts = {"avatars.example.org"};
    // Inside the test's temporary folder, so no picture saved by another run can be found in place
    // of a download.
    liveOps->avatarCache.dataDir = tmp.path() / "avatars";
    liveOps->avatarCache.fetcher = [&](engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done) {
        started.push_back(request.url);
        pending.push_back(std::move(done));
    };
    std::vector<LeaderboardPerson> people;
    // Points fall by one a place, so person k belongs in rows[k - 1]. The local player is the
    // eighth, which lets the test tell "own picture first" from plain table order.
    for (int k = 1; k <= 12; ++k)
        people.push_back(person("p" + std::to_string(k), 1000 - k, k == 8, "https://avatars.example.org/" + std::to_string(k) + ".png"));
    setTable(people);
    open();
    // Five downloads run at once and the other seven wait, with the local player's at the head.
    ASSERT_EQ(started.size(), 5u);
    EXPECT_EQ(started[0], "https://avatars.example.org/8.png");
    // Every download fails: the queue still reaches every row.
    for (std::size_t k = 0; k < pending.size(); ++k) {
        engine::HttpResult failed;
        failed.error = "HTTP 500";
        auto done = std::move(pending[k]); // answering starts the next download, which grows the list
        done(failed);
    }
    // Exactly one request per person: a failed download is not tried again by the queue.
    EXPECT_EQ(started.size(), 12u);
    // A picture that arrives reaches its row only.
    engine::HttpResult ok;
    ok.status = engine::HttpStatus::Succeeded;
    // A real encoded PNG, since the body has to decode. Its width of 4 identifies it in the row.
    ok.body = engine::PngIO::encode(engine::Image(4, 4, {0, 0, 255, 255})).value();
    // The earlier failure for p3 does not block a new request for the same link.
    liveOps->avatarCache.TryDownloadIcon("https://avatars.example.org/3.png", "p3", false, false, true);
    ASSERT_EQ(started.size(), 13u);
    auto done = std::move(pending.back());
    done(ok);
    // Asserted before the picture is dereferenced on the next line.
    ASSERT_TRUE(rows[2]->shownPicture());
    EXPECT_EQ(rows[2]->shownPicture()->width(), 4);
    EXPECT_NE(rows[1]->shownPicture(), rows[2]->shownPicture());

    // The remote configuration's hosts win over the controller's own at the next fill.
    doubles.remoteConfig->values.active[game::LiveOpsController::kAvatarHostsKey] = "[\"cdn.example.org\"]";
    const std::size_t before = started.size();
    // This host was accepted for the twelve rows above and is refused now, so the remote list
    // replaces the controller's own and does not add to it. Nothing is fetched and the refusal is
    // logged.
    rows[0]->SetPlayerIcon("https://avatars.example.org/x.png", "px", false, false, true, "x");
    EXPECT_EQ(started.size(), before);
    EXPECT_TRUE(log.contains("LiveOps: Failed to download avatar from https://avatars.example.org/x.png"));
    rows[0]->SetPlayerIcon("https://cdn.example.org/y.png", "py", false, false, true, "y");
    EXPECT_EQ(started.size(), before + 1);
}

} // namespace
} // namespace leaderboard_test
