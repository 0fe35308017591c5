#pragma once
// The text hint of the open mini-game. The first showing during one opening
// of a mini-game costs one hint (the hub forgets the paid one whenever a
// mini-game opens or finishes); the text is the table's entry for the
// running level and that mini-game, in the current language's font.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game {

class MinigameHintDialog : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> contentText;

    void onEnable() override;
    void SpendHint();
};

} // namespace game
