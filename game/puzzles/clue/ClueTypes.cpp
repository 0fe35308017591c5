#include "game/puzzles/clue/ClueTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/clue/MorseLamp.h"

namespace game {

void registerClueTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<MorseLamp, engine::Behaviour>("MorseLamp")
        .field("dotDelay", &MorseLamp::dotDelay)
        .field("dashDelay", &MorseLamp::dashDelay)
        .field("spaceDelay", &MorseLamp::spaceDelay)
        .field("endMessageDelay", &MorseLamp::endMessageDelay)
        .field("morseMessage", &MorseLamp::morseMessage)
        .method("PlayMorseCodeMessage", &MorseLamp::PlayMorseCodeMessage);
}

} // namespace game
