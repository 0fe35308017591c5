/*
 * A timed opening and then player taps drive one counter, `currentState`, which selects the
 * visible child and triggers the side effects of certain steps. `canMoveToNextStep` is the gate
 * between them: each move closes it and a delayed call opens it again.
 */
#include "game/story/onboarding/OnBoardingController.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ui/UIManager.h"

namespace game {

void OnBoardingController::start() { startRoutine(Opening()); }

engine::Routine OnBoardingController::Opening() {
    co_await engine::WaitSeconds{kOpeningSeconds};
    currentState = OnBoardingStates::Step1;
    // The gate has been closed since the start, so taps during the opening did nothing; it is
    // opened here for the move to Step2 that follows at once.
    canMoveToNextStep = true;
    MoveToNext();
}

void OnBoardingController::MoveToNext() {
    if (!canMoveToNextStep || currentState >= OnBoardingStates::Step9) return;
    canMoveToNextStep = false;
    currentState = static_cast<OnBoardingStates>(static_cast<int>(currentState) + 1);
    const size_t shown = static_cast<size_t>(currentState);
    for (size_t i = 0; i < 9 && i < gameObject()->childCount(); ++i) gameObject()->child(i)->setActive(i == shown);
    switch (currentState) {
    case OnBoardingStates::Step6:
        if (engine::GameObject* o = aquariumObject.get()) o->setActive(true);
        break;
    case OnBoardingStates::Step7:
        if (engine::GameObject* o = aquariumSkeletonGraphic.get())
            if (auto* skeleton = o->getComponent<engine::SkeletonAnimation>(); skeleton && skeleton->state())
                skeleton->state()->setAnimation(0, kAquariumAnimation, false);
        break;
    case OnBoardingStates::Step8:
        if (engine::GameObject* o = aquariumObject.get()) o->setActive(false);
        break;
    case OnBoardingStates::Step9:
        if (UIManager* ui = UIManager::instance.get()) ui->UnblockGameplay();
        UIManager::Show(DialogIDs::GamePlayMenu);
        gameObject()->setActive(false);
        // Returns before the delayed call, so the gate stays closed after the last step. With 8 s
        // of opening and seven further moves 2 s apart, this is reached after 22 s at the
        // earliest.
        return;
    default: break;
    }
    invoke("EnableMoveToNext", kStepSeconds);
}

} // namespace game
