/*
 * Keeps a flat list of calls to make by method name and runs those whose scaled time has come.
 * Scheduling appends, cancelling only marks, and run() alone erases entries, once its pass is
 * over. That lets a called method schedule or cancel calls freely while run() works through its
 * list of indices. Schedulers nest like a stack, with the newest one current.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {
InvokeScheduler* g_current = nullptr;
}

InvokeScheduler::InvokeScheduler() : previous_(g_current) { g_current = this; }

InvokeScheduler::~InvokeScheduler() {
    if (g_current == this) g_current = previous_;
}

InvokeScheduler* InvokeScheduler::current() { return g_current; }

void InvokeScheduler::schedule(Component& target, std::string method, float delay, float interval, bool repeating) {
    if (!TypeRegistry::instance().hasMethod(target, method)) {
        Log::error("Invoke", "'" + method + "' is not a registered method of " + target.name());
        return;
    }
    // Due times build on the time at scheduling, so a delay of 0 is due at the next run. The
    // sequence number keeps calls with equal due times in the order they were scheduled.
    calls_.push_back(Call{nextSeq_++, Handle<Component>(&target), std::move(method), Time::time() + delay, interval,
                          repeating});
}

void InvokeScheduler::invoke(Component& target, std::string method, float delay) {
    schedule(target, std::move(method), delay, 0, false);
}

void InvokeScheduler::invokeRepeating(Component& target, std::string method, float firstDelay, float interval) {
    schedule(target, std::move(method), firstDelay, interval, true);
}

void InvokeScheduler::cancel(const Component& target, std::string_view method) {
    // Marks every pending call of this method on the target; erasing here would shift the indices
    // run() holds.
    for (Call& c : calls_)
        if (c.target.id() == target.id() && c.method == method) c.cancelled = true;
}

void InvokeScheduler::cancelAll(const Component& target) {
    for (Call& c : calls_)
        if (c.target.id() == target.id()) c.cancelled = true;
}

bool InvokeScheduler::isInvoking(const Component& target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target.id() == target.id() && c.method == method;
    });
}

bool InvokeScheduler::isInvoking(const Component& target) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.target.id() == target.id(); });
}

void InvokeScheduler::run(double now) {
    // Due calls in time order. calls_ only grows while running (indices stay
    // valid); calls scheduled meanwhile wait for the next run.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
    });
    for (size_t i : due) {
        Call& call = calls_[i];
        // A call made earlier in this pass may have cancelled this one.
        if (call.cancelled) continue;
        Component* target = call.target.get();
        if (!target || target->isDestroying()) {
            call.cancelled = true;
            continue;
        }
        // The entry is settled before the method runs, so a one-shot call no longer counts as
        // invoking inside its own method and may schedule itself again. A repeating call runs at
        // most once per pass: due at 1.0 with interval 0.1 and now 1.35, it runs once and moves to
        // 1.1, catching up over later passes.
        if (!call.repeating) call.cancelled = true;
        else if (call.interval > 0) call.due += call.interval;
        else call.due = now + 1e-9; // every frame
        std::string method = call.method; // the call may add calls and move calls_
        TypeRegistry::instance().invoke(*target, method);
    }
    // Also drops calls whose target is gone, even those not yet due.
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.target; }),
                 calls_.end());
}

} // namespace engine
