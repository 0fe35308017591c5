#pragma once
// One card of a pairs-memory puzzle, on an object with a 2D collider and a
// sprite renderer, its cover drawn over the symbol (its first child). The
// uncover fades the cover out over 0.15 s, the cover fades it in over 0.5 s
// from clear; while either runs the card refuses taps and its puzzle holds a
// block of the routine's name.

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

    void ImageShow();
    void ImageHide();
    bool BlockClick() const { return blockClick_; }
    // The symbol's name (its first child), empty without one.
    std::string SymbolName() const;
    float coverAlpha() const;

private:
    engine::Routine Fade(std::string block, bool show);

    bool blockClick_ = false;
};

} // namespace game
