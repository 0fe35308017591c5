// TCP streams on loopback: reads, a close that wakes a blocked read, the
// send queue's cap against a peer that never reads, refused connects and
// taken ports.
#include "engine/net/TcpConnection.h"
#include "engine/net/TcpListener.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::TcpConnection;
using engine::TcpListener;

// A connected client and server on a port the system picks. Connecting before accepting works on
// one thread because the system completes the handshake for a listening socket. The cap is given
// to the accepted side only.
struct Pair {
    TcpListener listener;
    std::unique_ptr<TcpConnection> client;
    std::unique_ptr<TcpConnection> server;

    explicit Pair(size_t serverCap = TcpConnection::kDefaultMaxQueuedBytes) {
        std::string error;
        EXPECT_TRUE(listener.listen("127.0.0.1", 0, &error)) << error;
        client = TcpConnection::connect("127.0.0.1", listener.port(), &error);
        EXPECT_TRUE(client) << error;
        server = listener.accept(5000, &error, serverCap);
        EXPECT_TRUE(server) << error;
    }
};

TEST(TcpConnection, BytesArriveInOrderAndAPeerCloseEndsTheRead) {
    Pair p;
    ASSERT_TRUE(p.client->send("hello "));
    ASSERT_TRUE(p.client->send("world"));
    char buffer[11];
    // The two sends may arrive in one piece or several; readExact gathers them until all 11 bytes
    // are there.
    EXPECT_EQ(p.server->readExact(buffer, 11, nullptr), 11u);
    EXPECT_EQ(std::string(buffer, 11), "hello world");

    p.client.reset(); // an orderly close: fewer bytes than asked, and no error
    std::string error;
    char more[8];
    EXPECT_LT(p.server->readExact(more, 8, &error), 8u);
    EXPECT_EQ(error, "");
}

TEST(TcpConnection, CloseFromAnotherThreadWakesABlockedRead) {
    Pair p;
    // A 4-byte read cannot return 99, so the 0 checked below must come from the reader.
    size_t got = 99;
    std::thread reader([&] {
        char buffer[4];
        got = p.server->readExact(buffer, 4, nullptr);
    });
    // Gives the reader time to block in its read. If close() did not wake it, the join would hang.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    p.server->close();
    reader.join();
    EXPECT_EQ(got, 0u);
    EXPECT_FALSE(p.server->isOpen());
    EXPECT_FALSE(p.server->send("late"));
}

TEST(TcpConnection, APeerThatNeverReadsIsDroppedAtTheCapAndSendsNeverBlock) {
    Pair p(64 * 1024);
    const std::string chunk(16 * 1024, 'z');
    // The count bounds the loop, so a cap that never takes effect ends in a failed check and not
    // in an endless test.
    int sent = 0;
    while (p.server->send(chunk) && sent < 100000) ++sent; // ends: the socket buffers fill, then the queue
    EXPECT_FALSE(p.server->isOpen());
    EXPECT_NE(p.server->closeReason().find("stopped reading"), std::string::npos);
    // Four chunks of 16 KiB are just the cap of 64 KiB.
    EXPECT_GE(sent, 4) << "what fits under the cap is queued";
}

TEST(TcpConnection, ARefusedConnectAndATakenPortAreErrors) {
    std::string error;
    uint16_t freed = 0;
    {
        TcpListener first;
        ASSERT_TRUE(first.listen("127.0.0.1", 0, &error)) << error;
        TcpListener second;
        EXPECT_FALSE(second.listen("127.0.0.1", first.port(), &error));
        EXPECT_NE(error.find(std::to_string(first.port())), std::string::npos) << error;
        EXPECT_FALSE(second.listen("not-an-address", 0, &error));
        EXPECT_NE(error.find("not-an-address"), std::string::npos) << error;
        // Noted while the listener is open; leaving the block destroys it, so the connect below
        // finds nobody listening on that port.
        freed = first.port();
    }
    error.clear();
    EXPECT_EQ(TcpConnection::connect("127.0.0.1", freed, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(TcpListener, CloseWakesAWaitingAccept) {
    TcpListener listener;
    std::string error;
    ASSERT_TRUE(listener.listen("127.0.0.1", 0, &error)) << error;
    std::unique_ptr<TcpConnection> got;
    // The waiter clears this before accepting, so an empty text at the end shows both that it ran
    // and that the close was not reported as an error.
    std::string acceptError = "unset";
    std::thread waiter([&] {
        acceptError.clear();
        got = listener.accept(-1, &acceptError);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    listener.close();
    waiter.join();
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(acceptError, "");
}

} // namespace
