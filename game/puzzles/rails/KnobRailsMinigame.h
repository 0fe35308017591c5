#pragma once
// Knobs on rails: knobs sit on a network of straight rails (`pathSegments`,
// plus, with `autoGenerateLinearSegments`, a chain through the children of
// `pathPointsParent`) that meet where they share a point object. A pressed
// knob follows the finger along its rail at most `maxMoveSpeed` units a
// second; at a rail's end it turns into the joining rail that points most
// the way the finger pulls (a score above 0.3, the earlier rail on a tie, and
// above its own rail's, so that a knob just turned never flips back and
// forth between two rails at the point). A step that would bring it closer
// than `minKnobDistance` to another knob is refused. Let go within `pathSnapDistance` of a point, it rests on the
// point, unless that would put it closer than `minKnobDistance` to another
// knob (it then stays where it is, so no two knobs are ever left stuck
// together). Solved on the release that leaves every knob within its
// `snapDistance` of its target point; a skip finishes with the knobs where
// they are. No sound, no reaction, no block of the back button.
//
// The point list (`allPathPoints`, which the knobs' targets index) holds each
// rail's start and end in rail order, each at its first appearance. The
// network is built and the knobs are put on it at wake; data whose knobs
// start too close to move, want a point that is not there, share a target or
// cannot reach theirs along the rails is reported then. A knob still held as
// the close-up closes is let go there as at a release.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/rails/PathSegment.h"
#include "game/puzzles/rails/RailKnob.h"

#include <string>
#include <vector>

namespace game {

class KnobRailsMinigame : public OnceFinishedController {
public:
    static constexpr float kNearEnough = 0.01f;      // a knob this near the finger's rail point stays
    static constexpr float kSegmentEnd = 0.1f;       // a knob this near a rail's end may turn
    static constexpr float kJunctionReach = 0.15f;   // a knob this near a point stands at it
    static constexpr float kMinTurnScore = 0.3f;     // a branch must point at least this much the finger's way

    KnobRailsMinigame() { actualMiniGameID = "KnobRailsMinigame"; }

    std::vector<engine::Handle<RailKnob>> allKnobs;
    std::vector<PathSegment> pathSegments;
    engine::Handle<engine::GameObject> pathPointsParent;
    bool autoGenerateLinearSegments = false;
    float pathSnapDistance = 0.3f;
    float minKnobDistance = 0.7f;
    float maxMoveSpeed = 5.0f;
    bool showReachableSegments = false;
    engine::Handle<RailKnob> draggedKnob;
    std::vector<engine::Handle<engine::GameObject>> allPathPoints;
    std::vector<PathSegment> debugReachableSegments;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    // The closest point to `p` on the rail from `s` to `e`.
    static engine::Vec3 GetClosestPointOnLineSegment(engine::Vec3 s, engine::Vec3 e, engine::Vec3 p);

    // Builds `allPathPoints` (and the chain's rails) from the authored data.
    void InitializePathNetwork();
    // The nearest point within `pathSnapDistance`, else the nearest rail position.
    engine::Vec3 SnapToNearestPathPoint(engine::Vec3 position) const;
    engine::Vec3 FindClosestPathPosition(engine::Vec3 position) const;
    // The index of the rail nearest `position` (the earlier on a tie); -1 with none.
    int FindSegmentKnobIsOn(engine::Vec3 position) const;
    // At a rail's end, turns into the joining rail that points most towards `finger`.
    void TrySwitchSegment(engine::Vec3 finger);
    // The rail itself, then every usable rail sharing an end point with it.
    std::vector<PathSegment> GetConnectedSegments(const PathSegment& segment) const;
    void CheckWinCondition();

    // The rail the dragged knob moves on; none when nothing is dragged.
    const PathSegment* currentDragSegment() const;

private:
    void LetGo();
    std::vector<PathSegment> NetworkSegments() const;
    bool TooCloseToOthers(engine::Vec3 at, const RailKnob* knob) const;

    int current_ = -1; // index of the current drag rail in pathSegments
};

} // namespace game
