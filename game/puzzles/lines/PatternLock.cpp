/*
 * Lets the player drag a chain through dots and marks the target pattern that the chain matches.
 * Pressed on a dot starts the chain through SpawnPointAt, Holding stretches the newest line to the
 * pointer and adds dots as it reaches them, and Released removes the lines and has
 * CheckCombination compare the chain. `currentPoints_` is the chain in drawing order,
 * `currentPoint_` its last dot, `tempLR_` the line being stretched and `lines_` all the lines of
 * the drag. The puzzle finishes once each pattern is done or when it is skipped.
 */
#include "game/puzzles/lines/PatternLock.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {
float distanceXY(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Puts dots and pointer on the plane z = 0, so the drawn lines stay flat whatever depth the dots
// have.
engine::Vec3 flat(engine::Vec3 p) { return {p.x, p.y, 0}; }
} // namespace

void PatternLock::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    PatternDot* pressed = o ? o->getComponent<PatternDot>() : nullptr;
    tempPiece_ = pressed;
    if (pressed) SpawnPointAt(*pressed);
}

// Adds a dot to the chain and starts a new line there. Both ends begin on the dot, so the line has
// no length until Holding moves its second point.
void PatternLock::SpawnPointAt(PatternDot& at) {
    currentPoint_ = &at;
    currentPoints_.push_back(&at);
    // Cleared first, so that without a template the previous line is not taken for the new one.
    tempLR_ = nullptr;
    if (const engine::GameObject* prefab = LRTemplate.get()) {
        engine::GameObject* copy = engine::instantiate(*prefab, gameObject());
        copy->transform().setPosition(transform().position());
        copy->transform().setEulerAngles({0, 0, 0});
        if (auto* line = copy->getComponent<engine::LineRenderer>()) {
            line->useWorldSpace = true;
            const engine::Vec3 p = flat(at.transform().position());
            line->points = {p, p};
        }
        copy->setActive(true);
        tempLR_ = copy;
        lines_.push_back(copy);
    }
    puzzle::fire(kClickReaction);
}

void PatternLock::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    // ClearLines empties `tempLR_`, so after a release this does nothing until a dot is pressed
    // again.
    if (solved() || !tempPiece_.get() || !tempLR_.get()) return;
    const engine::Vec3 finger = flat(puzzle::screenToWorld(screenPos));
    // Looks up `tempLR_` at each call, so the same lambda moves the new line once SpawnPointAt has
    // replaced the old one.
    const auto setEnd = [this](engine::Vec3 end) {
        if (engine::GameObject* line = tempLR_.get())
            if (auto* renderer = line->getComponent<engine::LineRenderer>(); renderer && renderer->points.size() >= 2)
                renderer->points[1] = end;
    };
    setEnd(finger);
    for (const auto& h : allPoints) {
        PatternDot* candidate = h.get();
        // Read afresh for each candidate, since a dot caught earlier in this loop becomes the one
        // the next step is measured from.
        PatternDot* current = currentPoint_.get();
        if (!candidate || !current || candidate == current) continue;
        // A dot joins a chain once; Unsolvable relies on this when it rejects patterns that repeat
        // a dot.
        if (std::find(currentPoints_.begin(), currentPoints_.end(), h) != currentPoints_.end()) continue;
        const engine::Vec3 at = flat(candidate->transform().position());
        // The pointer must be near the dot and the step short enough. With `range` 0.5 and
        // `maxRange` 2, a pointer 0.3 away catches a dot 1.5 from the last one, but not a dot
        // exactly 2 away.
        if (distanceXY(finger, at) < range && distanceXY(flat(current->transform().position()), at) < maxRange) {
            // The order matters: the old line is pinned to the dot, a new line starts there, and
            // its free end then goes to the pointer.
            setEnd(at);
            SpawnPointAt(*candidate);
            setEnd(finger);
        }
    }
}

