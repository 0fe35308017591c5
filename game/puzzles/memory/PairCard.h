#pragma once
// One card of a pairs-memory puzzle, on an object with a 2D collider and a
// sprite renderer, its cover drawn over the symbol (its first child). The
// uncover fades the cover out (over 0.15 s by default), the cover fades it
// in from clear (0.5 s), after an optional delay; when the sprite is the
// card's face instead, the uncover fades it in and the cover out. While
// either runs the card refuses taps and its puzzle holds a block of the
// routine's name.

#include "game/level/minigame/MiniGameInputController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace game {

class PairCard : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 0.15f;
    static constexpr float kHideSeconds = 0.5f;

    int pairingId = 0;
    engine::Handle<MiniGameInputController> owner; // the puzzle that holds the blocks

    void ImageShow(float seconds = kShowSeconds, bool spriteIsFace = false);
    void ImageHide(float seconds = kHideSeconds, bool spriteIsFace = false, float delay = 0);
    bool BlockClick() const { return fading_ > 0; }
    // The symbol can be seen (the cover not whole, or the face not clear).
    bool Shown(bool spriteIsFace) const { return spriteIsFace ? coverAlpha() > 0 : coverAlpha() < 1; }
    // The symbol's name (its first child), empty without one.
    std::string SymbolName() const;
    float coverAlpha() const;

private:
    engine::Routine Fade(std::string block, float from, float to, float seconds, float delay);

    int fading_ = 0; // fades running
};

} // namespace game
