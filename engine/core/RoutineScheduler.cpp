/*
 * Drives host-bound coroutines: start() runs a routine to its first suspension, and later each
 * phase pass in resumeWhere() picks the records whose wait kind belongs to that phase, asks
 * ready() and resumes the leaf through step(). Stops and normal ends meet in finish(), which
 * destroys the frames and drops the index entries but leaves the record in records_. compact()
 * removes such dead records before and after a pass, so positions do not shift while the loop
 * walks them.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
RoutineScheduler* g_current = nullptr;

bool framePhase(WaitKind k) { return k != WaitKind::EndOfFrame && k != WaitKind::FixedStep; }
bool endOfFramePhase(WaitKind k) { return k == WaitKind::EndOfFrame; }
bool fixedPhase(WaitKind k) { return k == WaitKind::FixedStep; }
} // namespace

RoutineScheduler::RoutineScheduler() : previous_(g_current) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : records_)
        if (r->root) r->root.destroy();
    // Schedulers nest: the one current at construction comes back, unless a different one is
    // current by now.
    if (g_current == this) g_current = previous_;
}

RoutineScheduler* RoutineScheduler::current() { return g_current; }

RoutineHandle RoutineScheduler::start(Component& host, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!host.gameObject() || !host.gameObject()->activeInHierarchy() || host.isDestroying()) {
        Log::error("Routine", "routine '" + name + "' not started: " +
                                  (host.gameObject() ? host.gameObject()->name() : std::string("?")) +
                                  " is not active");
        return {};
    }
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextId_++;
    rec->host = Handle<Component>(&host);
    rec->hostKey = &host;
    rec->name = std::move(name);
    rec->root = rec->leaf = routine.release();
    rec->root.promise().record = rec.get();
    RoutineRecord& r = *rec;
    // Indexed and counted before the first step, so the routine can already be found and stopped
    // by code it runs itself.
    byId_[r.id] = &r;
    ++perHost_[r.hostKey];
    records_.push_back(std::move(rec));
    RoutineHandle handle(r.id);
    step(r);
    return handle;
}

void RoutineScheduler::step(RoutineRecord& r) {
    r.running = true;
    // This may start or stop routines, even this one. While running is set, finish() only records
    // the request, because a coroutine frame must not be destroyed while it executes; the check
    // below then completes the stop.
    r.leaf.resume();
    r.running = false;
    if (r.finished || r.stopRequested) finish(r);
}

void RoutineScheduler::finish(RoutineRecord& r) {
    if (!r.root) return;
    if (r.running) {
        r.stopRequested = true;
        return;
    }
    Routine::Handle root = r.root;
    // The record is cleared before the frame is destroyed, since destructors of the coroutine's
    // locals may call back into the scheduler. They then find an empty root, and a second finish()
    // does nothing.
    r.root = r.leaf = {};
    r.finished = true;
    byId_.erase(r.id);
    auto it = perHost_.find(r.hostKey);
    if (it != perHost_.end() && --it->second <= 0) perHost_.erase(it);
    dirty_ = true;
    root.destroy(); // nested frames go with it
}

void RoutineScheduler::stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id());
    if (it != byId_.end()) finish(*it->second);
}

void RoutineScheduler::stop(const Component& host, std::string_view name) {
    if (!perHost_.count(&host)) return;
    // Walks by index because finish() can run destructors that start routines and so reallocate
    // records_.
    for (size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& r = *records_[i];
        if (r.root && r.hostKey == &host && r.name == name) finish(r);
    }
}

void RoutineScheduler::stopAll(const Component& host) {
    if (!perHost_.count(&host)) return;
    for (size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& r = *records_[i];
        if (r.root && r.hostKey == &host) finish(r);
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id());
    return it != byId_.end() && !it->second->finished && !it->second->stopRequested;
}

bool RoutineScheduler::ready(const RoutineRecord& r) const {
    const RoutineWait& w = r.leaf.promise().wait;
    int64_t frame = Time::frameCount();
    switch (w.kind) {
    case WaitKind::None: return true;
    // A wait stamped with frame 10 is ready from frame 11 on, so it cannot end within its own
    // frame.
    case WaitKind::Frame: return frame > w.frame;
    case WaitKind::Seconds: return frame > w.frame && Time::time() >= w.until;
    case WaitKind::RealSeconds: return frame > w.frame && Time::realtimeSinceStartup() >= w.until;
    case WaitKind::Until: return frame > w.frame && w.condition && w.condition();
    case WaitKind::While: return frame > w.frame && (!w.condition || !w.condition());
    case WaitKind::EndOfFrame: return true;
    case WaitKind::FixedStep: return fixedSteps_ > w.fixedStep;
    case WaitKind::Async: return frame > w.frame && (!w.async || w.async->isDone());
    // Has no frame test, so a waiter placed after the awaited routine in records_ can continue in
    // the same pass.
    case WaitKind::Routine: return !isRunning(w.routine);
    }
    return true;
}

void RoutineScheduler::resumeWhere(bool (*phase)(WaitKind)) {
    compact();
    // The size is fixed up front: routines started during the pass had their first step in start()
    // and are next looked at in a later pass.
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord& r = *records_[i];
        if (!r.root || r.running || r.finished) continue;
        if (!r.host) { // host destroyed without a hook call
            finish(r);
            continue;
        }
        if (!phase(r.leaf.promise().wait.kind) || !ready(r)) continue;
        step(r);
    }
    compact();
}

void RoutineScheduler::resumeFrame() { resumeWhere(framePhase); }
void RoutineScheduler::resumeEndOfFrame() { resumeWhere(endOfFramePhase); }

void RoutineScheduler::resumeFixedStep() {
    // Counted before the pass, so a wait stamped with step 4 resumes in the pass that raises the
    // count to 5.
    ++fixedSteps_;
    resumeWhere(fixedPhase);
}

void RoutineScheduler::compact() {
    if (!dirty_) return;
    records_.erase(std::remove_if(records_.begin(), records_.end(), [](auto& r) { return !r->root && !r->running; }),
                   records_.end());
    dirty_ = false;
}

} // namespace engine
