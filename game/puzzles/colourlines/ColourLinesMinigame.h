#pragma once
// Colour lines: a line is drawn from a pressed end dot, cell by cell, through
// free cells next to its end (nearer than `stepLimit`), found under the
// finger within `fingerRadius` on `lineMask`. Reaching the dot of its colour
// completes it; it cannot enter another colour's dot nor its own cells;
// crossing another colour's line wipes both lines; lifting the finger before
// the line is complete wipes it. Each colour draws on its own line renderer
// (colour c on `allLineRenderers` entry c - 1; "drawLine" at each segment).
// The finish test runs at a release with no line being drawn: solved when
// every dot is joined. A skip only finishes. Data with a colour that has not
// exactly two dots, no line renderer, or dots no chain of free cells joins
// is reported at wake.

#include "game/puzzles/colourlines/ColourCell.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/math/Vector.h"
#include "engine/render/LineRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ColourLinesMinigame : public OnceFinishedController {
public:
    ColourLinesMinigame() { actualMiniGameID = "ColourLinesMinigame"; }

    std::vector<engine::Handle<engine::LineRenderer>> allLineRenderers;
    std::vector<engine::Handle<ColourCell>> positions;
    uint32_t lineMask = 0xffffffffu;
    float fingerRadius = 0.15f;
    float stepLimit = 1.8f;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckLine(engine::LineRenderer* line, engine::Vec2 screenPos);
    void DrawLine(engine::LineRenderer* line, engine::Vec3 from, engine::Vec3 to);
    void RemoveLine(int colour);
    void CheckFinish();
    std::string Unsolvable() const override;

    bool drawing() const { return drawing_; }

private:
    engine::LineRenderer* lineOf(int colour) const;

    engine::Handle<ColourCell> tempPiece_;
    bool drawing_ = false;
    engine::Vec3 tempPos_{};
};

} // namespace game
