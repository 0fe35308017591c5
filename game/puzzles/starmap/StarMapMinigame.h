#pragma once
// Star map: a press on a star starts a rubber-band line from it (the star
// turns orange, "drawLine"); while the finger is down the line follows it,
// and when the finger comes within 0.5 of a star unjoined to the
// line's star the two are joined ("drawLine") and a new rubber band starts
// from the star reached, so chains are drawn in one drag. A press on a
// drawn line removes it at once ("removeLine"). The release drops the
// rubber band; stars with a line stay orange, the others go white. Solved
// when the drawn pairs are the wanted pairs `finalConnections` (either
// direction), checked at each join and removal. Lines are copies of
// `lineRenderer` (a LineRenderer and a DrawnLine) under `lineRenderers`;
// FadeInLines and FadeOutLines fade them. A skip only finishes. Wanted
// pairs naming no star, a star twice, or one star twice are reported.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/starmap/MapStar.h"
#include "game/puzzles/starmap/StarLine.h"

#include "engine/render/LineRenderer.h"

#include <string>
#include <vector>

namespace game {

class StarMapMinigame : public OnceFinishedController {
public:
    StarMapMinigame() : OnceFinishedController("Minigame finished!") { actualMiniGameID = "StarMapMinigame"; }

    engine::Handle<engine::GameObject> lineRenderer;
    engine::Handle<engine::GameObject> lineRenderers;
    std::vector<engine::Handle<MapStar>> allStars;
    std::vector<engine::Vec2> allConnections;
    std::vector<engine::Vec2> finalConnections;
    engine::Color orangeColorForStars{1, 0.6f, 0.1f, 1};
    float reach = 0.5f;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void SpawnLine(engine::Vec3 at);
    int GetConnectionOrder(int a, int b) const;
    void CheckStarColors();
    void CheckFinish();
    void FadeInLines();
    void FadeOutLines();
    std::string Unsolvable() const override;

private:
    void DropRubberBand();
    void FadeLines(bool fadeIn);

    engine::Handle<MapStar> tempStar_;
    engine::Handle<engine::LineRenderer> currentLine_;
};

} // namespace game
