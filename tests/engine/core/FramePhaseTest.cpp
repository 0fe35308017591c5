/*
 * Runs one frame with a probe component and six phase hooks that all push to one list, then
 * compares the whole list, so a missing, repeated or misplaced step fails. The same check runs
 * once with a fixed step and once from the clock.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared with the probe, which takes no constructor argument; it must point at a live list
// whenever a frame runs.
std::vector<std::string>* g_steps = nullptr;

class StepProbe : public Behaviour {
public:
    void update() override { g_steps->push_back("update"); }
    void lateUpdate() override { g_steps->push_back("late"); }
};

} // namespace

// Animators, then skeletons step between Update and LateUpdate, tweens
// right after LateUpdate, before the animation and render hooks; fixed-step (headless)
// frames run the same steps as clock-driven ones.
TEST(FramePhaseTest, HooksRunInTheirPlaceOfTheFrame) {
    for (bool fixedStep : {true, false}) {
        std::vector<std::string> steps;
        g_steps = &steps;
        FakeClock clock;
        FrameLoop loop(&clock, 1);
        if (fixedStep) loop.setFixedFrameStep(0.1f);
        loop.world().createObject("Probe")->addComponent<StepProbe>();
        // Added out of running order, so the phase and not the order of adding has to decide when
        // a hook runs.
        for (FramePhase p : {FramePhase::Render, FramePhase::Animation, FramePhase::Tweens, FramePhase::Skeletons,
                             FramePhase::Animators, FramePhase::Input}) {
            // Indexed by the phase's numeric value, so animators stand last here though they run
            // before the skeletons. The physics name just fills its index: no hook is added for
            // it.
            const char* names[] = {"input", "physics", "skeletons", "tweens", "animation", "render", "animators"};
            loop.addHook(p, [&steps, name = names[static_cast<int>(p)]] { steps.push_back(name); });
        }
        clock.advance(0.1);
        loop.frame();
        EXPECT_EQ(steps, (std::vector<std::string>{"input", "update", "animators", "skeletons", "late", "tweens", "animation",
                                            "render"}))
            << (fixedStep ? "fixed step" : "clock");
        g_steps = nullptr;
    }
}
