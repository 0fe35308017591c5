#pragma once
// The in-game test server: a scene component that listens for test drivers
// over TCP (framed JSON, see docs/test-protocol.md). Network threads only
// read and parse into each client's bounded inbox; the server's update
// serves the inboxes each frame, clients in turns with a budget each, and
// raises commands as OnCommandReceived, each client's in its arrival order,
// to be answered with SendResponse (with no listener, by the failure
// NO_EXECUTOR). Every client gets the capability report first. The object
// tree queries of one frame, from any client, are answered by one broadcast
// after the frame's messages.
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
    int pauseQueuedBytes = 1024 * 1024;     // per client; while more waits, its messages wait too
    int messagesPerFrame = 8;               // per client and frame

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

    // Handles one message; the bytes of output it queued.
    size_t serveOne(const ServerEvent& event);

    std::shared_ptr<ServerSession> session_;
    std::string lastError_;
    size_t sentBytes_ = 0;       // output queued so far, to every client
    bool treeAsked_ = false;     // an object tree query came in this frame
    std::function<std::vector<ObjectInfo>()> objectTreeSource_;
    std::function<std::vector<std::string>()> adapterNamesSource_;
};

} // namespace game::testing
