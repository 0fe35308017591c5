// The test server over loopback: a capability query answered round trip
// (driver -> reader thread -> main-thread frame -> writer thread -> driver)
// against a bare TCP echo of the same bytes on the same loopback, in one run.
// The game's frames run flat out on their own thread, as a headless game does.

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/TcpListener.h"
#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/MessageFraming.h"
#include "game/testing/server/CorvaneServer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using game::testing::MessageFraming;

std::string queryFrame() {
    game::testing::CorvaneMessage query;
    query.type = "query";
    query.action = "getCapabilities";
    return MessageFraming::frame(query.toText());
}

// Reads one frame; its size, or 0 when the stream ended.
size_t readFrame(engine::TcpConnection& c, std::string& body) {
    unsigned char header[4];
    if (c.readExact(header, 4, nullptr) < 4) return 0;
    body.resize(static_cast<size_t>(MessageFraming::decodeLength(header)));
    if (c.readExact(body.data(), body.size(), nullptr) < body.size()) return 0;
    return body.size() + 4;
}

// A game thread with a frame loop and a test server on a free port.
class GameThread {
public:
    GameThread() {
        thread_ = std::thread([this] {
            engine::FrameLoop loop;
            auto* server = loop.world().createObject("TestServer")->addComponent<game::testing::CorvaneServer>();
            server->port = 0;
            server->StartServer();
            port_.store(server->IsRunning() ? server->listeningPort() : -1);
            while (!stop_.load()) loop.frame();
            server->StopServer();
        });
        while (port_.load() == 0) std::this_thread::yield();
        if (port_.load() < 0) std::abort();
    }
    ~GameThread() {
        stop_.store(true);
        thread_.join();
    }
    uint16_t port() const { return static_cast<uint16_t>(port_.load()); }

private:
    std::atomic<int> port_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Sends back every frame it reads, as it came.
class EchoThread {
public:
    EchoThread() {
        std::string error;
        if (!listener_.listen("127.0.0.1", 0, &error)) std::abort();
        thread_ = std::thread([this] {
            std::unique_ptr<engine::TcpConnection> peer;
            while (!peer && listener_.isOpen()) peer = listener_.accept(50, nullptr);
            if (!peer) return;
            std::string body;
            while (readFrame(*peer, body) > 0) peer->send(MessageFraming::frame(body));
        });
    }
    ~EchoThread() {
        listener_.close();
        thread_.join();
    }
    uint16_t port() const { return listener_.port(); }

private:
    engine::TcpListener listener_;
    std::thread thread_;
};

std::unique_ptr<engine::TcpConnection> connectTo(uint16_t port) {
    std::string error;
    auto c = engine::TcpConnection::connect("127.0.0.1", port, &error);
    if (!c) std::abort();
    return c;
}

void BM_QueryRoundTripVsBareEcho(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    GameThread game;
    EchoThread echo;
    auto driver = connectTo(game.port());
    auto echoClient = connectTo(echo.port());
    std::string body;
    readFrame(*driver, body); // the capability report on connect
    const std::string query = queryFrame();
    // The echo carries as many bytes as the answer does.
    const std::string echoFrame = MessageFraming::frame(std::string(body.size(), 'x'));

    using Clock = std::chrono::steady_clock;
    Clock::duration queryTime{}, echoTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        driver->send(query);
        readFrame(*driver, body);
        auto t1 = Clock::now();
        echoClient->send(echoFrame);
        readFrame(*echoClient, body);
        auto t2 = Clock::now();
        queryTime += t1 - t0;
        echoTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double queryUs = std::chrono::duration<double, std::micro>(queryTime).count() / n;
    const double echoUs = std::chrono::duration<double, std::micro>(echoTime).count() / n;
    state.counters["query_us"] = queryUs;
    state.counters["echo_us"] = echoUs;
    state.counters["ratio"] = queryUs / echoUs;
    driver->close();
    echoClient->close();
}
BENCHMARK(BM_QueryRoundTripVsBareEcho)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

} // namespace
