/*
 * Offers two actions that look up their manager at each call and do nothing when it is absent,
 * without a log line.
 */
#include "game/room/zoom/SkipAddingZoomZoneMaterial.h"

#include "engine/log/Log.h"
#include "game/level/audio/SoundItem.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"

namespace game {

void SkipAddingZoomZoneMaterial::SetSoundVolumeTo(float volume) {
    // The name is resolved on each call, so a changed tempSoundItem takes effect at the next one;
    // an unknown name leaves every volume alone.
    const std::optional<SoundItem> item = soundItemFromName(tempSoundItem);
    if (!item) {
        engine::Log::warning("SkipAddingZoomZoneMaterial", "unknown sound \"" + tempSoundItem + "\"");
        return;
    }
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->ChangeVolume(*item, volume);
}

void SkipAddingZoomZoneMaterial::InvokeNormalReactionWithName(std::string reactionId) {
    if (ReactionController* bus = ReactionController::instance.get())
        bus->InvokeReaction(reactionId, CompletionType::Normal);
}

} // namespace game
