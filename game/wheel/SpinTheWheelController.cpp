/*
 * Decides which kind of spin is on offer and keeps that decision current. CheckSpinState is the
 * one place that chooses between free, video and locked; start, a taken free spin, the countdown's
 * end and the wheel dialog's stop all lead to it, and it raises the event that the menu button
 * redraws on. A press records what was chosen in wheelStatics, then swaps the main menu for the
 * wheel dialog, which reads those flags when enabled.
 */
#include "game/wheel/SpinTheWheelController.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/ui/UIManager.h"

#include <charconv>

namespace game {

namespace {

constexpr const char* kTag = "SpinTheWheelController";
constexpr const char* kCheck = "CheckSpinState";
constexpr const char* kCountdown = "CountdownStep";

engine::DateTime now() { return engine::Time::now().toLocalTime(); }

} // namespace

void SpinTheWheelController::start() {
    const std::string stored = settingsStore().getString(kLastFreeSpinKey, "");
    int64_t binary = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), binary);
    // The whole string has to be a number: trailing characters count as unreadable, just like a
    // parse error or a rejected date.
    const std::optional<engine::DateTime> read =
        !stored.empty() && ec == std::errc() && end == stored.data() + stored.size() ? engine::DateTime::tryFromBinary(binary)
                                                                                      : std::nullopt;
    if (!stored.empty() && !read) engine::Log::warning(kTag, "the stored last free spin cannot be read; a spin is free");
    // Ten days back is far beyond the 12-hour wait, so a first run or an unreadable value yields a
    // free spin.
    timeOfLastFreeSpin = read ? read->toLocalTime() : now().addSeconds(-10.0 * 86400);
    invoke(kCheck, 3.0f);
}

void SpinTheWheelController::onDestroy() {
    // A newer controller may have taken the slot already; it must not be cleared by the old one.
    if (instance.get() == this) instance = {};
}

void SpinTheWheelController::CheckSpinState() {
    // Stops the previous countdown before choosing again, so it neither runs on in an unlocked
    // state nor doubles when the wheel locks again.
    cancelInvoke(kCountdown);
    const double since = (now() - timeOfLastFreeSpin).totalSeconds();
    AdsManager* ads = AdsManager::instance.get();
    if (since > secondsBetweenFreeSpins) {
        wheelState = WheelState::FreeSpinAvailable;
    } else if (ads && ads->IsRewardedVideoReady(kVideoPlacement)) {
        wheelState = WheelState::VideoAvailable;
    } else {
        wheelState = WheelState::TimeLocked;
        timeOfNewAvailableSpin = timeOfLastFreeSpin.addSeconds(secondsBetweenFreeSpins);
        invokeRepeating(kCountdown, 0.0f, 1.0f);
    }
    wheelStateChanged.raise();
}

void SpinTheWheelController::CountdownStep() {
    secondsToNewSpin = (timeOfNewAvailableSpin - now()).totalSeconds();
    wheelTimeChanged.raise();
    // Evaluating again at zero is what ends the lock; that call also cancels this repeating step.
    if (secondsToNewSpin <= 0) CheckSpinState();
}

void SpinTheWheelController::MainSpinButtonClicked() {
    switch (wheelState) {
    case WheelState::Disabled:
    case WheelState::TimeLocked: return;
    case WheelState::FreeSpinAvailable:
        timeOfLastFreeSpin = now();
        // Stored and saved before the wheel opens, so quitting during the spin does not give the
        // free spin back.
        settingsStore().setString(kLastFreeSpinKey, std::to_string(timeOfLastFreeSpin.toBinary()));
        settingsStore().save();
        // The new timestamp makes the elapsed time about zero, so the state moves on to video or
        // locked straight away.
        CheckSpinState();
        wheelStatics.dailyRewardFreeOrVideo = "free";
        // Has to be set before Show below, because the dialog consumes it in onEnable.
        wheelStatics.autoStartWheelOnEnable = true;
        break;
    case WheelState::VideoAvailable:
        wheelStatics.dailyRewardFreeOrVideo = "rewarded_video";
        wheelStatics.videoReadyForSpin = true;
        break;
    }
    UIManager::Close(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::SpinTheWheelDialog);
}

engine::DateTime SpinTheWheelController::GetTimeOfNextAvailableFreeSpin() const {
    return timeOfLastFreeSpin.addSeconds(secondsBetweenFreeSpins);
}

std::string SpinTheWheelController::CountdownText(double secondsLeft) {
    // Negative time counts as zero and fractions are cut off: 5025.9 becomes 5025 and reads
    // "01h:23m".
    const int64_t s = secondsLeft > 0 ? static_cast<int64_t>(secondsLeft) : 0;
    if (s >= 3600) return engine::format("{0:00}h:{1:00}m", s / 3600, (s / 60) % 60);
    return engine::format("{0:00}m:{1:00}s", s / 60, s % 60);
}

} // namespace game
