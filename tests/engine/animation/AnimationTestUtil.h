#pragma once
// A frame loop on the fake clock with a fixed step of 1/8 s (exact in
// binary, so normalized times land on their keys), the engine's types, and
// clips and controllers served from JSON text by address.

#include "engine/EngineTypes.h"
#include "engine/animation/AnimationSource.h"
#include "engine/animation/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace animtest {

using namespace engine;

constexpr float kStep = 0.125f;

// Records the events a clip sends it.
class EventProbe : public Behaviour {
public:
    std::vector<std::string> calls;
    void hit(int index) { calls.push_back("Hit " + std::to_string(index)); }
    void note(std::string text) { calls.push_back("Note " + text); }
    void point(GameObject* target) { calls.push_back("Point " + (target ? target->name() : std::string("null"))); }
    void ping() { calls.push_back("Ping"); }
    float level = 0;
};

inline void registerProbe() {
    if (TypeRegistry::instance().find("EventProbe")) return;
    TypeRegistry::instance()
        .addComponent<EventProbe, Behaviour>("EventProbe")
        .field("level", &EventProbe::level)
        .method("Hit", &EventProbe::hit)
        .method("Note", &EventProbe::note)
        .method("Point", &EventProbe::point)
        .method("Ping", &EventProbe::ping);
}

// Documents served by address to AnimationSource.
class Documents {
public:
    Documents() {
        AnimationSource::set([this](const std::string& address) -> std::optional<Json> {
            auto it = docs_.find(address);
            if (it == docs_.end()) return std::nullopt;
            Json j = Json::parse(it->second, nullptr, false);
            if (j.is_discarded()) return std::nullopt;
            return j;
        });
    }
    ~Documents() { AnimationSource::set({}); }
    void add(const std::string& address, std::string json) {
        docs_[address] = std::move(json);
        AnimationSource::clearCache();
    }

private:
    std::map<std::string, std::string> docs_;
};

struct AnimationFixture : ::testing::Test {
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    Documents docs;

    AnimationFixture() {
        registerEngineTypes();
        registerProbe();
        loop.setFixedFrameStep(kStep);
    }

    World& world() { return loop.world(); }

    // Frames of kStep each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame();
    }

    Animator* addAnimator(GameObject* go, const std::string& controller) {
        auto* a = go->addComponent<Animator>();
        a->setController(AnimationSource::controller(controller));
        return a;
    }
};

} // namespace animtest
