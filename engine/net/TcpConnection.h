#pragma once
// One TCP stream on a POSIX socket with TCP_NODELAY. Reads block the calling
// thread (the owner's reader). Sends never block: each message is queued and
// written by the connection's own writer thread in one write call; when the
// bytes waiting would pass the cap the peer has stopped reading, and the
// connection is closed. close() may come from any thread and wakes a blocked
// read and the writer. Destroy it only after the reader has returned.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class TcpConnection {
public:
    static constexpr size_t kDefaultMaxQueuedBytes = 8u * 1024u * 1024u;

    // Takes an open stream socket.
    explicit TcpConnection(int socket, size_t maxQueuedBytes = kDefaultMaxQueuedBytes);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Connects to host:port (a name or an IPv4 address); null with *error set.
    static std::unique_ptr<TcpConnection> connect(const std::string& host, uint16_t port, std::string* error,
                                                  size_t maxQueuedBytes = kDefaultMaxQueuedBytes);

    // Reads until `count` bytes are in, the peer closes or the connection is
    // closed; returns the number read. A socket error also sets *error.
    size_t readExact(void* buffer, size_t count, std::string* error);
    // Queues one message; false when closed, or when the cap is passed (the
    // connection is then closed).
    bool send(std::string bytes);
    void close();

    bool isOpen() const { return open_.load(); }
    // Bytes queued for the writer thread.
    size_t queuedBytes() const;
    // Why the connection closed itself ("" when it did not).
    std::string closeReason() const;

private:
    void writeLoop();
    void closeWith(std::string reason);

    const int socket_;
    const size_t maxQueuedBytes_;
    std::atomic<bool> open_{true};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> outgoing_;
    size_t queuedBytes_ = 0;
    std::string closeReason_;
    std::thread writer_;
};

} // namespace engine
