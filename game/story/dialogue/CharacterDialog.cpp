/*
 * Switches a character's animation objects by comparing each slot's position with the requested
 * index.
 */
#include "game/story/dialogue/CharacterDialog.h"

#include "game/level/audio/SoundManager.h"

namespace game {

void CharacterDialog::ActivateSpineWithIndex(int index) {
    for (size_t i = 0; i < spineAnims.size(); ++i)
        if (engine::GameObject* o = spineAnims[i].get()) o->setActive(static_cast<int>(i) == index);
    // Depends on the index alone, so an empty slot 1 still plays the sound.
    if (index == 1)
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::DialogOpen);
}

} // namespace game
