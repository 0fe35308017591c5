/*
 * Turns a press on a settings switch into one call on the controller that owns the setting. Sound,
 * music and vibration read the current static flag and pass its opposite, so no copy of the state
 * is kept here that could drift. Fullscreen leaves the flipping to its controller. With no
 * controller, the call changes nothing.
 */
#include "game/ui/settings/SettingsSwitches.h"

#include "engine/log/Log.h"
#include "game/analytics/EventLoggingController.h"
#include "game/level/audio/SoundManager.h"
#include "game/ui/presentation/ResolutionController.h"
#include "game/level/audio/VibrationController.h"

namespace game {

namespace {

SoundManager* soundManager() {
    SoundManager* manager = SoundManager::instance.get();
    if (!manager) engine::Log::warning("Settings", "no SoundManager: the switch is not changed");
    return manager;
}

} // namespace

void SettingsSwitches::ToggleSound() {
    if (SoundManager* manager = soundManager()) manager->SetSound(!SoundManager::soundOn);
}

void SettingsSwitches::ToggleMusic() {
    if (SoundManager* manager = soundManager()) manager->SetMusic(!SoundManager::musicOn);
}

void SettingsSwitches::ToggleVibration() {
    if (SoundManager* manager = soundManager()) {
        // The argument is worked out from the flag before the next line flips it, so the manager
        // receives the new value; flipping first would hand it the old one.
        manager->SetVibration(!VibrationController::vibrationOn);
        VibrationController::vibrationOn = !VibrationController::vibrationOn;
    }
}

void SettingsSwitches::ToggleFullscreen() {
    if (ResolutionController* screen = ResolutionController::instance.get()) screen->ToggleFullscreen();
    else engine::Log::warning("Settings", "no ResolutionController: the window mode is not changed");
}

// Without an analytics controller the event is dropped with no log line, so callers need no check
// of their own.
void SettingsSwitches::LogEvent(const std::string& name, platform::AnalyticsParameters parameters) {
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogEvent(name, std::move(parameters));
}

} // namespace game
