// The test server over loopback: a capability query answered round trip
// (driver -> reader thread -> main-thread frame -> writer thread -> driver)
// against a bare TCP echo of the same bytes on the same loopback, in one run;
// and a driver's command answered while another client floods the server
// with object-tree queries and commands and never reads, the game's frames
// paced at 60 a second with the command executor and a room-sized tree.
// The query's game runs its frames flat out on their own thread.

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/TcpListener.h"
#include "game/testing/executor/CorvaneCommandExecutor.h"
#include "game/testing/protocol/Command.h"
#include "game/testing/protocol/CommandResponse.h"
#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/MessageFraming.h"
#include "game/testing/protocol/ProtocolJson.h"
#include "game/testing/server/CorvaneServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A room's worth of tagged objects, about 60 KB of tree.
std::vector<game::testing::ObjectInfo> roomTree() {
    std::vector<game::testing::ObjectInfo> tree(300);
    for (size_t i = 0; i < tree.size(); ++i) {
        game::testing::ObjectInfo& o = tree[i];
        o.id = "room-a1--object-" + std::to_string(i);
        o.name = "Object " + std::to_string(i);
        o.type = "GameObject";
        o.active = true;
        o.positionX = static_cast<float>(i);
        o.debugPath = "Room A1/Furniture/Drawer/Object " + std::to_string(i);
    }
    return tree;
}

// A game thread with a frame loop and a test server on a free port; with
// `fps` the frames are paced as the game paces them, with the command
// executor answering.
class GameThread {
public:
    explicit GameThread(int fps = 0) {
        thread_ = std::thread([this, fps] {
            engine::FrameLoop loop;
            engine::World& world = loop.world();
            world.setActiveScene(world.createScene("Room A1"));
            engine::GameObject* host = world.createObject("TestServer");
            auto* server = host->addComponent<game::testing::CorvaneServer>();
            if (fps > 0) {
                host->addComponent<game::testing::CorvaneCommandExecutor>();
                server->setObjectTreeSource([tree = roomTree()] { return tree; });
            }
            server->port = 0;
            server->StartServer();
            port_.store(server->IsRunning() ? server->listeningPort() : -1);
            using Clock = std::chrono::steady_clock;
            const auto period = fps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps))
                                        : Clock::duration::zero();
            auto next = Clock::now();
            while (!stop_.load()) {
                loop.frame();
                if (period > Clock::duration::zero()) {
                    next += period;
                    std::this_thread::sleep_until(next);
                }
            }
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

// The process's peak resident size in MiB since the last reset.
double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Writes object-tree queries and commands as fast as the socket takes them,
// until stopped or the server closes it; reads nothing, or `readBytes`
// every 10 ms.
class Flooder {
public:
    Flooder(uint16_t port, size_t readBytes) {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) std::abort();
        thread_ = std::thread([this] {
            game::testing::CorvaneMessage tree;
            tree.type = "query";
            tree.action = "getObjectTree";
            game::testing::Command scene;
            scene.action = "getCurrentScene";
            std::string burst;
            for (int i = 0; i < 64; ++i) {
                scene.requestId = "flood_" + std::to_string(i);
                burst += MessageFraming::frame(i % 2 ? tree.toText() : scene.toText());
            }
            while (!stop_.load()) {
                size_t sent = 0;
                while (sent < burst.size()) {
                    const ssize_t n = ::send(socket_, burst.data() + sent, burst.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) return;
                    sent += static_cast<size_t>(n);
                }
                messages_.fetch_add(64);
            }
        });
        if (readBytes == 0) return;
        reader_ = std::thread([this, readBytes] {
            std::vector<char> scratch(readBytes);
            while (!stop_.load()) {
                size_t got = 0;
                while (got < readBytes) {
                    const ssize_t n = ::recv(socket_, scratch.data() + got, readBytes - got, 0);
                    if (n <= 0) return;
                    got += static_cast<size_t>(n);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~Flooder() {
        stop_.store(true);
        ::shutdown(socket_, SHUT_RDWR); // wakes a blocked send or read
        thread_.join();
        if (reader_.joinable()) reader_.join();
        ::close(socket_);
    }
    // Messages written so far.
    size_t messages() const { return messages_.load(); }

private:
    int socket_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> messages_{0};
    std::thread thread_;
    std::thread reader_;
};

// Reads frames until the answer to `requestId`; false when the stream ends.
bool awaitAnswer(engine::TcpConnection& c, const std::string& requestId, std::string& body) {
    const std::string mark = "\"requestId\":\"" + requestId + "\"";
    while (readFrame(c, body) > 0)
        if (body.find("\"type\":\"response\"") != std::string::npos && body.find(mark) != std::string::npos) return true;
    return false;
}

void BM_AnswerWhileAnotherClientFloods(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    resetPeakResident();
    GameThread game(60);
    auto driver = connectTo(game.port());
    std::string body;
    readFrame(*driver, body); // the capability report on connect
    // Arg 0: the flooder never reads; otherwise it reads that many KiB every 10 ms.
    Flooder flood(game.port(), static_cast<size_t>(state.range(0)) * 1024);
    // The flood gets going first, filling the socket buffers.
    const auto warm = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (flood.messages() < 5000 && std::chrono::steady_clock::now() < warm)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    using Clock = std::chrono::steady_clock;
    std::vector<double> answerMs;
    game::testing::Command ask;
    ask.action = "getCurrentScene";
    size_t n = 0;
    for (auto _ : state) {
        ask.requestId = "req_" + std::to_string(++n);
        const auto t0 = Clock::now();
        driver->send(MessageFraming::frame(ask.toText()));
        if (!awaitAnswer(*driver, ask.requestId, body)) {
            state.SkipWithError("the driver's connection ended");
            break;
        }
        answerMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    if (answerMs.empty()) return;
    std::sort(answerMs.begin(), answerMs.end());
    double total = 0;
    for (double ms : answerMs) total += ms;
    state.counters["answer_ms"] = total / static_cast<double>(answerMs.size());
    state.counters["answer_p99_ms"] = answerMs[answerMs.size() * 99 / 100];
    state.counters["answer_max_ms"] = answerMs.back();
    state.counters["flood_msgs"] = static_cast<double>(flood.messages());
    state.counters["peak_rss_MiB"] = peakResidentMiB();
    driver->close();
}
BENCHMARK(BM_AnswerWhileAnotherClientFloods)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

} // namespace
