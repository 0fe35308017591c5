#pragma once
// One accepted client of the test server: its socket, its reader thread,
// which reads frames and hands their text to the session, and its inbox of
// parsed messages that wait for the main thread (bounded: a full inbox holds
// the reader back, and so the client's writes). Sends are queued
// (engine::TcpConnection), so a send from the main thread never waits for
// the peer. Closing is idempotent and allowed from any thread. The object
// may outlive its session: sends to it are then skipped with a warning.

#include "engine/net/TcpConnection.h"
#include "game/testing/server/ClientInbox.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace game::testing {

class ServerSession;

class ClientConnection : public std::enable_shared_from_this<ClientConnection> {
public:
    ClientConnection(uint64_t id, std::unique_ptr<engine::TcpConnection> socket, size_t inboxMessages,
                     size_t inboxBytes);
    ~ClientConnection();
    ClientConnection(const ClientConnection&) = delete;
    ClientConnection& operator=(const ClientConnection&) = delete;

    uint64_t id() const { return id_; }
    bool IsConnected() const { return socket_->isOpen(); }
    // True once the client may send commands (at once when no token is asked).
    bool authenticated() const { return authenticated_.load(); }
    void setAuthenticated() { authenticated_.store(true); }
    // True once its capability report has gone out: broadcasts reach it from then on.
    bool greeted() const { return greeted_.load(); }
    void setGreeted() { greeted_.store(true); }

    // Starts the reader thread.
    void start(std::shared_ptr<ServerSession> session);
    // Queues one framed message; a closed connection logs a warning instead.
    void Send(const std::string& frame);
    void Close();
    // Waits for the reader thread to end (never from the reader itself).
    void join();

    // Reader thread (or the accept thread before it starts): waits while the
    // inbox is full; false once the connection is closed. The inbox holds no
    // reference to its own connection: the message gets it when taken.
    bool queueMessage(ServerEvent::Kind kind, Command command, size_t bytes);
    // Main thread: the oldest parsed message, if any.
    std::optional<ClientInbox::Taken> nextMessage();
    size_t waitingMessages() const { return inbox_.messages(); }
    // Bytes of output queued here that the peer's socket has not accepted.
    size_t unsentBytes() const { return socket_->queuedBytes(); }

    // Main thread: whether its messages wait for its output to drain (the
    // server logs the change).
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

private:
    void readLoop(const std::shared_ptr<ServerSession>& session);

    const uint64_t id_;
    std::unique_ptr<engine::TcpConnection> socket_;
    ClientInbox inbox_;
    std::atomic<bool> authenticated_{false};
    std::atomic<bool> greeted_{false};
    bool paused_ = false;
    std::thread reader_;
};

} // namespace game::testing
