/*
 * Lets the player join points with lines and tap lines away, and finishes when the connections
 * match the wanted ones. Pressed remembers the point under the pointer; Released then calls
 * TapStar for a tap on that point or TapLine for a press that began off the points, and afterwards
 * refreshes the glows and tests for the finish. Each drawn line exists both as an object under
 * `lineParent` and as an entry in `currentConnections` of its two points, so drawing and removing
 * must change both. TapStar keeps the first choice between taps in `hasFirstStar_` and
 * `starPos1_`.
 */
#include "game/puzzles/lines/LineDrawing.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

// Returns the first problem found, or an empty string when there is none. The first loop rejects
// missing points, which is why the second can use each handle without testing it.
std::string LineDrawing::Unsolvable() const {
    if (positions.empty()) return "it has no points";
    if (!lineParent.get()) return "it has no line parent";
    const engine::GameObject* prefab = lineRendererPrefab.get();
    if (!prefab || !prefab->getComponent<engine::LineRenderer>() || !prefab->getComponent<DrawnLine>())
        return "its line template has no line renderer and line component";
    std::set<int> seen;
    for (size_t k = 0; k < positions.size(); ++k) {
        const LineStar* s = positions[k].get();
        if (!s) return "point " + std::to_string(k) + " is missing";
        if (!seen.insert(s->index).second) return "two points have index " + std::to_string(s->index);
    }
    for (const auto& handle : positions) {
        const LineStar* s = handle.get();
        const std::string name = "point " + std::to_string(s->index);
        for (int wanted : s->posibleConnections) {
            if (wanted == s->index) return name + " wants a line to itself";
            const LineStar* other = star(wanted);
            if (!other) return name + " wants point " + std::to_string(wanted) + ", which does not exist";
            const auto& back = other->posibleConnections;
            if (std::find(back.begin(), back.end(), s->index) == back.end())
                return name + " wants point " + std::to_string(wanted) + ", which does not want it back";
        }
        // A repeated neighbour can't be met either: {2, 2} needs two connections, but TapStar
        // refuses a second line between the same points.
        std::set<int> unique(s->posibleConnections.begin(), s->posibleConnections.end());
        if (unique.size() != s->posibleConnections.size()) return name + " wants one point twice";
    }
    return {};
}

LineStar* LineDrawing::star(int index) const {
    for (const auto& handle : positions)
        if (LineStar* s = handle.get(); s && s->index == index) return s;
    return nullptr;
}

// A line tapped away stays a child of `lineParent` until the frame ends. Skipping the `removed`
// ones lets the same two points be joined again at once and keeps fades off lines that are going.
std::vector<DrawnLine*> LineDrawing::lines() const {
    std::vector<DrawnLine*> out;
    if (const engine::GameObject* parent = lineParent.get())
        for (engine::GameObject* c : parent->children())
            if (DrawnLine* line = c->getComponent<DrawnLine>(); line && !line->removed) out.push_back(line);
    return out;
}

void LineDrawing::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* target = hit.gameObject();
    // Null when the press was not on a point, which is what sends the release to TapLine.
    tempPiece_ = target ? target->getComponent<LineStar>() : nullptr;
}

void LineDrawing::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (LineStar* pressed = tempPiece_.get()) {
        engine::GameObject* target = hit.gameObject();
        // Released elsewhere, the press chooses nothing, yet the steps below still run and forget
        // the pressed point.
        if (target && target == pressed->gameObject()) TapStar(pressed);
    } else if (!TapLine(screenPos)) {
        return; // too near a point: not even the finish test
    }
    tempPiece_ = nullptr;
    ShinyStarControll();
    CheckFinish();
}

void LineDrawing::TapStar(LineStar* tapped) {
    engine::GameObject* glow = tempZvezdaSjaj.get();
    if (!hasFirstStar_) {
        hasFirstStar_ = true;
        starPos1_ = tapped;
        if (glow) {
            glow->setActive(true);
            glow->transform().setPosition(tapped->transform().position());
        }
        return;
    }
    LineStar* first = starPos1_.get();
    // Comparing the indexes as well keeps a point from being joined to itself, since connections
    // are stored by index.
    if (first == tapped || (first && first->index == tapped->index)) return; // the first stays chosen
    if (first) {
        const std::vector<DrawnLine*> drawn = lines();
        const bool lineExists = std::any_of(drawn.begin(), drawn.end(),
                                            [&](const DrawnLine* l) { return l->Joins(first->index, tapped->index); });
        if (!lineExists) DrawLine(first, tapped);
    }
    // The choice ends whether a line was drawn, already existed, or the first point has gone since
    // it was chosen.
    hasFirstStar_ = false;
    starPos1_ = nullptr;
    if (glow) glow->setActive(false);
}

