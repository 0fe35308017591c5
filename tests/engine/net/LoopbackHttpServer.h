#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1 for tests. It binds a free port,
// answers each route with its status, headers, body, delay or redirect
// (one request per connection), records what it was asked, and stops on
// destruction or by itself after its lifetime, whichever comes first.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

class LoopbackHttpServer {
public:
    struct Route {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::chrono::milliseconds delay{0}; // before the response is sent
        std::string redirectTo;             // a path: answered with 302 and Location
        bool ranges = false;                // "Range: bytes=a-b" is answered 206 with that part
        // Without a body: this many bytes made while they are sent (byte i is
        // generatedByte(i)), never held whole. A range that starts past them
        // is answered 416.
        uint64_t generated = 0;
        // The size the server says the file has (0: what it holds): the total
        // of each part's Content-Range, the Content-Length of the whole body
        // (which then ends short of it).
        uint64_t claimedSize = 0;
        bool closeDelimited = false; // no Content-Length: the body ends with the connection
        // A Content-Length among `headers` replaces the one of the body.
    };
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string range; // the Range header's value, empty without one
    };

    static char generatedByte(uint64_t i) {
        const uint64_t x = (i ^ (i >> 17)) * 0x9E3779B97F4A7C15ull;
        return static_cast<char>(x >> 56);
    }

    explicit LoopbackHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(30));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Unknown paths are answered 404.
    void route(const std::string& path, Route route);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    std::vector<Received> received() const;
    void stop();

private:
    void acceptLoop();
    void serve(int fd);
    bool readRequest(int fd, Received& out);
    bool waitOrStop(std::chrono::milliseconds delay);
    void serveGenerated(int fd, const Route& route, const Received& request);

    int listenFd_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Route> routes_;
    std::vector<Received> received_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

} // namespace test_support