void PatternLock::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    // Removes only the pictures of the lines; the chain stays for CheckCombination to read.
    ClearLines();
    CheckCombination();
}

void PatternLock::ClearLines() {
    for (const auto& h : lines_)
        if (engine::GameObject* line = h.get()) line->world().destroy(line);
    lines_.clear();
    tempLR_ = nullptr;
}

std::vector<int> PatternLock::chain() const {
    std::vector<int> ids;
    for (const auto& h : currentPoints_)
        if (const PatternDot* d = h.get()) ids.push_back(d->dotId);
    return ids;
}

// Marks the first pattern that equals the chain, then drops the chain whether or not one matched.
// An empty chain, from a release without a drag, matches nothing.
void PatternLock::CheckCombination() {
    const std::vector<int> ids = chain();
    for (PatternCombination& c : allCombinations) {
        // The sizes must agree before std::equal runs, because it reads as many target ids as the
        // chain has.
        if (c.finalCombination.size() != ids.size() || ids.empty()) continue;
        if (!std::equal(ids.begin(), ids.end(), c.finalCombination.begin()) &&
            !std::equal(ids.rbegin(), ids.rend(), c.finalCombination.begin()))
            continue;
        c.done = true;
        if (engine::GameObject* picture = c.turnOnObj.get()) picture->setActive(true);
        break;
    }
    currentPoints_.clear();
    currentPoint_ = nullptr;
    if (!allCombinations.empty() &&
        std::all_of(allCombinations.begin(), allCombinations.end(), [](const PatternCombination& c) { return c.done; }))
        Finish();
}

void PatternLock::OnControllerDisabled() {
    // a close-up shut mid-drawing drops the chain: no release will come for it
    ClearLines();
    currentPoints_.clear();
    currentPoint_ = nullptr;
    tempPiece_ = nullptr;
    OnceFinishedController::OnControllerDisabled();
}

void PatternLock::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void PatternLock::OnFinish() {
    // A skip can come in the middle of a drag, with lines still on screen.
    ClearLines();
    for (const auto& h : allPoints)
        if (PatternDot* d = h.get())
            if (auto* collider = d->gameObject()->getComponent<engine::Collider2D>()) collider->setEnabled(false);
}

const PatternDot* PatternLock::dot(int id) const {
    for (const auto& h : allPoints)
        if (const PatternDot* d = h.get(); d && d->dotId == id) return d;
    return nullptr;
}

std::string PatternLock::Unsolvable() const {
    if (allPoints.empty()) return "it has no dots";
    if (allCombinations.empty()) return "it has no patterns";
    const engine::GameObject* prefab = LRTemplate.get();
    if (!prefab || !prefab->getComponent<engine::LineRenderer>()) return "its line template has no line renderer";
    for (size_t k = 0; k < allCombinations.size(); ++k) {
        const std::vector<int>& ids = allCombinations[k].finalCombination;
        const std::string name = "pattern " + std::to_string(k);
        if (ids.empty()) return name + " is empty";
        std::set<int> seen;
        for (size_t i = 0; i < ids.size(); ++i) {
            const PatternDot* d = dot(ids[i]);
            if (!d) return name + " names dot " + std::to_string(ids[i]) + ", which does not exist";
            // A repeated dot could not be drawn, since Holding takes each dot once per chain.
            if (!seen.insert(ids[i]).second) return name + " names dot " + std::to_string(ids[i]) + " twice";
            // Uses the same limit as Holding, with equality on the failing side: for `maxRange` 2,
            // a step of 1.5 passes and one of exactly 2 is reported. The previous dot is known to
            // exist from the round before.
            if (i > 0 && distanceXY(dot(ids[i - 1])->transform().position(), d->transform().position()) >= maxRange)
                return name + " steps from dot " + std::to_string(ids[i - 1]) + " to dot " + std::to_string(ids[i]) +
                       ", farther than " + std::to_string(maxRange);
        }
    }
    return {};
}

} // namespace game
