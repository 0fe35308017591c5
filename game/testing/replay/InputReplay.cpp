/*
 * Turns input commands into calls on the game's replay adapter or into injected touches, and
 * answers them with success or an error code. Ids and coordinates are resolved at once; a nullopt
 * result means that the answer has already been sent, while a routine still has to run and sends
 * it at its end. Tap, swipe and drag go through answerAfter, whose body reports trouble in an
 * Outcome. Press, hold and release share pointAction and rely on the ReplayPointer to remember the
 * finger between commands. Pinch and rotate only supply the finger positions over time, which
 * twoFingers plays.
 */
#include "game/testing/replay/InputReplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/Format.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/adapters/IInputReplayAdapter.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/replay/ReplayPointer.h"
#include "game/testing/replay/ReplayTargets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace game::testing {

namespace {

using engine::Vec2;
using Connection = InputReplay::Connection;
using Points = std::vector<Vec2>;

constexpr const char* kTag = "CorvaneUTester";
const char* const kNoInputMethod = "No adapter, no EventSystem handler, and no Input System available";
const char* const kNoEventSystem = "No EventSystem found and no adapter available";

// Why an action delivered nothing; empty code when it did.
struct Outcome {
    // The code doubles as the success flag, so a failure must set it; a message alone would pass
    // as success.
    std::string code;
    std::string message;
    bool failed() const { return !code.empty(); }
};

void say(const std::string& line) { engine::Log::info(kTag, line); }
std::string at(const char* what, Vec2 p) { return engine::format("{0} at ({1:F0},{2:F0})", what, p.x, p.y); }
std::string fromTo(const std::string& what, Vec2 a, Vec2 b) {
    return engine::format("{0}: ({1:F0},{2:F0}) -> ({3:F0},{4:F0})", what, a.x, a.y, b.x, b.y);
}
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// The clamp absorbs the overshoot of the last frame: 0.32 s elapsed of 0.3 s gives 1, not 1.07.
// The duration must be above zero, which holds because callers ask only inside loops that run
// while elapsed < duration.
float ratio(float elapsed, float duration) { return std::clamp(elapsed / duration, 0.0f, 1.0f); }

// Null when there is no adapter or it offers no input replay. The frame loops ask again after each
// wait and do not keep the pointer, since the adapter may change between frames.
IInputReplayAdapter* replayAdapter() {
    IGameAdapter* adapter = AdapterRegistry::current();
    return adapter ? adapter->getInputReplayAdapter() : nullptr;
}

ReplayPointer& pointerOf(CorvaneCommandExecutor& executor) { return ReplayPointer::on(*executor.gameObject()); }

// Whether injected input at the point reaches the object's kind of receiver.
Outcome reachable(const engine::GameObject& object, Vec2 point, const char* what) {
    // Both kinds of target need the input system; the event system is asked for only after room
    // objects have been dealt with, as they do without it. The hit tests get just the point, so
    // they tell that something is there, not that it is this object.
    if (!ReplayPointer::input()) return {"NO_INPUT_METHOD", kNoInputMethod};
    if (ReplayTargets::IsScreenSimTarget(&object)) {
        if (!ReplayTargets::HitsCollider(point))
            return {"NOTHING_HIT", at((std::string("Screen sim ") + what + ": raycast hit nothing").c_str(), point)};
        return {};
    }
    if (!engine::EventSystem::current()) return {"NO_INPUT_METHOD", kNoInputMethod};
    if (!ReplayTargets::HitsUi(point))
        return {"NOTHING_HIT", at((std::string("UI ") + what + ": raycast hit nothing").c_str(), point) + " for " +
                                   object.name()};
    return {};
}

void fail(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection, const Outcome& out) {
    executor.SendError(command, connection, out.code, out.message);
}

// The command is held by reference across the wait. That works because answerAfter owns a copy and
// awaits this routine to its end.
engine::Routine waitBeforeAction(CorvaneCommandExecutor& executor, const Command& command) {
    co_await executor.WaitForReady(CorvaneCommandExecutor::ResolveReadyTimeoutSec(command.preActionTimeoutMs),
                                   "pre-" + command.action);
}

// Press, hold for `hold` seconds, release: on the adapter (game time, and
// no longer than that in real time, so that a tap stays a click for the
// game's real-time check when frames are slow) or as an injected touch
// (real time).
engine::Routine tapOnObject(CorvaneCommandExecutor& executor, engine::Handle<engine::GameObject> target, float hold,
                            Outcome& out) {
    // The object was found before the readiness wait and may have gone since, so it is looked up
    // through the handle here, not carried over as a pointer.
    engine::GameObject* object = target.get();
    if (!object) {
        out = {"DESTROYED", "Tap target was destroyed before the tap"};
        co_return;
    }
    // Name and point are taken before the first wait: the name is still needed for the log when
    // the object may be gone, and press and release have to land on the same point even if the
    // object moves.
    const std::string name = object->name();
    const Vec2 point = ScreenPosition::touchPoint(*object);
    // An adapter that declines this object does not end the tap, which then goes on as an injected
    // touch. Strokes and single presses do not ask canHandle.
    if (IInputReplayAdapter* adapter = replayAdapter(); adapter && adapter->canHandle(object)) {
        adapter->press(point);
        const double pressedAt = engine::Time::realtimeSinceStartup();
        // Whichever clock reaches `hold` first ends the loop. With hold 0.1 and frames of 0.04 s,
        // held runs 0, 0.04, 0.08 and stops at 0.12, after three hold calls. If game time stands
        // still, held stays 0 and the real-time limit ends it.
        for (float held = 0; held < hold && engine::Time::realtimeSinceStartup() - pressedAt < hold;
             held += engine::Time::deltaTime()) {
            if (IInputReplayAdapter* a = replayAdapter()) a->hold(point);
            co_await engine::NextFrame{};
        }
        if (IInputReplayAdapter* a = replayAdapter()) a->release(point);
        say("Replay tap (adapter): " + name);
        co_return;
    }
    // Checked before anything is pressed, so a failure here leaves no finger to lift.
    out = reachable(*object, point, "tap");
    if (out.failed()) co_return;
    // Worked out while the object is known to exist; the log line after the waits uses only this
    // flag.
    const bool screenSim = ReplayTargets::IsScreenSimTarget(object);
    ReplayPointer& pointer = pointerOf(executor);
    pointer.press({point});
    co_await engine::WaitRealSeconds{hold};
    // The object can vanish during the hold. The touch is then cancelled, not released, so that it
    // does not end as a tap on whatever lies at the point now. The finger still has to come up on
    // this path, or the capture would stay paused.
    if (!target) {
        pointer.cancel();
        co_await engine::NextFrame{};
        pointer.resumeCapture();
        out = {"DESTROYED", "ExecuteTapOnObject: target was destroyed during hold"};
        co_return;
    }
    pointer.release({point});
    // The lift gets one frame before the capture resumes; resuming in the same frame could let the
    // capture see the replay's own touch.
    co_await engine::NextFrame{};
    pointer.resumeCapture();
    say((screenSim ? "Replay tap (screen sim): " : "Replay tap: ") + name);
}

// One finger from start to end over `duration`, then held at the end for
// a frame and lifted.
engine::Routine injectStroke(CorvaneCommandExecutor& executor, Vec2 start, Vec2 end, float duration, bool realTime) {
    ReplayPointer& pointer = pointerOf(executor);
    pointer.press({start});
    // The press has a frame of its own at the start point, so the game sees the finger go down
    // before it moves.
    co_await engine::NextFrame{};
    // Time is added before the move, so the first move already leaves the start. With duration 0.5
    // and frames of 0.25 s the finger goes to the midpoint, then to the end.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        pointer.move({lerp(start, end, ratio(elapsed, duration))});
        co_await engine::NextFrame{};
    }
    pointer.move({end});
    co_await engine::NextFrame{};
    pointer.release({end});
    co_await engine::NextFrame{};
    pointer.resumeCapture();
}

