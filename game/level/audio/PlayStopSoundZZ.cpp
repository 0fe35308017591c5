/*
 * Ties one sound to the enabled state of its object, going through the sound manager's instance
 * and doing nothing when there is none or the name is unknown.
 */
#include "game/level/audio/PlayStopSoundZZ.h"

#include "engine/log/Log.h"
#include "game/level/audio/SoundManager.h"

namespace game {

namespace {
constexpr const char* kPlay = "PlaySound";

std::optional<SoundItem> itemOf(const std::string& name) {
    const std::optional<SoundItem> item = soundItemFromName(name);
    if (!item) engine::Log::warning("PlayStopSoundZZ", "\"" + name + "\" names no sound");
    return item;
}
} // namespace

void PlayStopSoundZZ::onEnable() { invoke(kPlay, delay); }

void PlayStopSoundZZ::onDisable() {
    // The waiting start is cancelled before the manager is looked up, so it is dropped even when
    // no manager exists.
    cancelInvoke(kPlay);
    SoundManager* sounds = SoundManager::instance.get();
    if (!sounds) return;
    if (std::optional<SoundItem> item = itemOf(soundIDZZ)) sounds->StopSound(*item);
}

void PlayStopSoundZZ::PlaySound() {
    SoundManager* sounds = SoundManager::instance.get();
    if (!sounds) return;
    if (std::optional<SoundItem> item = itemOf(soundIDZZ)) sounds->PlaySound(*item, loopSound, soundVolume, 0);
}

} // namespace game
