#pragma once
// Cogs with animals on them. A click release on a cog turns it a quarter
// (AnimalCog::Rotate); clicks during a turn are refused, and every click
// release fires "pieceRelease". Each release holds the back button until
// 0.3 s after the last one ("EnableExitFromZZ"). Solved, tested at the end
// of each turn, when every cog stands on its `solutionIndex`. A skip turns
// nothing and finishes 0.5 s later. Cogs whose quarters are not 0 to 3 are
// reported at wake.

#include "game/puzzles/roomN/AnimalCog.h"
#include "game/puzzles/designs/LateClosingController.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class CogsMinigame : public LateClosingController {
public:
    static constexpr float kExitSeconds = 0.3f;

    CogsMinigame() { actualMiniGameID = "CogsMinigame"; }

    std::vector<engine::Handle<AnimalCog>> allBlocks;

    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void CheckIfFinished();
    std::string Unsolvable() const override;

    bool turning() const { return blockClick_; }

private:
    AnimalCog* cogOf(engine::GameObject* o) const;

    bool blockClick_ = false;
};

} // namespace game
