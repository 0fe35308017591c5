/*
 * Runs one spin of the wheel from the finger snap to the prize. StartSpinning launches the Snap
 * routine, which sets wheelIsSpinning; update then accelerates and turns the wheel until
 * StopSpinning, called by a press or the automatic timer, picks a target and a braking rate. When
 * the speed reaches zero, Stopped reads the sector, puts its bundle in the shared reward slot and
 * opens the collect dialog. The flags catAnimInProgress, wheelIsSpinning and decelerateWheel mark
 * these phases and decide which presses are accepted.
 */
#include "game/wheel/SpinTheWheelDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/ads/AdsManager.h"
#include "game/economy/EconomyStatics.h"
#include "game/economy/RemoteAssetDocuments.h"
#include "game/level/audio/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/wheel/SpinTheWheelController.h"
#include "game/wheel/SpinTheWheelReward.h"

#include <cmath>
#include <numeric>

namespace game {

namespace {
constexpr const char* kAutoStop = "StopSpinning";
// These are positions in controlButtons, as ShowControl compares them with the loop index.
constexpr int kControlAutoStart = 0, kControlStop = 1, kControlVideo = 2, kControlStopped = 3, kControlNone = 4;
constexpr float kStopControlDelay = 1.7f;
constexpr float kRollFadeIn = 1.0f;
constexpr float kPrepareAdsDelay = 0.5f;

SoundManager* sounds() { return SoundManager::instance.get(); }

} // namespace

void SpinTheWheelDialog::start() {
    speed_ = 0;
    ApplyRemoteRewards();
}

void SpinTheWheelDialog::ApplyRemoteRewards() {
    // Remote values go in before the labels are set, so the wheel shows what it will pay.
    for (RewardableItem& bundle : rewardableItems) RemoteAssetDocuments::apply(bundle);
    for (size_t i = 0; i < spinTheWheelRewards.size() && i < rewardableItems.size(); ++i)
        if (SpinTheWheelReward* label = spinTheWheelRewards[i].get()) label->SetReward(rewardableItems[i]);
}

void SpinTheWheelDialog::onEnable() {
    dialogActive = true;
    if (wheelStatics.autoStartWheelOnEnable) {
        // Cleared on use, so opening the dialog again does not start another spin by itself.
        wheelStatics.autoStartWheelOnEnable = false;
        if (engine::GameObject* close = closeButton.get()) close->setActive(false);
        ShowControl(kControlAutoStart);
        // Blocks closing and the back button during the 0.4 s before StartSpinning, when neither
        // of the other two flags is set yet.
        isAutoSpinStarting = true;
        invoke("StartSpinning", 0.4f);
    } else if (wheelStatics.videoReadyForSpin) {
        ShowControl(kControlVideo);
    }
    invoke("PrepareAds", kPrepareAdsDelay);
}

void SpinTheWheelDialog::onDisable() {
    cancelInvoke("PrepareAds");
    // A dialog hidden in the middle of a start or spin would otherwise reopen without its close
    // button.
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

// Keeps the angle from 0 up to 360, which the sector arithmetic relies on. Turning lowers the
// angle, so 5 less 12 gives -7 and wraps to 353.
void SpinTheWheelDialog::SetAngle(float degrees) {
    angle_ = std::fmod(degrees, 360.0f);
    if (angle_ < 0) angle_ += 360.0f;
    if (engine::GameObject* pivot = wheelPivot.get()) pivot->transform().setLocalEulerAngles({0, 0, angle_});
}

void SpinTheWheelDialog::StartSpinning() {
    if (engine::GameObject* close = closeButton.get()) close->setActive(false);
    if (wheelIsSpinning || catAnimInProgress) return;
    isAutoSpinStarting = false;
    // Set before the routine begins, so a second press during the snap is turned away by the check
    // above.
    catAnimInProgress = true;
    startRoutine(Snap(), "Snap");
}

// The wheel stays still until the first wait ends. The snap flag then gives way to wheelIsSpinning
// with no wait between them, so no press can slip in and start a second spin.
engine::Routine SpinTheWheelDialog::Snap() {
    co_await engine::WaitSeconds{kCatSnapSeconds};
    if (SoundManager* sound = sounds()) {
        sound->PlaySound(SoundItem::Wheel_Cat_Finger_Snap);
        sound->FadeInSound(SoundItem::Wheel_Rock_Loop, kRollFadeIn, true, 1.0f);
    }
    catAnimInProgress = false;
    ShowControl(kControlNone);
    wheelIsSpinning = true;
    decelerateWheel = false;
    if (hasAutoStop) {
        // The inner max keeps the upper bound from falling below the lower one, which the
        // distribution does not allow.
        std::uniform_real_distribution<float> pick(minAutoStopTime, std::max(minAutoStopTime, maxAutoStopTime));
        invoke(kAutoStop, pick(random_));
    }
    co_await engine::WaitSeconds{kStopControlDelay};
    // The automatic stop may have fired during the wait; offering the stop button then would be
    // pointless.
    if (wheelIsSpinning && !decelerateWheel) ShowControl(kControlStop);
}

// Speed is measured in sectors per kSecondsPerSector seconds, hence the factor 45 /
// kSecondsPerSector at the end. The frame in which braking reaches zero does not move the wheel,
// so the prize is read from the angle already on screen.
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

// Walks the running sum of probabilities until it reaches r. With 0.5, 0.3 and 0.2, r = 0.6 passes
// 0.5 and stops at 0.8, giving sector 1. If rounding leaves the sum just short of r, the last
// bundle is taken.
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
    // The distribution leaves out its upper bound; the next float above keeps the range non-empty
    // even when the probabilities add up to zero.
    std::uniform_real_distribution<float> pick(0, std::nextafter(sum, sum + 1));
    return TargetSector(pick(random_));
}

// Whole degrees divided by 45: angle 100 is sector 2. With the pin at the bottom it becomes 280,
// sector 6, and 200 wraps through 380 to 20, sector 0.
int SpinTheWheelDialog::CurrentSector() const {
    int a = static_cast<int>(angle_);
    if (isPinInTheBottom) {
        a += 180;
        if (a >= 360) a -= 360;
    }
    return std::clamp(a / 45, 0, 7);
}

// Looks up the braking rate by how many sectors the target lies from the current one. Current 2
// and target 5 give -3, wrapped to 5, and (5 + 3) % 8 picks entry 0. The table's order therefore
// depends on this offset of 3.
float SpinTheWheelDialog::BrakingFor(int target) const {
    int d = CurrentSector() - target;
    while (d < 0) d += 8;
    while (d > 7) d -= 8;
    float braking = referentDeccelerations[static_cast<size_t>((d + 3) % 8)];
    // Within 3 degrees below a sector border brake less, within 3 above brake more.
    const float intoSector = std::fmod(angle_, 45.0f);
    // The angle falls as the wheel turns, so at 44 it has just entered the sector and has further
    // to go than at 1; the correction evens out that difference.
    if (intoSector > 42.0f) return braking - 0.1f;
    if (intoSector > 0.0f && intoSector < 3.0f) return braking + 0.1f;
    return braking;
}

void SpinTheWheelDialog::StopSpinning() {
    if (!wheelIsSpinning) return;
    const int target = DrawTargetSector();
    if (decelerateWheel) return;
    wheelDeceleration = BrakingFor(target);
    // Speed divided by braking is the time left until standstill, so the loop fades out with the
    // wheel: speed 3 at braking 1.5 takes 2 s. The floor of 0.01 prevents a division by zero.
    if (SoundManager* sound = sounds()) sound->FadeOutSound(SoundItem::Wheel_Rock_Loop, speed_ / std::max(wheelDeceleration, 0.01f));
    decelerateWheel = true;
    ShowControl(kControlNone);
    // After a manual stop the pending timer is no longer needed and must not reach into a later
    // spin.
    cancelInvoke(kAutoStop);
}

void SpinTheWheelDialog::Stopped() {
    if (engine::GameObject* close = closeButton.get()) close->setActive(true);
    ShowControl(kControlStopped);
    // Refreshed before the collect dialog opens, since that dialog uses the state to choose
    // between staying at the wheel and returning to the menu.
    if (SpinTheWheelController* wheel = SpinTheWheelController::instance.get()) wheel->CheckSpinState();
    wheelIsSpinning = false;
    decelerateWheel = false;
    // The prize follows from where the wheel rests, not from the drawn target, so it matches what
    // the player sees.
    const int sector = CurrentSector();
    if (sector >= static_cast<int>(rewardableItems.size())) {
        engine::Log::error("SpinTheWheelDialog", "no bundle on sector " + std::to_string(sector));
        return;
    }
    const RewardableItem& won = rewardableItems[static_cast<size_t>(sector)];
    // Stores a copy, so the prize does not depend on this dialog's list; it must be in place
    // before Show, as the collect dialog reads it when enabled.
    EconomyConstants::rewardableItemStatic = std::make_shared<RewardableItem>(won);
    EconomyConstants::purchasableItemStatic = nullptr;
    UIManager::Show(DialogIDs::SpinCollectRewardDialog);
    if (!won.rewards.empty() && static_cast<int>(won.rewards.front().itemType) <= static_cast<int>(EconomyItemType::Skips))
        if (SoundManager* sound = sounds()) sound->PlaySound(SoundItem::Purchase_Coins);
}

void SpinTheWheelDialog::BackPressed() {
    if (catAnimInProgress || isAutoSpinStarting) return;
    // The back button belongs to the collect dialog while that is open; closing the wheel
    // underneath it would skip the collecting.
    if (UIManager* ui = UIManager::instance.get(); ui && ui->IsThisDialogActive(DialogIDs::SpinCollectRewardDialog)) return;
    CloseButton();
}

// At rest this leaves for the main menu, during a free run it acts as the stop button, and while
// braking it does nothing, so a spin cannot be abandoned before its prize.
void SpinTheWheelDialog::CloseButton() {
    if (catAnimInProgress || isAutoSpinStarting) return;
    if (!wheelIsSpinning) {
        UIManager::Close(DialogIDs::SpinTheWheelDialog);
        UIManager::Show(DialogIDs::MainMenu);
    } else if (!decelerateWheel) {
        StopSpinning();
    }
}

void SpinTheWheelDialog::PrepareAds() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    ads->InitializeAds();
    ads->RequestVideo(AdLocation::SpinAgain); // loaded ahead for the spin after this one
}

void SpinTheWheelDialog::SpinAgain() {
    if (wheelIsSpinning || catAnimInProgress) return;
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Log::warning("SpinTheWheelDialog", "no ads manager: no video to spin again for");
        return;
    }
    // A watched video answers through VideoWatchedForSpinAgain.
    if (ads->IsRewardedVideoReady(AdLocation::SpinAgain)) {
        ads->PlayVideoForItem(std::nullopt, AdLocation::SpinAgain);
    } else {
        engine::Log::info("SpinTheWheelDialog", "no video is ready to spin again for; one is asked for");
        // Nothing starts now; the player has to press again once the requested video has loaded.
        ads->RequestVideo(AdLocation::SpinAgain);
    }
}

void SpinTheWheelDialog::VideoWatchedForSpinAgain() {
    // The answer can arrive after the dialog was closed, and then no spin may start.
    if (!dialogActive) return;
    wheelStatics.dailyRewardFreeOrVideo = "rewarded_video";
    StartSpinning();
    // The next video loads while this spin runs, so the stop can offer it.
    if (AdsManager* ads = AdsManager::instance.get()) ads->RequestVideo(AdLocation::SpinAgain);
}

} // namespace game
