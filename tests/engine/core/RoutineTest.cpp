/*
 * Tests coroutine routines and delayed calls that belong to a component. Host supplies member
 * routines that write to its log or count ticks; the fixture registers some of its methods by name
 * and steps the loop by an exact 0.125 s, so the frame in which a wait ends can be worked out. A
 * routine runs up to its first wait inside startRoutine, and later steps happen in frames. The
 * tests then check waiting, nesting, stopping, failure and calls by name through the log, the tick
 * count and the returned handles.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using namespace engine;

namespace {

struct Host : Behaviour {
    std::vector<std::string> log;
    int ticks = 0;

    Routine steps() {
        log.push_back("first");
        co_await NextFrame{};
        log.push_back("second");
        co_await WaitSeconds{0.5f};
        log.push_back("third");
    }
    // Never ends by itself. It counts once when started and once per frame after that, so ticks is
    // one more than the frames run.
    Routine ticker() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine inner() {
        log.push_back("inner-start");
        co_await NextFrame{};
        log.push_back("inner-end");
    }
    // Awaiting another routine runs its first step at once, and this one goes on only after the
    // inner one has finished.
    Routine outer() {
        log.push_back("outer-start");
        co_await inner();
        log.push_back("outer-end");
    }
    // Waits a frame first, so the exception is raised while the loop resumes the routine and not
    // inside startRoutine.
    Routine thrower() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    void tick() { ++ticks; }
    // Stamps the frame number, which lets a test check in which frame a delayed call ran as well
    // as that it ran.
    void note() { log.push_back("note@" + std::to_string(Time::frameCount())); }
};

struct RoutineFixture : ::testing::Test {
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    Host* host = nullptr;
    void SetUp() override {
        // The registry is a single shared instance and this runs before every test of the fixture,
        // so the same names are registered again each time.
        TypeRegistry::instance().addComponent<Host, Behaviour>("RoutineTestHost")
            .method("Tick", &Host::tick)
            .method("Note", &Host::note)
            .method("Ticker", &Host::ticker);
        // Sums of this step carry no rounding error: four frames are exactly 0.5 s, so tests can
        // name the very frame in which a wait ends.
        loop.setFixedFrameStep(0.125f); // exact in binary
        host = loop.world().createObject("Host")->addComponent<Host>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame();
    }
};

} // namespace

TEST_F(RoutineFixture, FirstStepRunsAtOnceThenFramesThenScaledSeconds) {
    RoutineHandle h = host->startRoutine(host->steps());
    EXPECT_EQ(host->log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(h.isRunning());
    // The half-second wait begins in this frame, at 0.125 s, so it is due at 0.625 s. That is why
    // the check at 0.5 s still finds "second".
    frames(1);
    EXPECT_EQ(host->log.back(), "second");
    frames(3); // 0.5 s
    EXPECT_EQ(host->log.back(), "second");
    frames(1); // 0.625 s
    EXPECT_EQ(host->log.back(), "third");
    EXPECT_FALSE(h.isRunning());
}

TEST_F(RoutineFixture, TimeScaleStretchesScaledWaitsOnly) {
    Time::setTimeScale(0.5f);
    bool scaled = false, real = false;
    // Captures nothing on purpose of lifetime: arguments are copied into the coroutine's own
    // frame, while captures would stay in the lambda object. The flags behind the pointers must
    // outlive the routine.
    auto wait = [](bool* flag, bool useReal) -> Routine {
        if (useReal) co_await WaitRealSeconds{0.5f};
        else co_await WaitSeconds{0.5f};
        *flag = true;
    };
    host->startRoutine(wait(&scaled, false));
    host->startRoutine(wait(&real, true));
    // After six frames the clock has moved 0.6 s, past the real wait. Scaled time has run at half
    // rate, 6 x 0.125 x 0.5 = 0.375 s, and is still short of 0.5 s.
    for (int i = 0; i < 6; ++i) {
        clock.advance(0.1);
        loop.frame();
    }
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // Eleven frames in all give 0.6875 s of scaled time, enough for the scaled wait.
    for (int i = 0; i < 5; ++i) {
        clock.advance(0.1);
        loop.frame();
    }
    EXPECT_TRUE(scaled);
    // A static setting, put back so that later tests do not run at half speed.
    Time::setTimeScale(1.0f);
}

TEST_F(RoutineFixture, StopRules) {
    struct Case {
        const char* name;
        void (*act)(Host*, RoutineHandle);
        // Expected both of the handle right after the action and of the tick count over the
        // following frames.
        bool keepsRunning;
    };
    const Case cases[] = {
        {"disabling the component does not stop", [](Host* h, RoutineHandle) { h->setEnabled(false); }, true},
        {"deactivating the object stops", [](Host* h, RoutineHandle) { h->gameObject()->setActive(false); }, false},
        {"deactivating a parent stops",
         [](Host* h, RoutineHandle) {
             // The host's object is not switched off itself here; it becomes inactive only through
             // its new parent.
             GameObject* p = h->gameObject()->world().createObject("Parent");
             h->gameObject()->setParent(p);
             p->setActive(false);
         },
         false},
        {"stop by handle", [](Host* h, RoutineHandle r) { h->stopRoutine(r); }, false},
        {"stop by name", [](Host* h, RoutineHandle) { h->stopRoutine("tick"); }, false},
        {"stop all", [](Host* h, RoutineHandle) { h->stopAllRoutines(); }, false},
        {"destroying the host stops",
         [](Host* h, RoutineHandle) { h->gameObject()->world().destroyImmediate(h); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host* h = loop.world().createObject("H")->addComponent<Host>();
        RoutineHandle r = h->startRoutine(h->ticker(), "tick");
        // One case destroys the host, after which the raw pointer dangles. The handle turns null,
        // and the tick check is skipped for that case.
        Handle<Host> hh(h);
        frames(1);
        c.act(h, r);
        EXPECT_EQ(r.isRunning(), c.keepsRunning);
        if (hh) {
            int before = hh->ticks;
            // Switching the object on again must not revive a routine that was stopped; for the
            // disabled component this changes nothing and ticking goes on.
            hh->gameObject()->setActive(true);
            frames(2);
            EXPECT_EQ(hh->ticks > before, c.keepsRunning) << "no step after stopping";
        }
    }
}

TEST_F(RoutineFixture, StartOnInactiveObjectIsRefused) {
    LogCapture capture;
    host->gameObject()->setActive(false);
    RoutineHandle h = host->startRoutine(host->ticker());
    EXPECT_FALSE(h.isRunning());
    // Zero ticks shows that calling ticker() only creates the routine. Its body starts in
    // startRoutine, which refuses here and logs an error.
    EXPECT_EQ(host->ticks, 0);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "not active"));
}

TEST_F(RoutineFixture, NestedRoutineRunsAtOnceAndStopsWithItsParent) {
    host->startRoutine(host->outer(), "outer");
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-start"}));
    // A single frame finishes the inner routine and also resumes the outer one, with no extra
    // frame between them.
    frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));

    host->log.clear();
    host->startRoutine(host->outer(), "outer");
    // Stops the outer routine while it waits on the inner one. The inner one must go too, or
    // "inner-end" would appear within the next two frames.
    host->stopRoutine("outer");
    frames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-start"}));
}

// A condition owning resources is refused as a temporary and taken by name.
const auto owningCondition = [text = std::string("x")] { return !text.empty(); };
using OwningCondition = decltype(owningCondition);
// A named condition lives in the coroutine's frame for as long as the wait lasts, so an lvalue is
// accepted even if it owns a string.
static_assert(std::is_constructible_v<WaitUntil, const OwningCondition&>);
static_assert(!std::is_constructible_v<WaitUntil, OwningCondition>);
static_assert(!std::is_constructible_v<WaitWhile, std::function<bool()>>);
// A function pointer owns nothing, so passing it as a temporary is allowed.
static_assert(std::is_constructible_v<WaitWhile, bool (*)()>);

// A nested routine's predicate waits hold their functions across frames, and
// the parent goes on once the nested one ends.
TEST_F(RoutineFixture, NestedRoutineWaitsOnPredicates) {
    bool open = false;
    bool busy = true;
    std::vector<std::string> seen;
    // Being coroutines with captures, this lambda and parent below must themselves outlive the
    // routines made from them, which they do as named locals.
    auto nested = [&](std::string tag) -> Routine {
        std::string mine = tag + "-until";
        const auto ready = [&open, mine] { return open && !mine.empty(); }; // owns a string: named
        co_await WaitUntil{ready};
        seen.push_back(mine);
        const std::function<bool()> working = [&busy] { return busy; };
        co_await WaitWhile{working};
        seen.push_back(tag + "-while");
    };
    auto parent = [&]() -> Routine {
        co_await nested("a");
        seen.push_back("parent");
        co_await nested("b");
        seen.push_back("done");
    };
    RoutineHandle h = host->startRoutine(parent(), "parent");
    frames(3);
    EXPECT_TRUE(seen.empty());
    open = true;
    // Passes the first wait only. The routine then holds at the second one because busy is still
    // true.
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a-until"}));
    busy = false;
    frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a-until", "a-while", "parent", "b-until", "b-while", "done"}));
    EXPECT_FALSE(h.isRunning());

    // Stopped while a nested predicate wait is pending: nothing runs after.
    seen.clear();
    // Busy is still false from the first run, so closing this flag is what holds the new routine
    // at its first wait. Opening it after the stop would let a surviving routine write to seen.
    open = false;
    h = host->startRoutine(parent(), "parent");
    frames(2);
    host->stopRoutine("parent");
    open = true;
    frames(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(h.isRunning());
}

TEST_F(RoutineFixture, WaitsOnPredicatesOperationsAndOtherRoutines) {
    bool flag = false;
    auto op = AsyncOperation<int>::create();
    std::vector<std::string> seen;
    // Walks through four kinds of wait in a row; an entry in seen tells which wait has been
    // passed.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        seen.push_back("until");
        co_await op;
        seen.push_back("op");
        RoutineHandle other = host->startRoutine(host->steps());
        co_await other;
        seen.push_back("other");
        co_await EndOfFrame{};
        seen.push_back("eof");
    };
    host->startRoutine(waiter());
    frames(3);
    EXPECT_TRUE(seen.empty());
    flag = true;
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"until"}));
    frames(2);
    EXPECT_EQ(seen.size(), 1u);
    // Completes the operation, but the waiter is resumed by the next frame, which then also starts
    // steps().
    op.succeed(7);
    frames(1);
    ASSERT_EQ(seen.size(), 2u);
    // The steps() routine needs one frame and then four of 0.125 s. The other three leave room for
    // the waiter to resume and to reach the end of a frame.
    frames(8); // steps(): next frame + 0.5 s
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[2], "other");
    EXPECT_EQ(seen.back(), "eof");
}

TEST_F(RoutineFixture, FixedStepWaitsFollowFixedSteps) {
    loop.time().fixedDeltaTime = 0.0625f; // two fixed steps per frame
    int steps = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            co_await NextFixedStep{};
            ++steps;
        }
    };
    host->startRoutine(r());
    // Each frame of 0.125 s holds two fixed steps of 0.0625 s, so three frames give six. Starting
    // the routine counts nothing, as it waits before it adds.
    frames(3);
    EXPECT_EQ(steps, 6);
}

TEST_F(RoutineFixture, ExceptionStopsOnlyThatRoutine) {
    LogCapture capture;
    RoutineHandle bad = host->startRoutine(host->thrower(), "bad");
    RoutineHandle good = host->startRoutine(host->ticker());
    // The first frame raises the exception, which is logged and ends its own routine. The second
    // shows the loop still running the other one.
    frames(2);
    EXPECT_FALSE(bad.isRunning());
    EXPECT_TRUE(good.isRunning());
    EXPECT_TRUE(capture.contains("boom"));
}

TEST_F(RoutineFixture, RoutineMethodStartedByName) {
    // Invoking a method that returns a Routine starts it under the method's name, so stopRoutine
    // finds it by that name. One tick at the start and two frames make 3.
    EXPECT_TRUE(TypeRegistry::instance().invoke(*host, "Ticker"));
    frames(2);
    EXPECT_EQ(host->ticks, 3);
    host->stopRoutine("Ticker");
    frames(1);
    EXPECT_EQ(host->ticks, 3);
}

// --- delayed calls ------------------------------------------------------------

TEST_F(RoutineFixture, InvokeRunsOnScaledTimeAndSurvivesDeactivation) {
    // Due after three frames of 0.125 s. Unlike a routine, a delayed call is not stopped by
    // deactivating the object.
    host->invoke("Note", 0.375f);
    EXPECT_TRUE(host->isInvoking("Note"));
    host->gameObject()->setActive(false);
    frames(2);
    EXPECT_TRUE(host->log.empty());
    frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"note@3"}));
    // Without a name the question covers any pending call.
    EXPECT_FALSE(host->isInvoking());
}

TEST_F(RoutineFixture, InvokeRepeatingAndCancel) {
    // First due at 0.25 s and then every 0.375 s, which falls on frames 2, 5 and 8.
    host->invokeRepeating("Tick", 0.25f, 0.375f);
    frames(2);
    EXPECT_EQ(host->ticks, 1); // t = 0.25
    frames(2);
    EXPECT_EQ(host->ticks, 1);
    frames(1);
    EXPECT_EQ(host->ticks, 2); // t = 0.625
    frames(3);
    EXPECT_EQ(host->ticks, 3); // t = 1.0
    host->cancelInvoke("Tick");
    frames(5);
    EXPECT_EQ(host->ticks, 3);

    host->invoke("Tick", 0.1f);
    host->invoke("Note", 0.1f);
    // Without a name this drops every pending call of the component; both would have been due in
    // the first frame.
    host->cancelInvoke();
    frames(2);
    EXPECT_EQ(host->ticks, 3);
    EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineFixture, InvokeDoesNothingOnceDestroyedAndRejectsUnknownNames) {
    LogCapture capture;
    host->invoke("Tick", 0.1f);
    Handle<Host> h(host);
    loop.world().destroy(host->gameObject());
    frames(3);
    EXPECT_FALSE(h);
    // The fixture's host is gone by now, so the second half needs a new component.
    Host* other = loop.world().createObject("Other")->addComponent<Host>();
    // An unknown name is refused when the call is scheduled, not when it falls due: nothing is
    // pending and the error names the method.
    other->invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(other->isInvoking());
    EXPECT_TRUE(capture.contains(LogLevel::Error, "NoSuchMethod"));
}
