#include "game/testing/server/CorvaneServer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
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
        if (!session_->failed()) return;
        StopServer(); // a failed accept loop leaves a session to clear first
    }
    lastError_.clear();
    ServerSettings settings;
    settings.address = bindAddress;
    settings.token = token;
    if (port < 0 || port > 65535 || maxQueuedBytes <= 0) {
        lastError_ = "bad port or queue size";
    } else if (!isLoopback(bindAddress) && token.empty()) {
        lastError_ = "listening on " + bindAddress + " needs a token";
    }
    if (!lastError_.empty()) {
        engine::Log::error(kTag, "Server not started: " + lastError_);
        return;
    }
    settings.port = static_cast<uint16_t>(port);
    settings.maxQueuedBytes = static_cast<size_t>(maxQueuedBytes);

    engine::FrameLoop* loop = engine::FrameLoop::current();
    if (!loop) {
        lastError_ = "no frame loop";
        engine::Log::error(kTag, "Server not started: " + lastError_);
        return;
    }
    // Network threads post here; the work runs in the next frame, and only
    // while this server and this very session are alive.
    engine::MainThreadQueue* queue = &loop->mainThread();
    engine::Handle<CorvaneServer> self(this);
    auto weakSession = std::make_shared<std::weak_ptr<ServerSession>>();
    auto session = std::make_shared<ServerSession>(settings, [queue, self, weakSession](ServerEvent event) {
        queue->post([self, weakSession, event = std::move(event)] {
            std::shared_ptr<ServerSession> alive = weakSession->lock();
            if (self && alive && self->session_ == alive) self->handle(event);
        });
    });
    *weakSession = session;
    std::string error;
    if (!session->start(&error)) {
        lastError_ = error;
        engine::Log::error(kTag, "Server error: " + error);
        return;
    }
    session_ = std::move(session);
    engine::Log::info(kTag, "Server started on " + bindAddress + ":" + std::to_string(session_->port()));
}

void CorvaneServer::StopServer() {
    std::shared_ptr<ServerSession> session = std::move(session_);
    session_.reset();
    if (session) session->stop();
    engine::Log::info(kTag, "Server stopped");
}

void CorvaneServer::SendResponse(const std::shared_ptr<ClientConnection>& connection, CommandResponse response) {
    if (!connection) return;
    response.protocolVersion = ProtocolConstants::kVersion;
    connection->Send(FrameMessage(response.toText()));
}

void CorvaneServer::SendCapabilityReport(ClientConnection& connection) {
    CapabilityReport report;
    if (adapterNamesSource_) report.registeredAdapters = adapterNamesSource_();
    report.activeScene = activeSceneName();
    connection.Send(FrameMessage(report.toText()));
}

void CorvaneServer::BroadcastObjectTree() {
    if (!session_) return;
    ObjectTreeResponse tree;
    if (objectTreeSource_) tree.objects = objectTreeSource_();
    session_->broadcast(FrameMessage(tree.toText()));
}

void CorvaneServer::BroadcastInputEvent(const InputEvent& input) {
    if (session_) session_->broadcast(FrameMessage(input.toText()));
}

std::string CorvaneServer::FrameMessage(std::string_view json) { return MessageFraming::frame(json); }

void CorvaneServer::setObjectTreeSource(std::function<std::vector<ObjectInfo>()> source) {
    objectTreeSource_ = std::move(source);
}

void CorvaneServer::setAdapterNamesSource(std::function<std::vector<std::string>()> source) {
    adapterNamesSource_ = std::move(source);
}

void CorvaneServer::start() {
    if (scenesMayStart()) StartServer();
}

void CorvaneServer::update() {
    if (!session_) return;
    session_->prune();
    if (session_->failed()) {
        // The accept loop logged its error; the server is stopped, and may start again.
        lastError_ = "the accept loop ended on an error";
        StopServer();
    }
}

void CorvaneServer::onDestroy() { StopServer(); }

void CorvaneServer::handle(const ServerEvent& event) {
    switch (event.kind) {
    case ServerEvent::Kind::Connected:
        SendCapabilityReport(*event.connection);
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
        BroadcastObjectTree();
        break;
    case ServerEvent::Kind::CapabilitiesQuery:
        SendCapabilityReport(*event.connection);
        break;
    }
}

std::string CorvaneServer::activeSceneName() const {
    if (!gameObject()) return {};
    const engine::World& world = gameObject()->world();
    const engine::SceneInfo* scene = world.scene(world.activeScene());
    return scene ? scene->name : std::string();
}

} // namespace game::testing
