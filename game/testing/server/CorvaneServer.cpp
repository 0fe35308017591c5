/*
 * Owns a ServerSession and drives it from the frame update. StartServer checks the fields and
 * stores only a session that has started, so a null session_ means there is no server. update
 * passes each event through serveOne to handle, which replies, notes a tree query or raises
 * OnCommandReceived. Every send adds to sentBytes_, from which serveOne works out how much output
 * an event caused.
 */
#include "game/testing/server/CorvaneServer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/testing/protocol/CapabilityReport.h"
#include "game/testing/protocol/MessageFraming.h"
#include "game/testing/protocol/ObjectTreeResponse.h"

#include <arpa/inet.h>

namespace game::testing {

namespace {

constexpr const char* kTag = "CorvaneUTester";

bool isLoopback(const std::string& address) {
    in_addr parsed{};
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
    return (ntohl(parsed.s_addr) >> 24) == 127;
}

} // namespace

bool CorvaneServer::scenesMayStart() {
#ifdef DESKBOUND_TEST_BUILD
    return true;
#else
    return false;
#endif
}

bool CorvaneServer::IsRunning() const { return session_ && !session_->failed(); }

size_t CorvaneServer::ClientCount() const { return session_ ? session_->clientCount() : 0; }

int CorvaneServer::listeningPort() const { return IsRunning() ? session_->port() : 0; }

void CorvaneServer::StartServer() {
    if (session_) {
        // A running server is left as it is, so changed fields take effect only after a stop and a
        // new start.
        if (!session_->failed()) return;
        StopServer(); // a failed accept loop leaves a session to clear first
    }
    lastError_.clear();
    ServerSettings settings;
    settings.address = bindAddress;
    settings.token = token;
    // The ranges are checked while the values are still signed: after the casts below, a port of
    // -1 would become 65535 and a negative size a huge limit. Zero is allowed for port and
    // pauseQueuedBytes only.
    if (port < 0 || port > 65535 || maxQueuedBytes <= 0 || pauseQueuedBytes < 0 || messagesPerFrame <= 0) {
        lastError_ = "bad port, queue size or messages per frame";
    } else if (!isLoopback(bindAddress) && token.empty()) {
        lastError_ = "listening on " + bindAddress + " needs a token";
    }
    if (!lastError_.empty()) {
        engine::Log::error(kTag, "Server not started: " + lastError_);
        return;
    }
    settings.port = static_cast<uint16_t>(port);
    settings.maxQueuedBytes = static_cast<size_t>(maxQueuedBytes);
    settings.pauseQueuedBytes = static_cast<size_t>(pauseQueuedBytes);
    settings.messagesPerFrame = static_cast<size_t>(messagesPerFrame);

    auto session = std::make_shared<ServerSession>(settings);
    std::string error;
    if (!session->start(&error)) {
        lastError_ = error;
        engine::Log::error(kTag, "Server error: " + error);
        return;
    }
    session_ = std::move(session);
    // The port comes from the session because the field may be 0, which would not tell a driver
    // where to connect.
    engine::Log::info(kTag, "Server started on " + bindAddress + ":" + std::to_string(session_->port()));
}

void CorvaneServer::StopServer() {
    // session_ is emptied before stop runs, so code that asks during the stop already finds no
    // server. The local pointer keeps the session alive until stop returns. With no session, only
    // the log line remains.
    std::shared_ptr<ServerSession> session = std::move(session_);
    session_.reset();
    if (session) session->stop();
    engine::Log::info(kTag, "Server stopped");
}

void CorvaneServer::SendResponse(const std::shared_ptr<ClientConnection>& connection, CommandResponse response) {
    if (!connection) return;
    response.protocolVersion = ProtocolConstants::kVersion;
    const std::string frame = FrameMessage(response.toText());
    // The size is added whether or not the connection still takes the frame, since Send reports
    // nothing back.
    sentBytes_ += frame.size();
    connection->Send(frame);
}

void CorvaneServer::SendCapabilityReport(ClientConnection& connection) {
    CapabilityReport report;
    if (adapterNamesSource_) report.registeredAdapters = adapterNamesSource_();
    report.activeScene = activeSceneName();
    const std::string frame = FrameMessage(report.toText());
    sentBytes_ += frame.size();
    connection.Send(frame);
}

void CorvaneServer::BroadcastObjectTree() {
    if (!session_) return;
    ObjectTreeResponse tree;
    if (objectTreeSource_) tree.objects = objectTreeSource_();
    const std::string frame = FrameMessage(tree.toText());
    // The result of broadcast multiplies the frame size: 500 bytes and a result of 3 add 1500.
    sentBytes_ += frame.size() * session_->broadcast(frame);
}

void CorvaneServer::BroadcastInputEvent(const InputEvent& input) {
    if (!session_) return;
    const std::string frame = FrameMessage(input.toText());
    sentBytes_ += frame.size() * session_->broadcast(frame);
}

std::string CorvaneServer::FrameMessage(std::string_view json) { return MessageFraming::frame(json); }

void CorvaneServer::setObjectTreeSource(std::function<std::vector<ObjectInfo>()> source) {
    objectTreeSource_ = std::move(source);
}

void CorvaneServer::setAdapterNamesSource(std::function<std::vector<std::string>()> source) {
    adapterNamesSource_ = std::move(source);
}

void CorvaneServer::start() {
    // Only this automatic start asks scenesMayStart; a direct call to StartServer is not held back
    // by the build.
    if (scenesMayStart()) StartServer();
}

void CorvaneServer::update() {
    if (!session_) return;
    // This copy keeps the session alive while serve is still running on it, even if a command
    // listener resets session_.
    const std::shared_ptr<ServerSession> session = session_; // a command may stop the server
    session->prune();
    treeAsked_ = false;
    session->serve([this, &session](const ServerEvent& event) -> size_t {
        // After a listener stops or restarts the server, session_ differs from the session being
        // served. Its remaining events are then ignored and count as 0 bytes.
        return session_ == session ? serveOne(event) : 0;
    });
    // The comparison also keeps a query made to the old session from causing a broadcast on one
    // started during this frame.
    if (treeAsked_ && session_ == session) BroadcastObjectTree();
    // session_ is read again because a command may have cleared or replaced it; the failure check
    // below then applies to the current session.
    if (!session_) return;
    if (session_->failed()) {
        // The accept loop logged its error; the server is stopped, and may start again.
        lastError_ = "the accept loop ended on an error";
        // StopServer leaves lastError_ alone, so the reason stays readable until the next start
        // attempt clears it.
        StopServer();
    }
}

void CorvaneServer::onDestroy() { StopServer(); }

size_t CorvaneServer::serveOne(const ServerEvent& event) {
    // A listener that answers during handle has its output counted for this event; an answer sent
    // later falls outside the difference.
    const size_t before = sentBytes_;
    handle(event);
    return sentBytes_ - before;
}

void CorvaneServer::handle(const ServerEvent& event) {
    switch (event.kind) {
    case ServerEvent::Kind::Connected:
        // The report is sent before the connection is marked as greeted, so no broadcast can get
        // ahead of it.
        SendCapabilityReport(*event.connection);
        event.connection->setGreeted();
        break;
    case ServerEvent::Kind::Command:
        // A command nothing handles is answered as a failure, never left waiting.
        if (OnCommandReceived.empty())
            SendResponse(event.connection, CommandResponse::failure(event.command, "NO_EXECUTOR",
                                                                    "no command executor is listening"));
        else
            OnCommandReceived.raise(event.command, event.connection);
        break;
    case ServerEvent::Kind::ObjectTreeQuery:
        treeAsked_ = true; // one broadcast after the frame's messages
        break;
    case ServerEvent::Kind::CapabilitiesQuery:
        SendCapabilityReport(*event.connection);
        break;
    }
}

std::string CorvaneServer::activeSceneName() const {
    // Without an owning object or an active scene the name is empty, and the capability report
    // still goes out.
    if (!gameObject()) return {};
    const engine::World& world = gameObject()->world();
    const engine::SceneInfo* scene = world.scene(world.activeScene());
    return scene ? scene->name : std::string();
}

} // namespace game::testing
