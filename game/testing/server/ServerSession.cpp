/*
 * Moves client messages from network threads to the main thread. The accept loop makes a
 * connection of each socket; the connection's reader calls handleMessage, which parses text into
 * that client's inbox, and serve takes the messages out on the main thread. A closed client goes
 * from clients_ to ended_, where it stays until its inbox is empty and prune joins its reader.
 * Both lists are guarded by clientsLock_, which is not held while a message is handled or a thread
 * is joined.
 */
#include "game/testing/server/ServerSession.h"

#include "engine/log/Log.h"
#include "game/testing/protocol/AuthRequest.h"
#include "game/testing/protocol/CorvaneMessage.h"

#include <algorithm>

namespace game::testing {

namespace {

constexpr const char* kTag = "CorvaneUTester";
constexpr int kAcceptPollMs = 50;

// Takes as long whatever the first differing byte.
bool sameToken(const std::string& a, const std::string& b) {
    // Differing lengths set diff before the loop, which runs over a alone: "ab" against "abc"
    // agrees in both compared bytes and is still refused.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return diff == 0;
}

} // namespace

ServerSession::ServerSession(ServerSettings settings) : settings_(std::move(settings)) {}

ServerSession::~ServerSession() { stop(); }

bool ServerSession::start(std::string* error) {
    if (!listener_.listen(settings_.address, settings_.port, error)) return false;
    // Set before the thread exists, because acceptLoop leaves at once when it finds running_
    // false.
    running_.store(true);
    // The lambda owns a reference, so the session must already be held by a shared_ptr, and it
    // lives at least until the accept loop returns.
    acceptThread_ = std::thread([self = shared_from_this()] { self->acceptLoop(); });
    return true;
}

void ServerSession::stop() {
    // Cleared before the listener closes, so that an accept error caused by the closing is not
    // logged as a failure. A second stop, such as the destructor's, finds no joinable thread and
    // empty lists.
    running_.store(false);
    listener_.close();
    if (acceptThread_.joinable()) {
        if (acceptThread_.get_id() == std::this_thread::get_id())
            acceptThread_.detach(); // the accept thread held the last reference
        else
            acceptThread_.join();
    }
    // The connections are taken out under the lock but joined after it: a reader on its way out
    // enters onClientDisconnected, which needs the same lock. It then finds its client unlisted
    // and returns.
    std::vector<std::shared_ptr<ClientConnection>> all;
    {
        std::lock_guard lock(clientsLock_);
        all = std::move(clients_);
        all.insert(all.end(), ended_.begin(), ended_.end());
        clients_.clear();
        ended_.clear();
        clientCount_.store(0);
    }
    // Closing them all before the first join lets the readers end side by side instead of one
    // after another.
    for (auto& c : all) c->Close();
    for (auto& c : all) c->join();
}

void ServerSession::acceptLoop() {
    while (running_.load()) {
        std::string error;
        std::unique_ptr<engine::TcpConnection> socket = listener_.accept(kAcceptPollMs, &error, settings_.maxQueuedBytes);
        // No socket and no error means the poll ran out, so the loop looks at running_ again. An
        // error while running ends accepting for this session, but clients already connected are
        // still served.
        if (!socket) {
            if (!error.empty() && running_.load()) {
                engine::Log::error(kTag, "Server error: " + error);
                failed_.store(true);
                return;
            }
            continue;
        }
        auto connection = std::make_shared<ClientConnection>(nextClientId_++, std::move(socket), settings_.inboxMessages,
                                                             settings_.inboxBytes);
        size_t count = 0;
        {
            // Connected goes first into the inbox, so the capability report
            // precedes every answer (and broadcasts reach the client only
            // after it); the reader is started before the client is listed,
            // so that no other thread sees its reader unset (one that ends
            // at once is pruned in a later frame).
            std::lock_guard lock(clientsLock_);
            // Without a token the client counts as authenticated before its reader starts;
            // otherwise checkToken takes these two steps later, on the reader thread.
            if (settings_.token.empty()) {
                connection->setAuthenticated();
                connection->queueMessage(ServerEvent::Kind::Connected, {}, 0);
            }
            connection->start(shared_from_this());
            clients_.push_back(connection);
            count = clients_.size();
            clientCount_.store(count);
        }
        engine::Log::info(kTag, "Client connected. Total: " + std::to_string(count));
    }
}

bool ServerSession::checkToken(const std::shared_ptr<ClientConnection>& connection, const std::string& text,
                               std::string* error) {
    std::optional<ProtocolValue> json = ProtocolJson::parseObject(text, error);
    if (!json) return false;
    AuthRequest auth = AuthRequest::fromJson(*json);
    if (auth.type != "auth" || !sameToken(auth.token, settings_.token)) {
        engine::Log::warning(kTag, "Client refused: the first message must carry the server's token");
        return false;
    }
    // The token message is used up here: the main thread sees just the Connected event, and the
    // client's later messages take the normal path in handleMessage.
    connection->setAuthenticated();
    return connection->queueMessage(ServerEvent::Kind::Connected, {}, 0);
}

bool ServerSession::handleMessage(const std::shared_ptr<ClientConnection>& connection, const std::string& text,
                                  std::string* error) {
    if (!connection->authenticated()) return checkToken(connection, text, error);
    // Text that does not parse as an object ends the connection, whereas an unknown type is
    // logged, an unknown query action is passed over, and both leave it open.
    std::optional<ProtocolValue> json = ProtocolJson::parseObject(text, error);
    if (!json) return false;
    CorvaneMessage message = CorvaneMessage::fromJson(*json);
    // Waits while the client's inbox is full: a flood stops being read here.
    if (message.type == "command")
        return connection->queueMessage(ServerEvent::Kind::Command, Command::fromJson(*json), text.size());
    if (message.type == "query") {
        if (message.action == "getObjectTree")
            return connection->queueMessage(ServerEvent::Kind::ObjectTreeQuery, {}, text.size());
        if (message.action == "getCapabilities")
            return connection->queueMessage(ServerEvent::Kind::CapabilitiesQuery, {}, text.size());
    } else {
        engine::Log::warning(kTag, "Unknown message type: " + message.type);
    }
    return true;
}

void ServerSession::onClientDisconnected(const std::shared_ptr<ClientConnection>& connection) {
    size_t count = 0;
    {
        std::lock_guard lock(clientsLock_);
        auto it = std::find(clients_.begin(), clients_.end(), connection);
        if (it == clients_.end()) return; // stopped, or pruned already
        clients_.erase(it);
        // This runs on the client's own reader, which cannot join itself, so the connection is
        // parked for prune.
        ended_.push_back(connection);
        count = clients_.size();
        clientCount_.store(count);
    }
    engine::Log::info(kTag, "Client disconnected. Total: " + std::to_string(count));
}

size_t ServerSession::broadcast(const std::string& frame) {
    std::lock_guard lock(clientsLock_);
    size_t sent = 0;
    for (auto& c : clients_) {
        if (!c->greeted()) continue;
        c->Send(frame);
        ++sent;
    }
    return sent;
}

void ServerSession::prune() {
    std::vector<std::shared_ptr<ClientConnection>> ended;
    {
        std::lock_guard lock(clientsLock_);
        for (auto it = clients_.begin(); it != clients_.end();) {
            // Catches a client that closed before its reader reported it; onClientDisconnected
            // then no longer finds it in clients_ and does nothing.
            if ((*it)->IsConnected()) {
                ++it;
                continue;
            }
            ended_.push_back(*it);
            it = clients_.erase(it);
        }
        clientCount_.store(clients_.size());
        // Those with messages left stay until they are served.
        for (auto it = ended_.begin(); it != ended_.end();) {
            if ((*it)->waitingMessages() > 0) {
                ++it;
                continue;
            }
            ended.push_back(*it);
            it = ended_.erase(it);
        }
    }
    // Joined without the lock, since a reader may be waiting for it in onClientDisconnected.
    for (auto& c : ended) {
        c->Close(); // a reader waiting for room in the inbox wakes
        c->join();
    }
}

void ServerSession::serve(const Handler& handle) {
    std::vector<std::shared_ptr<ClientConnection>> order;
    {
        // Works on a copy, so that handle runs without the lock and may itself call broadcast,
        // which takes it. The shared pointers keep the connections alive meanwhile.
        std::lock_guard lock(clientsLock_);
        order = clients_;
        order.insert(order.end(), ended_.begin(), ended_.end());
    }
    if (order.empty()) return;
    // With clients A, B, C and turn_ at 4, 4 % 3 = 1 and the order becomes B, C, A. The return
    // above keeps the modulo from dividing by zero.
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(turn_++ % order.size()), order.end());

