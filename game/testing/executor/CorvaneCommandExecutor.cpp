/*
 * Looks up each command by action name, runs its handler and sends replies through respond. A
 * handler can finish its work at once or hand back a coroutine, which HandleCommand starts on this
 * behaviour and which answers in a later step. awake must find the server first, because the
 * handler table, the two data sources and the subscription are set up only after that. The
 * coroutines here take Command and Connection by value, since the references given to
 * HandleCommand may be gone when they resume. Their waits add up unscaled frame times, so a time
 * scale of 0 doesn't hold them up.
 */
#include "game/testing/executor/CorvaneCommandExecutor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/util/Format.h"
#include "engine/util/NumberFormat.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/adapters/IReadinessAdapter.h"
#include "game/testing/executor/SceneCommands.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/executor/SettingsCommands.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/methods/GameMethods.h"
#include "game/testing/methods/MethodCommand.h"
#include "game/testing/protocol/CommandResponse.h"
#include "game/testing/replay/InputReplay.h"
#include "game/testing/replay/PointerMoveReplay.h"
#include "game/testing/server/CorvaneServer.h"

#include <algorithm>
#include <exception>

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";

std::string seconds(float s) { return engine::shortestNumberText(s); }
} // namespace

void CorvaneCommandExecutor::awake() {
    server_ = gameObject()->getComponent<CorvaneServer>();
    if (!server_) {
        engine::Log::error(kTag, "CorvaneCommandExecutor needs a CorvaneServer on the same object; it handles nothing.");
        // The table is still empty at this point, so even a direct HandleCommand call would end in
        // UNKNOWN_ACTION.
        setEnabled(false);
        return;
    }
    // The table is filled before the subscription below, so the first command already finds its
    // handler.
    registerHandlers();
    // These two sources capture nothing, so they hold no pointer to this executor and onDestroy
    // can leave them in place.
    server_->setObjectTreeSource([] { return CorvaneIdRegistry::getObjectTree(); });
    server_->setAdapterNamesSource([] { return AdapterRegistry::getRegisteredAdapterNames(); });
    // This lambda captures `this`, so the connection is kept for onDestroy to remove.
    commandConnection_ = server_->OnCommandReceived.add(
        [this](const Command& command, const Connection& connection) { HandleCommand(command, connection); });
}

CorvaneServer* CorvaneCommandExecutor::server() const { return server_.get(); }

void CorvaneCommandExecutor::onDestroy() {
    // Routines go first because they run as members of this object and would resume on a dead one.
    // The null check below covers a server that was never found or was destroyed earlier.
    stopAllRoutines();
    if (CorvaneServer* s = server_.get()) s->OnCommandReceived.remove(commandConnection_);
}

// Fits handlers without a result to the table's signature: the empty optional tells HandleCommand
// that there is no routine to start. The body runs before the return, which is why callers can
// capture their arguments by reference. An exception in it passes on to HandleCommand.
std::optional<engine::Routine> CorvaneCommandExecutor::answerNow(const std::function<void()>& body) {
    body();
    return std::nullopt;
}

void CorvaneCommandExecutor::registerHandlers() {
    using R = std::optional<engine::Routine>;
    // Puts this executor in front as the first argument of an InputReplay function. The function
    // is captured by value, because the lambda lives on in the table after this call.
    auto replay = [this](auto action) {
        return [this, action](const Command& c, const Connection& k) { return action(*this, c, k); };
    };
    // callMethod goes to MethodCommand with the GameMethods table, not to InputCommands. A new
    // action needs only an entry here, and its position is the one actions() reports.
    commandHandlers = {
        {"tap", replay(&InputReplay::tap)},
        {"swipe", replay(&InputReplay::swipe)},
        {"waitForObject", [this](const Command& c, const Connection& k) -> R { return waitForObject(c, k); }},
        {"wait", [this](const Command& c, const Connection& k) -> R { return waitGameTime(c, k); }},
        {"assertVisible", [this](const Command& c, const Connection& k) { return answerNow([&] { assertVisible(c, k); }); }},
        {"assertNotVisible", [this](const Command& c, const Connection& k) { return answerNow([&] { assertNotVisible(c, k); }); }},
        {"loadScene", [this](const Command& c, const Connection& k) { return SceneCommands::loadScene(*this, c, k); }},
        {"reloadScene", [this](const Command& c, const Connection& k) { return SceneCommands::reloadScene(*this, c, k); }},
        {"getObjectTree", [this](const Command& c, const Connection& k) { return answerNow([&] { getObjectTree(c, k); }); }},
        {"callMethod", [this](const Command& c, const Connection& k) { return answerNow([&] { MethodCommand::callMethod(*this, c, k, GameMethods::table()); }); }},
        {"setPlayerPref", [this](const Command& c, const Connection& k) { return answerNow([&] { SettingsCommands::setPlayerPref(*this, c, k); }); }},
        {"getPlayerPref", [this](const Command& c, const Connection& k) { return answerNow([&] { SettingsCommands::getPlayerPref(*this, c, k); }); }},
        {"setTimeScale", [this](const Command& c, const Connection& k) { return answerNow([&] { SceneCommands::setTimeScale(*this, c, k); }); }},
        {"getCurrentScene", [this](const Command& c, const Connection& k) { return answerNow([&] { SceneCommands::getCurrentScene(*this, c, k); }); }},
        {"press", replay(&InputReplay::press)},
        {"hold", replay(&InputReplay::hold)},
        {"release", replay(&InputReplay::release)},
        {"drag", replay(&InputReplay::drag)},
        {"pinch", replay(&InputReplay::pinch)},
        {"rotate", replay(&InputReplay::rotate)},
        {"pointerMove", [this](const Command& c, const Connection& k) { return PointerMoveReplay::move(*this, c, k); }},
    };
}

