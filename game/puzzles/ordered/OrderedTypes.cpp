/*
 * Enters the key and the two press puzzles in the engine's type registry, tying name strings to
 * member pointers. The strings are separate from the C++ identifiers, so renaming a member does
 * not change the name it is registered under. Run-time state such as the current window or phase
 * is not registered.
 */
#include "game/puzzles/ordered/OrderedTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/ordered/BatchPresses.h"
#include "game/puzzles/ordered/OrderedPresses.h"

namespace game {

void registerOrderedTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<OrderedPressKey, engine::Behaviour>("OrderedPressKey")
        .field("BtnIndex", &OrderedPressKey::BtnIndex)
        .field("pressed", &OrderedPressKey::pressed)
        .field("released", &OrderedPressKey::released)
        .field("mark", &OrderedPressKey::mark)
        .field("markOffset", &OrderedPressKey::markOffset);
    // The base named here is MiniGameInputController, although the direct C++ parent is
    // OnceFinishedController, which itself derives from it. CheckFinish() is registered as a
    // method; called by name while no key is held, it judges the window again without adding a
    // press.
    reg.addComponent<OrderedPresses, MiniGameInputController>("OrderedPresses")
        .field("buttons", &OrderedPresses::buttons)
        .field("wanted", &OrderedPresses::wanted)
        .field("resetOnWrong", &OrderedPresses::resetOnWrong)
        .field("pressReaction", &OrderedPresses::pressReaction)
        .field("releaseReaction", &OrderedPresses::releaseReaction)
        .field("numberedPressReaction", &OrderedPresses::numberedPressReaction)
        .field("releaseAfterCheck", &OrderedPresses::releaseAfterCheck)
        .field("progressLights", &OrderedPresses::progressLights)
        .field("exitHoldSeconds", &OrderedPresses::exitHoldSeconds)
        .field("judgeAtPress", &OrderedPresses::judgeAtPress)
        .method("CheckFinish", &OrderedPresses::CheckFinish);
    // Uses the same base as OrderedPresses. No method is registered, since the steps of a batch
    // are driven by presses and routines.
    reg.addComponent<BatchPresses, MiniGameInputController>("BatchPresses")
        .field("buttons", &BatchPresses::buttons)
        .field("wanted", &BatchPresses::wanted)
        .field("judgeSeconds", &BatchPresses::judgeSeconds)
        .field("pushSeconds", &BatchPresses::pushSeconds)
        .field("pushOffset", &BatchPresses::pushOffset)
        .field("batchObj", &BatchPresses::batchObj)
        .field("pressReaction", &BatchPresses::pressReaction);
}

} // namespace game
