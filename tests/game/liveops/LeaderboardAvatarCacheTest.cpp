// The leaderboard's pictures: the queue's order around the local player,
// failures that never stall it, links fetched only over https from allowed
// hosts, file names the game makes, and pictures kept across launches.
#include "support/TempDir.h"

#include "engine/core/FrameLoop.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/log/Log.h"
#include "engine/render/PngIO.h"
#include "game/liveops/LeaderboardAvatarCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using game::LeaderboardAvatarCache;

// Runs the avatar cache without a network. The fetcher set by wire() only notes each request, and
// answer() later ends the oldest one as a success or a failure, so a test decides when a slot
// becomes free. File work is passed on by running frames, and finished pictures collect in ready.
class LeaderboardAvatarCacheTest : public ::testing::Test {
protected:
    // Keeps the callback with its request, so a download stays "running" for as long as the test
    // likes.
    struct Pending {
        engine::HttpRequest request;
        std::function<void(const engine::HttpResult&)> done;
    };

    LeaderboardAvatarCacheTest() { wire(cache); }

    // Separate from the constructor because one test wires a second cache to the same folder. Both
    // caches then write to the same lists, which have to be cleared in between.
    void wire(LeaderboardAvatarCache& c) {
        c.dataDir = tmp.path();
        c.allowedHosts = {"avatars.example.org"};
        c.placeholderAvatarUrl = "https://avatars.example.org/placeholder.png";
        c.fetcher = [this](engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done) {
            started.push_back(request.url);
            pending.push_back({std::move(request), std::move(done)});
        };
        c.onReady = [this](const std::string& id, const LeaderboardAvatarCache::TexturePtr& t) {
            ready.emplace_back(id, t);
        };
    }
    static std::string link(int row) { return "https://avatars.example.org/" + std::to_string(row) + ".png"; }
    // One flat colour for each picture, so reading pixel (0, 0) is enough to tell which download a
    // texture came from.
    static std::vector<std::uint8_t> png(engine::Rgba8 colour) {
        return engine::PngIO::encode(engine::Image(4, 4, colour)).value();
    }
    // Answers the oldest running download.
    void answer(std::optional<std::vector<std::uint8_t>> body, const std::string& error = "HTTP 404") {
        ASSERT_FALSE(pending.empty());
        // The entry is moved out and erased before its callback runs. The callback may start the
        // next download, which appends to pending and would invalidate a reference into it.
        Pending p = std::move(pending.front());
        pending.erase(pending.begin());
        engine::HttpResult result;
        if (body) {
            result.status = engine::HttpStatus::Succeeded;
            result.body = std::move(*body);
        } else {
            result.error = error;
        }
        p.done(result);
    }
    // Disk work is done on worker threads, and its results reach the cache only as the loop
    // advances, so tests call this before they look at files or at pictures read from them.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i) loop.frame();
    }

    test_support::TempDir tmp{"deskbound-avatars"};
    engine::FrameLoop loop{nullptr, 1};
    engine::LogCapture log;
    LeaderboardAvatarCache cache;
    std::vector<std::string> started;
    std::vector<Pending> pending;
    std::vector<std::pair<std::string, LeaderboardAvatarCache::TexturePtr>> ready;
};

TEST_F(LeaderboardAvatarCacheTest, ThePlayersSectionComesFirstAndEveryEndingStartsTheNext) {
    // Twelve rows in table order, the player in row 8.
    for (int row = 1; row <= 12; ++row)
        cache.TryDownloadIcon(link(row), "id" + std::to_string(row), false, row == 8, row == 12);
    // Nothing depends on the call order alone: the true in the last argument of row 12 closes the
    // table and starts the queue. It begins at the player in row 8 and runs down to row 12, which
    // fills the five slots.
    EXPECT_EQ(started, (std::vector<std::string>{link(8), link(9), link(10), link(11), link(12)}));
    EXPECT_EQ(cache.running(), 5);

    // Successes, failures and pictures that do not decode all move the queue on.
    answer(png({255, 0, 0, 255}));
    answer(std::nullopt);
    // This download succeeds but its body is no picture. It must free its slot like a failure, or
    // the queue would stop short of row 1.
    answer(std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    answer(std::nullopt, "connection refused");
    answer(std::nullopt);
    while (!pending.empty()) answer(std::nullopt);
    // After the player's section the queue turns and climbs from row 7 to row 1. All twelve rows
    // are started once, and a failed one is not tried again.
    EXPECT_EQ(started, (std::vector<std::string>{link(8), link(9), link(10), link(11), link(12), link(7), link(6),
                                                 link(5), link(4), link(3), link(2), link(1)}));
    EXPECT_EQ(cache.running(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "LiveOps: Failed to download avatar from " + link(9) + ": HTTP 404"));
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].first, "id8");
}

