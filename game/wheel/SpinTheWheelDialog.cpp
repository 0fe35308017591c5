#include "game/wheel/SpinTheWheelDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/economy/EconomyStatics.h"
#include "game/ui/UIManager.h"
#include "game/wheel/SpinTheWheelController.h"

#include <cmath>
#include <numeric>

namespace game {

namespace {
constexpr const char* kAutoStop = "StopSpinning";
constexpr int kControlAutoStart = 0, kControlStop = 1, kControlVideo = 2, kControlStopped = 3, kControlNone = 4;
constexpr float kStopControlDelay = 1.7f;
} // namespace

void SpinTheWheelDialog::onEnable() {
    dialogActive = true;
    if (wheelStatics.autoStartWheelOnEnable) {
        wheelStatics.autoStartWheelOnEnable = false;
        if (engine::GameObject* close = closeButton.get()) close->setActive(false);
        ShowControl(kControlAutoStart);
        isAutoSpinStarting = true;
        invoke("StartSpinning", 0.4f);
    } else if (wheelStatics.videoReadyForSpin) {
        ShowControl(kControlVideo);
    }
}

void SpinTheWheelDialog::onDisable() {
    if (engine::GameObject* close = closeButton.get()) close->setActive(true);
    dialogActive = false;
}

void SpinTheWheelDialog::onDestroy() {
    if (instance.get() == this) instance = {};
}

void SpinTheWheelDialog::ShowControl(int index) {
    shownControl = index;
    for (size_t i = 0; i < controlButtons.size(); ++i)
        if (engine::GameObject* c = controlButtons[i].get()) c->setActive(static_cast<int>(i) == index);
}

void SpinTheWheelDialog::SetAngle(float degrees) {
    angle_ = std::fmod(degrees, 360.0f);
    if (angle_ < 0) angle_ += 360.0f;
    if (engine::GameObject* pivot = wheelPivot.get()) pivot->transform().setLocalEulerAngles({0, 0, angle_});
}

void SpinTheWheelDialog::StartSpinning() {
    if (engine::GameObject* close = closeButton.get()) close->setActive(false);
    if (wheelIsSpinning || catAnimInProgress) return;
    isAutoSpinStarting = false;
    catAnimInProgress = true;
    startRoutine(Snap(), "Snap");
}

engine::Routine SpinTheWheelDialog::Snap() {
    co_await engine::WaitSeconds{kCatSnapSeconds};
    catAnimInProgress = false;
    ShowControl(kControlNone);
    wheelIsSpinning = true;
    decelerateWheel = false;
    if (hasAutoStop) {
        std::uniform_real_distribution<float> pick(minAutoStopTime, std::max(minAutoStopTime, maxAutoStopTime));
        invoke(kAutoStop, pick(random_));
    }
    co_await engine::WaitSeconds{kStopControlDelay};
    if (wheelIsSpinning && !decelerateWheel) ShowControl(kControlStop);
}

void SpinTheWheelDialog::update() {
    if (!wheelIsSpinning) return;
    const float dt = engine::Time::deltaTime();
    if (decelerateWheel) {
        speed_ -= wheelDeceleration * dt;
        if (speed_ <= 0) {
            speed_ = 0;
            Stopped();
            return;
        }
    } else if (speed_ < maxSpeed) {
        speed_ = std::min(maxSpeed, speed_ + wheelAcceleration * dt);
    } else {
        speed_ = maxSpeed;
    }
    SetAngle(angle_ - speed_ * dt * 45.0f / kSecondsPerSector);
}

int SpinTheWheelDialog::TargetSector(float r) const {
    float sum = 0;
    for (size_t i = 0; i < rewardableItems.size(); ++i) {
        sum += rewardableItems[i].probability;
        if (sum >= r) return static_cast<int>(i % 8);
    }
    return rewardableItems.empty() ? 0 : static_cast<int>((rewardableItems.size() - 1) % 8);
}

int SpinTheWheelDialog::DrawTargetSector() {
    const float sum = std::accumulate(rewardableItems.begin(), rewardableItems.end(), 0.0f,
                                      [](float s, const RewardableItem& i) { return s + i.probability; });
    std::uniform_real_distribution<float> pick(0, std::nextafter(sum, sum + 1));
    return TargetSector(pick(random_));
}

int SpinTheWheelDialog::CurrentSector() const {
    int a = static_cast<int>(angle_);
    if (isPinInTheBottom) {
        a += 180;
        if (a >= 360) a -= 360;
    }
    return std::clamp(a / 45, 0, 7);
}

float SpinTheWheelDialog::BrakingFor(int target) const {
    int d = CurrentSector() - target;
    while (d < 0) d += 8;
    while (d > 7) d -= 8;
    float braking = referentDeccelerations[static_cast<size_t>((d + 3) % 8)];
    // Within 3 degrees below a sector border brake less, within 3 above brake more.
    const float intoSector = std::fmod(angle_, 45.0f);
    if (intoSector > 42.0f) return braking - 0.1f;
    if (intoSector > 0.0f && intoSector < 3.0f) return braking + 0.1f;
    return braking;
}

void SpinTheWheelDialog::StopSpinning() {
    if (!wheelIsSpinning) return;
    const int target = DrawTargetSector();
    if (decelerateWheel) return;
    wheelDeceleration = BrakingFor(target);
    decelerateWheel = true;
    ShowControl(kControlNone);
    cancelInvoke(kAutoStop);
}

void SpinTheWheelDialog::Stopped() {
    if (engine::GameObject* close = closeButton.get()) close->setActive(true);
    ShowControl(kControlStopped);
    if (SpinTheWheelController* wheel = SpinTheWheelController::instance.get()) wheel->CheckSpinState();
    wheelIsSpinning = false;
    decelerateWheel = false;
    const int sector = CurrentSector();
    if (sector >= static_cast<int>(rewardableItems.size())) {
        engine::Log::error("SpinTheWheelDialog", "no bundle on sector " + std::to_string(sector));
        return;
    }
    EconomyConstants::rewardableItemStatic = std::make_shared<RewardableItem>(rewardableItems[static_cast<size_t>(sector)]);
    EconomyConstants::purchasableItemStatic = nullptr;
    UIManager::Show(DialogIDs::SpinCollectRewardDialog);
}

void SpinTheWheelDialog::BackPressed() {
    if (catAnimInProgress || isAutoSpinStarting) return;
    if (UIManager* ui = UIManager::instance.get(); ui && ui->IsThisDialogActive(DialogIDs::SpinCollectRewardDialog)) return;
    CloseButton();
}

void SpinTheWheelDialog::CloseButton() {
    if (catAnimInProgress || isAutoSpinStarting) return;
    if (!wheelIsSpinning) {
        UIManager::Close(DialogIDs::SpinTheWheelDialog);
        UIManager::Show(DialogIDs::MainMenu);
    } else if (!decelerateWheel) {
        StopSpinning();
    }
}

void SpinTheWheelDialog::SpinAgain() {
    if (wheelIsSpinning) return;
    // The rewarded video for "SpinAgain" answers through VideoWatchedForSpinAgain.
    engine::Log::warning("SpinTheWheelDialog", "no rewarded video can be asked for the wheel yet");
}

void SpinTheWheelDialog::VideoWatchedForSpinAgain() {
    if (dialogActive) StartSpinning();
}

} // namespace game
