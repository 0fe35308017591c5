#pragma once
// A listening TCP socket on one IPv4 address. listen() binds at once, so a
// taken port fails there; port 0 picks a free one, port() names it after.
// accept() waits on the calling thread; close() may come from any thread
// and wakes it.

#include "engine/net/TcpConnection.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class TcpListener {
public:
    TcpListener();
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // `address` is a dotted IPv4 address ("127.0.0.1", "0.0.0.0"). False
    // with *error set when it cannot bind or listen.
    bool listen(const std::string& address, uint16_t port, std::string* error);
    uint16_t port() const { return port_; }
    const std::string& address() const { return address_; }

    // Waits up to timeoutMs for a client (-1: until one comes or close()).
    // Null when none came; on a socket error also sets *error, and on close
    // leaves it empty.
    std::unique_ptr<TcpConnection> accept(int timeoutMs, std::string* error,
                                          size_t maxQueuedBytes = TcpConnection::kDefaultMaxQueuedBytes);
    void close();
    bool isOpen() const { return open_.load(); }

private:
    int socket_ = -1;
    int wake_ = -1; // eventfd written by close()
    std::atomic<bool> open_{false};
    uint16_t port_ = 0;
    std::string address_;
};

} // namespace engine
