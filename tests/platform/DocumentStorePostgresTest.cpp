// The PostgreSQL store's own cases: a server that cannot be reached answers
// Unavailable (never "absent") without logging the password, and two OS
// processes writing scores to one server each read the other's.
#include "PlatformTestUtil.h"

#include "platform/docstore/DocumentCodec.h"
#include "platform/docstore/PostgresDocumentStore.h"
#include "support/PostgresTestServer.h"

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace platform_test;
using platform::StoreStatus;

namespace {

// A loopback port nothing listens on.
int closedPort() {
    // The port field stays 0, so bind lets the kernel pick a free port, and getsockname reads back
    // which one it was. The socket never listens and is closed before returning, so a connection
    // to that port is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    // The port is held in network byte order. Port 5000 is 0x1388, which a little-endian machine
    // would read as 34835 without this conversion, and the connection string needs the decimal
    // host value.
    return ntohs(address.sin_port);
}

// The output of a command and its exit status.
struct PeerRun {
    // Owned from popen until pclose, which must be called once to reap the process.
    std::FILE* pipe = nullptr;
    std::string output;
    // Stays -1 until pclose gives the wait status; 0 then means the peer exited normally with code
    // 0.
    int status = -1;
};

} // namespace

class DocumentStorePostgresTest : public PlatformFixture {};

TEST_F(DocumentStorePostgresTest, AnUnreachableServerAnswersUnavailableAndItsPasswordIsNeverLogged) {
    const std::string conninfo = "host=127.0.0.1 port=" + std::to_string(closedPort()) +
                                 " user=player password=Hunter2secret dbname=postgres connect_timeout=2";
    platform::PostgresDocumentStore store(conninfo, "alice");
    // Three layers: the outer optional says the callback ran, the result carries the status, and
    // the inner optional says whether a document exists. That is how a failed read is told apart
    // from an absent document.
    std::optional<platform::StoreResult<std::optional<platform::StoredDocument>>> read;
    std::optional<StoreStatus> written, removed;
    std::optional<platform::StoreResult<std::vector<platform::StoredDocument>>> listed;
    std::optional<platform::StoreResult<std::int64_t>> counted;
    std::optional<platform::StoreResult<std::string>> added;
    std::optional<platform::StoreResult<platform::StoreTime>> time;
    store.get("live_ops/spring", [&](auto r) { read = r; });
    store.set("live_ops/spring", {{"Score", std::int64_t{1}}}, platform::WriteMode::Merge,
              platform::Precondition::none(), [&](StoreStatus s) { written = s; });
    store.query("live_ops", {}, [&](auto r) { listed = r; });
    store.count("live_ops", [&](auto r) { counted = r; });
    store.add("live_ops", {}, [&](auto r) { added = r; });
    store.remove("live_ops/spring", [&](StoreStatus s) { removed = s; });
    store.serverTime([&](auto r) { time = r; });
    // No frame has run since the calls were made, so a value here could only have come from a
    // callback invoked inside get or set.
    EXPECT_FALSE(read || written) << "answered inside the call";
    // An assertion that stops the test, because the lines below dereference these optionals.
    ASSERT_TRUE(framesUntil([&] { return read && written && listed && counted && added && removed && time; }));
    EXPECT_EQ(read->status, StoreStatus::Unavailable) << "a failed read is not an absent document";
    EXPECT_FALSE(read->value);
    EXPECT_EQ(*written, StoreStatus::Unavailable);
    EXPECT_EQ(listed->status, StoreStatus::Unavailable);
    EXPECT_EQ(counted->status, StoreStatus::Unavailable);
    EXPECT_EQ(added->status, StoreStatus::Unavailable);
    EXPECT_EQ(*removed, StoreStatus::Unavailable);
    EXPECT_EQ(time->status, StoreStatus::Unavailable);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the document server cannot be reached"));
    // The password is part of the connection string, so a message quoting that string whole would
    // be caught here.
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "Hunter2secret"));
    EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "Hunter2secret"));

    std::optional<StoreStatus> refused;
    // The path has one segment and so names a collection, not a document. The server is still
    // unreachable, so BadPath instead of Unavailable shows the path is checked first.
    store.set("live_ops", {}, platform::WriteMode::Merge, platform::Precondition::none(),
              [&](StoreStatus s) { refused = s; });
    frames();
    // An empty optional is unequal to any status, so a callback that never ran fails here too.
    EXPECT_EQ(refused, StoreStatus::BadPath) << "a bad path is refused before the server";
}

TEST_F(DocumentStorePostgresTest, CallsStillQueuedWhenTheStoreCloses) {
    // Declared outside the block because callbacks may still append to it after the store is
    // destroyed.
    std::vector<StoreStatus> answers;
    {
        platform::PostgresDocumentStore store(
            "host=127.0.0.1 port=" + std::to_string(closedPort()) + " dbname=postgres connect_timeout=2", "alice");
        for (int i = 0; i < 20; ++i)
            store.set("live_ops/e" + std::to_string(i), {{"Score", std::int64_t{i}}}, platform::WriteMode::Merge,
                      platform::Precondition::none(), [&](StoreStatus s) { answers.push_back(s); });
    }
    // The store is already gone here, so answers still outstanding must arrive through later
    // frames without it.
    ASSERT_TRUE(framesUntil([&] { return answers.size() == 20; })) << "every call answers, none is lost";
    for (StoreStatus s : answers) EXPECT_EQ(s, StoreStatus::Unavailable);
}