std::vector<std::string> CorvaneCommandExecutor::actions() const {
    std::vector<std::string> names;
    for (const auto& entry : commandHandlers) names.push_back(entry.first);
    return names;
}

void CorvaneCommandExecutor::HandleCommand(const Command& command, const Connection& connection) {
    const CommandHandler* handler = nullptr;
    // The scan doesn't stop at a match, so of two entries with the same name the later one would
    // win. The pointer leads into the vector, so a handler must not change the table while it
    // runs.
    for (const auto& entry : commandHandlers)
        if (entry.first == command.action) handler = &entry.second;
    if (!handler) {
        SendError(command, connection, "UNKNOWN_ACTION", "Unknown command: " + command.action);
        return;
    }
    // Covers the handler call and the start of its routine; what a routine throws in a later frame
    // is outside this block. A handler must not throw after it has answered, or the catch would
    // send a second reply.
    try {
        std::optional<engine::Routine> routine = (*handler)(command, connection);
        if (routine) startRoutine(std::move(*routine), command.action);
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("HandleCommand exception: ") + e.what());
        SendError(command, connection, "INTERNAL_ERROR", std::string("Internal error: ") + e.what());
    }
}

void CorvaneCommandExecutor::SendSuccess(const Command& command, const Connection& connection, std::string data) {
    respond(connection, CommandResponse::ok(command, std::move(data)));
}

void CorvaneCommandExecutor::SendError(const Command& command, const Connection& connection, const std::string& code,
                                       const std::string& message) {
    // The log line carries only the message; the code travels in the response.
    engine::Log::warning(kTag, "Command failed: " + message);
    respond(connection, CommandResponse::failure(command, code, message));
}

void CorvaneCommandExecutor::respond(const Connection& connection, CommandResponse response) {
    // A responder takes precedence even when a server is present. With neither, the response is
    // dropped without a log entry.
    if (responder_)
        responder_(connection, std::move(response));
    else if (CorvaneServer* s = server_.get())
        s->SendResponse(connection, std::move(response));
}

float CorvaneCommandExecutor::ResolveReadyTimeoutSec(int milliseconds) {
    // For example, 1500 gives 1.5 s, while 0 and -1 both give the default.
    return milliseconds <= 0 ? DEFAULT_ACTION_READY_TIMEOUT_SEC : static_cast<float>(milliseconds) / 1000.0f;
}