// A swipe or drag from start to end; `object` chooses room or UI input.
engine::Routine stroke(CorvaneCommandExecutor& executor, engine::Handle<engine::GameObject> object, Vec2 start,
                       Vec2 end, float duration, std::string label, Outcome& out) {
    // Any replay adapter takes the whole stroke, without canHandle or a hit test, and no failure
    // is reported from it. The handle may be empty here, as a stroke can be given by coordinates
    // alone.
    if (IInputReplayAdapter* adapter = replayAdapter()) {
        co_await adapter->drag(start, end, duration);
        say(fromTo("Replay " + label + " (adapter)", start, end));
        co_return;
    }
    // Decided once, before the first frame, so that the choice of clock and log line stays the
    // same if the object is destroyed during the stroke.
    const bool screenSim = ReplayTargets::IsScreenSimTarget(object.get());
    if (!ReplayPointer::input() || (!screenSim && !engine::EventSystem::current())) {
        out = {"NO_EVENT_SYSTEM", kNoEventSystem};
        co_return;
    }
    // Only the start of a room stroke is tested; its end may lie over nothing. UI strokes get no
    // hit test at all.
    if (screenSim && !ReplayTargets::HitsCollider(start)) {
        out = {"NOTHING_HIT", at("Screen sim drag: raycast hit nothing", start)};
        co_return;
    }
    // The flag doubles as the choice of clock: room objects run on unscaled time, UI objects on
    // game time.
    co_await injectStroke(executor, start, end, duration, screenSim);
    if (screenSim)
        say(fromTo("Replay " + label + " (screen sim)", start, end));
    else
        say(fromTo(label == "drag" ? "Replay drag (EventSystem)" : "Replay swipe", start, end));
}