// Returns false only when the tap is too near a point; a tap that hits no line still returns true.
bool LineDrawing::TapLine(engine::Vec2 screenPos) {
    const engine::Vec3 w = puzzle::screenToWorld(screenPos);
    const engine::Vec2 p{w.x, w.y};
    for (const auto& handle : positions)
        if (const LineStar* s = handle.get()) {
            const engine::Vec3 at = s->transform().position();
            // Lines meet at their points, so a tap there could mean several of them. A distance of
            // exactly 0.5 passes.
            if (std::hypot(at.x - p.x, at.y - p.y) < kStarGuard) return false;
        }
    const uint32_t mask = static_cast<uint32_t>(lineMask);
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll(p, kLineTapRadius, mask)) {
        // The collider sits on a child object; the line component is on its parent.
        engine::GameObject* holder = c->gameObject()->parent();
        DrawnLine* line = holder ? holder->getComponent<DrawnLine>() : nullptr;
        if (!line || line->removed || c->gameObject()->name() != kColliderName) continue;
        // Both ends must forget the connection, or one point would go on counting a line that is
        // no longer there.
        if (LineStar* a = star(line->startpos)) a->RemoveConnection(line->endpos);
        if (LineStar* b = star(line->endpos)) b->RemoveConnection(line->startpos);
        line->removed = true; // gone at the end of the frame
        // The object outlives this call, so its collider is switched off now to keep later queries
        // in the frame from finding it.
        c->setEnabled(false);
        holder->world().destroy(holder);
        puzzle::fire("removeLine");
        // One tap removes one line, even where several cross.
        break;
    }
    return true;
}

// Needs a template that carries both a line renderer and a DrawnLine, as Unsolvable checks; both
// are used here without a test.
void LineDrawing::DrawLine(LineStar* from, LineStar* to) {
    engine::GameObject* copy = engine::instantiate(*lineRendererPrefab.get(), lineParent.get());
    copy->setActive(true);
    engine::LineRenderer* renderer = copy->getComponent<engine::LineRenderer>();
    const engine::Vec3 s = from->transform().position();
    const engine::Vec3 e = to->transform().position();
    // The points below are world positions, so the transform of `lineParent` must not be applied
    // to them.
    renderer->useWorldSpace = true;
    renderer->points = {{s.x, s.y, 0}, {e.x, e.y, 0}};
    AddColliderToLine(copy, s, e, renderer->width);
    DrawnLine* line = copy->getComponent<DrawnLine>();
    line->startpos = from->index;
    line->endpos = to->index;
    from->currentConnections.push_back(to->index);
    to->currentConnections.push_back(from->index);
    puzzle::fire("drawLine");
}

void LineDrawing::AddColliderToLine(engine::GameObject* line, engine::Vec3 s, engine::Vec3 e, float width) {
    engine::GameObject* holder = DrawnLine::AddCollider(line, s, e, width, gameObject()->parent());
    // The layer decides whether the query in TapLine finds the box, as it filters by `lineMask`.
    // Without a layer of that name the box takes the line's own.
    if (int layer = engine::Layers::nameToLayer(kLineLayer); layer >= 0) holder->setLayer(layer);
    else holder->setLayer(line->layer());
}

void LineDrawing::ShinyStarControll() {
    for (const auto& handle : positions)
        if (LineStar* s = handle.get()) s->ShowGlow();
}

void LineDrawing::CheckFinish() {
    // The emptiness test is needed because all_of accepts an empty list. An extra line also blocks
    // the finish: a point wanting {1, 3} and holding {1, 3, 4} fails on the count.
    if (!positions.empty() && std::all_of(positions.begin(), positions.end(), [](const engine::Handle<LineStar>& h) {
            const LineStar* s = h.get();
            return s && s->IsFullyConnected();
        }))
        Finish();
}

void LineDrawing::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void LineDrawing::FadeLines(bool fadeIn) {
    for (DrawnLine* line : lines()) line->Fade(fadeIn);
}
void LineDrawing::FadeInLines() { FadeLines(true); }
void LineDrawing::FadeOutLines() { FadeLines(false); }

} // namespace game
