#pragma once
// The onboarding steps over the game screen: the first nine children are
// the step views, child i belonging to state i. When the component starts,
// the opening (child 0) stays 8 s; then each accepted MoveToNext shows the
// next step, and a tap is accepted at most once every 2 s. Step 6 shows the
// aquarium, step 7 plays its key animation, step 8 hides it; step 9 lifts
// the gameplay blocker, opens the HUD and hides the overlay.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class OnBoardingController : public engine::Behaviour {
public:
    enum class OnBoardingStates { Step1 = 0, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10 };
    static constexpr float kOpeningSeconds = 8.0f;
    static constexpr float kStepSeconds = 2.0f;
    static constexpr const char* kAquariumAnimation = "Aquarium_Key_Action_2";

    engine::Handle<engine::GameObject> aquariumObject;
    engine::Handle<engine::GameObject> aquariumSkeletonGraphic; // carries a SkeletonAnimation
    bool canMoveToNextStep = false;
    OnBoardingStates currentState = OnBoardingStates::Step1;

    void start() override;
    void MoveToNext();
    void EnableMoveToNext() { canMoveToNextStep = true; }

private:
    engine::Routine Opening();
};

} // namespace game