    struct Used {
        size_t messages = 0;
        size_t bytes = 0;
    };
    std::vector<Used> used(order.size());
    // Each pass takes at most one message per client; the loop ends after a pass that served
    // nobody, or as soon as running_ is cleared, even by a handler.
    for (bool servedAny = true; servedAny && running_.load();) {
        servedAny = false;
        for (size_t i = 0; i < order.size() && running_.load(); ++i) {
            ClientConnection& c = *order[i];
            // The budget is tested before a message, not against its size: with the default 512
            // KiB, a client at 500 KiB still gets one more, however large.
            if (used[i].messages >= settings_.messagesPerFrame || used[i].bytes >= settings_.bytesPerFrame) continue;
            if (c.waitingMessages() == 0) continue;
            if (c.IsConnected()) {
                // Read afresh before each message, so the output of one can pause the client
                // within the same frame. A client that has gone skips this test, and its remaining
                // messages run.
                const size_t unsent = c.unsentBytes();
                const bool paused = unsent > settings_.pauseQueuedBytes;
                if (paused != c.paused()) {
                    c.setPaused(paused);
                    engine::Log::info(kTag, "Client " + std::to_string(c.id()) +
                                                (paused ? " paused: " + std::to_string(unsent) +
                                                              " bytes of its output are not read; its messages wait"
                                                        : " served again: its output is read"));
                }
                if (paused) continue;
            }
            std::optional<ClientInbox::Taken> next = c.nextMessage();
            if (!next) continue;
            ++used[i].messages;
            used[i].bytes += next->bytes + handle(next->event);
            servedAny = true;
        }
    }
}

} // namespace game::testing