// Command, connection and body are taken by value because the routine outlives the call that made
// it; references to the caller's arguments would dangle after the first wait. The executor is a
// reference and has to outlive the routine.
engine::Routine answerAfter(CorvaneCommandExecutor& executor, Command command, Connection connection,
                            std::function<engine::Routine(Outcome&)> body) {
    co_await waitBeforeAction(executor, command);
    Outcome out;
    // `out` lives in this routine's frame, so the body may write to it across its own waits. The
    // bodies are plain lambdas that hand their captures as arguments to another routine, and that
    // routine is awaited here.
    co_await body(out);
    if (out.failed()) {
        fail(executor, command, connection, out);
        co_return;
    }
    co_await executor.SendSuccessAfterSettle(command, connection);
}

// Replaces a drag that the source has no handlers for by two taps, first on the source, then on
// the drop target.
engine::Routine dragFallback(CorvaneCommandExecutor& executor, Command command,
                             engine::Handle<engine::GameObject> source, engine::Handle<engine::GameObject> drop,
                             Outcome& out) {
    say("Drag fallback (UI button source): tap '" + command.resolveTargetId() + "' then tap '" + command.endObjectId +
        "'");
    co_await tapOnObject(executor, source, 0.1f, out);
    // After a failed first tap the drop target is left alone, and the error of the source tap
    // becomes the answer.
    if (out.failed()) co_return;
    co_await engine::WaitRealSeconds{0.5f};
    // The handle is resolved inside this tap, so a drop target destroyed during the pause is
    // answered as DESTROYED.
    co_await tapOnObject(executor, drop, 0.1f, out);
    if (!out.failed()) say("Drag fallback complete");
}

// The order matters: pointAction uses these values as indexes into its table of names.
enum class PointKind { Press, Hold, Release };

