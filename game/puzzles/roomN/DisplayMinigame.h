#pragma once
// A display of fields toggled by click releases (DisplayField), solved when
// every field's state equals its `solutionState`, tested after each toggle
// (a display laid out solved is judged at the first toggle that restores
// it). Every click release fires "pieceRelease". A skip finishes 0.5 s later.
// A display without fields is reported at wake.

#include "game/puzzles/roomN/DisplayField.h"
#include "game/puzzles/designs/LateClosingController.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class DisplayMinigame : public LateClosingController {
public:
    DisplayMinigame() { actualMiniGameID = "DisplayMinigame"; }

    std::vector<engine::Handle<DisplayField>> allBlocks;

    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void CheckGameFinished();
    std::string Unsolvable() const override;
};

} // namespace game
