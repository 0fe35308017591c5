#pragma once
// One character of the girl-and-cat dialogue: its expression, its speech
// text and its animation objects, of which at most one is shown.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/story/dialogue/DialogText.h"
#include "game/story/dialogue/Expressions.h"

#include <vector>

namespace game {

class CharacterDialog : public engine::Behaviour {
public:
    engine::Handle<Expressions> characterExpression;
    engine::Handle<DialogText> dialogText;
    std::vector<engine::Handle<engine::GameObject>> spineAnims;

    // Shows the animation object of that index and hides the others (-1
    // hides all); index 1 also plays the dialog-open sound.
    void ActivateSpineWithIndex(int index);
};

} // namespace game
