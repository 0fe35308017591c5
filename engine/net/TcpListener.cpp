/*
 * Accepts IPv4 clients and wraps each in a TcpConnection. listen() binds the socket and sets open_
 * last, accept() polls that socket together with an eventfd, and close() clears open_ and writes
 * the eventfd to end the wait. Both descriptors stay open until destruction, so accept() must have
 * returned by then. A closed listener keeps its socket and cannot listen again.
 */
#include "engine/net/TcpListener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

TcpListener::TcpListener() : wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TcpListener::~TcpListener() {
    close();
    if (socket_ >= 0) ::close(socket_);
    if (wake_ >= 0) ::close(wake_);
}

bool TcpListener::listen(const std::string& address, uint16_t port, std::string* error) {
    auto fail = [&](const std::string& what) {
        // errno is read before ::close can change it; socket_ goes back to -1 so that listen() can
        // be tried again.
        if (error) *error = what + ": " + std::strerror(errno);
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
        return false;
    };
    if (socket_ >= 0 || wake_ < 0) {
        if (error) *error = socket_ >= 0 ? "already listening" : "no wake-up descriptor";
        return false;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
        if (error) *error = "not an IPv4 address: " + address;
        return false;
    }
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return fail("socket");
    int one = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return fail("cannot bind " + address + ":" + std::to_string(port));
    if (::listen(socket_, 16) != 0) return fail("listen");
    // Reads back the bound address, because for port 0 the system chose the number.
    socklen_t length = sizeof addr;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) return fail("getsockname");
    port_ = ntohs(addr.sin_port);
    address_ = address;
    open_.store(true);
    return true;
}

std::unique_ptr<TcpConnection> TcpListener::accept(int timeoutMs, std::string* error, size_t maxQueuedBytes) {
    if (!open_.load()) return nullptr;
    pollfd fds[2] = {{socket_, POLLIN, 0}, {wake_, POLLIN, 0}};
    int ready = ::poll(fds, 2, timeoutMs);
    if (ready < 0) {
        if (errno != EINTR && error) *error = std::string("poll: ") + std::strerror(errno);
        return nullptr;
    }
    // open_ is checked again since close() may have come during the wait; a client already pending
    // is then not accepted.
    if (ready == 0 || !open_.load() || !(fds[0].revents & POLLIN)) return nullptr;
    int client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        // A client that went away before the accept is no error of the listener.
        if (errno != ECONNABORTED && errno != EAGAIN && errno != EINTR && error)
            *error = std::string("accept: ") + std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<TcpConnection>(client, maxQueuedBytes);
}

void TcpListener::close() {
    if (!open_.exchange(false)) return;
    // An eventfd takes writes of eight bytes. Nothing reads it back, so it stays readable and a
    // poll that starts just after this write also returns at once.
    const uint64_t one = 1;
    if (wake_ >= 0 && ::write(wake_, &one, sizeof one) < 0) {
        // The flag alone stops the next accept.
    }
    if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

} // namespace engine
