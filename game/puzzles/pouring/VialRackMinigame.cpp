/*
 * Runs a rack of vials that are dragged freely and poured onto one another, layer by layer over
 * time. A press picks up a vial, and a release that is no click starts a routine that looks for a
 * vial under the drop point and moves the top run across. pours_ lists the pours in progress, so
 * that neither vial of a pair can be picked up or poured into meanwhile. Each finished pour starts
 * a delayed check that counts the single-coloured vials. Solution plays the same drops on lists of
 * colour pairs, bottom first, to test the data.
 */
#include "game/puzzles/pouring/VialRackMinigame.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/drag/PieceDrag.h"
#include "game/puzzles/pouring/PourSearch.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kPressReaction = "piecePress";
constexpr const char* kReleaseReaction = "pieceRelease";
const engine::Vec3 kPourOffset{2.5f, 2.5f, 0};

bool single(const std::vector<int>& pairs) {
    // The size test comes first, so front is never read from an empty list. A pair of -1 is no
    // colour and cannot make a vial single.
    return static_cast<int>(pairs.size()) >= RackVial::kPairLayers && pairs.front() >= 0 &&
           std::all_of(pairs.begin(), pairs.end(), [&](int p) { return p == pairs.front(); });
}
int singles(const std::vector<std::vector<int>>& state) {
    return static_cast<int>(std::count_if(state.begin(), state.end(), single));
}
} // namespace

std::optional<VialRackMinigame::Drops> VialRackMinigame::Solution(const std::vector<std::vector<int>>& pairs,
                                                                  int capacity) {
    auto drop = [capacity](const pouring::Layers& now, size_t a, size_t b) -> std::optional<pouring::Layers> {
        // Unlike in the tube row, the colours need not match: any top run may land on any vial
        // with room.
        if (now[a].empty() || static_cast<int>(now[b].size()) >= capacity) return std::nullopt;
        pouring::Layers next = now;
        const int top = next[a].back();
        // With a capacity of 4, {0, 1, 1} dropped on {2, 2, 2} moves one layer and leaves {0, 1}
        // and {2, 2, 2, 1}.
        while (!next[a].empty() && next[a].back() == top && static_cast<int>(next[b].size()) < capacity) {
            next[b].push_back(top);
            next[a].pop_back();
        }
        return next;
    };
    auto done = [](const pouring::Layers& now, const pouring::Layers& start) {
        // The count must be exact, and the start itself is no solution even if it already has the
        // right count, because the finish is only checked after a pour.
        return now != start && singles(now) == kSolvedVials;
    };
    return pouring::shortestMoves(pairs, drop, done);
}

std::string VialRackMinigame::Unsolvable() const {
    if (allObjects.size() < 2) return "it has " + std::to_string(allObjects.size()) + " vials; pouring needs two";
    if (!blueVial.get()) return "it has no blue vial to show";
    std::vector<std::vector<int>> pairs;
    int capacity = 0;
    for (size_t k = 0; k < allObjects.size(); ++k) {
        const RackVial* vial = allObjects[k].get();
        if (!vial) return "vial " + std::to_string(k) + " is missing";
        if (const std::string problem = vial->Problem(); !problem.empty())
            return "vial " + vial->gameObject()->name() + ": " + problem;
        // The search takes a single capacity for the whole rack, the one read last, so it fits the
        // game only while all vials share it.
        capacity = vial->maxDuzinaNiza;
        std::vector<int> own;
        // The starting list runs top first, so it is read backwards. {0, 2, 2, 5} becomes {1, 1,
        // 1}: the 0 belongs to no pair and is left out as an empty place.
        for (size_t place = vial->nizBojaZaInstanciranjeNaPocetku.size(); place-- > 0;)
            if (const int pair = VialLayer::Pair(vial->nizBojaZaInstanciranjeNaPocetku[place]); pair >= 0) own.push_back(pair);
        pairs.push_back(own);
    }
    if (!Solution(pairs, capacity)) return "no drops leave exactly three vials of one colour";
    return {};
}

bool VialRackMinigame::Busy(const RackVial* vial) const {
    // A vial is busy as source or as target.
    return std::any_of(pours_.begin(), pours_.end(),
                       [&](const Pour& p) { return p.vial.get() == vial || p.other.get() == vial; });
}

void VialRackMinigame::Upright(RackVial& vial, engine::Vec3 start) {
    vial.transform().setEulerAngles({0, 0, 0});
    vial.transform().setPosition(start);
}

void VialRackMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    dragStartPosition_ = screenPos;
    engine::GameObject* o = hit.gameObject();
    RackVial* vial = o ? o->getComponent<RackVial>() : nullptr;
    // A vial that is pouring stands tilted away from its place; picking it up would record that
    // spot as its start.
    tempPiece_ = vial && !Busy(vial) ? vial : nullptr;
    if (!tempPiece_.get()) return;
    tempStartPosition_ = vial->transform().position();
    vial->SetMySpriteRendererOrder(kHeldOrder);
    puzzle::fire(kPressReaction);
}

void VialRackMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    RackVial* vial = tempPiece_.get();
    if (solved() || !vial) return;
    const engine::Vec3 delta = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(dragStartPosition_);
    const engine::Vec3 centre = transform().position();
    const engine::Vec2 half = PieceDrag::halfSize();
    engine::Vec3 at = tempStartPosition_ + delta;
    // Both axes are held inside the drag box around the puzzle's centre; z is not clamped.
    at.x = std::clamp(at.x, centre.x - half.x, centre.x + half.x);
    at.y = std::clamp(at.y, centre.y - half.y, centre.y + half.y);
    vial->transform().setPosition(at);
}

void VialRackMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    RackVial* vial = tempPiece_.get();
    if (solved() || !vial) return;
    vial->SetMySpriteRendererOrder(kRestOrder);
    if (isClick) vial->transform().setPosition(tempStartPosition_);
    else startRoutine(CheckOnRelease(tempPiece_, tempStartPosition_));
    tempPiece_ = nullptr;
    puzzle::fire(kReleaseReaction);
}

void VialRackMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A vial held or pouring as the close-up shuts is back on its place.
    if (RackVial* vial = tempPiece_.get()) vial->transform().setPosition(tempStartPosition_);
    tempPiece_ = nullptr;
    // Only the pouring vial of each entry is set upright, because a pour never moves its target.
    for (const Pour& p : pours_)
        if (RackVial* vial = p.vial.get()) Upright(*vial, p.start);
    pours_.clear();
}

engine::Routine VialRackMinigame::CheckOnRelease(engine::Handle<RackVial> vial, engine::Vec3 start) {
    const engine::Vec3 drop = vial->transform().position();
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::overlapCircleAll({drop.x, drop.y}, kDropRadius, static_cast<uint32_t>(mask));
    // The dragged vial's own collider may lie in the circle, so it is passed over. Only the first
    // other collider is looked at; if its object has no RackVial, the drop counts as a miss.
    auto first = std::find_if(found.begin(), found.end(),
                              [&](engine::Collider2D* c) { return c->gameObject() != vial->gameObject(); });
    engine::Handle<RackVial> other = first == found.end() ? nullptr : (*first)->gameObject()->getComponent<RackVial>();
    if (!other.get() || Busy(other.get())) {
        vial->transform().setPosition(start);
        co_await engine::NextFrame{};
        co_return;
    }
    // The entry is made before the first wait, so both vials are already locked when other input
    // arrives.
    pours_.push_back({vial, other, start});
    // The run is measured once, before layers leave. Measured again later, it could take in a
    // colour that was uncovered by the pour.
    const int run = vial->TopRun();
    for (int i = 0; i < run; ++i) {
        // Checked anew for each layer, as the waits let time pass and the target fills up. With a
        // run of 3 and room for 2, the third pass does nothing and does not wait.
        if (!vial || !other || other->IsFull || vial->isEmpty) continue;
        vial->transform().setPosition(drop + kPourOffset);
        vial->transform().setEulerAngles({0, 0, kTilt});
        vial->ReorderColors(-1, 0);
        co_await engine::WaitSeconds{kLayerSeconds};
        // Either vial may have gone during the wait, so both are tested again before they are
        // used.
        if (!vial || !other) break;
        // lastColorIndex was set by the removal above. The target picks the shape that fits its
        // own place, so the number of the new layer may differ from it.
        other->ReorderColors(1, vial->lastColorIndex);
        co_await engine::WaitSeconds{kLayerSeconds};
    }
    // If the vial is gone, both sides are null and its entry is still removed.
    std::erase_if(pours_, [&](const Pour& p) { return p.vial.get() == vial.get(); });
    if (!vial) co_return;
    Upright(*vial, start);
    startRoutine(CheckFinish());
}

engine::Routine VialRackMinigame::CheckFinish() {
    co_await engine::WaitSeconds{kCheckSeconds};
    // Tested after the wait, because a skip or an earlier check may have finished the puzzle in
    // the meantime.
    if (solved()) co_return;
    const int count = static_cast<int>(std::count_if(allObjects.begin(), allObjects.end(), [](const engine::Handle<RackVial>& h) {
        return h.get() && h->singleColor;
    }));
    if (count != kSolvedVials) co_return;
    engine::Vec3 at{};
    for (const engine::Handle<RackVial>& h : allObjects)
        if (RackVial* vial = h.get()) {
            vial->DisableCollision();
            const engine::Vec3 p = vial->blueVialPosition;
            // A zero position means that the vial marks no blue vial. The squared length is
            // compared, so 1e-10 stands for a distance of 1e-5; if several vials mark one, the
            // last wins.
            if (p.x * p.x + p.y * p.y + p.z * p.z >= 1e-10f) at = p;
        }
    if (engine::GameObject* shown = blueVial.get()) {
        shown->setActive(true);
        shown->transform().setPosition(at);
    }
    Finish();
}

void VialRackMinigame::OnFinish() {
    // Switches off the colliders on a skip as well, which does not pass through CheckFinish.
    for (const engine::Handle<RackVial>& h : allObjects)
        if (RackVial* vial = h.get()) vial->DisableCollision();
}

void VialRackMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
