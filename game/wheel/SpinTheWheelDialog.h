#pragma once
// The wheel of fortune's dialog: eight sectors, each a reward bundle. A
// spin starts after the cat's snap (1.2 s), speeds up to maxSpeed and,
// stopped by the player or by itself, brakes with a deceleration chosen
// from the braking table so that the wheel comes to rest on a sector drawn
// by the bundles' weights. The bundle under the pointer goes to the collect
// dialog, which grants it. The wheel's angle falls by one sector per
// kSecondsPerSector at speed 1; the sector under the pointer is angle / 45
// (angle + 180 with the pointer at the bottom). Each sector's label shows
// its bundle when the dialog first starts. Sounds: the cat's snap, the
// rolling loop faded in with the spin and out with the braking, and a coin
// sound for the won bundle. Spin again asks for the rewarded video of
// "SpinAgain"; a watched one starts a spin paid by video.

#include "game/wheel/WheelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/economy/RewardableItem.h"

#include <array>
#include <random>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class SpinTheWheelReward;

class SpinTheWheelDialog : public engine::Behaviour {
public:
    static inline engine::Handle<SpinTheWheelDialog>& instance = wheelStatics.spinTheWheelDialog;
    static constexpr std::array<float, 8> referentDeccelerations{4.81f, 4.01f, 3.444f, 3.013f, 2.68f, 2.414f, 2.1926f, 2.012f};
    static constexpr float kSecondsPerSector = 2.073f;
    static constexpr float kCatSnapSeconds = 1.2f;

    std::vector<RewardableItem> rewardableItems;
    std::vector<engine::Handle<SpinTheWheelReward>> spinTheWheelRewards; // the sector labels, in sector order
    std::vector<engine::Handle<engine::GameObject>> controlButtons;
    engine::Handle<engine::GameObject> wheelPivot;
    engine::Handle<engine::GameObject> closeButton;
    bool hasAutoStop = true;
    float minAutoStopTime = 8;
    float maxAutoStopTime = 10;
    float maxSpeed = 10;
    float wheelAcceleration = 200;
    float wheelDeceleration = 200;
    bool isPinInTheBottom = false;

    bool dialogActive = false;
    bool wheelIsSpinning = false;
    bool decelerateWheel = false;
    bool isAutoSpinStarting = false;
    bool catAnimInProgress = false;
    int shownControl = -1;

    void awake() override { instance = this; }
    void start() override;
    // The remote documents of the reward bundles applied, the labels set again.
    void ApplyRemoteRewards();
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    void StartSpinning();
    void StopSpinning();
    void SpinAgain();
    // Starts the ads and has the spin-again video loaded ahead (0.5 s after the dialog shows).
    void PrepareAds();
    void VideoWatchedForSpinAgain();
    void CloseButton();
    void BackPressed();
    float GetCurrentSpeed() const { return speed_; }
    float Angle() const { return angle_; }
    void SetAngle(float degrees);
    void Seed(uint32_t seed) { random_.seed(seed); }

    // Index of the first bundle whose running weight reaches r (0..sum).
    int TargetSector(float r) const;
    int DrawTargetSector();
    int CurrentSector() const;
    // The braking for a target from the current angle, border correction included.
    float BrakingFor(int target) const;

private:
    engine::Routine Snap();
    void ShowControl(int index);
    void Stopped();

    float speed_ = 0;
    float angle_ = 0;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace game