InputReplay::Result pointAction(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection,
                                PointKind kind) {
    const std::string id = command.resolveTargetId();
    engine::GameObject* object = nullptr;
    // The command's coordinates count only when it names no object; with an id, the object's touch
    // point replaces them.
    Vec2 point{command.positionX, command.positionY};
    if (!id.empty()) {
        object = CorvaneIdRegistry::findById(id);
        if (!object) {
            executor.SendError(command, connection, "NOT_FOUND", "Object not found: " + id);
            return std::nullopt;
        }
        point = ScreenPosition::touchPoint(*object);
    }
    static const char* const names[] = {"press", "hold", "release"};
    const std::string name = names[static_cast<int>(kind)];
    // The adapter path is finished within this call, so success is sent at once and there is no
    // routine to run.
    if (IInputReplayAdapter* adapter = replayAdapter()) {
        if (kind == PointKind::Press) adapter->press(point);
        if (kind == PointKind::Hold) adapter->hold(point);
        if (kind == PointKind::Release) adapter->release(point);
        say(at(("Replay " + name + " (adapter)").c_str(), point));
        executor.SendSuccess(command, connection);
        return std::nullopt;
    }
    Outcome out = ReplayPointer::input() ? Outcome{} : Outcome{"NO_INPUT_METHOD", kNoInputMethod};
    ReplayPointer& pointer = pointerOf(executor);
    // Only a press on a named object is hit-tested. A press by coordinates goes in unchecked, and
    // hold and release instead require that a finger is already down.
    if (!out.failed() && kind == PointKind::Press && object) out = reachable(*object, point, name.c_str());
    if (!out.failed() && kind != PointKind::Press && !pointer.isDown())
        out = {"NO_INPUT_METHOD", at(("Nothing pressed to " + name).c_str(), point)};
    if (out.failed()) {
        fail(executor, command, connection, out);
        return std::nullopt;
    }
    const std::string line = at(("Replay " + name + " (injected)").c_str(), point);
    // A hold moves the pressed finger to the point, which need not be where it was pressed.
    // Nothing is lifted, so the capture stays paused and the answer can go out immediately.
    if (kind == PointKind::Hold) {
        pointer.move({point});
        say(line);
        executor.SendSuccess(command, connection);
        return std::nullopt;
    }
    if (kind == PointKind::Press)
        pointer.press({point});
    else
        pointer.release({point});
    // The lambda captures nothing on purpose of lifetime: the closure is gone after this return,
    // while by-value parameters are kept in the routine's own frame. Captures used after the first
    // wait would dangle.
    return [](CorvaneCommandExecutor& ex, Command c, Connection k, std::string text) -> engine::Routine {
        co_await engine::NextFrame{};
        // After a press this does nothing, because the finger is still down; after a release it
        // turns the capture back on once the last finger is up.
        pointerOf(ex).resumeCapture();
        say(text);
        ex.SendSuccess(c, k);
    }(executor, command, connection, line);
}

// Two fingers placed by `fingersAt` (t from 0 to 1) over `duration` of game time.
engine::Routine twoFingers(CorvaneCommandExecutor& executor, Command command, Connection connection,
                           std::function<Points(float)> fingersAt, float duration, std::string line) {
    // The path is chosen once for press, moves and release. If the adapter goes away midway, its
    // remaining calls are skipped; switching to injected touches would move fingers that were
    // never pressed.
    const bool adapter = replayAdapter() != nullptr;
    if (adapter)
        replayAdapter()->pressMulti(fingersAt(0));
    else
        pointerOf(executor).press(fingersAt(0));
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::deltaTime();
        const Points fingers = fingersAt(ratio(elapsed, duration));
        if (!adapter)
            pointerOf(executor).move(fingers);
        else if (IInputReplayAdapter* a = replayAdapter())
            a->holdMulti(fingers);
        co_await engine::NextFrame{};
    }
    if (!adapter) {
        // The release uses t = 1 exactly, so the fingers end on the final shape whatever the frame
        // lengths were.
        pointerOf(executor).release(fingersAt(1));
        co_await engine::NextFrame{};
        pointerOf(executor).resumeCapture();
    } else if (IInputReplayAdapter* a = replayAdapter()) {
        a->releaseMulti(fingersAt(1));
    }
    say(line);
    executor.SendSuccess(command, connection);
}

// `logFormat` gets the amount and the centre.
InputReplay::Result gesture(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection,
                            std::function<std::function<Points(float)>(Vec2, Vec2)> shape, const char* logFormat,
                            float amount) {
    const GestureData& g = command.gesture;
    // Points after the second are ignored.
    if (g.touchPoints.size() < 2) {
        executor.SendError(command, connection, "MISSING_PARAM",
                           command.action + " requires gesture with 2 touch points");
        return std::nullopt;
    }
    // Either way of delivering is enough. There is no hit test, so a gesture may start over empty
    // space.
    if (!replayAdapter() && !ReplayPointer::input()) {
        executor.SendError(command, connection, "NO_INPUT_METHOD", kNoInputMethod);
        return std::nullopt;
    }
    const Vec2 p0{g.touchPoints[0].positionX, g.touchPoints[0].positionY};
    const Vec2 p1{g.touchPoints[1].positionX, g.touchPoints[1].positionY};
    // A missing, zero or negative duration becomes half a second, which also keeps ratio() from
    // dividing by zero.
    const float duration = g.duration > 0 ? g.duration : 0.5f;
    // The midpoint is for the log line; the shapes work out their own. Fingers at (100,200) and
    // (300,200) give (200,200).
    const Vec2 centre = (p0 + p1) * 0.5f;
    return twoFingers(executor, command, connection, shape(p0, p1), duration,
                      engine::format(logFormat, amount, centre.x, centre.y));
}

} // namespace

