/*
 * Serves scripted HTTP replies from its own threads: one thread polls the listening socket, and
 * each accepted connection gets a thread that reads one request, looks up its path and writes the
 * reply. Routes, the request log and the list of connection threads share one mutex, while the
 * stop flag is atomic so that the loops can test it without the lock. Waits for connections and
 * for request bytes are cut into polls of 20 ms, so a stop or the deadline is noticed soon.
 * Stopping joins the acceptor first and the connections after it.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <strings.h>

namespace test_support {

namespace {

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 302: return "Found";
    case 416: return "Range Not Satisfiable";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// False once the peer has gone.
bool sendAll(int fd, const char* data, size_t size) {
    size_t sent = 0;
    while (sent < size) {
        // send may take only part of the data, so the loop goes on from the first unsent byte.
        // Without MSG_NOSIGNAL a write to a closed peer would raise SIGPIPE and end the test
        // process.
        const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool sendAll(int fd, const std::string& data) { return sendAll(fd, data.data(), data.size()); }

// Ignores case, as HTTP header names do: a route's "content-length" also keeps the computed one
// from being added beside it.
bool hasHeader(const std::vector<std::pair<std::string, std::string>>& headers, const std::string& name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return strcasecmp(h.first.c_str(), name.c_str()) == 0; });
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::chrono::seconds lifetime)
    : deadline_(std::chrono::steady_clock::now() + lifetime) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("loopback server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below writes the choice back into the address,
    // where port_ is read from.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since the loop reads listenFd_ and deadline_ at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::route(const std::string& path, Route route) {
    // A route may be set or replaced while requests run: serve copies its route under this lock,
    // so a reply under way keeps the old one.
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void LoopbackHttpServer::stop() {
    {
        // The flag is atomic but still set under the mutex. Otherwise the notify could fall
        // between a waiter's check and its sleep, and waitOrStop would sleep out its full delay.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // Once the acceptor has ended, no thread can be added behind the swap below.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        // The threads are joined without the lock, because serve takes the same mutex and a join
        // under it could wait forever.
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (auto& t : connections) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    // Makes a second call harmless, such as the destructor's after an explicit stop().
    listenFd_ = -1;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_ && std::chrono::steady_clock::now() < deadline_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // The thread owns fd and closes it whichever way serve returns.
        connections_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

bool LoopbackHttpServer::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, true on a stop, so the negation is true when the
    // whole delay has passed. The lock is free during the wait, and other connections go on.
    return !stopped_.wait_for(lock, delay, [this] { return stopping_.load(); });
}

bool LoopbackHttpServer::readRequest(int fd, Received& out) {
    std::string data;
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    char buffer[4096];
    while (!stopping_) {
        // Complete means the headers, the 4 bytes of the blank line and the declared body: with
        // headerEnd 60 and a length of 5, that is 69 bytes.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) {
            if (std::chrono::steady_clock::now() >= deadline_) return false;
            continue;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        // Searches all data so far, so a blank line split between two reads is found. The length
        // is looked up just once, and a match inside the body does not count.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const auto at = data.find("\r\nContent-Length:");
            if (at != std::string::npos && at < headerEnd) {
                contentLength = std::strtoul(data.c_str() + at + 17, nullptr, 10);
            }
        }
    }
    if (headerEnd == std::string::npos) return false;
    const auto firstSpace = data.find(' ');
    const auto secondSpace = data.find(' ', firstSpace + 1);
    out.method = data.substr(0, firstSpace);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the two characters from 4,
    // "/a".
    out.path = data.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    out.body = data.substr(headerEnd + 4, contentLength);
    if (const auto at = data.find("\r\nRange:"); at != std::string::npos && at < headerEnd) {
        const auto end = data.find("\r\n", at + 2);
        out.range = data.substr(at + 8, end - at - 8);
        out.range.erase(0, out.range.find_first_not_of(' '));
    }
    return true;
}

void LoopbackHttpServer::serve(int fd) {
    Received request;
    if (!readRequest(fd, request)) return;
    Route route;
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        // Logged before the delay and the reply, so a client that has its answer finds its request
        // in received(). Unknown paths are logged too.
        received_.push_back(request);
        auto it = routes_.find(request.path);
        if (it != routes_.end()) {
            route = it->second;
            known = true;
        }
    }
    if (!known) {
        route = Route{};
        route.status = 404;
        route.body = "no such route";
    }
    if (route.delay.count() > 0 && !waitOrStop(route.delay)) return;
    // A generated size takes over the whole reply; status, redirectTo and body are not looked at.
    if (route.generated > 0) {
        serveGenerated(fd, route, request);
        return;
    }
    int status = route.redirectTo.empty() ? route.status : 302;
    unsigned long first = 0, last = 0;
    // Both ends must be given, so "bytes=4-" gets the whole body. With 10 bytes, "bytes=4-99" is
    // cut to 4-9 and sends 6. The test of first also rules out an empty body, for which size() - 1
    // would wrap.
    if (route.ranges && status == 200 && std::sscanf(request.range.c_str(), "bytes=%lu-%lu", &first, &last) == 2 &&
        first <= last && first < route.body.size()) {
        last = std::min<unsigned long>(last, route.body.size() - 1);
        route.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                                                        std::to_string(route.body.size()));
        route.body = route.body.substr(first, last - first + 1);
        status = 206;
    }
    std::string response = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    if (!route.redirectTo.empty()) response += "Location: " + route.redirectTo + "\r\n";
    for (const auto& [name, value] : route.headers) response += name + ": " + value + "\r\n";
    if (!route.closeDelimited && !hasHeader(route.headers, "Content-Length"))
        response += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += route.body;
    sendAll(fd, response);
}

void LoopbackHttpServer::serveGenerated(int fd, const Route& route, const Received& request) {
    const uint64_t claimed = route.claimedSize ? route.claimedSize : route.generated;
    unsigned long long first = 0, last = 0;
    uint64_t from = 0, to = route.generated; // the bytes sent, [from, to)
    std::string head;
    if (route.ranges && std::sscanf(request.range.c_str(), "bytes=%llu-%llu", &first, &last) == 2 && first <= last) {
        if (first >= route.generated) {
            sendAll(fd, "HTTP/1.1 416 " + std::string(reason(416)) + "\r\nContent-Range: bytes */" + std::to_string(claimed) +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        from = first;
        // last is inclusive and to is not. With 1000 bytes generated and 5000 claimed,
        // "bytes=900-1999" sends [900, 1000) under "bytes 900-999/5000".
        to = last >= route.generated ? route.generated : last + 1;
        head = "HTTP/1.1 206 " + std::string(reason(206)) + "\r\nContent-Range: bytes " + std::to_string(from) + "-" +
               std::to_string(to - 1) + "/" + std::to_string(claimed) + "\r\nContent-Length: " + std::to_string(to - from) + "\r\n";
    } else {
        head = "HTTP/1.1 200 OK\r\n";
        if (!route.closeDelimited) head += "Content-Length: " + std::to_string(claimed) + "\r\n";
    }
    for (const auto& [name, value] : route.headers) head += name + ": " + value + "\r\n";
    if (!sendAll(fd, head + "Connection: close\r\n\r\n")) return;
    std::vector<char> block(64 * 1024);
    for (uint64_t at = from; at < to && !stopping_;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(block.size(), to - at));
        // Bytes depend on their place in the whole, not in the block, so a part equals the same
        // stretch of a full download.
        for (size_t k = 0; k < n; ++k) block[k] = generatedByte(at + k);
        if (!sendAll(fd, block.data(), n)) return;
        at += n;
    }
}

} // namespace test_support
