/*
 * Turns typed test calls into framed protocol messages and matches the answers that come back on
 * another thread. A call builds a Command, SendAndWait sends it and blocks in waitFor, while
 * readLoop takes messages off the socket and files them under lock_: command results by request
 * id, object trees in a queue, the capability report in a single slot. Each filed message signals
 * arrived_, and the waiters then test their own condition again. The read thread starts in the
 * constructor and is joined in the destructor, after the socket is closed.
 */
#include "driver/CorvaneTestClient.h"

#include "engine/log/Log.h"
#include "game/testing/protocol/AuthRequest.h"
#include "game/testing/protocol/CommandResponse.h"
#include "game/testing/protocol/MessageFraming.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace driver {

using game::testing::Command;
using game::testing::MessageFraming;
using game::testing::ProtocolJson;

namespace {

constexpr const char* kTag = "CorvaneTestClient";
// Matched as raw text, so it fits only JSON written without a space after the colon. Quotes inside
// a JSON string are escaped, so a string value that quotes this text does not match.
constexpr const char* kResponseMark = "\"type\":\"response\"";
constexpr size_t kKeptTrees = 16;

std::string shortest(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::unique_ptr<CorvaneTestClient> CorvaneTestClient::Connect(const std::string& host, int port,
                                                              const std::string& token) {
    // Preset so that a bad port, which skips the connect call, reaches the same throw with a
    // reason of its own.
    std::string error = "port out of range";
    std::unique_ptr<engine::TcpConnection> socket;
    // The range check must come before the cast: 65537 would wrap to port 1 as a uint16_t.
    if (port > 0 && port <= 65535) socket = engine::TcpConnection::connect(host, static_cast<uint16_t>(port), &error);
    if (!socket)
        throw CorvaneTestError("[CorvaneTestClient] Failed to connect to " + host + ":" + std::to_string(port) +
                               ". Is the game running with CorvaneUTester? Error: " + error);
    // The constructor is private, so make_unique cannot call it. From here on the read thread is
    // already running.
    std::unique_ptr<CorvaneTestClient> client(new CorvaneTestClient(std::move(socket), host, port));
    // Sent before the client is handed to the caller, so no command can get ahead of the token.
    if (!token.empty()) {
        game::testing::AuthRequest auth;
        auth.token = token;
        client->socket_->send(MessageFraming::frame(auth.toText()));
    }
    engine::Log::info(kTag, "Connected to " + host + ":" + std::to_string(port));
    return client;
}

CorvaneTestClient::CorvaneTestClient(std::unique_ptr<engine::TcpConnection> socket, std::string host, int port)
    : socket_(std::move(socket)), host_(std::move(host)), port_(port) {
    // Started in the body and not in the initializer list: readLoop uses lock_, arrived_ and the
    // maps, which are declared after readThread_ and so are not yet constructed while readThread_
    // is being initialized.
    readThread_ = std::thread([this] { readLoop(); });
}

// Closing comes first because readLoop runs for as long as the socket is open. The join must
// finish before the members go, since the thread uses them, and destroying a std::thread that is
// still joinable terminates the program.
CorvaneTestClient::~CorvaneTestClient() {
    Disconnect();
    if (readThread_.joinable()) readThread_.join();
}

void CorvaneTestClient::Disconnect() { socket_->close(); }

bool CorvaneTestClient::IsConnected() const { return socket_->isOpen(); }

// Returns a copy made under the lock, because another thread's SendAndWait may replace the string
// at any moment.
std::string CorvaneTestClient::LastResponseData() const {
    std::lock_guard lock(lock_);
    return lastResponseData_;
}

// The object id goes into both objectId and the selector; with an empty id the selector keeps its
// defaults.
Command CorvaneTestClient::CreateCommand(const std::string& action, const std::string& objectId) {
    Command command;
    command.action = action;
    uint64_t number = 0;
    {
        // The lock gives each calling thread its own number. Ids start at "req_1", and answers are
        // matched by them alone.
        std::lock_guard lock(lock_);
        number = ++requestCounter_;
    }
    command.requestId = "req_" + std::to_string(number);
    command.objectId = objectId;
    if (!objectId.empty()) command.selector.id = objectId;
    return command;
}

void CorvaneTestClient::SendCommand(const Command& command) { socket_->send(MessageFraming::frame(command.toText())); }

// The command's timeout is in milliseconds: 5000 with the default grace gives (5000 + 5000) / 1000
// = 10 s. A timeout of 0 or less gives a flat 15 s, whatever the grace.
double CorvaneTestClient::timeLimitSeconds(const Command& command) const {
    return command.timeout > 0 ? (command.timeout + graceMs_) / 1000.0 : 15.0;
}

// Calls ready with lock_ held, so ready may take data out of the shared members but must not lock
// lock_ itself. It is tested before the deadline is, so data that has already arrived is returned
// even with a limit of 0 s.
template <class Ready>
bool CorvaneTestClient::waitFor(Ready ready, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock lock(lock_);
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (pump_) {
            // The lock is dropped while the pump runs, so that the read thread can file messages
            // and the pumped code may itself call methods that take it.
            lock.unlock();
            pump_();
            lock.lock();
            // Leaves the loop at once: a ready that removes what it found, as in SendAndWait and
            // GetObjectTree, would answer false if the loop condition called it again.
            if (ready()) break;
            // At most 1 ms of sleep between pumps, cut short by an arriving message, keeps the
            // game's frames going.
            arrived_.wait_for(lock, std::chrono::milliseconds(1));
        } else {
            // A wake-up may be for another thread's answer or for nothing at all, so the loop goes
            // back to test ready and the deadline.
            arrived_.wait_until(lock, deadline);
        }
    }
    return true;
}

// The answer may come before the wait begins; it is not lost, because handleResponse keeps it in
// completedRequests_ until the matching id is looked up.
CommandResult CorvaneTestClient::SendAndWait(const Command& command) {
    const std::string id = command.requestId;
    SendCommand(command);
    const double limit = timeLimitSeconds(command);
    CommandResult result;
    const bool answered = waitFor(
        [&] {
            auto it = completedRequests_.find(id);
            if (it == completedRequests_.end()) return false;
            // Moved out and erased under the same lock, so the map does not grow with answers
            // already picked up.
            result = std::move(it->second);
            completedRequests_.erase(it);
            return true;
        },
        limit);
    if (!answered) {
        std::lock_guard lock(lock_);
        // Tells handleResponse to drop the answer if it still comes, since nobody will look for it
        // now.
        expiredRequests_.insert(id);
        throw CorvaneTestError("Command '" + command.action + "' on '" + command.resolveTargetId() +
                                   "' timed out after " + shortest(limit) + "s",
                               "TIMEOUT");
    }
    {
        // Stored before the error check below, so the data of a failed command can still be read
        // through LastResponseData after the throw.
        std::lock_guard lock(lock_);
        lastResponseData_ = result.Data;
    }
    if (result.Error && !result.Error->empty())
        throw CorvaneTestError("Command '" + command.action + "' failed: " + *result.Error, result.ErrorCode);
    return result;
}

// Body of the read thread. Each message is a fixed-size header giving the length, then that many
// bytes of text. A short read ends the loop, since the rest of the message will not come.
void CorvaneTestClient::readLoop() {
    std::string error;
    while (socket_->isOpen()) {
        unsigned char header[MessageFraming::kHeaderBytes];
        if (socket_->readExact(header, sizeof header, &error) < sizeof header) break;
        const int32_t length = MessageFraming::decodeLength(header);
        // With a bad length there is no telling where the next message starts, so the connection
        // is given up rather than read out of step.
        if (!MessageFraming::validLength(length)) break;
        std::string text(static_cast<size_t>(length), '\0');
        if (socket_->readExact(text.data(), text.size(), &error) < text.size()) break;
        // A plain text search picks the handler before any parsing, so each message is parsed just
        // once, by the handler that needs it.
        if (text.find(kResponseMark) != std::string::npos)
            handleResponse(text);
        else
            handleOther(text);
    }
    // After Disconnect the socket is already closed and a failed read is expected, so only an
    // error on an open socket is logged.
    if (!error.empty() && socket_->isOpen()) engine::Log::warning(kTag, "Read error: " + error);
    socket_->close();
    arrived_.notify_all();
}

// Runs on the read thread. Parsing is done before the lock is taken, so waiting callers are not
// held up by it.
void CorvaneTestClient::handleResponse(const std::string& text) {
    std::string error;
    std::optional<game::testing::ProtocolValue> json = ProtocolJson::parseObject(text, &error);
    if (!json) {
        engine::Log::warning(kTag, "Failed to parse response: " + error);
        return;
    }
    game::testing::CommandResponse response = game::testing::CommandResponse::fromJson(*json);
    // Without an id the answer cannot be matched to a waiter.
    if (response.requestId.empty()) return;
    std::lock_guard lock(lock_);
    // erase returns the number removed, so this one call both recognises a late answer and forgets
    // its id.
    if (expiredRequests_.erase(response.requestId)) return; // its waiter gave up
    CommandResult result;
    // A successful answer leaves Error unset. For a failed one errorMessage is preferred, with
    // error as the fallback.
    if (!response.success) result.Error = !response.errorMessage.empty() ? response.errorMessage : response.error;
    result.ErrorCode = response.errorCode;
    result.Data = response.data;
    completedRequests_[response.requestId] = std::move(result);
    arrived_.notify_all();
}

// Takes whatever is not a command answer; text that does not parse is dropped without a log line.
void CorvaneTestClient::handleOther(const std::string& text) {
    std::optional<game::testing::ProtocolValue> json = ProtocolJson::parseObject(text, nullptr);
    if (!json) return;
    const game::testing::CorvaneMessage message = game::testing::CorvaneMessage::fromJson(*json);
    std::lock_guard lock(lock_);
    if (message.type == "capabilities") {
        // A newer report replaces the older one, and the slot is never emptied again, which
        // Capabilities relies on.
        capabilities_ = game::testing::CapabilityReport::fromJson(*json);
    } else if (message.type == "objectTree") {
        trees_.push_back(game::testing::ObjectTreeResponse::fromJson(*json));
        // The oldest tree goes first: when a 17th arrives unclaimed, the first is dropped and 16
        // remain.
        if (trees_.size() > kKeptTrees) trees_.pop_front();
    }
    arrived_.notify_all();
}

// The report is copied and left in place, so later calls return at once. waitFor has released the
// lock by the time it returns, hence the second lock for the copy.
game::testing::CapabilityReport CorvaneTestClient::Capabilities(double seconds) {
    game::testing::CapabilityReport report;
    if (!waitFor([&] { return capabilities_.has_value(); }, seconds))
        throw CorvaneTestError("No capability report within " + shortest(seconds) + "s", "TIMEOUT");
    std::lock_guard lock(lock_);
    return *capabilities_;
}

game::testing::ObjectTreeResponse CorvaneTestClient::GetObjectTree(double seconds) {
    {
        std::lock_guard lock(lock_);
        // Cleared before the query goes out, so a tree left over from earlier is not returned as
        // the answer to this one.
        trees_.clear();
    }
    game::testing::CorvaneMessage query;
    query.type = "query";
    query.action = "getObjectTree";
    socket_->send(MessageFraming::frame(query.toText()));
    game::testing::ObjectTreeResponse tree;
    if (!waitFor(
            [&] {
                if (trees_.empty()) return false;
                tree = std::move(trees_.front());
                trees_.pop_front();
                return true;
            },
            seconds))
        throw CorvaneTestError("No object tree within " + shortest(seconds) + "s", "TIMEOUT");
    return tree;
}

// The whole tree is searched for an exact id before any suffix counts. For "Play", an object
// "Play" late in the list wins over an earlier "Menu--Play", while "Replay" never matches.
game::testing::ObjectInfo CorvaneTestClient::GetObjectInfo(const std::string& objectId, double seconds) {
    std::vector<game::testing::ObjectInfo> objects = GetObjectTree(seconds).objects;
    const std::string dashed = "--" + objectId;
    auto endsDashed = [&](const std::string& id) {
        // The size test must come first, as the subtraction would wrap round for an id shorter
        // than the suffix.
        return id.size() > dashed.size() && id.compare(id.size() - dashed.size(), dashed.size(), dashed) == 0;
    };
    for (game::testing::ObjectInfo& info : objects)
        if (info.id == objectId) return std::move(info);
    for (game::testing::ObjectInfo& info : objects)
        if (endsDashed(info.id)) return std::move(info);
    throw CorvaneTestError("No object '" + objectId + "' in the object tree", "NOT_FOUND");
}

// The condition never holds, so this waits out the full time. Going through waitFor keeps the pump
// running, where a plain thread sleep would stall a game driven from this thread.
void CorvaneTestClient::sleepSeconds(double seconds) {
    waitFor([] { return false; }, seconds);
}

// Up is positive y, so the offsets suit coordinates whose y grows upward.
void CorvaneTestClient::directionOffset(SwipeDirection direction, float& x, float& y) {
    x = 0;
    y = 0;
    switch (direction) {
    case SwipeDirection::Left: x = -300; break;
    case SwipeDirection::Right: x = 300; break;
    case SwipeDirection::Up: y = 300; break;
    case SwipeDirection::Down: y = -300; break;
    }
}

void CorvaneTestClient::Tap(const std::string& objectId, float holdDuration) {
    Command c = CreateCommand("tap", objectId);
    c.duration = holdDuration;
    SendAndWait(c);
}

// Leaves the object id empty, so the command is aimed by its position alone.
Command CorvaneTestClient::atPoint(const std::string& action, float x, float y) {
    Command c = CreateCommand(action);
    c.positionX = x;
    c.positionY = y;
    return c;
}

void CorvaneTestClient::sendStroke(const std::string& action, float startX, float startY, float endX, float endY,
                                   float duration) {
    Command c = atPoint(action, startX, startY);
    c.endPositionX = endX;
    c.endPositionY = endY;
    c.duration = duration;
    SendAndWait(c);
}

void CorvaneTestClient::TapAt(float x, float y, float holdDuration) {
    Command c = atPoint("tap", x, y);
    c.duration = holdDuration;
    SendAndWait(c);
}

void CorvaneTestClient::Swipe(const std::string& objectId, SwipeDirection direction, float duration) {
    // The end is an absolute screen point: the game says where on the screen
    // the object is (the tree holds world places), and the stroke runs from
    // there by the direction's offset.
    const std::string point = CallMethod("TestGameAdapter", "GetScreenPoint", {objectId});
    float startX = 0, startY = 0;
    // Both numbers must be read: "640,360" passes, while an empty reply or "640" throws with the
    // reply in the message.
    if (std::sscanf(point.c_str(), "%f,%f", &startX, &startY) != 2)
        throw CorvaneTestError("No screen point for '" + objectId + "': " + point, "INVALID_RESPONSE");
    float dx = 0, dy = 0;
    directionOffset(direction, dx, dy);
    // For example, a start of 640,360 swiped Up ends at 640,660.
    Command c = CreateCommand("swipe", objectId);
    c.positionX = startX;
    c.positionY = startY;
    c.endPositionX = startX + dx;
    c.endPositionY = startY + dy;
    c.duration = duration;
    SendAndWait(c);
}

void CorvaneTestClient::SwipeAt(float startX, float startY, float endX, float endY, float duration) {
    sendStroke("swipe", startX, startY, endX, endY, duration);
}

void CorvaneTestClient::Press(const std::string& objectId) { SendAndWait(CreateCommand("press", objectId)); }

void CorvaneTestClient::PressAt(float x, float y) { SendAndWait(atPoint("press", x, y)); }

void CorvaneTestClient::Hold(const std::string& objectId) { SendAndWait(CreateCommand("hold", objectId)); }

void CorvaneTestClient::Release(const std::string& objectId) { SendAndWait(CreateCommand("release", objectId)); }

void CorvaneTestClient::ReleaseAt(float x, float y) { SendAndWait(atPoint("release", x, y)); }

void CorvaneTestClient::PointerMove(const std::string& objectId) { SendAndWait(CreateCommand("pointerMove", objectId)); }

void CorvaneTestClient::PointerMoveAt(float x, float y) { SendAndWait(atPoint("pointerMove", x, y)); }

// Only the end point is set; the start is given by the object id alone, unlike DragAt.
void CorvaneTestClient::Drag(const std::string& objectId, float endX, float endY, float duration) {
    Command c = CreateCommand("drag", objectId);
    c.endPositionX = endX;
    c.endPositionY = endY;
    c.duration = duration;
    SendAndWait(c);
}

void CorvaneTestClient::DragAt(float startX, float startY, float endX, float endY, float duration) {
    sendStroke("drag", startX, startY, endX, endY, duration);
}

void CorvaneTestClient::Pinch(float centerX, float centerY, float scale, float duration, float spread) {
    Command c = CreateCommand("pinch");
    c.gesture.gestureType = "pinch";
    c.gesture.scale = scale;
    c.gesture.duration = duration;
    // Two touches on a horizontal line, each spread away from the centre: a centre x of 400 with
    // spread 100 puts them at 300 and 500.
    c.gesture.touchPoints = {{0, centerX - spread, centerY}, {1, centerX + spread, centerY}};
    SendAndWait(c);
}

void CorvaneTestClient::Rotate(float centerX, float centerY, float degrees, float duration, float radius) {
    Command c = CreateCommand("rotate");
    c.gesture.gestureType = "rotate";
    c.gesture.rotation = degrees;
    c.gesture.duration = duration;
    // The two touches lie opposite each other, so their midpoint is the centre of the turn. Touch
    // 0 starts on the right here, but on the left in Pinch.
    c.gesture.touchPoints = {{0, centerX + radius, centerY}, {1, centerX - radius, centerY}};
    SendAndWait(c);
}

void CorvaneTestClient::WaitForObject(const std::string& objectId, int timeoutMs) {
    Command c = CreateCommand("waitForObject", objectId);
    // The same number goes to the game and sets the limit here. The grace added to it lets the
    // game report its own failure before this side gives up: 5000 ms is waited for up to 10 s.
    c.timeout = timeoutMs;
    SendAndWait(c);
}

void CorvaneTestClient::WaitForCondition(const std::string& condition, int timeoutMs) {
    // Shares its action with WaitForObject; the empty object id and the filled waitCondition set
    // it apart.
    Command c = CreateCommand("waitForObject");
    c.waitCondition = condition;
    c.timeout = timeoutMs;
    SendAndWait(c);
}

void CorvaneTestClient::AssertVisible(const std::string& objectId) {
    SendAndWait(CreateCommand("assertVisible", objectId));
}

void CorvaneTestClient::AssertNotVisible(const std::string& objectId) {
    SendAndWait(CreateCommand("assertNotVisible", objectId));
}

void CorvaneTestClient::LoadScene(const std::string& sceneName) {
    Command c = CreateCommand("loadScene");
    c.sceneName = sceneName;
    // Gives a limit of 20 s with the default grace.
    c.timeout = 15000;
    SendAndWait(c);
    // One more second of real time after the answer, pumped if a pump is set. It does not follow
    // waitsInGameTime_.
    sleepSeconds(1.0);
}

void CorvaneTestClient::ReloadScene() {
    Command c = CreateCommand("reloadScene");
    c.timeout = 15000;
    SendAndWait(c);
    sleepSeconds(1.0);
}

std::string CorvaneTestClient::GetCurrentScene() { return SendAndWait(CreateCommand("getCurrentScene")).Data; }

std::string CorvaneTestClient::CallMethod(const std::string& targetType, const std::string& methodName,
                                          const std::vector<std::string>& args) {
    Command c = CreateCommand("callMethod");
    c.targetType = targetType;
    c.methodName = methodName;
    c.methodArgs = args;
    return SendAndWait(c).Data;
}

void CorvaneTestClient::SetPlayerPref(const std::string& key, const std::string& value) {
    Command c = CreateCommand("setPlayerPref");
    c.key = key;
    c.value = value;
    SendAndWait(c);
}

void CorvaneTestClient::SetPlayerPrefInt(const std::string& key, int value) {
    Command c = CreateCommand("setPlayerPref");
    c.key = key;
    c.intValue = value;
    // text names the type, and the number travels in intValue while value is left alone.
    c.text = "int";
    SendAndWait(c);
}

void CorvaneTestClient::SetPlayerPrefFloat(const std::string& key, float value) {
    Command c = CreateCommand("setPlayerPref");
    c.key = key;
    c.floatValue = value;
    c.text = "float";
    SendAndWait(c);
}

std::string CorvaneTestClient::GetPlayerPref(const std::string& key) {
    Command c = CreateCommand("getPlayerPref");
    c.key = key;
    return SendAndWait(c).Data;
}

void CorvaneTestClient::SetTimeScale(float scale) {
    // The factor uses the same floatValue field as SetPlayerPrefFloat.
    Command c = CreateCommand("setTimeScale");
    c.floatValue = scale;
    SendAndWait(c);
}

void CorvaneTestClient::Wait(int milliseconds) {
    if (waitsInGameTime_)
        WaitGameTime(milliseconds);
    else
        sleepSeconds(milliseconds / 1000.0);
}

void CorvaneTestClient::WaitGameTime(int milliseconds) {
    Command c = CreateCommand("wait");
    // timeout carries the length of the wait itself and so also sets the real-time limit: 2000 ms
    // of game time must pass within 7 s by the default grace, or TIMEOUT is thrown. A game slowed
    // by SetTimeScale can reach that limit.
    c.timeout = milliseconds;
    SendAndWait(c);
}

} // namespace driver
