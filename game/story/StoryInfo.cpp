/*
 * Serves two animation events: one switches off its own object, the other plays a sound if a
 * SoundManager exists.
 */
#include "game/story/StoryInfo.h"

#include "engine/core/GameObject.h"
#include "game/level/audio/SoundManager.h"

namespace game {

void StoryInfo::DisableStoryInfoFromAnim() { gameObject()->setActive(false); }

void StoryInfo::PlaySoundForStoryBag() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(SoundItem::ButtonPositive);
}

} // namespace game
