#pragma once
// Line drawing: the player taps one point and then another to join them with
// a line (a copy of `lineRendererPrefab` under `lineParent`, with a child
// "LineCollider" box along it), and taps a line away from the points (more
// than 0.5 from any) to remove it. Joining two points already joined draws
// nothing. A tap on the first point again keeps it chosen; pressing on one
// point and releasing on another chooses nothing. The puzzle is solved when
// every point holds exactly its wanted neighbours; a skip finishes it without
// drawing. The first choice is its own flag, so a point at the origin can be
// chosen.
//
// Wanted neighbours that are not symmetric, name no point, or name the point
// itself, points sharing an index, or a missing line template or parent make
// the data unsolvable: reported at wake with the puzzle's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/lines/DrawnLine.h"
#include "game/puzzles/lines/LineStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Physics2D.h"

#include <string>
#include <vector>

namespace game {

class LineDrawing : public OnceFinishedController {
public:
    static constexpr float kStarGuard = 0.5f;      // a line tap this near a point does nothing
    static constexpr float kLineTapRadius = 0.15f; // reach of a line tap
    static constexpr const char* kColliderName = DrawnLine::kColliderName;
    static constexpr const char* kLineLayer = "PuzzleLayer";

    LineDrawing() { actualMiniGameID = "LineDrawing"; }

    engine::Handle<engine::GameObject> tempZvezdaSjaj; // highlight of the first chosen point
    std::vector<engine::Handle<LineStar>> positions;
    int lineMask = static_cast<int>(engine::Physics2D::DefaultRaycastLayers);
    engine::Handle<engine::GameObject> lineRendererPrefab;
    engine::Handle<engine::GameObject> lineParent;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void FadeInLines();
    void FadeOutLines();
    void CheckFinish();

    std::string Unsolvable() const override;
    bool hasFirstStar() const { return hasFirstStar_; }
    std::vector<DrawnLine*> lines() const; // lines not being removed

private:
    LineStar* star(int index) const;
    void TapStar(LineStar* tapped);
    bool TapLine(engine::Vec2 screenPos);
    void DrawLine(LineStar* from, LineStar* to);
    void AddColliderToLine(engine::GameObject* line, engine::Vec3 s, engine::Vec3 e, float width);
    void ShinyStarControll();
    void FadeLines(bool fadeIn);

    engine::Handle<LineStar> tempPiece_;
    engine::Handle<LineStar> starPos1_;
    bool hasFirstStar_ = false;
};

} // namespace game
