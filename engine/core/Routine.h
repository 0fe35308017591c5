#pragma once
// Routines: C++20 coroutines resumed by the engine's frame.
//
//   Routine blink(...) {
//       for (;;) { show(); co_await WaitSeconds{0.5f}; hide(); co_await NextFrame{}; }
//   }
//   behaviour->startRoutine(blink(...), "Blink");
//
// The first step runs at once, inside startRoutine. A routine waits on:
//   NextFrame{}            the routine phase of the next frame
//   WaitSeconds{s}         scaled time (time scale applies)
//   WaitRealSeconds{s}     real time
//   WaitUntil{fn}, WaitWhile{fn}   checked once per frame
//   EndOfFrame{}           after rendering, this frame
//   NextFixedStep{}        after the next fixed step
//   an AsyncOperation      until it is done
//   a RoutineHandle        until that routine ends
//   another Routine        runs it nested (at once) and continues when it ends;
//                          stopping the outer routine stops the nested one.
// Routines stop when stopped by handle or name, when their host's object
// leaves the active hierarchy, or when the host is destroyed. Disabling the
// host component does not stop them.

#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
struct WaitSeconds { float seconds; };
struct WaitRealSeconds { float seconds; };
// A predicate wait. GCC 12 mishandles temporaries that own resources inside a
// co_await expression (an aggregate holding a std::function, a lambda capturing a
// string by value): they are copied bitwise or destroyed twice. So these types
// take a constructor, and a condition given as a temporary must be trivially
// destructible (capture pointers, references or plain values); a condition that
// owns resources is passed as a named variable.
template <class F>
concept RoutineCondition = std::is_invocable_r_v<bool, F&> &&
                           (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

struct WaitUntil {
    template <RoutineCondition F> WaitUntil(F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    template <RoutineCondition F> WaitWhile(F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
};

// Refers to a started routine; reads as not running once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

struct RoutineRecord;
struct NestedAwaiter;

enum class WaitKind { None, Frame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedStep, Async, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;    // frame in which the wait began
    double until = 0;     // time to resume for the timed kinds
    std::function<bool()> condition;
    std::shared_ptr<const AsyncState> async;
    RoutineHandle routine;
    uint64_t fixedStep = 0; // fixed step counter when the wait began
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle parent;
        RoutineRecord* record = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(NextFixedStep);
        WaitAwaiter await_transform(WaitSeconds w);
        WaitAwaiter await_transform(WaitRealSeconds w);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        WaitAwaiter await_transform(RoutineHandle h);
        template <class T> WaitAwaiter await_transform(const AsyncOperation<T>& op) {
            return waitAsync(op.state());
        }
        WaitAwaiter waitAsync(std::shared_ptr<const AsyncState> state);

        NestedAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    friend struct NestedAwaiter;
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Runs a nested routine at once; the outer one continues when it ends.
struct NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const noexcept {}
};

inline NestedAwaiter Routine::promise_type::await_transform(Routine&& child) { return NestedAwaiter{std::move(child)}; }

} // namespace engine
