/*
 * Ties string names to the members and methods of the key, the display and the minigame in the
 * engine's type registry.
 */
#include "game/puzzles/letters/LetterTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/letters/LetterDisplaysMinigame.h"

namespace game {

void registerLetterTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<LetterKey, engine::Behaviour>("LetterKey")
        .field("ID", &LetterKey::ID)
        .field("enterButton", &LetterKey::enterButton)
        .field("pressedState", &LetterKey::pressedState);
    reg.addComponent<LetterDisplay, engine::Behaviour>("LetterDisplay")
        .field("allLetters", &LetterDisplay::allLetters)
        .field("currentID", &LetterDisplay::currentID);
    // The base given is MiniGameInputController, not the direct C++ base OnceFinishedController.
    // `currentLetterIndex` and `blockWaitReset` are run-time state and are not registered. "Reset"
    // must stay spelled as the minigame passes it to invoke and cancelInvoke.
    reg.addComponent<LetterDisplaysMinigame, MiniGameInputController>("LetterDisplaysMinigame")
        .field("allButtons", &LetterDisplaysMinigame::allButtons)
        .field("displays", &LetterDisplaysMinigame::displays)
        .field("goodColor", &LetterDisplaysMinigame::goodColor)
        .field("badColor", &LetterDisplaysMinigame::badColor)
        .field("answerID", &LetterDisplaysMinigame::answerID)
        .field("resetDelay", &LetterDisplaysMinigame::resetDelay)
        .method("EnterPress", &LetterDisplaysMinigame::EnterPress)
        .method("Reset", &LetterDisplaysMinigame::Reset)
        .method("CheckFinish", &LetterDisplaysMinigame::CheckFinish);
}

} // namespace game