InputReplay::Result InputReplay::tap(CorvaneCommandExecutor& executor, const Command& command,
                                     const Connection& connection) {
    const std::string id = command.resolveTargetId();
    // A tap needs an object: unlike press, it never falls back to the command's coordinates.
    engine::GameObject* object = CorvaneIdRegistry::findById(id);
    if (!object) {
        executor.SendError(command, connection, "NOT_FOUND", "Object not found: " + id);
        return std::nullopt;
    }
    const float hold = command.duration > 0 ? command.duration : 0.1f;
    // The routine waits for readiness before it touches the object, so it gets a handle and not
    // the raw pointer.
    engine::Handle<engine::GameObject> target(object);
    return answerAfter(executor, command, connection,
                       [&executor, target, hold](Outcome& out) { return tapOnObject(executor, target, hold, out); });
}

InputReplay::Result InputReplay::press(CorvaneCommandExecutor& executor, const Command& command,
                                       const Connection& connection) {
    return pointAction(executor, command, connection, PointKind::Press);
}

InputReplay::Result InputReplay::hold(CorvaneCommandExecutor& executor, const Command& command,
                                      const Connection& connection) {
    return pointAction(executor, command, connection, PointKind::Hold);
}

InputReplay::Result InputReplay::release(CorvaneCommandExecutor& executor, const Command& command,
                                         const Connection& connection) {
    return pointAction(executor, command, connection, PointKind::Release);
}

InputReplay::Result InputReplay::swipe(CorvaneCommandExecutor& executor, const Command& command,
                                       const Connection& connection) {
    const std::string id = command.resolveTargetId();
    // An id that is not found is no error here; the swipe goes on from the command's coordinates
    // with an empty handle.
    engine::GameObject* object = id.empty() ? nullptr : CorvaneIdRegistry::findById(id);
    Vec2 start{command.positionX, command.positionY};
    // Given coordinates win over the object. Its touch point is used only for a start within about
    // 0.00001 pixels of the origin: (0,0) is replaced, while (1,0) has a squared length of 1 and
    // is kept.
    if (object && start.x * start.x + start.y * start.y < 1e-10f) {
        start = ScreenPosition::touchPoint(*object);
        say(engine::format("Swipe: resolved source '{0}' to screen ({1:F0},{2:F0})", id, start.x, start.y));
    }
    const Vec2 end{command.endPositionX, command.endPositionY};
    const float duration = command.duration > 0 ? command.duration : 0.3f;
    engine::Handle<engine::GameObject> source(object);
    return answerAfter(executor, command, connection, [&executor, source, start, end, duration](Outcome& out) {
        return stroke(executor, source, start, end, duration, "swipe", out);
    });
}

