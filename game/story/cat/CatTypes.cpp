/*
 * Fills the registry it is given with two components and one animator state, each as a chain of
 * names tied to member pointers.
 */
#include "game/story/cat/CatTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/cat/CatController.h"
#include "game/story/cat/CatSpinState.h"
#include "game/story/cat/FishFromAquariumToCat.h"

namespace game {

void registerCatTypes(engine::TypeRegistry& reg) {
    using C = CatController;
    // The reactions carry fromData(), while Sleep, WakeUp and CheckSleep are registered without
    // it. Running state such as isSleeping and canClickCat is left out and starts from the
    // defaults in the class.
    reg.addComponent<C, engine::Behaviour>("CatController")
        .field("catAnimator", &C::catAnimator)
        .field("animatorParameter", &C::animatorParameter)
        .method("CatClicked", &C::CatClicked).fromData()
        .method("Applause", &C::Applause).fromData()
        .method("FingerSnap", &C::FingerSnap).fromData()
        .method("FishCatch", &C::FishCatch).fromData()
        .method("FishCatch1", &C::FishCatch1).fromData()
        .method("FishCatch2", &C::FishCatch2).fromData()
        .method("MouseCatch", &C::MouseCatch).fromData()
        .method("NegativeAction", &C::NegativeAction).fromData()
        .method("Negative", &C::Negative).fromData()
        .method("Smile", &C::Smile).fromData()
        .method("Sleep", &C::Sleep)
        .method("WakeUp", &C::WakeUp)
        .method("CheckSleep", &C::CheckSleep);
    // Registered through StateMachineBehaviour, its base class, and not with addComponent as the
    // two behaviours are.
    engine::StateMachineBehaviour::registerType<CatSpinState>("CatSpinState")
        .field("animationName", &CatSpinState::animationName)
        .field("speed", &CatSpinState::speed)
        .field("loop", &CatSpinState::loop);
    using F = FishFromAquariumToCat;
    // moveToTarget and didCallAnim are left out because onEnable sets both at the start of a
    // flight.
    reg.addComponent<F, engine::Behaviour>("FishFromAquariumToCat")
        .field("targetTransform", &F::targetTransform)
        .field("initialPosition", &F::initialPosition)
        .field("canvasCamera", &F::canvasCamera)
        .field("mainCamera", &F::mainCamera)
        .field("isFish", &F::isFish)
        .field("initPositionIsGood", &F::initPositionIsGood)
        .field("speed", &F::speed);
}

} // namespace game
