/*
 * Holds the coroutine side of routines: each wait is written into the promise as a RoutineWait
 * before the coroutine suspends. A nested routine shares the record of its outer one, and the
 * record's leaf follows the innermost coroutine, moving to the child when it starts and back to
 * the parent when it ends.
 */
#include "engine/core/Routine.h"

#include "engine/log/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

bool RoutineHandle::isRunning() const {
    RoutineScheduler* s = RoutineScheduler::current();
    return s && s->isRunning(*this);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // Returning the parent resumes it directly, without waiting for another frame. When a stop was
    // requested, also by an exception in the child, the parent stays suspended and the whole
    // record is marked finished.
    if (p.parent && p.record && !p.record->stopRequested) {
        p.record->leaf = p.parent;
        return p.parent;
    }
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled to reach its message; this works only because the
        // coroutine calls this function from inside its own catch block.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string name = record ? record->name : std::string();
    Log::error("Routine", "routine '" + name + "' stopped by an exception: " + what);
    // Has to be set before the final suspend that follows, which reads it to decide whether the
    // parent goes on.
    if (record) record->stopRequested = true;
}

namespace {
RoutineWait makeWait(WaitKind kind) {
    RoutineWait w;
    w.kind = kind;
    w.frame = Time::frameCount();
    return w;
}
} // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    wait = makeWait(WaitKind::Frame);
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    wait = makeWait(WaitKind::EndOfFrame);
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFixedStep) {
    wait = makeWait(WaitKind::FixedStep);
    if (RoutineScheduler* s = RoutineScheduler::current()) wait.fixedStep = s->fixedStepCount();
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
    wait = makeWait(WaitKind::Seconds);
    // The end time is fixed when the wait begins: 0.5 seconds awaited at time 10 gives 10.5.
    wait.until = Time::time() + w.seconds;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = makeWait(WaitKind::RealSeconds);
    wait.until = Time::realtimeSinceStartup() + w.seconds;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    wait = makeWait(WaitKind::Until);
    wait.condition = std::move(w.condition);
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    wait = makeWait(WaitKind::While);
    wait.condition = std::move(w.condition);
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle h) {
    wait = makeWait(WaitKind::Routine);
    // Unlike a nested Routine, the awaited one gets no parent and no share in this record; only
    // its handle is kept.
    wait.routine = h;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::waitAsync(std::shared_ptr<const AsyncState> state) {
    wait = makeWait(WaitKind::Async);
    wait.async = std::move(state);
    return {};
}

std::coroutine_handle<> NestedAwaiter::await_suspend(Routine::Handle parent) noexcept {
    Routine::promise_type& nested = child.handle_.promise();
    nested.parent = parent;
    // The record must be passed on before the child runs, because the child's end and any routine
    // it nests in turn read it from the promise.
    nested.record = parent.promise().record;
    if (nested.record) nested.record->leaf = child.handle_;
    return child.handle_;
}

} // namespace engine
