/*
 * Publishes the keys, the carriage and the minigame to the shared TypeRegistry, so that their
 * public members can be reached by string name.
 */
#include "game/puzzles/typewriter/TypewriterTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/typewriter/TypewriterButton.h"
#include "game/puzzles/typewriter/TypewriterCarriage.h"
#include "game/puzzles/typewriter/TypewriterMinigame.h"

namespace game {

void registerTypewriterTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<TypewriterButton, engine::Behaviour>("TypewriterButton")
        .field("ID", &TypewriterButton::ID)
        .field("right", &TypewriterButton::right);
    reg.addComponent<TypewriterCarriage, engine::Behaviour>("TypewriterCarriage").field("ID", &TypewriterCarriage::ID);
    // Only the set-up is registered: handles, drag limits, slot positions and the word. What
    // changes during play, such as the written letters or the closed input, stays in private
    // members outside the registry. ResetAll is the one entry registered as a callable method, so
    // renaming it in C++ need not change the string it is registered under.
    reg.addComponent<TypewriterMinigame, MiniGameInputController>("TypewriterMinigame")
        .field("mainKazaljka", &TypewriterMinigame::mainKazaljka)
        .field("buttons", &TypewriterMinigame::buttons)
        .field("kazaljke", &TypewriterMinigame::kazaljke)
        .field("lettersLight", &TypewriterMinigame::lettersLight)
        .field("lettersGroup", &TypewriterMinigame::lettersGroup)
        .field("minX", &TypewriterMinigame::minX)
        .field("maxX", &TypewriterMinigame::maxX)
        .field("points", &TypewriterMinigame::points)
        .field("finalLettersList", &TypewriterMinigame::finalLettersList)
        .method("ResetAll", &TypewriterMinigame::ResetAll);
}

} // namespace game
