#pragma once
// One run of the test server, from StartServer to StopServer: the listening
// socket, the accept thread and the client list. Reader threads parse
// messages here into their client's inbox; the main thread serves the
// inboxes once a frame, in turns, with a budget per client (see serve), so
// that one client's flood delays another's command by a frame at most. The
// clients lock comes before any connection's own lock; nothing takes them
// the other way round.

#include "engine/net/TcpListener.h"
#include "game/testing/server/ClientConnection.h"
#include "game/testing/server/ServerEvent.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {

struct ServerSettings {
    std::string address = "127.0.0.1";
    uint16_t port = 7654;
    std::string token;               // when set, a client's first message must carry it
    // Output a client has not taken that closes and drops it.
    size_t maxQueuedBytes = engine::TcpConnection::kDefaultMaxQueuedBytes;
    // Output a client has not taken above which its messages wait (it is
    // paused: its inbox fills, its reader stops and its writes block).
    size_t pauseQueuedBytes = 1024 * 1024;
    // Parsed messages that may wait per client, and bytes of their text.
    size_t inboxMessages = 32;
    size_t inboxBytes = 2 * 1024 * 1024;
    // Per client and frame: messages served, and bytes of their text plus
    // the output they caused (the first message of a frame always runs).
    size_t messagesPerFrame = 8;
    size_t bytesPerFrame = 512 * 1024;
};

class ServerSession : public std::enable_shared_from_this<ServerSession> {
public:
    // Handles one message on the main thread; returns the bytes of output it queued.
    using Handler = std::function<size_t(const ServerEvent&)>;

    explicit ServerSession(ServerSettings settings);
    ~ServerSession();
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    // Binds and starts the accept thread; false with *error when it cannot.
    bool start(std::string* error);
    // Closes every client and waits for the threads (accept and readers).
    void stop();
    uint16_t port() const { return listener_.port(); }
    const ServerSettings& settings() const { return settings_; }
    // The accept loop ended by an error (the error is logged).
    bool failed() const { return failed_.load(); }

    // Taken under the clients lock, so that a client whose capability report
    // has gone out is counted.
    size_t clientCount() const {
        std::lock_guard lock(clientsLock_);
        return clientCount_.load();
    }
    // Sends the same frame to every client that has had its capability
    // report, in list order; returns how many it went to.
    size_t broadcast(const std::string& frame);
    // Main thread, each frame: forgets closed clients whose messages are all
    // served and joins their readers.
    void prune();
    // Main thread, each frame: takes the clients' waiting messages in turns,
    // one per client a turn, starting one client further each frame, until
    // each has used its budget (ServerSettings) or has none waiting. A
    // client whose output waits past pauseQueuedBytes is skipped. Messages
    // a client sent before it went are still served.
    void serve(const Handler& handle);

    // Reader threads. False ends the connection (*error says why).
    bool handleMessage(const std::shared_ptr<ClientConnection>& connection, const std::string& text,
                       std::string* error);
    void onClientDisconnected(const std::shared_ptr<ClientConnection>& connection);

private:
    void acceptLoop();
    bool checkToken(const std::shared_ptr<ClientConnection>& connection, const std::string& text, std::string* error);

    const ServerSettings settings_;
    engine::TcpListener listener_;
    std::thread acceptThread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> failed_{false};

    mutable std::mutex clientsLock_;
    std::vector<std::shared_ptr<ClientConnection>> clients_;
    std::vector<std::shared_ptr<ClientConnection>> ended_; // out of clients_; prune() joins their readers
    std::atomic<size_t> clientCount_{0};
    uint64_t nextClientId_ = 1;
    size_t turn_ = 0; // main thread: where the next frame's turns start
};

} // namespace game::testing
