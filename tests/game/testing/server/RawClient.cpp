/*
 * Talks to a server over one IPv4 loopback connection, with raw or framed bytes going out and
 * whole frames coming back. Reads run the pump between short polls, so a single thread can play
 * the client and also drive the game that answers it. socket_ is -1 when the connection failed or
 * was closed, and sending and reading then do nothing. Only a read sets eof_, and it stays set.
 */
#include "RawClient.h"

#include "game/testing/protocol/MessageFraming.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace game_testing_test {

using Clock = std::chrono::steady_clock;

RawClient::RawClient(uint16_t port, std::function<void()> pump) : pump_(std::move(pump)) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) close();
}

RawClient::~RawClient() { close(); }

void RawClient::sendBytes(const std::string& bytes) {
    size_t sent = 0;
    while (socket_ >= 0 && sent < bytes.size()) {
        // send may take only part of the bytes, so the loop resumes at sent. MSG_NOSIGNAL turns a
        // write to a closed peer into an error instead of a SIGPIPE, which would end the test
        // process.
        ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

void RawClient::sendFrame(const std::string& json) { sendBytes(game::testing::MessageFraming::frame(json)); }

void RawClient::sendLength(uint32_t length) {
    // Most significant byte first: 258 goes out as 0, 0, 1, 2. No body follows, so a test can
    // announce a length it never fulfils.
    const char header[4] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length)};
    sendBytes(std::string(header, 4));
}

bool RawClient::readExact(char* out, size_t n, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    size_t got = 0;
    while (got < n && socket_ >= 0 && Clock::now() < deadline) {
        if (pump_) pump_();
        pollfd p{socket_, POLLIN, 0};
        // The wait is 2 ms at most, so the pump soon runs again; a time-out only loops back to the
        // deadline check.
        if (::poll(&p, 1, 2) <= 0) continue;
        ssize_t r = ::recv(socket_, out + got, n - got, 0);
        if (r <= 0) {
            eof_ = true;
            return false;
        }
        got += static_cast<size_t>(r);
    }
    return got == n;
}

std::optional<game::testing::ProtocolValue> RawClient::readMessage(double seconds) {
    unsigned char header[4];
    // The header and the body each get the full time, so one call can last up to twice seconds.
    if (!readExact(reinterpret_cast<char*>(header), 4, seconds)) return std::nullopt;
    const int32_t length = game::testing::MessageFraming::decodeLength(header);
    if (!game::testing::MessageFraming::validLength(length)) return std::nullopt;
    std::string text(static_cast<size_t>(length), '\0');
    if (!readExact(text.data(), text.size(), seconds)) return std::nullopt;
    return game::testing::ProtocolJson::parseObject(text, nullptr);
}

bool RawClient::closedByServer(double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    char scratch[4096];
    while (socket_ >= 0 && !eof_ && Clock::now() < deadline) readExact(scratch, sizeof scratch, 0.01);
    return eof_;
}

void RawClient::reset() {
    if (socket_ < 0) return;
    // Lingering for zero seconds makes close drop unsent data and send a TCP reset.
    linger hard{1, 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    close();
}

void RawClient::shutdown() {
    if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

void RawClient::close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

} // namespace game_testing_test
