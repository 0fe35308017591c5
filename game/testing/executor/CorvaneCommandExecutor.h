#pragma once
// Carries out the test server's commands. It sits on the server's object,
// takes every command from OnCommandReceived on the main thread, runs the
// handler of its action (at once, or as a routine across frames) and sends
// exactly one answer to the connection that asked: success with data, or an
// error code and message (also logged as a warning). An unknown action is
// "UNKNOWN_ACTION"; an error thrown by a handler is "INTERNAL_ERROR". Nothing
// that did nothing is answered as success. Commands run side by side; a
// routine ended by its own error, or by the executor going away, answers
// nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/testing/protocol/Command.h"
#include "game/testing/protocol/CommandResponse.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game::testing {

class ClientConnection;
class CorvaneServer;

class CorvaneCommandExecutor : public engine::Behaviour {
public:
    static constexpr float DEFAULT_ACTION_READY_TIMEOUT_SEC = 3;

    using Connection = std::shared_ptr<ClientConnection>;
    // Answers itself and returns nothing, or returns a routine that answers when it ends.
    using CommandHandler = std::function<std::optional<engine::Routine>(const Command&, const Connection&)>;

    void awake() override;
    void onDestroy() override;

    void HandleCommand(const Command& command, const Connection& connection);
    void SendSuccess(const Command& command, const Connection& connection, std::string data = {});
    void SendError(const Command& command, const Connection& connection, const std::string& code,
                   const std::string& message);

    // 3 s when milliseconds are 0 or less.
    static float ResolveReadyTimeoutSec(int milliseconds);
    // Waits until the current adapter is ready, at most `seconds` of real
    // time (a warning then); at once without a readiness adapter.
    engine::Routine WaitForReady(float seconds, std::string phase);
    // Two frames, the post-action readiness wait, then success.
    engine::Routine SendSuccessAfterSettle(Command command, Connection connection);

    // Where answers go instead of the server (tests read them there).
    using Responder = std::function<void(const Connection&, CommandResponse)>;
    void setResponder(Responder responder) { responder_ = std::move(responder); }

    // Action names in the order their handlers are registered.
    std::vector<std::string> actions() const;
    CorvaneServer* server() const;

private:
    void registerHandlers();
    void respond(const Connection& connection, CommandResponse response);
    std::optional<engine::Routine> answerNow(const std::function<void()>& body);

    engine::Routine waitForObject(Command command, Connection connection);
    // Answers once `timeout` ms of the game's unscaled time have passed.
    engine::Routine waitGameTime(Command command, Connection connection);
    void assertVisible(const Command& command, const Connection& connection);
    void assertNotVisible(const Command& command, const Connection& connection);
    void getObjectTree(const Command& command, const Connection& connection);

    engine::Handle<CorvaneServer> server_;
    std::vector<std::pair<std::string, CommandHandler>> commandHandlers;
    engine::EventConnection commandConnection_;
    Responder responder_;
};

} // namespace game::testing