TEST_F(DocumentStorePostgresTest, TwoProcessesOnOneServerEachReadTheOthersScore) {
    DESKBOUND_NEED_POSTGRES();
    // The fresh id gives each run a collection of its own, so scores left on the server by earlier
    // runs cannot appear in the expected output.
    const std::string players = "t" + platform::DocumentCodec::newId() + "/spring/tables/t1/players";
    PeerRun first, second;
    // Both start before either is read, so their writes and reads overlap.
    first.pipe = popen((std::string(DESKBOUND_DOCSTORE_PEER) + " alice " + players + " 120 2").c_str(), "r");
    second.pipe = popen((std::string(DESKBOUND_DOCSTORE_PEER) + " bob " + players + " 75 2").c_str(), "r");
    ASSERT_TRUE(first.pipe && second.pipe);
    // The first peer is read to its end before the second, which is already running meanwhile. Its
    // two short lines fit in the pipe's buffer, so it does not block while waiting to be read.
    for (PeerRun* run : {&first, &second}) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, run->pipe)) run->output += buffer;
        // pclose waits for the peer to exit. Reading to end of file first lets it finish printing;
        // closing earlier could break its write.
        run->status = pclose(run->pipe);
    }
    for (PeerRun* run : {&first, &second}) {
        EXPECT_EQ(run->status, 0);
        // Each peer was given only its own score, so the other's line must have come through the
        // server.
        EXPECT_EQ(run->output, "alice 120\nbob 75\n") << "each process sees both scores, highest first";
    }
}

TEST_F(DocumentStorePostgresTest, AGivenClockStampsWritesAtTheCallAndTheServerStillDecidesReachability) {
    DESKBOUND_NEED_POSTGRES();
    // Declared before the stores that use it, so it is destroyed after them.
    test_support::PostgresTestSchema schema(*test_support::postgresServer());
    ASSERT_TRUE(schema.ok());
    std::int64_t clockMillis = 1772532000000; // a time far from the server's
    // The clock captures clockMillis by reference, so later changes to the variable are seen by
    // the next call that asks for the time.
    platform::PostgresDocumentStore clocked(schema.conninfo(), "alice", [&] { return platform::StoreTime{clockMillis}; });
    // Shares the schema with the other store, so each can read what the other wrote, but has no
    // clock of its own.
    platform::PostgresDocumentStore serverTimed(schema.conninfo(), "bob");

    std::optional<StoreStatus> written;
    clocked.set("live_ops/spring", {{"Created", platform::ServerTimestamp{}}}, platform::WriteMode::Merge,
                platform::Precondition::none(), [&](StoreStatus s) { written = s; });
    const std::int64_t atCall = clockMillis;
    clockMillis += 60000; // moves before the write runs: the call's time is kept
    std::optional<platform::StoreResult<std::string>> added;
    // Made after the clock moved, so this document is expected to carry 1772532060000 while the
    // first keeps 1772532000000.
    clocked.add("live_ops/spring/tables", {{"Created", platform::ServerTimestamp{}}}, [&](auto r) { added = r; });
    std::optional<platform::StoreResult<platform::StoreTime>> clockTime, serverTime;
    clocked.serverTime([&](auto r) { clockTime = r; });
    serverTimed.serverTime([&](auto r) { serverTime = r; });
    ASSERT_TRUE(framesUntil([&] { return written && added && clockTime && serverTime; }));
    ASSERT_EQ(written, StoreStatus::Ok);
    ASSERT_TRUE(added->ok());
    EXPECT_EQ(clockTime->value, platform::StoreTime{atCall + 60000});
    ASSERT_TRUE(serverTime->ok());
    const std::int64_t wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The tolerance is 10 seconds, in milliseconds. Values of this size are below 2^53, so the
    // conversion to double loses nothing. The fixed clock value would fall far outside it.
    EXPECT_NEAR(static_cast<double>(serverTime->value.unixMillis), static_cast<double>(wall), 10000.0)
        << "without a clock the time is the server's";

    std::optional<platform::StoreResult<std::optional<platform::StoredDocument>>> event, table;
    // Read through the other store, so the stamps checked are those kept on the server, not
    // something the writing store remembers.
    serverTimed.get("live_ops/spring", [&](auto r) { event = r; });
    // The value answered by add is the new document's id, which completes the path under its
    // collection.
    serverTimed.get("live_ops/spring/tables/" + added->value, [&](auto r) { table = r; });
    ASSERT_TRUE(framesUntil([&] { return event && table; }));
    ASSERT_TRUE(event->ok() && event->value && table->ok() && table->value);
    // The ServerTimestamp placeholder has been replaced by a concrete time, the one the clock
    // showed when set was called.
    EXPECT_EQ(event->value->fields.at("Created"), platform::FieldValue{platform::StoreTime{atCall}});
    EXPECT_EQ(table->value->fields.at("Created"), platform::FieldValue{platform::StoreTime{atCall + 60000}});

    // A clock answers no time for a server that cannot be reached.
    platform::PostgresDocumentStore unreachable(
        "host=127.0.0.1 port=" + std::to_string(closedPort()) + " dbname=postgres connect_timeout=2", "alice",
        [&] { return platform::StoreTime{clockMillis}; });
    // The clock could supply a time by itself, yet the answer must be Unavailable, so serverTime
    // also serves as a test of the connection.
    std::optional<platform::StoreResult<platform::StoreTime>> none;
    unreachable.serverTime([&](auto r) { none = r; });
    ASSERT_TRUE(framesUntil([&] { return none.has_value(); }));
    EXPECT_EQ(none->status, StoreStatus::Unavailable);
}
