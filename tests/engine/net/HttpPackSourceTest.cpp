// Level packs from an http pack server: the index comes first, each file is
// fetched and checked against it, and only a whole, matching pack gets its
// completion marker; a server without an index or with a changed file, or
// whose parts, lengths or sizes disagree with what was asked and indexed,
// serves no pack.

#include "LoopbackHttpServer.h"

#include "engine/content/PackManager.h"
#include "engine/content/PackSource.h"
#include "engine/util/Sha256.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/net/HttpPackSource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

using engine::PackState;
using test_support::LoopbackHttpServer;
namespace fs = std::filesystem;

namespace {

// Serves small packs from a local server and lets a PackManager install them into a temporary
// folder. A test builds an index with indexOf, sets up routes for the index and the files, and
// starts a download or a size query that moves on as the workers finish and frames run. It then
// compares the manager's state and byte counts, the requests the server logged and the files on
// disk. To make a pack fail, a test serves something other than what its index says.
const std::string kRoom = R"({"name": "Room D3 Content"})";
// This text is 20 bytes long; the ranges 0-19 and the totals of 20 in the failure cases below rest
// on that length.
const std::string kText = "A text of the room.\n";

// Size and checksum are taken from the contents given, so the index is right for them. Paths go
// into the JSON unescaped and must hold no quotes or backslashes.
std::string indexOf(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string out = R"({"files": [)";
    for (size_t i = 0; i < files.size(); ++i)
        out += (i ? ", " : "") + std::string(R"({"path": ")") + files[i].first + R"(", "size": )" +
               std::to_string(files[i].second.size()) + R"(, "sha256": ")" + engine::Sha256::of(files[i].second) + "\"}";
    return out + "]}";
}

// Sets only the status and body; tests that need headers, a delay or range support set them on the
// returned route.
LoopbackHttpServer::Route route(int status, std::string body) {
    LoopbackHttpServer::Route r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

class HttpPackSourceTest : public ::testing::Test {
protected:
    engine::FakeClock clock;
    // The loop is given the clock's address, so the clock has to be declared before it.
    engine::FrameLoop loop{&clock};
    test_support::TempDir tmp;
    LoopbackHttpServer server;
    engine::LogCapture log;

    // Downloads pack "p" from the server into a fresh data folder.
    engine::AsyncOperation<> download(engine::PackManager& packs) {
        packs.reset({{"p", engine::PackDelivery::OnDemand, "packs/p"}});
        auto op = packs.download("p");
        // The limit is measured on the real steady clock, since the loop itself is given a fake
        // one.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!op.isDone() && std::chrono::steady_clock::now() < until) {
            // Waiting first lets the running step finish, and the frame then takes up its result;
            // a download needs several such rounds, as the index comes before the files.
            loop.workers().waitIdle();
            loop.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // After the time limit this returns an operation that is not done, which the caller's own
        // checks have to catch.
        return op;
    }
    engine::PackFolders folders() {
        // Pack "p" is requested below the server's /packs and is installed in data/packs/p.
        return {tmp / "content", tmp / "data", {}, server.url("/packs"), engine::HttpPackSource::make};
    }
};

} // namespace

TEST_F(HttpPackSourceTest, APackComesDownFileByFileAndIsCheckedAgainstItsIndex) {
    server.route("/packs/p/pack-index.json", route(200, indexOf({{"rooms/d3/content.json", kRoom}, {"texts/d3.txt", kText}})));
    server.route("/packs/p/rooms/d3/content.json", route(200, kRoom));
    server.route("/packs/p/texts/d3.txt", route(200, kText));
    engine::PackManager packs(folders());
    auto op = download(packs);
    ASSERT_TRUE(op.succeeded()) << op.error();
    EXPECT_EQ(packs.state("p"), PackState::Completed);
    // 27 bytes of JSON and 20 of text, 47 in all; the index itself is not counted.
    EXPECT_EQ(packs.totalBytes("p"), kRoom.size() + kText.size());
    const fs::path installed = tmp / "data/packs/p";
    std::ifstream in(installed / "texts/d3.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kText);
    EXPECT_TRUE(fs::exists(installed / ".pack-complete"));
}

TEST_F(HttpPackSourceTest, AFileComesDownInRangesOfTheChunkSizeSoProgressFollowsTheBytesReceived) {
    const std::string big(10'000, 'x');
    LoopbackHttpServer::Route file = route(200, big);
    // Makes the server honour range requests, which a file larger than one chunk depends on.
    file.ranges = true;
    server.route("/packs/p/pack-index.json", route(200, indexOf({{"art/wall.png", big}})));
    server.route("/packs/p/art/wall.png", file);
    engine::PackManager packs(folders());
    packs.setChunkBytes(4096);
    // The steps of download() are repeated here because the progress has to be read after every
    // frame.
    packs.reset({{"p", engine::PackDelivery::OnDemand, "packs/p"}});
    auto op = packs.download("p");
    std::vector<uint64_t> seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!op.isDone() && std::chrono::steady_clock::now() < until) {
        loop.workers().waitIdle();
        loop.frame();
        // Only changes are stored, so the list shows each step of the progress once.
        if (seen.empty() || seen.back() != packs.downloadedBytes("p")) seen.push_back(packs.downloadedBytes("p"));
    }
    ASSERT_TRUE(op.succeeded()) << op.error();
    std::vector<std::string> ranges;
    // The request for the index is logged too and has to be left out.
    for (const auto& r : server.received())
        if (r.path == "/packs/p/art/wall.png") ranges.push_back(r.range);
    // Range ends are inclusive: 10,000 bytes in chunks of 4096 make two full ranges and a last one
    // of 1808 bytes, 8192 to 9999.
    EXPECT_EQ(ranges, (std::vector<std::string>{"bytes=0-4095", "bytes=4096-8191", "bytes=8192-9999"}));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](uint64_t b) { return b > 0 && b < 10'000; }))
        << "no progress between the ranges: " << testing::PrintToString(seen);
    std::ifstream in(tmp / "data/packs/p/art/wall.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), big);
}

TEST_F(HttpPackSourceTest, TheBytesOfARunningStepCountAsTheyArrive) {
    // One step takes the whole pack (the default chunk is larger), each file slow to come.
    const std::vector<std::pair<std::string, std::string>> files{{"a.txt", std::string(1000, 'a')},
                                                                 {"b.txt", std::string(1000, 'b')},
                                                                 {"c.txt", std::string(1000, 'c')}};
    server.route("/packs/p/pack-index.json", route(200, indexOf(files)));
    for (const auto& [path, body] : files) {
        LoopbackHttpServer::Route slow = route(200, body);
        // The pause before each file leaves many frames in which the count rests at 1000 and then
        // at 2000.
        slow.delay = std::chrono::milliseconds(150);
        server.route("/packs/p/" + path, slow);
    }
    engine::PackManager packs(folders());
    packs.reset({{"p", engine::PackDelivery::OnDemand, "packs/p"}});
    auto op = packs.download("p");
    std::vector<uint64_t> seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!op.isDone() && std::chrono::steady_clock::now() < until) {
        // There is no waitIdle in this loop: it would block until the whole step was over, and the
        // counts in between would never be seen.
        loop.frame();
        if (seen.empty() || seen.back() != packs.downloadedBytes("p")) seen.push_back(packs.downloadedBytes("p"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(op.succeeded()) << op.error();
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1000u), seen.end()) << testing::PrintToString(seen);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 2000u), seen.end()) << testing::PrintToString(seen);
    EXPECT_EQ(packs.totalBytes("p"), 3000u);
}

TEST_F(HttpPackSourceTest, ThePackSizesComeFromTheServersIndexesBeforeADownload) {
    server.route("/packs/p/pack-index.json", route(200, indexOf({{"rooms/d3/content.json", kRoom}, {"texts/d3.txt", kText}})));
    engine::PackManager packs(folders());
    // No index is routed for "q", so one query covers both a pack that can be sized and one that
    // cannot.
    packs.reset({{"p", engine::PackDelivery::OnDemand, "packs/p"}, {"q", engine::PackDelivery::OnDemand, "packs/q"}});
    EXPECT_EQ(packs.totalBytes("p"), 0u) << "a server's pack has no size before it is asked";
    bool answered = false;
    // The callback reports that the whole query is over, even though one of its packs got no size.
    packs.querySizes({"p", "q"}, [&] { answered = true; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answered && std::chrono::steady_clock::now() < until) {
        loop.workers().waitIdle();
        loop.frame();
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(packs.totalBytes("p"), kRoom.size() + kText.size());
    EXPECT_EQ(packs.totalBytes("q"), 0u) << "a pack without an index keeps its unknown size";
    // Asking for sizes reads the index only and installs nothing.
    EXPECT_EQ(packs.state("p"), PackState::NotInstalled);
    EXPECT_TRUE(log.contains("q: its size is not known"));
}

TEST_F(HttpPackSourceTest, AServerThatDoesNotServeTheIndexedBytesServesNoPack) {
    struct Case {
        const char* name;
        std::string index;
        LoopbackHttpServer::Route file;
        // A part of the expected message, so that a case cannot pass by failing for some other
        // reason.
        const char* error;
    };
    const std::string good = indexOf({{"texts/d3.txt", kText}});
    // An index claiming sizes its files need not have.
    auto claiming = [](const std::vector<std::string>& sizes) {
        // Sizes are pasted in as raw text, which allows negative, fractional and huge values. The
        // checksum of 64 zeros also marks these indexes for the last check of the loop.
        std::string out = R"({"files": [)";
        for (size_t i = 0; i < sizes.size(); ++i)
            out += (i ? ", " : "") + std::string(R"({"path": "texts/d)") + std::to_string(i + 3) + R"(.txt", "size": )" +
                   sizes[i] + R"(, "sha256": ")" + std::string(64, '0') + "\"}";
        return out + "]}";
    };
    // A part of the text with the headers given.
    auto part = [](std::string body, std::vector<std::pair<std::string, std::string>> headers) {
        // A 206 answer is judged by its Content-Range, which must match the range asked for, the
        // indexed size and the number of bytes that came.
        LoopbackHttpServer::Route r = route(206, std::move(body));
        r.headers = std::move(headers);
        return r;
    };
    auto whole = [](std::string body, std::string contentLength) {
        LoopbackHttpServer::Route r = route(200, std::move(body));
        // Sets a Content-Length that need not fit the body: with 10 for the 20 bytes sent, the
        // client takes the file to be 10 bytes long.
        r.headers = {{"Content-Length", std::move(contentLength)}};
        return r;
    };
    const std::string oneGiB = std::to_string(uint64_t{1} << 30);
    // The first test shows that a plain 200 will do when the range spans the whole file; at 3 MiB
    // the range covers only a part, so the same answer is an error.
    const std::string overChunk(3u << 20, 'x'); // over the download's 1 MiB chunk
    const std::string twenty = std::to_string(kText.size());
    // The wrapping sizes sit at the edge of 64 bits: 18446744073709551615 is 2^64 - 1, and twice
    // 2^63 adds up to 2^64, which would wrap to 0 and look like an empty pack. The changed file
    // has the same length as the original, so only its checksum gives it away. The limit of 21
    // bytes is the 20 asked for and one more.
    const Case cases[] = {
        {"a size that wraps", claiming({"18446744073709551615"}), route(200, kText), "over the limit"},
        {"sizes whose sum wraps", claiming({"9223372036854775808", "9223372036854775808"}), route(200, kText), "over the limit"},
        {"more than a pack may hold", claiming(std::vector<std::string>(9, oneGiB)), route(200, kText), "bytes in all"},
        {"a negative size", claiming({"-20"}), route(200, kText), "expected \"path\", \"size\""},
        {"a size with a fraction", claiming({"20.5"}), route(200, kText), "expected \"path\", \"size\""},
        {"a server that ignores ranges for a file over the chunk", indexOf({{"texts/d3.txt", overChunk}}), route(200, overChunk),
         "ignored the range"},
        {"no index", "", route(200, kText), "pack-index.json"},
        {"index that leaves the pack", indexOf({{"../d3.txt", kText}}), route(200, kText), "leaves the pack"},
        {"changed file", good, route(200, "A text of the rooM.\n"), "checksum mismatch"},
        {"longer file", good, route(200, kText + "more"), "texts/d3.txt"},
        {"missing file", good, route(404, ""), "texts/d3.txt"},
        {"a whole file shorter than its index", good, route(200, kText.substr(0, 10)), "sent the whole file as 10 bytes, the index says 20"},
        {"a Content-Length over the range", good, whole(kText, oneGiB), "body longer than 21 bytes"},
        {"a Content-Length over the bytes sent", good, whole(kText, "30"), "texts/d3.txt"},
        {"a Content-Length under the bytes sent", good, whole(kText, "10"), "sent the whole file as 10 bytes"},
        {"a part of another range", good, part(kText.substr(1), {{"Content-Range", "bytes 1-19/20"}}),
         "answered the range 0-19 with bytes 1-19"},
        {"a part of more than the range", good, part(kText, {{"Content-Range", "bytes 0-29/30"}}),
         "answered the range 0-19 with bytes 0-29 in 20 bytes"},
        {"a part shorter than its Content-Range", good, part(kText.substr(0, 10), {{"Content-Range", "bytes 0-19/20"}}),
         "with bytes 0-19 in 10 bytes"},
        {"a part of a file of another size", good, part(kText, {{"Content-Range", "bytes 0-19/40"}}),
         "the server says the file has 40 bytes, the index 20"},
        {"a part that overflows", good, part(kText, {{"Content-Range", "bytes 0-18446744073709551616/*"}}),
         "without a usable Content-Range"},
        {"a part without a Content-Range", good, part(kText, {}), "without a usable Content-Range"},
        {"no file in the answer", good, route(204, ""), "HTTP 204 to the range 0-19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own server, so neither routes nor logged requests carry over from the
        // one before.
        LoopbackHttpServer one;
        if (!c.index.empty()) one.route("/packs/p/pack-index.json", route(200, c.index));
        one.route("/packs/p/texts/d3.txt", c.file);
        // A file or marker left by an earlier case would spoil the checks that nothing was
        // installed.
        fs::remove_all(tmp / "data");
        engine::PackFolders f = folders();
        // folders() names the fixture's server, so the address is replaced before the manager is
        // built.
        f.packServer = one.url("/packs");
        engine::PackManager packs(f);
        auto op = download(packs);
        EXPECT_EQ(packs.state("p"), PackState::Failed);
        EXPECT_NE(op.error().find(c.error), std::string::npos) << op.error();
        EXPECT_FALSE(fs::exists(tmp / "data/packs/p/.pack-complete"));
        // A file that fails its check must not appear under its final name, even though the pack
        // has no marker.
        EXPECT_FALSE(fs::exists(tmp / "data/packs/p/texts/d3.txt"));
        // Indexes with impossible sizes are turned down on their numbers alone, before a single
        // file is requested.
        if (c.index.find(std::string(64, '0')) != std::string::npos) {
            for (const auto& r : one.received())
                EXPECT_EQ(r.path, "/packs/p/pack-index.json") << "a refused index fetches nothing";
        }
    }
}
