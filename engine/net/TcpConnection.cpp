/*
 * Moves bytes over one TCP socket, with reads on the caller's thread and writes on a thread the
 * connection owns. send() puts a message in a bounded queue under mutex_, and writeLoop() takes it
 * out and writes it with the lock released, so a slow peer does not hold up senders. Closing goes
 * through closeWith(), which clears open_ once, keeps the first reason and shuts the socket down.
 * It locks mutex_ itself, so it must be called without that lock held.
 */
#include "engine/net/TcpConnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

namespace {

std::string errnoText(int error) { return std::strerror(error); }

} // namespace

TcpConnection::TcpConnection(int socket, size_t maxQueuedBytes) : socket_(socket), maxQueuedBytes_(maxQueuedBytes) {
    int one = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    writer_ = std::thread([this] { writeLoop(); });
}

TcpConnection::~TcpConnection() {
    close();
    // The writer must be gone before the descriptor is released, since the system could give the
    // same number to another socket, which the writer would then write to.
    if (writer_.joinable()) writer_.join();
    ::close(socket_);
}

std::unique_ptr<TcpConnection> TcpConnection::connect(const std::string& host, uint16_t port, std::string* error,
                                                      size_t maxQueuedBytes) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        if (error) *error = ::gai_strerror(rc);
        return nullptr;
    }
    std::string lastError = "no address";
    for (addrinfo* a = found; a; a = a->ai_next) {
        int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            lastError = errnoText(errno);
            continue;
        }
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            ::freeaddrinfo(found);
            return std::make_unique<TcpConnection>(s, maxQueuedBytes);
        }
        // Saved before ::close, which may change errno. When no address connects, the caller sees
        // the last one's error.
        lastError = errnoText(errno);
        ::close(s);
    }
    ::freeaddrinfo(found);
    if (error) *error = lastError;
    return nullptr;
}

size_t TcpConnection::readExact(void* buffer, size_t count, std::string* error) {
    auto* bytes = static_cast<char*>(buffer);
    size_t got = 0;
    while (got < count && open_.load()) {
        ssize_t n = ::recv(socket_, bytes + got, count - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
            continue;
        }
        // The peer finished sending: the caller gets a short count with *error untouched, as after
        // a local close().
        if (n == 0) break;
        if (errno == EINTR) continue;
        if (error && open_.load()) *error = errnoText(errno);
        break;
    }
    return got;
}

bool TcpConnection::send(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        if (!open_.load()) return false;
        // queuedBytes_ includes the message being written. With a cap of 100 and 60 waiting, 40
        // more fit and 41 close the connection; a single message above the cap does so even when
        // the queue is empty.
        if (queuedBytes_ + bytes.size() <= maxQueuedBytes_) {
            queuedBytes_ += bytes.size();
            outgoing_.push_back(std::move(bytes));
            wake_.notify_one();
            return true;
        }
    }
    closeWith("the peer stopped reading: more than " + std::to_string(maxQueuedBytes_) + " bytes waiting");
    return false;
}

void TcpConnection::close() { closeWith({}); }

void TcpConnection::closeWith(std::string reason) {
    std::lock_guard lock(mutex_);
    // Changing open_ under the mutex keeps the writer from missing the wake-up between its check
    // and its wait.
    if (!open_.exchange(false)) return;
    closeReason_ = std::move(reason);
    // Wakes a blocked recv or send; the descriptor stays valid until destruction.
    ::shutdown(socket_, SHUT_RDWR);
    wake_.notify_all();
}

size_t TcpConnection::queuedBytes() const {
    std::lock_guard lock(mutex_);
    return queuedBytes_;
}

std::string TcpConnection::closeReason() const {
    std::lock_guard lock(mutex_);
    return closeReason_;
}

void TcpConnection::writeLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !open_.load() || !outgoing_.empty(); });
        // Messages still queued at close are dropped unsent.
        if (!open_.load()) return;
        std::string message = std::move(outgoing_.front());
        outgoing_.pop_front();
        lock.unlock();
        size_t sent = 0;
        bool failed = false;
        while (sent < message.size()) {
            // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a
            // SIGPIPE, which by default ends the process.
            ssize_t n = ::send(socket_, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                failed = true;
                break;
            }
        }
        if (failed) {
            const std::string reason = "write failed: " + errnoText(errno);
            closeWith(open_.load() ? reason : std::string());
            return;
        }
        lock.lock();
        queuedBytes_ -= message.size();
    }
}

} // namespace engine