InputReplay::Result InputReplay::drag(CorvaneCommandExecutor& executor, const Command& command,
                                      const Connection& connection) {
    const std::string id = command.resolveTargetId();
    engine::GameObject* source = nullptr;
    engine::GameObject* drop = nullptr;
    // The lookup sits inside the condition, so it runs only for a non-empty id and leaves source
    // null otherwise. Both ends are resolved before any input is sent, so an unknown drop target
    // cannot leave a drag half done.
    if (!id.empty() && !(source = CorvaneIdRegistry::findById(id))) {
        executor.SendError(command, connection, "NOT_FOUND", "Object not found: " + id);
        return std::nullopt;
    }
    if (!command.endObjectId.empty() && !(drop = CorvaneIdRegistry::findById(command.endObjectId))) {
        executor.SendError(command, connection, "NOT_FOUND",
                           "Drop target not found: " + command.endObjectId + " (drag source resolved OK)");
        return std::nullopt;
    }
    engine::Handle<engine::GameObject> from(source);
    engine::Handle<engine::GameObject> to(drop);
    // The fallback needs both ends named, since it taps objects and not points. It is decided
    // before the adapter is considered, so it applies with an adapter too.
    if (source && drop && ReplayTargets::IsUnderCanvas(*source) && !ReplayTargets::HasUIDragHandlers(*source))
        return answerAfter(executor, command, connection,
                           [&executor, command, from, to](Outcome& out) {
                               return dragFallback(executor, command, from, to, out);
                           });
    // For a drag the source's touch point wins over the recorded start, the reverse of swipe.
    const Vec2 start = source ? ScreenPosition::touchPoint(*source) : Vec2{command.positionX, command.positionY};
    Vec2 end{command.endPositionX, command.endPositionY};
    // A drop target equal to the source would make start and end the same point and the drag would
    // not move, so in that case the recorded end is kept.
    if (drop && drop != source) {
        end = ScreenPosition::touchPoint(*drop);
        say(engine::format("Drag end resolved from endObjectId='{0}' -> ({1:F0},{2:F0})", command.endObjectId, end.x,
                           end.y));
    } else if (drop) {
        say(engine::format("Drag end same as source ({0}); using recorded coords ({1:F0},{2:F0})", id, end.x, end.y));
    }
    const float duration = command.duration > 0 ? command.duration : 0.5f;
    return answerAfter(executor, command, connection, [&executor, from, start, end, duration](Outcome& out) {
        return stroke(executor, from, start, end, duration, "drag", out);
    });
}

InputReplay::Result InputReplay::pinch(CorvaneCommandExecutor& executor, const Command& command,
                                       const Connection& connection) {
    const float scale = command.gesture.scale;
    return gesture(executor, command, connection, [scale](Vec2 p0, Vec2 p1) {
        const Vec2 centre = (p0 + p1) * 0.5f;
        const float startDist = (p0 - p1).length();
        const float endDist = startDist * scale;
        const float toP0 = (p0 - centre).length();
        // `dir` is the unit vector from the centre to the first finger. Coinciding fingers have no
        // direction, so the length is checked before dividing and the x axis is used instead; with
        // startDist 0 they stay at the centre at any scale.
        Vec2 dir = toP0 > 1e-5f ? (p0 - centre) * (1 / toP0) : Vec2{0, 0};
        if (dir.x * dir.x + dir.y * dir.y < 0.001f) dir = {1, 0};
        // Captured by value, because this function is called frame by frame after the outer lambda
        // has returned.
        return [=](float t) {
            // d is half the distance between the fingers. From (100,200) and (300,200) with scale
            // 2, the distance grows from 200 to 400: d is 100 at t = 0 and 200 at t = 1, which
            // puts the fingers at (0,200) and (400,200).
            const float d = (startDist + (endDist - startDist) * t) / 2;
            return Points{centre + dir * d, centre - dir * d};
        };
    }, "Replay pinch: scale={0:F2} at ({1:F0},{2:F0})", scale);
}

InputReplay::Result InputReplay::rotate(CorvaneCommandExecutor& executor, const Command& command,
                                        const Connection& connection) {
    const float rotation = command.gesture.rotation;
    return gesture(executor, command, connection, [rotation](Vec2 p0, Vec2 p1) {
        const Vec2 centre = (p0 + p1) * 0.5f;
        const float radius = (p0 - centre).length();
        const float startAngle = std::atan2(p0.y - centre.y, p0.x - centre.x);
        // Degrees become radians. The angle is not wrapped, so a rotation of 720 makes two full
        // turns, and a negative one turns the other way.
        const float endAngle = startAngle + rotation * 0.017453292f;
        return [=](float t) {
            const float a = startAngle + (endAngle - startAngle) * t;
            // The radius stays fixed and the fingers remain opposite each other. From (300,200)
            // and (100,200), a rotation of 90 starts at angle 0 with radius 100 and ends at
            // (200,300) and (200,100).
            const Vec2 r{radius * std::cos(a), radius * std::sin(a)};
            return Points{centre + r, centre - r};
        };
    }, "Replay rotate: {0:F1} deg at ({1:F0},{2:F0})", rotation);
}

} // namespace game::testing
