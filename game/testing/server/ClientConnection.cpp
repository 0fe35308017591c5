/*
 * Reads length-prefixed frames on a thread of its own and passes their text to the session, while
 * parsed messages wait in the inbox for nextMessage. The loop runs until a read falls short, a
 * length is invalid, the session declines a message or the socket is closed. The thread holds
 * shared references to the connection and the session, so both outlive the loop.
 */
#include "game/testing/server/ClientConnection.h"

#include "engine/log/Log.h"
#include "game/testing/protocol/MessageFraming.h"
#include "game/testing/server/ServerSession.h"

#include <vector>

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";
} // namespace

ClientConnection::ClientConnection(uint64_t id, std::unique_ptr<engine::TcpConnection> socket, size_t inboxMessages,
                                   size_t inboxBytes)
    : id_(id), socket_(std::move(socket)), inbox_(inboxMessages, inboxBytes) {}

ClientConnection::~ClientConnection() {
    Close();
    if (!reader_.joinable()) return;
    // A std::thread that is still joinable when destroyed ends the program, and a thread cannot
    // join itself, so each case needs its own way out.
    if (reader_.get_id() == std::this_thread::get_id())
        reader_.detach(); // the reader dropped the last reference on its way out
    else
        reader_.join();
}

void ClientConnection::start(std::shared_ptr<ServerSession> session) {
    // shared_from_this needs a shared_ptr that already owns the object, so this cannot run from
    // the constructor. Call it once: assigning over a joinable thread ends the program.
    reader_ = std::thread([self = shared_from_this(), session = std::move(session)] { self->readLoop(session); });
}

void ClientConnection::Send(const std::string& frame) {
    if (!socket_->isOpen()) {
        engine::Log::warning(kTag, "Send: Not connected, skipping");
        return;
    }
    if (!socket_->send(frame)) {
        inbox_.close();
        engine::Log::error(kTag, "Send failed, client " + std::to_string(id_) + " dropped: " + socket_->closeReason());
        return;
    }
    engine::Log::info(kTag, "Send: Sent " + std::to_string(frame.size()) + " bytes");
}

void ClientConnection::Close() {
    socket_->close();
    inbox_.close(); // wakes a reader waiting for room
}

bool ClientConnection::queueMessage(ServerEvent::Kind kind, Command command, size_t bytes) {
    // The connection stays null while queued, since a reference stored in its own inbox would form
    // a cycle and keep the connection alive.
    return inbox_.push({kind, nullptr, std::move(command)}, bytes);
}

std::optional<ClientInbox::Taken> ClientConnection::nextMessage() {
    std::optional<ClientInbox::Taken> next = inbox_.take();
    if (next) next->event.connection = shared_from_this();
    return next;
}

void ClientConnection::join() {
    if (reader_.joinable() && reader_.get_id() != std::this_thread::get_id()) reader_.join();
}

void ClientConnection::readLoop(const std::shared_ptr<ServerSession>& session) {
    std::string error;
    while (socket_->isOpen()) {
        unsigned char header[MessageFraming::kHeaderBytes];
        if (socket_->readExact(header, sizeof header, &error) < sizeof header) break;
        const int32_t length = MessageFraming::decodeLength(header);
        // This check must come before the allocation: cast to size_t, a negative length would
        // become a huge size.
        if (!MessageFraming::validLength(length)) {
            engine::Log::warning(kTag, "Invalid message length: " + std::to_string(length));
            break;
        }
        std::string text(static_cast<size_t>(length), '\0');
        if (socket_->readExact(text.data(), text.size(), &error) < text.size()) break;
        if (!session->handleMessage(shared_from_this(), text, &error)) break;
    }
    // An error that arrives once the socket is closed is not logged, as closing this side can
    // itself cut a read short.
    if (!error.empty() && socket_->isOpen()) engine::Log::warning(kTag, "Client read error: " + error);
    Close();
    session->onClientDisconnected(shared_from_this());
}

} // namespace game::testing