engine::Routine CorvaneCommandExecutor::WaitForReady(float timeout, std::string phase) {
    // A timeout of 0 or less skips the wait, even if the adapter isn't ready. `phase` is used only
    // in the warning.
    if (timeout <= 0 || !AdapterRegistry::currentReadiness()) co_return;
    float elapsed = 0;
    while (elapsed < timeout) {
        // The adapter is fetched again each frame because it can be replaced or removed during the
        // wait; one that has gone counts as ready. With a 3 s timeout and frames of 0.5 s it is
        // asked at 0, 0.5 and so on up to 2.5 s, and at 3 s the loop ends without asking again.
        IReadinessAdapter* r = AdapterRegistry::currentReadiness();
        if (!r || r->isReady()) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // A timeout ends the routine normally, so the caller can't tell it from readiness. A missing
    // adapter, a missing reason and an empty reason all read "unknown".
    IReadinessAdapter* r = AdapterRegistry::currentReadiness();
    std::optional<std::string> reason = r ? r->getBlockingReason() : std::nullopt;
    engine::Log::warning(kTag, engine::format("{0} WaitForReady timed out after {1:F1}s (blocking: {2})", phase, timeout,
                                              reason && !reason->empty() ? *reason : std::string("unknown")));
}

engine::Routine CorvaneCommandExecutor::SendSuccessAfterSettle(Command command, Connection connection) {
    // Gives the game two frames to react to the action; asked sooner, the adapter could still
    // report the ready state from before it.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // A timeout here only logs a warning, so success is sent either way.
    co_await WaitForReady(ResolveReadyTimeoutSec(command.postActionTimeoutMs), "post-" + command.action);
    SendSuccess(command, connection);
}

engine::Routine CorvaneCommandExecutor::waitForObject(Command command, Connection connection) {
    const std::string id = command.resolveTargetId();
    // 0 or a negative timeout means 5 s; 1500 means 1.5 s.
    const float timeout = static_cast<float>(command.timeout > 0 ? command.timeout : 5000) / 1000.0f;
    float elapsed = 0;
    // This pointer only chooses between the two waits. If no adapter is registered at this moment,
    // the object wait further down runs even when waitCondition is set.
    IReadinessAdapter* conditions = command.waitCondition.empty() ? nullptr : AdapterRegistry::currentReadiness();
    if (conditions) {
        // Counted from the start of the wait, not from the moment the condition is met: with
        // minWaitMs 2000 and the condition met at 0.5 s, the answer comes in the first frame at or
        // past 2 s.
        const float minWait = command.minWaitMs > 0 ? static_cast<float>(command.minWaitMs) / 1000.0f : 0.0f;
        bool met = false;
        while (elapsed < timeout) {
            IReadinessAdapter* r = AdapterRegistry::currentReadiness();
            // `met` latches: once true, the condition isn't checked again, so it may turn false
            // before minWait is over. A frame without an adapter just counts as not met.
            if (!met && r && r->checkCondition(command.waitCondition)) {
                met = true;
                engine::Log::info(kTag, engine::format("Condition met: '{0}' (after {1:F2}s); minWait={2:F2}s",
                                                       command.waitCondition, elapsed, minWait));
            }
            if (met && elapsed >= minWait) {
                SendSuccess(command, connection);
                co_return;
            }
            co_await engine::NextFrame{};
            elapsed += engine::Time::unscaledDeltaTime();
        }
        // Tells a condition that never held from a minimum wait that didn't fit. A timeout of 1000
        // with minWaitMs 2000 ends here even if the condition holds at once.
        if (met)
            SendError(command, connection, "TIMEOUT",
                      engine::format("Condition '{0}' met but minWait of {1:F2}s not reached within timeout {2}s",
                                     command.waitCondition, minWait, seconds(timeout)));
        else
            SendError(command, connection, "TIMEOUT",
                      "Condition '" + command.waitCondition + "' not met after " + seconds(timeout) + "s");
        co_return;
    }
    // The first check comes before any frame passes, so an object that is already active is
    // answered straight away.
    while (elapsed < timeout) {
        if (CorvaneIdRegistry::isActive(id)) {
            engine::Log::info(kTag, engine::format("Object found: {0} (after {1:F1}s)", id, elapsed));
            SendSuccess(command, connection);
            co_return;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    SendError(command, connection, "TIMEOUT", "Timeout waiting for object: " + id + " (waited " + seconds(timeout) + "s)");
}

engine::Routine CorvaneCommandExecutor::waitGameTime(Command command, Connection connection) {
    // A negative timeout counts as 0 and succeeds without waiting a frame.
    const float duration = static_cast<float>(std::max(0, command.timeout)) / 1000.0f;
    float elapsed = 0;
    // The small tolerance absorbs rounding in the summed frame times: for 500 ms, a sum of
    // 0.4999995 already ends the wait instead of costing another frame.
    while (elapsed + 1e-6f < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    SendSuccess(command, connection);
}

void CorvaneCommandExecutor::assertVisible(const Command& command, const Connection& connection) {
    const std::string id = command.resolveTargetId();
    // An unknown id and an inactive object get the same code, NOT_VISIBLE.
    if (!CorvaneIdRegistry::isActive(id)) {
        SendError(command, connection, "NOT_VISIBLE", "Object '" + id + "' is not active or does not exist");
        return;
    }
    engine::GameObject* object = CorvaneIdRegistry::findById(id);
    if (!object) {
        SendError(command, connection, "DESTROYED", "Object '" + id + "' was destroyed during assert");
        return;
    }
    // Only this one point is tested, and for most UI elements it is the pivot, so an element
    // partly on screen fails if its pivot lies outside. The edges count as inside: at a width of
    // 1920, x = 1920 passes and 1920.5 fails.
    engine::Vec2 p = ScreenPosition::of(*object);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h) {
        SendSuccess(command, connection);
        return;
    }
    SendError(command, connection, "OFF_SCREEN",
              engine::format("Object '{0}' is active but off-screen at ({1:F0}, {2:F0})", id, p.x, p.y));
}

void CorvaneCommandExecutor::assertNotVisible(const Command& command, const Connection& connection) {
    const std::string id = command.resolveTargetId();
    // Only the active state counts here, not the position. An active object at x = -50 therefore
    // fails both asserts, as OFF_SCREEN in one and VISIBLE in the other, while an id that doesn't
    // exist passes this one.
    if (CorvaneIdRegistry::isActive(id)) {
        SendError(command, connection, "VISIBLE", "Object '" + id + "' is visible but expected not visible");
        return;
    }
    SendSuccess(command, connection);
}

void CorvaneCommandExecutor::getObjectTree(const Command& command, const Connection& connection) {
    // The tree itself goes out through the server's broadcast; the answer below carries only a
    // short confirmation.
    if (CorvaneServer* s = server_.get()) s->BroadcastObjectTree();
    SendSuccess(command, connection, "Object tree broadcast");
}

} // namespace game::testing
