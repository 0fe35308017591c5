/*
 * Serves one client on a thread of its own: it sends a default capability report, then reads
 * length-prefixed frames until a read falls short or a length is invalid. Each frame is recorded,
 * then passed to the handler on that same thread. The mutex guards the client pointer, the frames
 * and the stop flag.
 */
#include "FakeServer.h"

#include "game/testing/protocol/CapabilityReport.h"
#include "game/testing/protocol/MessageFraming.h"

namespace driver_test {

using game::testing::MessageFraming;

FakeServer::FakeServer(std::function<void(FakeServer&, const std::string&)> onFrame) : onFrame_(std::move(onFrame)) {
    std::string error;
    listener_.listen("127.0.0.1", 0, &error);
    thread_ = std::thread([this] { run(); });
}

FakeServer::~FakeServer() {
    listener_.close();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (client_) client_->close();
    }
    // Joined after the lock is released: run() takes the same mutex, so joining under it could
    // deadlock.
    thread_.join();
}

void FakeServer::send(const std::string& json) { sendRaw(MessageFraming::frame(json)); }

void FakeServer::sendRaw(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    if (client_) client_->send(bytes);
}

std::vector<std::string> FakeServer::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

void FakeServer::run() {
    std::unique_ptr<engine::TcpConnection> accepted;
    while (!accepted && listener_.isOpen()) accepted = listener_.accept(50, nullptr);
    if (!accepted) return;
    // Reads go through this pointer without the lock, so they do not block send(); client_ keeps
    // the socket alive until the thread is joined.
    engine::TcpConnection* socket = accepted.get();
    {
        std::lock_guard lock(mutex_);
        client_ = std::move(accepted);
        if (stopping_) client_->close(); // accepted while the destructor ran
    }
    send(game::testing::CapabilityReport().toText());
    for (;;) {
        unsigned char header[4];
        if (socket->readExact(header, 4, nullptr) < 4) return;
        const int32_t length = MessageFraming::decodeLength(header);
        if (!MessageFraming::validLength(length)) return;
        std::string text(static_cast<size_t>(length), '\0');
        if (socket->readExact(text.data(), text.size(), nullptr) < text.size()) return;
        {
            std::lock_guard lock(mutex_);
            frames_.push_back(text);
        }
        // Called without the lock, because the handler may call send(), which takes it.
        onFrame_(*this, text);
    }
}

} // namespace driver_test
