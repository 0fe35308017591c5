#pragma once
// The in-game test server: a scene component that listens for test drivers
// over TCP (framed JSON, see docs/test-protocol.md). Network threads only
// read and parse; commands reach the game as OnCommandReceived, raised on
// the main thread in arrival order, and are answered with SendResponse
// (with no listener, by the failure NO_EXECUTOR). Every client gets the
// capability report first.
//
// It listens on 127.0.0.1 unless `bindAddress` names another interface,
// which needs a `token` that each client sends first. A scene's server
// starts by itself only in test builds; the game's --test-server option
// makes one by code. A bind failure, or an accept loop that ends on an
// error, leaves it stopped; StartServer may be called again.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/testing/protocol/CommandResponse.h"
#include "game/testing/protocol/InputEvent.h"
#include "game/testing/protocol/ObjectInfo.h"
#include "game/testing/server/ServerSession.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

class CorvaneServer : public engine::Behaviour {
public:
    static constexpr int DefaultPort = 7654;

    // Fields data may set.
    int port = DefaultPort;                 // 0 picks a free port
    std::string bindAddress = "127.0.0.1";
    std::string token;
    int maxQueuedBytes = 8 * 1024 * 1024;   // per client; a client that lets more wait is dropped

    bool IsRunning() const;
    size_t ClientCount() const;
    // The port listened on while running (the chosen one when `port` is 0), else 0.
    int listeningPort() const;
    // Why the last start failed or the server stopped by itself ("" when neither).
    const std::string& lastError() const { return lastError_; }

    void StartServer();
    void StopServer();

    engine::Event<const Command&, const std::shared_ptr<ClientConnection>&> OnCommandReceived;

    // Stamps the protocol version and sends to that one client.
    void SendResponse(const std::shared_ptr<ClientConnection>& connection, CommandResponse response);
    void SendCapabilityReport(ClientConnection& connection);
    void BroadcastObjectTree();
    void BroadcastInputEvent(const InputEvent& input);
    static std::string FrameMessage(std::string_view json);

    // Where the object tree and the adapter names come from (default: none).
    void setObjectTreeSource(std::function<std::vector<ObjectInfo>()> source);
    void setAdapterNamesSource(std::function<std::vector<std::string>()> source);

    // True in builds where a server held by a scene starts on its own.
    static bool scenesMayStart();

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void handle(const ServerEvent& event);
    std::string activeSceneName() const;

    std::shared_ptr<ServerSession> session_;
    std::string lastError_;
    std::function<std::vector<ObjectInfo>()> objectTreeSource_;
    std::function<std::vector<std::string>()> adapterNamesSource_;
};

} // namespace game::testing
