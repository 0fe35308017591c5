/*
 * Lets one cog turn at a time: `blockClick_` is set before the cog is asked to turn and cleared in
 * its callback, once the new quarter has been judged. The test compares indices, not angles.
 */
#include "game/puzzles/roomN/CogsMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

std::string CogsMinigame::Unsolvable() const {
    if (allBlocks.empty()) return "there are no cogs";
    for (const auto& h : allBlocks) {
        if (!h.get()) return "a cog is missing";
        // Turns step the index through 0 to 3 and wrap, so a `solutionIndex` of 4 could never be
        // met.
        for (int quarter : {h->currentIndex, h->solutionIndex})
            if (quarter < 0 || quarter > 3)
                return h->gameObject()->name() + " has quarter " + std::to_string(quarter) + ", not 0 to 3";
    }
    return {};
}

AnimalCog* CogsMinigame::cogOf(engine::GameObject* o) const {
    AnimalCog* cog = o ? o->getComponent<AnimalCog>() : nullptr;
    for (const auto& h : allBlocks)
        if (cog && h.get() == cog) return cog;
    return nullptr;
}

void CogsMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (inputClosed() || blockClick_) return;
    if (isClick) {
        isAnimationActive = true;
        if (AnimalCog* cog = cogOf(hit.gameObject())) {
            blockClick_ = true;
            cog->Rotate([this] {
                CheckIfFinished();
                blockClick_ = false;
            });
        }
        puzzle::fire("pieceRelease");
    }
    // Drags get here as well, but not releases refused during a turn. The 0.3 s outlast the cog's
    // turn of 0.2 s.
    ReleaseExitIn(kExitSeconds, "EnableExitFromZZ");
}

void CogsMinigame::CheckIfFinished() {
    const bool done =
        puzzle::every(allBlocks, [](const AnimalCog& c) { return c.currentIndex == c.solutionIndex; });
    engine::Log::info(actualMiniGameID, std::string("CheckIfFinished : ") + (done ? "true" : "false"));
    if (done) Finish();
}

} // namespace game
