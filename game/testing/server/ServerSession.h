#pragma once
// One run of the test server, from StartServer to StopServer: the listening
// socket, the accept thread and the client list. Network threads parse
// messages here and hand what needs the game to `deliver`, which must pass it
// on to the main thread. The clients lock comes before any connection's own
// lock; nothing takes them the other way round.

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
    size_t maxQueuedBytes = engine::TcpConnection::kDefaultMaxQueuedBytes;
};

class ServerSession : public std::enable_shared_from_this<ServerSession> {
public:
    using Deliver = std::function<void(ServerEvent)>;

    ServerSession(ServerSettings settings, Deliver deliver);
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
    // Sends the same frame to every client, in list order.
    void broadcast(const std::string& frame);
    // Main thread, each frame: forgets closed clients and joins ended readers.
    void prune();

    // Reader threads. False ends the connection (*error says why).
    bool handleMessage(const std::shared_ptr<ClientConnection>& connection, const std::string& text,
                       std::string* error);
    void onClientDisconnected(const std::shared_ptr<ClientConnection>& connection);

private:
    void acceptLoop();
    bool checkToken(const std::shared_ptr<ClientConnection>& connection, const std::string& text, std::string* error);

    const ServerSettings settings_;
    const Deliver deliver_;
    engine::TcpListener listener_;
    std::thread acceptThread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> failed_{false};

    mutable std::mutex clientsLock_;
    std::vector<std::shared_ptr<ClientConnection>> clients_;
    std::vector<std::shared_ptr<ClientConnection>> ended_; // out of clients_; prune() joins their readers
    std::atomic<size_t> clientCount_{0};
    uint64_t nextClientId_ = 1;
};

} // namespace game::testing
