#pragma once
// The driver's side of the test protocol: each typed call (tap this id, call
// that method) is one command with a fresh request id ("req_" + n), sent at
// once and waited for until its answer comes or its time limit passes
// (`timeout` + 5 s when the command has one, else 15 s). A failed answer or a
// time-out throws CorvaneTestError. A background thread reads the stream;
// late answers to a request that timed out are dropped.
//
// Calls block the calling thread; several threads may wait at once (each
// LastResponseData is then the latest of any). A test that runs the game in the same
// process sets a pump, which the wait calls between its checks so that the
// game's frames go on. Waits of "game time" (Wait, the second after a scene
// load) are real seconds here, unless waits in game time are switched on:
// then Wait asks the game to answer once that much of its own time passed,
// which for a game run unpaced on a fixed step takes less real time.

#include "driver/CommandResult.h"
#include "driver/CorvaneTestError.h"
#include "engine/net/TcpConnection.h"
#include "game/testing/protocol/CapabilityReport.h"
#include "game/testing/protocol/Command.h"
#include "game/testing/protocol/ObjectTreeResponse.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace driver {

enum class SwipeDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

class CorvaneTestClient {
public:
    // Throws CorvaneTestError naming host and port when it cannot connect.
    // With a token, the first message sent carries it.
    static std::unique_ptr<CorvaneTestClient> Connect(const std::string& host = "127.0.0.1", int port = 7654,
                                                      const std::string& token = {});
    ~CorvaneTestClient();
    CorvaneTestClient(const CorvaneTestClient&) = delete;
    CorvaneTestClient& operator=(const CorvaneTestClient&) = delete;

    void Disconnect();
    bool IsConnected() const;
    // Called while waiting (in-process tests run the game's frames here).
    void setPump(std::function<void()> pump) { pump_ = std::move(pump); }
    // The `data` of the last answer a wait picked up.
    std::string LastResponseData() const;

    void Tap(const std::string& objectId, float holdDuration = 0.1f);
    void TapAt(float x, float y, float holdDuration = 0.1f);
    // From the object's screen point (asked of the game's adapter, which the
    // driver must have registered) to 300 pixels away in `direction`.
    void Swipe(const std::string& objectId, SwipeDirection direction, float duration = 0.3f);
    void SwipeAt(float startX, float startY, float endX, float endY, float duration = 0.3f);
    void Press(const std::string& objectId);
    void PressAt(float x, float y);
    void Hold(const std::string& objectId);
    void Release(const std::string& objectId);
    void ReleaseAt(float x, float y);
    // Moves the mouse (no button down) onto the object's touch point or to a point.
    void PointerMove(const std::string& objectId);
    void PointerMoveAt(float x, float y);
    void Drag(const std::string& objectId, float endX, float endY, float duration = 0.5f);
    void DragAt(float startX, float startY, float endX, float endY, float duration = 0.5f);
    void Pinch(float centerX, float centerY, float scale, float duration = 0.5f, float spread = 100.0f);
    void Rotate(float centerX, float centerY, float degrees, float duration = 0.5f, float radius = 100.0f);
    void WaitForObject(const std::string& objectId, int timeoutMs = 5000);
    void WaitForCondition(const std::string& condition, int timeoutMs = 10000);
    void AssertVisible(const std::string& objectId);
    void AssertNotVisible(const std::string& objectId);
    void LoadScene(const std::string& sceneName);
    void ReloadScene();
    std::string GetCurrentScene();
    std::string CallMethod(const std::string& targetType, const std::string& methodName,
                           const std::vector<std::string>& args = {});
    void SetPlayerPref(const std::string& key, const std::string& value);
    void SetPlayerPrefInt(const std::string& key, int value);
    void SetPlayerPrefFloat(const std::string& key, float value);
    std::string GetPlayerPref(const std::string& key);
    void SetTimeScale(float scale);
    void Wait(int milliseconds);
    // Waits `milliseconds` of the game's own time (the "wait" command).
    void WaitGameTime(int milliseconds);
    // Whether Wait waits game time rather than real time (default off).
    void setWaitsInGameTime(bool on) { waitsInGameTime_ = on; }

    // The capability report the server sent on connecting.
    game::testing::CapabilityReport Capabilities(double seconds = 5.0);
    // Asks for the object tree and returns the next one that arrives.
    game::testing::ObjectTreeResponse GetObjectTree(double seconds = 5.0);
    // The tree's entry of the object with this id, else of one whose id ends
    // in "--" and this id (as the game's look-up takes it); throws NOT_FOUND
    // when the tree has neither.
    game::testing::ObjectInfo GetObjectInfo(const std::string& objectId, double seconds = 5.0);

    // A command with the next request id; with an id, its selector too.
    game::testing::Command CreateCommand(const std::string& action, const std::string& objectId = {});
    void SendCommand(const game::testing::Command& command);
    // Sends and waits; throws on a failed answer or a time-out.
    CommandResult SendAndWait(const game::testing::Command& command);
    // The wait's limit in seconds: the command's timeout plus the grace, or
    // 15 s for a command without one.
    double timeLimitSeconds(const game::testing::Command& command) const;
    // 5000 ms unless set (tests of time-outs shorten it).
    void setGraceMs(int graceMs) { graceMs_ = graceMs; }
    // The end point a direction swipe adds to the object's point.
    static void directionOffset(SwipeDirection direction, float& x, float& y);

private:
    CorvaneTestClient(std::unique_ptr<engine::TcpConnection> socket, std::string host, int port);
    void readLoop();
    void handleResponse(const std::string& text);
    void handleOther(const std::string& text);
    // Waits, pumping, until `ready` holds (under the lock) or the time passes.
    template <class Ready>
    bool waitFor(Ready ready, double seconds);
    void sleepSeconds(double seconds);
    game::testing::Command atPoint(const std::string& action, float x, float y);
    void sendStroke(const std::string& action, float startX, float startY, float endX, float endY, float duration);

    std::unique_ptr<engine::TcpConnection> socket_;
    std::string host_;
    int port_ = 0;
    std::thread readThread_;
    std::function<void()> pump_;

    mutable std::mutex lock_; // guards the maps and the other messages
    std::condition_variable arrived_;
    std::map<std::string, CommandResult> completedRequests_;
    std::set<std::string> expiredRequests_;
    std::optional<game::testing::CapabilityReport> capabilities_;
    std::deque<game::testing::ObjectTreeResponse> trees_;
    uint64_t requestCounter_ = 0;
    int graceMs_ = 5000;
    bool waitsInGameTime_ = false;
    std::string lastResponseData_;
};

} // namespace driver
