#pragma once
// A stand-in for the game's test server: accepts one client on loopback,
// sends it a capability report, and hands each frame it reads to `onFrame`,
// which may answer with send().

#include "engine/net/TcpListener.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace driver_test {

class FakeServer {
public:
    explicit FakeServer(std::function<void(FakeServer&, const std::string&)> onFrame);
    ~FakeServer();

    int port() const { return listener_.port(); }
    // Sends one JSON text framed, or raw bytes.
    void send(const std::string& json);
    void sendRaw(const std::string& bytes);
    std::vector<std::string> frames() const;

private:
    void run();

    std::function<void(FakeServer&, const std::string&)> onFrame_;
    engine::TcpListener listener_;
    std::unique_ptr<engine::TcpConnection> client_;
    mutable std::mutex mutex_;
    std::vector<std::string> frames_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace driver_test
