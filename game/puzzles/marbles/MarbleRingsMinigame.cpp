/*
 * Turns one ring of marbles per press and release, then compares the marbles' colours with the
 * marks. Pressed remembers the ring, and Released gathers the marbles on its circle as its
 * children and starts the Turn routine. Turn moves ring and marbles separately, hands each marble
 * to the nearest ring and calls CheckIfFinished. blockClick_ is set from the release to the end of
 * that check, so no second gesture changes the parents during a turn.
 */
#include "game/puzzles/marbles/MarbleRingsMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace game {

namespace {
// A fifth of a full circle; negative angles turn clockwise when x points right and y up.
constexpr float kTurn = -72.0f;
constexpr float kExitSeconds = 0.2f;

float distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
// The first of `items` nearest to `at` (3D distance, the first of equal ones); null when none.
template <class T> T* nearestTo(const std::vector<engine::Handle<T>>& items, engine::Vec3 at) {
    T* best = nullptr;
    for (const engine::Handle<T>& h : items)
        if (T* item = h.get();
            item && (!best || distance(item->transform().position(), at) < distance(best->transform().position(), at)))
            best = item;
    return best;
}
// `p` turned by `degrees` about the z axis through `centre`.
engine::Vec3 turned(engine::Vec3 p, engine::Vec3 centre, float degrees) {
    // For -72 degrees, a point 2.55 to the right of the centre ends about 0.79 right of it and
    // 2.43 below.
    const float r = degrees / 57.29578f, c = std::cos(r), s = std::sin(r);
    const float x = p.x - centre.x, y = p.y - centre.y;
    return {centre.x + c * x - s * y, centre.y + s * x + c * y, p.z};
}
} // namespace

std::string MarbleRingsMinigame::Unsolvable() const {
    if (finishPoints.empty()) return "there are no marks";
    if (allBlocks.empty()) return "there are no rings";
    std::map<MarbleType, int> marks, marbles;
    for (const auto& m : finishPoints)
        if (m.get()) ++marks[m->marbleType];
    for (const auto& b : allBalls)
        if (b.get()) ++marbles[b->marbleType];
    // Only a shortage counts: three marks with two marbles of their colour are reported, while
    // spare marbles are fine. Looking up a colour that no marble has adds it with a count of 0.
    for (const auto& [type, count] : marks)
        if (marbles[type] < count)
            return std::to_string(count) + " marks want " + std::string(engine::enumName(type)) + ", " +
                   std::to_string(marbles[type]) + " marbles have it";
    return {};
}

MarbleRing* MarbleRingsMinigame::ringOf(engine::GameObject* o) const { return o ? o->getComponent<MarbleRing>() : nullptr; }

void MarbleRingsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    MarbleRing* ring = ringOf(hit.gameObject());
    if (!ring || inputClosed() || blockClick_) return;
    isAnimationActive = true;
    tempBlock_ = ring;
}

void MarbleRingsMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    MarbleRing* ring = tempBlock_.get();
    if (!ring || inputClosed() || blockClick_) return;
    // the back button is let go after every release that follows a ring press
    ReleaseExitIn(kExitSeconds, "EnableExitFromZZ");
    // The release may be over any ring, but the one pressed is the one that turns.
    if (!ringOf(hit.gameObject())) {
        tempBlock_ = nullptr;
        return;
    }
    blockClick_ = true;
    SetupMarblesForBlock(*ring);
    startRoutine(Turn(engine::Handle<MarbleRing>(ring)), "Turn");
}

void MarbleRingsMinigame::SetupMarblesForBlock(MarbleRing& pressed) {
    // The children are collected first and moved afterwards, because setParent changes the child
    // lists that the loops walk through.
    std::vector<engine::GameObject*> collected;
    for (const auto& h : allBlocks) {
        MarbleRing* ring = h.get();
        if (!ring) continue;
        for (engine::GameObject* child : ring->gameObject()->children()) {
            // Measured in the pressed ring's own units, so its scale does not matter. With a
            // radius of 2.55, a child at local (1.53, 2.04) lies exactly on the circle. Children
            // of other rings are included, which is how a marble at a crossing changes rings.
            const engine::Vec3 local = pressed.transform().inverseTransformPoint(child->transform().position());
            if (std::abs(std::hypot(local.x, local.y) - pressed.radius) <= tolerance) collected.push_back(child);
        }
    }
    for (engine::GameObject* o : collected) o->setParent(pressed.gameObject());
}