TEST_F(LeaderboardAvatarCacheTest, OnlyHttpsLinksToAllowedHostsAreFetchedWithinLimits) {
    struct Row {
        std::string arg;
        bool isBot;
        bool fetched;
    };
    // The refused rows fail for different reasons: plain http, a host that is not on the list, and
    // text that is no link. Being a bot does not excuse a foreign host.
    const std::vector<Row> rows{
        {"http://avatars.example.org/a.png", false, false},
        {"https://tracker.example.com/a.png", true, false},
        {"localAvatar", false, false},
        {"", false, false},
        {"https://avatars.example.org/placeholder.png", false, false}, // the placeholder
        {"https://avatars.example.org/placeholder.png", true, true},   // an opponent's is fetched
        {"https://avatars.example.org/ok.png", false, true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        cache.TryDownloadIcon(rows[i].arg, "r" + std::to_string(i), rows[i].isBot, false, i + 1 == rows.size());
    std::vector<std::string> expected;
    for (const Row& r : rows)
        if (r.fetched) expected.push_back(r.arg);
    std::reverse(expected.begin(), expected.end()); // no player row: the queue runs from the table's end
    EXPECT_EQ(started, expected) << "refused and skipped rows started the next ones";
    for (const Pending& p : pending) {
        // These limits travel with the request, because the cache can check only the first address
        // itself; the rest is up to whoever carries out the download.
        EXPECT_TRUE(p.request.httpsOnly);
        EXPECT_EQ(p.request.maxRedirects, 0) << "a redirect could leave the allowed hosts";
        EXPECT_EQ(p.request.maxBodyBytes, LeaderboardAvatarCache::kMaxImageBytes);
    }
    EXPECT_TRUE(log.contains("LiveOps: Failed to download avatar from localAvatar"));

    cache.allowedHosts.clear();
    // The two earlier downloads are still unanswered, but only two of five slots are taken. An
    // empty list after the next call is thus due to the missing host and not to a full queue.
    started.clear();
    cache.TryDownloadIcon("https://avatars.example.org/late.png", "late", false, false, true);
    EXPECT_TRUE(started.empty()) << "no allowed host: nothing is fetched";
    EXPECT_TRUE(LeaderboardAvatarCache::ParseAllowedHosts("[\"a.example.org\", \"b.example.org\"]") ==
                (std::vector<std::string>{"a.example.org", "b.example.org"}));
    // One wrong entry or a wrong shape discards the whole text. The result is an empty list, with
    // which nothing is fetched.
    for (const char* bad : {"{\"a\": 1}", "[1]", "[\"\"]", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(LeaderboardAvatarCache::ParseAllowedHosts(bad).empty());
    }
}

TEST_F(LeaderboardAvatarCacheTest, PicturesAreKeptInMemoryAndInFilesTheGameNames) {
    const std::string hostileId = "../../outside/evil";
    // An id comes from outside and may look like a path. This one would leave the folder if it
    // were used as a file name.
    cache.TryDownloadIcon(link(1), hostileId, false, true, false);
    cache.TryDownloadIcon(link(2), hostileId, false, false, true); // the same player twice
    answer(png({0, 255, 0, 255}));
    answer(png({0, 0, 255, 255}));
    frames();
    ASSERT_EQ(ready.size(), 2u);
    // This compares pointers, so both rows share one texture. Both downloads were already running;
    // the green one ended first and was kept, and the blue one was dropped.
    EXPECT_EQ(ready[0].second, ready[1].second) << "the first picture kept is the one both rows get";
    EXPECT_EQ(cache.GetTextureFromID(hostileId)->image().pixel(0, 0), (engine::Rgba8{0, 255, 0, 255}));

    const std::filesystem::path file = cache.AvatarPath(hostileId);
    EXPECT_EQ(file.parent_path(), tmp.path() / "AvatarImages");
    // The id must not show up in the name at all, and the parent folder checked above must be the
    // cache's own.
    EXPECT_EQ(file.filename().string().find("evil"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(file)) << "written on the workers";
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "outside"));

    // The next launch: the file serves, without a download; a cached picture answers at once.
    LeaderboardAvatarCache next;
    // A new cache starts with empty memory but has the same data folder, so the file written by
    // the first one is all it can draw on.
    wire(next);
    started.clear();
    ready.clear();
    next.TryDownloadIcon(link(1), hostileId, false, true, true);
    EXPECT_TRUE(started.empty());
    frames();
    // The picture arrives only after some frames, since it is read from disk. The repeated request
    // below is answered inside the call, with no frame in between.
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].second->image().pixel(0, 0), (engine::Rgba8{0, 255, 0, 255}));
    next.TryDownloadIcon(link(1), hostileId, false, true, true);
    EXPECT_EQ(ready.size(), 2u) << "from memory, at once";

    // A damaged file is logged and gives no picture.
    ASSERT_TRUE(engine::AtomicFileWriter::writeFile(next.AvatarPath("broken"), "garbage"));
    // The bad bytes lie at the path the cache itself uses for this id, so the request finds a file
    // and fails on reading it.
    next.TryDownloadIcon(link(3), "broken", false, false, true);
    frames();
    EXPECT_FALSE(next.IsIconReady("broken"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "LiveOps: Failed to read avatar file: "));
}
