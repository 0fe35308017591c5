#pragma once
// Sliders on straight paths (DraggableOnLineObject) in one close-up: the
// mini-game finishes, once, when every slider has been dragged (or slid by a
// click) as far as its trigger point. A skip puts every slider at the end of
// its path first. Each slider raises its own reaction as it passes its
// trigger point, as it does anywhere.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/room/mechanics/DraggableOnLineObject.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class PathSlidersMinigame : public OnceFinishedController {
public:
    PathSlidersMinigame() { actualMiniGameID = "PathSlidersMinigame"; }

    std::vector<engine::Handle<DraggableOnLineObject>> sliders;

    void update() override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    // Every slider is at or past its trigger point.
    bool AllPulled() const;
};

} // namespace game
