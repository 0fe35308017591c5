/*
 * Turns a sound id into a delayed sound manager call. The public operations differ only in the
 * action they hand to Start, which finds the entry at once and launches a separate routine for
 * each call; the sound name and the manager are looked up only after the delay.
 */
#include "game/level/audio/AnimationSounds.h"

#include "engine/log/Log.h"
#include "game/level/audio/SoundManager.h"

#include <algorithm>

namespace game {

void AnimationSounds::PlaySound(std::string id) { Start(id, Action::Play); }
void AnimationSounds::StopSound(std::string id) { Start(id, Action::Stop); }
void AnimationSounds::FadeInSound(std::string id) { Start(id, Action::FadeIn); }
void AnimationSounds::FadeOutSound(std::string id) { Start(id, Action::FadeOut); }

void AnimationSounds::Start(const std::string& id, Action action) {
    auto it = std::find_if(animSounds.begin(), animSounds.end(), [&](const AnimSound& s) { return s.animSoundID == id; });
    if (it == animSounds.end()) {
        engine::Log::error("AnimationSounds", "anim sound not found: " + id);
        return;
    }
    startRoutine(After(*it, action));
}

// Takes the entry by value because the routine outlives the call: a reference into animSounds
// could dangle if the list changed during the wait.
engine::Routine AnimationSounds::After(AnimSound s, Action action) {
    if (s.delay > 0) co_await engine::WaitSeconds{s.delay};
    SoundManager* sounds = SoundManager::instance.get();
    const std::optional<SoundItem> item = soundItemFromName(s.soundItem);
    // Without a sound manager the routine ends silently, even when the name is invalid.
    if (!sounds) co_return;
    if (!item) {
        engine::Log::warning("AnimationSounds", "\"" + s.soundItem + "\" names no sound");
        co_return;
    }
    switch (action) {
    case Action::Play: sounds->PlaySound(*item, s.loopSound, s.soundVolume, 0); break;
    case Action::Stop: sounds->StopSound(*item); break;
    case Action::FadeIn: sounds->FadeInSound(*item, s.fadeLength, s.loopSound, s.soundVolume); break;
    case Action::FadeOut: sounds->FadeOutSound(*item, s.fadeLength); break;
    }
}

} // namespace game
