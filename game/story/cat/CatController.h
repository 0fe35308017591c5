#pragma once
// The pet cat on the interface, driven through one integer parameter of its
// animator ("AnimationIndex"). It idles in a random loop (common idle 80 %,
// two variants 10 % each), falls asleep 20 s after it woke or after the
// player's last pointer release when it is not busy then, wakes on the next
// release, and plays one-shot reactions that scene bindings call; each one
// blocks the others until the idle loop takes over. A tap plays once per
// 14.66 s, a negative shake at most once per 5 s. Chance comes from the
// level's seedable random source.

#include "game/story/StoryStatics.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>

namespace game {

class CatController : public engine::Behaviour {
public:
    static inline engine::Handle<CatController>& instance = storyStatics.catController;

    // Parameter values of the animator's states.
    enum class Animation {
        IdleVariant1 = 0, IdleVariant2 = 1, Asleep = 2, WakingUp = 3, FallingAsleep = 4, Applause = 5,
        FingerSnap = 6, FishFirst = 7, FishSecond = 8, Mouse = 9, Smile = 10, IdleCommon = 11, Tapped = 12,
        Negative = 15,
    };
    static constexpr float kSleepAfter = 20;
    static constexpr float kNegativeGap = 5;
    static constexpr float kTapCooldownAfterIdle = 10;

    engine::Handle<engine::Animator> catAnimator;
    std::string animatorParameter = "AnimationIndex";
    bool isSleeping = false;
    bool animationInProgress = false;
    bool canClickCat = true;
    float timeOfNegative = -kNegativeGap;
    Animation animationIndex = Animation::IdleCommon; // the value set last

    void awake() override;
    void update() override;
    void onDestroy() override;

    void CatClicked();
    void Applause();
    void FingerSnap();
    void FishCatch();
    void FishCatch1();
    void FishCatch2();
    void MouseCatch();
    void NegativeAction();
    void Negative();
    void Smile();
    void Sleep();
    void WakeUp();
    // The pointer was released: the next sleep is 20 s away, and a sleeping cat wakes.
    void CheckSleep();

    // Seconds the controller waits on a one-shot state.
    static float OneShotSeconds(Animation animation);

private:
    bool Free() const { return !animationInProgress && !isSleeping; }
    void SetAnimation(Animation value);
    void PlayOneShot(Animation animation);
    engine::Routine OneShot(Animation animation);
    engine::Routine TappedRoutine();
    engine::Routine FallAsleep();
    engine::Routine Idle();
};

} // namespace game
