#pragma once
// A test driver at the byte level: a blocking loopback socket that sends any
// bytes, and reads frames while a pump (the game's frames) keeps running.

#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game_testing_test {

class RawClient {
public:
    RawClient(uint16_t port, std::function<void()> pump);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return socket_ >= 0; }
    void sendBytes(const std::string& bytes);
    void sendFrame(const std::string& json);
    void sendLength(uint32_t length);
    // The next frame's JSON; nullopt when the server closed or none came in time.
    std::optional<game::testing::ProtocolValue> readMessage(double seconds = 5.0);
    // True when the server closes the connection within the time.
    bool closedByServer(double seconds = 5.0);
    // Closes with a reset instead of an orderly close.
    void reset();
    // Ends both directions but keeps the socket: a send blocked in another
    // thread returns.
    void shutdown();
    void close();

private:
    bool readExact(char* out, size_t n, double seconds);

    int socket_ = -1;
    std::function<void()> pump_;
    bool eof_ = false;
};

} // namespace game_testing_test
