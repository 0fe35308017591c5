#pragma once
// Cupboard sliders: a pressed slider follows the pointer up and down, one to
// one, its local y held in [minY, maxY]; each slider is judged only when it
// is let go (`releaseReaction` after its test), and every release, also one
// with no slider held, runs the solve test: solved when every slider of
// `sliders` was last let go on its mark. A skip finishes with the sliders
// where they are. A slider whose mark its marker cannot reach within the
// range (or without marker or mark) is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/sliders/CupboardSlider.h"

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class CupboardSliders : public OnceFinishedController {
public:
    CupboardSliders() { actualMiniGameID = "CupboardSliders"; }

    std::vector<engine::Handle<CupboardSlider>> sliders;
    float minY = -2.07f;
    float maxY = 0.97f;
    std::string releaseReaction = "pieceRelease";

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

private:
    engine::Handle<CupboardSlider> slider_;
    engine::Vec3 tempStartPosition_{}; // world position of the held slider at the press
    engine::Vec3 pressPoint_{};        // the pointer in the world at the press
};

} // namespace game
