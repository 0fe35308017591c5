/*
 * Gives the timing classes and their chosen fields and methods string names in the engine's type
 * registry. The strings are separate from the C++ names, so renaming a member does not rename its
 * entry.
 */
#include "game/puzzles/timing/TimingTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/timing/TimingDials.h"

namespace game {

void registerTimingTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // Running values such as timer, onPosition and totalRotation are not registered.
    reg.addComponent<TimingDial, engine::Behaviour>("TimingDial")
        .field("clickEnabled", &TimingDial::clickEnabled)
        .field("shouldRotate", &TimingDial::shouldRotate)
        .field("speed", &TimingDial::speed)
        .field("kazaljke", &TimingDial::kazaljke)
        .field("interval", &TimingDial::interval)
        .field("checkFinishEvent", &TimingDial::checkFinishEvent)
        .method("AllFinished", &TimingDial::AllFinished)
        .method("SetUpStartPosition", &TimingDial::SetUpStartPosition);
    // The base named here is MiniGameInputController, although the class derives directly from
    // OnceFinishedController.
    reg.addComponent<TimingDials, MiniGameInputController>("TimingDials")
        .field("circles", &TimingDials::circles)
        .method("CheckFinish", &TimingDials::CheckFinish)
        .method("StartMinigame", &TimingDials::StartMinigame)
        .method("ResetMinigame", &TimingDials::ResetMinigame);
}

} // namespace game
