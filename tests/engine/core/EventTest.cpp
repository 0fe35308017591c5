/*
 * Raises events on listeners that are object methods or plain functions and compares what they
 * wrote, in order. The fixture's listeners share one output list, so the order across objects can
 * be checked. The later tests change the listener list while a raise is running, or destroy a
 * target between adding it and raising.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Listener : Behaviour {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void onReaction(std::string id, int type) { out->push_back(tag + ":" + id + "/" + std::to_string(type)); }
};

struct EventFixture : ::testing::Test {
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    std::vector<std::string> out;
    // Sets the output list right after adding the component, since onReaction dereferences it
    // without a check.
    Listener* make(const std::string& tag) {
        auto* l = loop.world().createObject(tag)->addComponent<Listener>();
        l->out = &out;
        l->tag = tag;
        return l;
    }
};

} // namespace

TEST_F(EventFixture, ListenersRunInOrderAddedAndRemoveByObjectAndMethod) {
    Event<std::string, int> ev;
    ev.raise("nobody", 0); // nothing happens
    Listener* a = make("A");
    Listener* b = make("B");
    ev.add(a, &Listener::onReaction);
    ev.add(b, &Listener::onReaction);
    ev.add([this](std::string id, int) { out.push_back("fn:" + id); });
    ev.raise("Open", 0);
    EXPECT_EQ(out, (std::vector<std::string>{"A:Open/0", "B:Open/0", "fn:Open"}));
    out.clear();
    // Takes out the entry that matches both the object and the method; B's entry has the same
    // method and stays.
    ev.remove(a, &Listener::onReaction);
    ev.raise("Close", 2);
    EXPECT_EQ(out, (std::vector<std::string>{"B:Close/2", "fn:Close"}));
}

TEST_F(EventFixture, ChangesDuringARaise) {
    Event<> ev;
    std::vector<std::string> seen;
    // The first callback captures these by reference, so second may be assigned after that
    // callback is added, as long as it is set before the raise.
    EventConnection second, added;
    ev.add([&] {
        seen.push_back("first");
        ev.remove(second); // not yet run: skipped in this raise
        added = ev.add([&] { seen.push_back("added"); });
    });
    second = ev.add([&] { seen.push_back("second"); });
    ev.add([&] { seen.push_back("third"); });
    ev.raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
    seen.clear();
    // The first callback now removes a connection that is already gone, which must change nothing.
    ev.raise();
    // "first" adds another copy each raise; only those present when the raise began run.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "added"}));
}

TEST_F(EventFixture, ClearingInsideARaiseAndDestroyedTargets) {
    Event<std::string, int> ev;
    Listener* a = make("A");
    Listener* b = make("B");
    ev.add(a, &Listener::onReaction);
    ev.add(b, &Listener::onReaction);
    // The listener is not removed from the event by hand: the raise has to pass over the dead
    // target, and the count afterwards must no longer include it.
    loop.world().destroyImmediate(a->gameObject());
    ev.raise("X", 1);
    EXPECT_EQ(out, (std::vector<std::string>{"B:X/1"}));
    EXPECT_EQ(ev.listenerCount(), 1u);

    Event<> ev2;
    int calls = 0;
    // Clears the list while one of its own callbacks is running: the second callback is skipped in
    // this raise, and the next raise finds nothing to call, so the count stays at 1.
    ev2.add([&] { ++calls; ev2.clear(); });
    ev2.add([&] { ++calls; });
    ev2.raise();
    EXPECT_EQ(calls, 1);
    ev2.raise();
    EXPECT_EQ(calls, 1);
}
