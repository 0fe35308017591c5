/*
 * Drives the cat's animations through timed routines that share the flag animationInProgress. Idle
 * keeps restarting itself under a fixed name, so that an action can stop it, and one-shots lead
 * back to it when their time is up. A delayed call to Sleep, pushed back by each pointer release,
 * sends the cat to sleep; the next release wakes it.
 */
#include "game/story/cat/CatController.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/level/LevelStatics.h"

namespace game {

namespace {

constexpr const char* kIdle = "Idle";
constexpr float kIdleBusySeconds = 2;
constexpr float kTappedSeconds = 4.66f;
constexpr float kFallingAsleepSeconds = 2.5f;
constexpr float kSettleSeconds = 3;

bool pointerReleasedThisFrame() {
    const engine::InputSystem* input = engine::InputSystem::current();
    return input && input->mouse().left().upThisFrame();
}

} // namespace

float CatController::OneShotSeconds(Animation animation) {
    using A = Animation;
    switch (animation) {
    case A::Applause: return 3.3f;
    case A::FingerSnap: return 2.95f;
    case A::FishFirst:
    case A::FishSecond:
    case A::Mouse: return 3.8f;
    case A::Smile: return 3;
    case A::Negative: return 1.8f;
    case A::WakingUp: return 2.8f;
    default: return kIdleBusySeconds;
    }
}

void CatController::awake() {
    instance = this;
    invoke("Sleep", kSleepAfter);
    startRoutine(Idle(), kIdle);
}

void CatController::onDestroy() {
    // Another controller may have taken over the shared instance by now, so it is cleared only if
    // it still points here.
    if (instance.get() == this) instance = nullptr;
}

void CatController::update() {
    if (pointerReleasedThisFrame()) CheckSleep();
}

void CatController::SetAnimation(Animation value) {
    animationIndex = value;
    // animationIndex is updated even when there is no animator.
    if (engine::Animator* animator = catAnimator.get()) animator->setInteger(animatorParameter, static_cast<int>(value));
}

void CatController::PlayOneShot(Animation animation) { startRoutine(OneShot(animation)); }

void CatController::CatClicked() {
    if (!canClickCat || animationInProgress) return;
    canClickCat = false;
    startRoutine(TappedRoutine());
}

void CatController::Applause() {
    if (!Free()) return;
    stopRoutine(kIdle);
    PlayOneShot(Animation::Applause);
}

void CatController::FingerSnap() {
    if (!Free()) return;
    stopRoutine(kIdle);
    PlayOneShot(Animation::FingerSnap);
}

void CatController::FishCatch() {
    if (!Free()) return;
    stopRoutine(kIdle);
    PlayOneShot(levelRandom().range(0, 100) >= 50 ? Animation::FishSecond : Animation::FishFirst);
}

void CatController::FishCatch1() {
    stopAllRoutines();
    PlayOneShot(Animation::FishFirst);
}

void CatController::FishCatch2() { PlayOneShot(Animation::FishSecond); }

void CatController::MouseCatch() {
    stopAllRoutines();
    PlayOneShot(Animation::Mouse);
}

void CatController::NegativeAction() {
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The gap counts from the last accepted call, even if Negative() then did nothing because the
    // cat was not free.
    if (now - timeOfNegative <= kNegativeGap) return;
    timeOfNegative = now;
    Negative();
}

void CatController::Negative() {
    if (Free()) PlayOneShot(Animation::Negative);
}

void CatController::Smile() {
    if (!Free()) return;
    PlayOneShot(levelRandom().range(0, 100) >= 30 ? Animation::Smile : Animation::Applause);
}

void CatController::Sleep() {
    if (!Free()) return;
    isSleeping = true;
    startRoutine(FallAsleep());
}

void CatController::WakeUp() {
    if (!isSleeping) return;
    isSleeping = false;
    PlayOneShot(Animation::WakingUp);
}

void CatController::CheckSleep() {
    // Dropping the pending call first leaves one countdown, restarted in full.
    cancelInvoke("Sleep");
    invoke("Sleep", kSleepAfter);
    WakeUp();
}

engine::Routine CatController::OneShot(Animation animation) {
    animationInProgress = true;
    SetAnimation(animation);
    co_await engine::WaitSeconds{OneShotSeconds(animation)};
    // The flag stays set, and Idle holds it for 2 s more: a finger snap blocks for 2.95 + 2 = 4.95
    // s.
    startRoutine(Idle(), kIdle);
}

engine::Routine CatController::TappedRoutine() {
    animationInProgress = true;
    SetAnimation(Animation::Tapped);
    co_await engine::WaitSeconds{kTappedSeconds};
    startRoutine(Idle(), kIdle);
    // Clicks stay locked past the animation, until this extra wait has ended too.
    co_await engine::WaitSeconds{kTapCooldownAfterIdle};
    canClickCat = true;
}

engine::Routine CatController::FallAsleep() {
    // A waiting Idle could otherwise replace the sleeping pose.
    stopRoutine(kIdle);
    animationInProgress = true;
    SetAnimation(Animation::FallingAsleep);
    co_await engine::WaitSeconds{kFallingAsleepSeconds};
    SetAnimation(Animation::Asleep);
    co_await engine::WaitSeconds{kSettleSeconds};
    // Cleared 2.5 + 3 = 5.5 s after falling asleep began. No Idle is started here; waking up
    // brings it back.
    animationInProgress = false;
}

engine::Routine CatController::Idle() {
    animationInProgress = true;
    const int r = levelRandom().range(0, 100);
    // 79 gives the common idle, 80 the first variant and 90 the second.
    const Animation value = r < 80 ? Animation::IdleCommon : r < 90 ? Animation::IdleVariant1 : Animation::IdleVariant2;
    SetAnimation(value);
    co_await engine::WaitSeconds{kIdleBusySeconds};
    // From here until the next round other actions may cut in.
    animationInProgress = false;
    co_await engine::WaitSeconds{value == Animation::IdleCommon ? 2.0f : value == Animation::IdleVariant1 ? 4.66f : 7.33f};
    // If an action took over during the wait, this loop ends and that action starts Idle again.
    if (!animationInProgress) startRoutine(Idle(), kIdle);
}

} // namespace game
