#include "game/ui/presentation/RandomParticleLoopPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/LevelStatics.h"

namespace game {

void RandomParticleLoopPlayer::start() {
    const float first = levelRandom().range(playRate.x, playRate.y);
    const float interval = levelRandom().range(playRate.x, playRate.y);
    invokeRepeating("Play", first, interval);
}

void RandomParticleLoopPlayer::Play() {
    if (auto* particles = gameObject()->getComponent<engine::ParticleSystem>()) particles->play();
}

} // namespace game
