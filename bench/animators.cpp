// One frame with 1,000 animators: a two-state controller (a looping pulse of
// position, scale and colour, and a cross-fade to a second state every few
// frames), each with its own sprite renderer, a child it keys and a
// receiver of the pulse's event.
#include "engine/EngineTypes.h"
#include "engine/animation/AnimationSource.h"
#include "engine/animation/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Receives the pulse's event.
struct Receiver : engine::Behaviour {
    // Counts the events received, which gives the handler a small effect of its own.
    int ticks = 0;
    void tick() { ++ticks; }
};

// The x position rises from 0 to 1 at half a second and falls back, so the loop has no jump there.
// The event name must match the method registered below, and the path must match the name of the
// child object.
const char* kPulse = R"({"length": 1, "loop": true, "curves": [
    {"property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]}},
    {"property": "localScale.y", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 2}]}},
    {"property": "color.a", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.5}]}},
    {"path": "Child", "property": "localEulerAngles.z", "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}],
    "events": [{"time": 0.5, "function": "Tick"}]})";
// Keys just one of the properties that the pulse moves.
const char* kRest = R"({"length": 0.5, "curves": [
    {"property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 0}]}}]})";
// One Bool drives both directions, set for one and unset for the other. A fade of 0.1 s takes
// about 6 frames at 60 per second.
const char* kController = R"({"parameters": [{"name": "Rest", "type": "Bool"}],
    "layers": [{"states": [{"name": "Pulse", "clip": "Pulse"}, {"name": "Rest", "clip": "Rest"}],
                "transitions": [
                    {"from": "Pulse", "to": "Rest", "duration": 0.1, "conditions": [{"parameter": "Rest", "mode": "If"}]},
                    {"from": "Rest", "to": "Pulse", "duration": 0.1, "conditions": [{"parameter": "Rest", "mode": "IfNot"}]}]}]})";

void BM_FrameWith1000Animators(benchmark::State& state) {
    engine::registerEngineTypes();
    engine::TypeRegistry::instance().addComponent<Receiver, engine::Behaviour>("BenchReceiver").method("Tick", &Receiver::tick);
    // Serves the JSON from memory, so no files are read. Every address other than the two clip
    // names yields the controller.
    engine::AnimationSource::set([](const std::string& address) -> std::optional<engine::Json> {
        const char* text = address == "Pulse" ? kPulse : address == "Rest" ? kRest : kController;
        return engine::Json::parse(text);
    });
    engine::FakeClock clock;
    engine::FrameLoop loop(&clock, 1);
    // Each frame advances the animation by the same 1/60 s, however long it really takes to
    // compute.
    loop.setFixedFrameStep(1.0f / 60.0f);
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = loop.world().createObject("Animated");
        go->addComponent<engine::SpriteRenderer>();
        go->addComponent<Receiver>();
        loop.world().createObject("Child", go);
        auto* a = go->addComponent<engine::Animator>();
        a->setController(engine::AnimationSource::controller("Controller"));
        animators.push_back(a);
    }
    // One frame runs before the timing starts, which keeps first-frame work out of the result.
    loop.frame();
    int64_t frame = 0;
    for (auto _ : state) {
        // Every 30 frames a quarter of the animators flip: frame 30 starts at index 1 (1, 5, 9 and
        // so on), frame 120 at index 0. Each one thus flips every 120 frames, long after its last
        // fade has ended.
        if (++frame % 30 == 0)
            for (size_t i = static_cast<size_t>(frame / 30) % 4; i < animators.size(); i += 4)
                animators[i]->setBool("Rest", !animators[i]->getBool("Rest"));
        loop.frame();
    }
    // An item is one animator in one frame, so the rate can be compared with other object counts.
    state.SetItemsProcessed(state.iterations() * 1000);
    // The source is global, so it is cleared for whatever runs next in the process.
    engine::AnimationSource::set({});
}
BENCHMARK(BM_FrameWith1000Animators)->Unit(benchmark::kMicrosecond);

} // namespace
