/*
 * Moves knobs along a graph of rails and finishes the puzzle once each knob rests near its target
 * point. Waking builds the point list, then puts the knobs on the network. After that a press
 * picks the knob and its rail, each hold call takes one step and may change rail, and letting go
 * settles the knob and tests for the win. The drag lives in `draggedKnob` and `current_`, which
 * Pressed sets and LetGo clears together. Steps, snapping and rail choice all rest on
 * GetClosestPointOnLineSegment. Unsolvable checks the same data and needs the point list built
 * first.
 */
#include "game/puzzles/rails/KnobRailsMinigame.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace game {

namespace {

using engine::GameObject;
using engine::Vec3;

Vec3 at(const GameObject* o) { return o->transform().position(); }

float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

// `v` made one unit long; the zero vector when shorter than `shortest`.
Vec3 unit(Vec3 v, float shortest) {
    const float length = v.length();
    return length > shortest ? v / length : Vec3{};
}

// Order matters here, because a knob's `targetPointIndex` counts into this list: rails A-B and B-C
// give A, B, C as 0, 1, 2, so reordering the rails renumbers the targets. Points are told apart by
// object, not by position, so two objects at one spot stay two points.
std::vector<engine::Handle<GameObject>> pointsOf(const std::vector<PathSegment>& segments) {
    std::vector<engine::Handle<GameObject>> points;
    auto add = [&](GameObject* p) {
        if (std::none_of(points.begin(), points.end(), [p](const auto& h) { return h.get() == p; })) points.emplace_back(p);
    };
    for (const PathSegment& s : segments) {
        if (!s.usable()) continue;
        add(s.startPoint.get());
        add(s.endPoint.get());
    }
    return points;
}

std::string nameOf(const RailKnob& knob) { return knob.gameObject()->name(); }

// Stream output keeps the messages short: 0.7 reads "0.7", where std::to_string would give
// "0.700000".
std::string text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

// Projects `p` on the rail's direction and clamps the result to the rail's length. From (0,0,0) to
// (4,0,0), a `p` of (5,2,0) projects to 5, is clamped to 4 and gives the end (4,0,0). A rail
// shorter than 0.001 has no usable direction, so its start is the answer.
Vec3 KnobRailsMinigame::GetClosestPointOnLineSegment(Vec3 s, Vec3 e, Vec3 p) {
    const float length = distance(e, s);
    if (length < 0.001f) return s;
    const Vec3 u = unit(e - s, 0.00001f);
    const float t = std::clamp(Vec3::dot(p - s, u), 0.0f, length);
    return s + u * t;
}

// The network must exist before the knobs are snapped to it, and both come before the base class
// wakes, so that whatever runs there sees the final points and knob positions.
void KnobRailsMinigame::awake() {
    InitializePathNetwork();
    for (const engine::Handle<RailKnob>& h : allKnobs)
        if (RailKnob* knob = h.get()) knob->transform().setPosition(SnapToNearestPathPoint(at(knob->gameObject())));
    OnceFinishedController::awake();
}

void KnobRailsMinigame::InitializePathNetwork() {
    // Replaces whatever list the data held. It is built even without a chain, since the next check
    // may return early.
    allPathPoints = pointsOf(pathSegments);
    GameObject* parent = pathPointsParent.get();
    if (!autoGenerateLinearSegments || !parent) return;
    // Written as `i + 1 < childCount()` so that a parent without children does not wrap below
    // zero. Children A, B, C give rails A-B and B-C; the chain is not closed back to A.
    for (size_t i = 0; i + 1 < parent->childCount(); ++i) {
        GameObject* a = parent->child(i);
        GameObject* b = parent->child(i + 1);
        if (std::none_of(pathSegments.begin(), pathSegments.end(), [&](const PathSegment& s) { return s.joins(a, b); }))
            pathSegments.emplace_back(a, b);
    }
    // Chain rails were appended after the authored ones, so points already listed keep their
    // indices and new ones follow.
    allPathPoints = pointsOf(pathSegments);
}

Vec3 KnobRailsMinigame::FindClosestPathPosition(Vec3 position) const {
    Vec3 best = position;
    // A negative distance means that no rail has been measured yet; with no usable rail `position`
    // comes back unchanged.
    float bestDistance = -1;
    for (const PathSegment& s : pathSegments) {
        if (!s.usable()) continue;
        const Vec3 c = GetClosestPointOnLineSegment(at(s.startPoint.get()), at(s.endPoint.get()), position);
        if (const float d = distance(c, position); bestDistance < 0 || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

Vec3 KnobRailsMinigame::SnapToNearestPathPoint(Vec3 position) const {
    if (allPathPoints.empty()) return position;
    const GameObject* nearest = nullptr;
    float nearestDistance = 0;
    for (const engine::Handle<GameObject>& h : allPathPoints) {
        const GameObject* p = h.get();
        if (!p) continue;
        if (const float d = distance(at(p), position); !nearest || d < nearestDistance) {
            nearest = p;
            nearestDistance = d;
        }
    }
    // A point wins over a nearer rail position: with a `pathSnapDistance` of 0.3, a knob lying on
    // a rail 0.25 from its end is still pulled to the end. At exactly 0.3 it is not.
    if (nearest && nearestDistance < pathSnapDistance) return at(nearest);
    return FindClosestPathPosition(position);
}

// At a junction several rails are equally near and the earliest is taken, whatever way the finger
// will go; TrySwitchSegment corrects the choice during the drag.
int KnobRailsMinigame::FindSegmentKnobIsOn(Vec3 position) const {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < pathSegments.size(); ++i) {
        const PathSegment& s = pathSegments[i];
        if (!s.usable()) continue;
        const float d = distance(GetClosestPointOnLineSegment(at(s.startPoint.get()), at(s.endPoint.get()), position), position);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// The drag keeps an index, not a pointer, because adding to `pathSegments` can move its elements.
// Use the returned pointer only while the vector is unchanged.
const PathSegment* KnobRailsMinigame::currentDragSegment() const {
    return current_ >= 0 && static_cast<size_t>(current_) < pathSegments.size() ? &pathSegments[static_cast<size_t>(current_)]
                                                                               : nullptr;
}

// The knob itself is skipped, as its own distance would otherwise block small steps. Exactly
// `minKnobDistance` apart is still allowed.
bool KnobRailsMinigame::TooCloseToOthers(Vec3 position, const RailKnob* knob) const {
    return std::any_of(allKnobs.begin(), allKnobs.end(), [&](const engine::Handle<RailKnob>& h) {
        const RailKnob* other = h.get();
        return other && other != knob && distance(position, at(other->gameObject())) < minKnobDistance;
    });
}

void KnobRailsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    GameObject* o = hit.gameObject();
    if (solved() || !o) return;
    RailKnob* knob = o->getComponent<RailKnob>();
    // Pressing an object that is not a knob stores null here, which also ends any earlier drag
    // state.
    draggedKnob = knob;
    current_ = -1;
    if (knob) current_ = FindSegmentKnobIsOn(at(knob->gameObject()));
}

void KnobRailsMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    RailKnob* knob = draggedKnob.get();
    const PathSegment* segment = currentDragSegment();
    if (!knob || solved() || !segment || !segment->usable()) return;
    const Vec3 k = at(knob->gameObject());
    Vec3 finger = puzzle::screenToWorld(screenPos);
    // Puts the finger at the knob's depth, so that the distance and the pull are not skewed by a
    // difference in z.
    finger.z = k.z;
    const Vec3 s = at(segment->startPoint.get());
    const Vec3 e = at(segment->endPoint.get());
    const Vec3 c = GetClosestPointOnLineSegment(s, e, finger);
    const float d = distance(c, k);
    // Also keeps the division by `d` below away from zero. Turning is still tried, because a
    // finger beyond the rail's end has that end as its closest point, and a knob waiting there
    // must be able to leave.
    if (d < kNearEnough) {
        TrySwitchSegment(finger);
        return;
    }
    // At speed 5 and a frame of 0.02 s the step is at most 0.1: a knob at x = 1 with its goal at x
    // = 3 goes to 1.1. Taking the smaller of the two keeps it from overshooting.
    const float step = std::min(d, maxMoveSpeed * engine::Time::deltaTime());
    // Projecting again puts the knob on the rail even if it was slightly off it, as after a turn
    // made up to `kJunctionReach` away from the junction.
    const Vec3 p = GetClosestPointOnLineSegment(s, e, k + (c - k) / d * step);
    // The whole step is refused, not shortened, and no turn is tried in that frame.
    if (TooCloseToOthers(p, knob)) return;
    knob->transform().setPosition(p);
    if (distance(p, s) < kSegmentEnd || distance(p, e) < kSegmentEnd) TrySwitchSegment(finger);
}

void KnobRailsMinigame::TrySwitchSegment(Vec3 finger) {
    const PathSegment* segment = currentDragSegment();
    const RailKnob* knob = draggedKnob.get();
    if (!segment || !segment->usable() || !knob) return;
    const Vec3 k = at(knob->gameObject());
    const GameObject* junction = nullptr;
    // The reach of 0.15 exceeds the 0.1 at which Holding calls this after a step, so such a call
    // finds its junction. A call from the middle of a rail finds none and changes nothing.
    if (distance(k, at(segment->startPoint.get())) < kJunctionReach) junction = segment->startPoint.get();
    else if (distance(k, at(segment->endPoint.get())) < kJunctionReach) junction = segment->endPoint.get();
    if (!junction) return;
    const Vec3 pull = unit(finger - k, 0.00001f);
    // The score is the cosine between the pull and the rail's direction away from the junction: 1
    // straight along it, 0 across, negative against. A finger on the knob gives a zero pull, hence
    // zero scores and no turn.
    auto scoreOf = [&](const PathSegment& rail) {
        const GameObject* far = rail.startPoint.get() == junction ? rail.endPoint.get() : rail.startPoint.get();
        return Vec3::dot(unit(at(far) - at(junction), 0.00001f), pull);
    };
    // the knob's own rail counts too: it leaves it only for one that points more the finger's way
    int chosen = -1;
    // With a pull of (0.6, 0.8) and the knob's own rail leading left, that rail scores -0.6 and
    // the bar is 0.3. A rail to the right scores 0.6, one going up 0.8, so the upward one is
    // taken.
    float best = std::max(kMinTurnScore, scoreOf(*segment));
    for (size_t i = 0; i < pathSegments.size(); ++i) {
        const PathSegment& candidate = pathSegments[i];
        if (static_cast<int>(i) == current_ || !candidate.usable() || !candidate.touches(junction)) continue;
        const float score = scoreOf(candidate);
        if (score > best) {
            best = score;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) return;
    current_ = chosen;
    if (showReachableSegments) debugReachableSegments = GetConnectedSegments(pathSegments[static_cast<size_t>(chosen)]);
}

std::vector<PathSegment> KnobRailsMinigame::GetConnectedSegments(const PathSegment& segment) const {
    std::vector<PathSegment> out{segment};
    for (const PathSegment& s : pathSegments)
        if (s.usable() && !(s == segment) && (s.touches(segment.startPoint.get()) || s.touches(segment.endPoint.get())))
            out.push_back(s);
    return out;
}

void KnobRailsMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (draggedKnob.get()) LetGo();
}

// Shared by a release and by the closing of the controller. The win is tested even when the
// resting place is refused, since the knob may already be within its `snapDistance` where it
// stands.
void KnobRailsMinigame::LetGo() {
    if (RailKnob* knob = draggedKnob.get()) {
        const Vec3 rest = SnapToNearestPathPoint(at(knob->gameObject()));
        if (!TooCloseToOthers(rest, knob)) knob->transform().setPosition(rest);
        CheckWinCondition();
    }
    draggedKnob = nullptr;
    current_ = -1;
    debugReachableSegments.clear();
}

void KnobRailsMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (draggedKnob.get()) LetGo();
}

void KnobRailsMinigame::CheckWinCondition() {
    for (const engine::Handle<RailKnob>& h : allKnobs) {
        const RailKnob* knob = h.get();
        // A missing knob or an index outside the list blocks the win, as does a missing target
        // object.
        if (!knob || knob->targetPointIndex < 0 || static_cast<size_t>(knob->targetPointIndex) >= allPathPoints.size())
            return;
        const GameObject* target = allPathPoints[static_cast<size_t>(knob->targetPointIndex)].get();
        if (!target || distance(at(knob->gameObject()), at(target)) > knob->snapDistance) return;
    }
    Finish();
}

void KnobRailsMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string KnobRailsMinigame::Unsolvable() const {
    if (allKnobs.empty()) return "it has no knobs";
    if (std::none_of(pathSegments.begin(), pathSegments.end(), [](const PathSegment& s) { return s.usable(); }))
        return "no rail has both its ends";
    if (maxMoveSpeed <= 0) return "maxMoveSpeed " + text(maxMoveSpeed) + " never moves a knob";
    // the rails' groups of joined points
    std::vector<size_t> group(allPathPoints.size());
    std::iota(group.begin(), group.end(), size_t{0});
    // Follows the links to the group's representative, shortening the path on the way, so that two
    // points are connected by rails exactly when their results match.
    auto find = [&](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    auto indexOf = [&](const GameObject* p) {
        for (size_t i = 0; i < allPathPoints.size(); ++i)
            if (allPathPoints[i].get() == p) return i;
        return allPathPoints.size();
    };
    // Joins the groups of each rail's two ends. Rails 0-1 and 2-3 leave two groups, so a knob on
    // the first rail cannot reach point 3. Each usable end must be in `allPathPoints`, or its
    // index would lie past `group`.
    for (const PathSegment& s : pathSegments)
        if (s.usable()) group[find(indexOf(s.startPoint.get()))] = find(indexOf(s.endPoint.get()));
    for (size_t a = 0; a < allKnobs.size(); ++a) {
        const RailKnob* knob = allKnobs[a].get();
        if (!knob) return "knob " + std::to_string(a) + " is missing";
        const std::string name = nameOf(*knob);
        if (!knob->gameObject()->getComponent<engine::Collider2D>()) return name + " has no collider to be pressed by";
        const int target = knob->targetPointIndex;
        if (target < 0 || static_cast<size_t>(target) >= allPathPoints.size() || !allPathPoints[static_cast<size_t>(target)].get())
            return name + " wants point " + std::to_string(target) + " of " + std::to_string(allPathPoints.size());
        if (knob->snapDistance < 0) return name + " has a negative snapDistance";
        const int on = FindSegmentKnobIsOn(at(knob->gameObject()));
        // The index is not -1 here, because a usable rail was found above. Testing the rail's
        // start is enough, as both its ends are in one group.
        const PathSegment& rail = pathSegments[static_cast<size_t>(on)];
        if (find(indexOf(rail.startPoint.get())) != find(static_cast<size_t>(target)))
            return name + " cannot reach its target along the rails";
        // Starting at `a + 1` looks at each pair once. A missing second knob or a bad target of
        // its own is skipped here and reported when the outer loop reaches it.
        for (size_t b = a + 1; b < allKnobs.size(); ++b) {
            const RailKnob* other = allKnobs[b].get();
            if (!other) continue;
            if (distance(at(knob->gameObject()), at(other->gameObject())) < minKnobDistance)
                return name + " and " + nameOf(*other) + " start closer than " + text(minKnobDistance) +
                       " and cannot move";
            const int otherTarget = other->targetPointIndex;
            if (otherTarget < 0 || static_cast<size_t>(otherTarget) >= allPathPoints.size()) continue;
            const GameObject* p = allPathPoints[static_cast<size_t>(target)].get();
            const GameObject* q = allPathPoints[static_cast<size_t>(otherTarget)].get();
            // The sum is the farthest apart two knobs can be while both count as placed. Targets
            // 0.2 apart with snap distances of 0.2 allow 0.6, too little for a minimum of 0.7; a
            // shared target allows only 0.4.
            if (q && distance(at(p), at(q)) + knob->snapDistance + other->snapDistance < minKnobDistance)
                return name + " and " + nameOf(*other) + " want targets too close to hold both";
        }
    }
    return {};
}

} // namespace game
