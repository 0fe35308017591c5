#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1 for tests. It binds a free port,
// answers each route with its status, headers, body, delay or redirect
// (one request per connection), records what it was asked, and stops on
// destruction or by itself after its lifetime, whichever comes first.

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    };
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string range; // the Range header's value, empty without one
    };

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