MarblePiece* MarbleRingsMinigame::nearestMark(engine::Vec3 at) const { return nearestTo(finishPoints, at); }

engine::Routine MarbleRingsMinigame::Turn(engine::Handle<MarbleRing> handle) {
    struct Moving {
        engine::Handle<engine::GameObject> marble;
        engine::Vec3 from, to;
        bool hasTarget;
    };
    engine::Transform& ring = handle->transform();
    const engine::Vec3 start = ring.localEulerAngles(), centre = ring.position();
    std::vector<Moving> moving;
    for (engine::GameObject* child : handle->gameObject()->children())
        if (child->getComponent<MarblePiece>()) {
            const engine::Vec3 from = child->transform().position();
            // The target is the mark nearest to where the turn would carry the marble. Ending on a
            // mark's exact position keeps small errors from adding up over many turns.
            const MarblePiece* mark = nearestMark(turned(from, centre, kTurn));
            moving.push_back({engine::Handle<engine::GameObject>(child), from,
                              mark ? mark->transform().position() : from, mark != nullptr});
        }
    // A separate loop, since moving a marble out while walking the ring's children would change
    // that list.
    for (const Moving& m : moving) m.marble->setParent(gameObject()); // off the ring while it turns
    for (float elapsed = 0;;) {
        elapsed += engine::Time::deltaTime();
        // Eases in and out: a quarter of the time gives s = 0.15625, or 11.25 of the 72 degrees,
        // and half the time gives half the turn.
        const float u = std::clamp(elapsed / turnSeconds, 0.0f, 1.0f), s = u * u * (3 - 2 * u);
        // `ring` is a plain reference, so the handle has to confirm after each wait that the
        // object still exists.
        if (!handle.get()) co_return;
        ring.setLocalEulerAngles({start.x, start.y, start.z + s * kTurn});
        // Marbles take the straight line to their marks, not the arc, with the same easing as the
        // ring, so both arrive together.
        for (const Moving& m : moving)
            if (engine::GameObject* o = m.marble.get(); o && m.hasTarget)
                o->transform().setPosition(m.from + (m.to - m.from) * s);
        if (elapsed >= turnSeconds) break;
        co_await engine::NextFrame{};
    }
    ring.setLocalEulerAngles({start.x, start.y, start.z + kTurn});
    for (const Moving& m : moving) {
        engine::GameObject* o = m.marble.get();
        if (!o) continue;
        if (m.hasTarget) o->transform().setPosition(m.to);
        // Nearness is to the ring's centre, and the first in allBlocks wins a tie. The choice does
        // not limit later turns, as SetupMarblesForBlock searches the children of all rings.
        if (MarbleRing* nearest = nearestTo(allBlocks, o->transform().position())) o->setParent(nearest->gameObject());
    }
    tempBlock_ = nullptr;
    // The check comes before input reopens, so it sees the marbles at rest.
    CheckIfFinished();
    blockClick_ = false;
}

void MarbleRingsMinigame::CheckIfFinished() {
    for (const auto& h : finishPoints) {
        const MarblePiece* mark = h.get();
        if (!mark) return;
        // Each mark is judged by its nearest marble, however far away; marbles that are nearest to
        // no mark have no say.
        const MarblePiece* nearest = nearestTo(allBalls, mark->transform().position());
        if (!nearest || nearest->marbleType != mark->marbleType) return;
    }
    Finish();
}

// Released passes this method's name as a string, so a rename has to be made there too.
void MarbleRingsMinigame::EnableExitFromZZ() { isAnimationActive = false; }

} // namespace game
