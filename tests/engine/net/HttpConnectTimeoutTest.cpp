// The connect time-out, offline: a loopback listener that never accepts and
// whose accept queue is full drops every further handshake, so a request to
// it can only end by its connect time-out, long before its total time-out.

#include "engine/core/FrameLoop.h"
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Listens on 127.0.0.1 with a backlog of 0 and fills its accept queue with
// connections of its own until a handshake no longer completes.
class FullBacklogListener {
public:
    FullBacklogListener() {
        listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listenFd_, 0) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        for (int i = 0; i < 8; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            fcntl(fd, F_SETFL, O_NONBLOCK);
            fillers_.push_back(fd);
            connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, 300) == 0) {
                full_ = true; // this handshake hangs: the queue is full
                return;
            }
        }
    }
    ~FullBacklogListener() {
        for (int fd : fillers_) close(fd);
        if (listenFd_ >= 0) close(listenFd_);
    }
    FullBacklogListener(const FullBacklogListener&) = delete;
    FullBacklogListener& operator=(const FullBacklogListener&) = delete;

    bool full() const { return full_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int listenFd_ = -1;
    int port_ = 0;
    bool full_ = false;
    std::vector<int> fillers_;
};

} // namespace

TEST(HttpConnectTimeoutTest, AListenerThatNeverAnswersTheHandshakeEndsByTheConnectTimeOut) {
    FullBacklogListener listener;
    ASSERT_TRUE(listener.full()) << "the accept queue could not be filled";
    engine::FrameLoop loop{nullptr, 1};
    engine::HttpClient client{loop};

    engine::HttpRequest request;
    request.url = listener.url();
    request.connectTimeoutMs = 300;
    request.totalTimeoutMs = 20'000;
    std::optional<engine::HttpResult> result;
    const auto start = std::chrono::steady_clock::now();
    client.send(request, [&](const engine::HttpResult& r) { result = r; });
    while (!result && std::chrono::steady_clock::now() - start < 15s) {
        loop.frame();
        std::this_thread::sleep_for(1ms);
    }
    const auto took = std::chrono::steady_clock::now() - start;

    ASSERT_TRUE(result) << "no result within 15 s";
    EXPECT_EQ(result->status, engine::HttpStatus::TimedOut) << result->error;
    std::string error = result->error; // libcurl words it "connect" or "Connection"
    for (char& c : error) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(error.find("connect"), std::string::npos) << result->error;
    EXPECT_EQ(result->httpCode, 0);
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 5s) << "the total time-out would take 20 s";
}
