#pragma once
// One accepted client of the test server: its socket and its reader thread,
// which reads frames and hands their text to the session. Sends are queued
// (engine::TcpConnection), so a send from the main thread never waits for
// the peer. Closing is idempotent and allowed from any thread. The object
// may outlive its session: sends to it are then skipped with a warning.

#include "engine/net/TcpConnection.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace game::testing {

class ServerSession;

class ClientConnection : public std::enable_shared_from_this<ClientConnection> {
public:
    ClientConnection(uint64_t id, std::unique_ptr<engine::TcpConnection> socket);
    ~ClientConnection();
    ClientConnection(const ClientConnection&) = delete;
    ClientConnection& operator=(const ClientConnection&) = delete;

    uint64_t id() const { return id_; }
    bool IsConnected() const { return socket_->isOpen(); }
    // True once the client may send commands (at once when no token is asked).
    bool authenticated() const { return authenticated_.load(); }
    void setAuthenticated() { authenticated_.store(true); }

    // Starts the reader thread.
    void start(std::shared_ptr<ServerSession> session);
    // Queues one framed message; a closed connection logs a warning instead.
    void Send(const std::string& frame);
    void Close();
    // Waits for the reader thread to end (never from the reader itself).
    void join();

private:
    void readLoop(const std::shared_ptr<ServerSession>& session);

    const uint64_t id_;
    std::unique_ptr<engine::TcpConnection> socket_;
    std::atomic<bool> authenticated_{false};
    std::thread reader_;
};

} // namespace game::testing
