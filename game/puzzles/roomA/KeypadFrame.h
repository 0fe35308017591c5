#pragma once
// A mini-game frame with no input of its own: it finishes when the scene
// calls Finish (bound to whatever its close-up shows) or on a skip. A Finish
// that arrives while its close-up is shut is held until it opens, and only
// the first one counts.

#include "game/puzzles/designs/OnceFinishedController.h"

namespace game {

class KeypadFrame : public OnceFinishedController {
public:
    KeypadFrame() { actualMiniGameID = "KeypadFrame"; }

    void MiniGameSkipped() override;
};

} // namespace game
