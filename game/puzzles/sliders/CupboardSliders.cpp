/*
 * Moves one held slider with the pointer and works out beforehand whether the sliders can reach
 * their marks. The press stores two world points, the slider's and the pointer's, and Holding
 * computes the place afresh from them, so rounding does not build up over a long drag. On release
 * the held slider tests itself first, then CheckFinish reads the stored results of the whole list.
 */
#include "game/puzzles/sliders/CupboardSliders.h"

#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

namespace {

// A world point in the frame of `t`'s parent (the frame of its local position).
engine::Vec3 inParent(const engine::Transform& t, engine::Vec3 world) {
    // A transform without a parent has its local position in world space, so the point is returned
    // unchanged.
    const engine::Transform* parent = t.parent();
    return parent ? parent->inverseTransformPoint(world) : world;
}

} // namespace

void CupboardSliders::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    slider_ = o ? o->getComponent<CupboardSlider>() : nullptr;
    if (CupboardSlider* s = slider_.get()) {
        tempStartPosition_ = s->transform().position();
        pressPoint_ = puzzle::screenToWorld(screenPos);
    }
}

void CupboardSliders::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    CupboardSlider* s = slider_.get();
    if (solved() || !s) return;
    // the pointer's movement in the world, taken into the slider's own frame and clamped there
    const engine::Vec3 target = tempStartPosition_ + (puzzle::screenToWorld(screenPos) - pressPoint_);
    engine::Vec3 local = s->transform().localPosition();
    // Only y is replaced, so a sideways pull leaves local x and z alone. With the default range a
    // wanted y of 1.4 becomes 0.97. std::clamp needs minY not above maxY.
    local.y = std::clamp(inParent(s->transform(), target).y, minY, maxY);
    s->transform().setLocalPosition(local);
}

void CupboardSliders::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (CupboardSlider* s = slider_.get()) {
        // Must come before CheckFinish, which measures nothing itself and only reads isOnPosition.
        s->CheckOnPosition();
        puzzle::fire(releaseReaction);
    }
    slider_ = nullptr;
    CheckFinish();
}

void CupboardSliders::CheckFinish() {
    if (puzzle::every(sliders, [](const CupboardSlider& s) { return s.isOnPosition; })) Finish();
}

void CupboardSliders::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string CupboardSliders::Unsolvable() const {
    for (size_t k = 0; k < sliders.size(); ++k) {
        const CupboardSlider* s = sliders[k].get();
        if (!s) return "slider " + std::to_string(k) + " is missing";
        const std::string name = "slider " + s->gameObject()->name();
        const engine::GameObject* marker = s->FinishPos.get();
        const engine::GameObject* mark = s->slider_FinalPos.get();
        if (!marker || !mark) return name + " has no marker or no mark";
        // the slider moved (within its range) to where its marker comes nearest the mark
        const engine::Transform& t = s->transform();
        // The marker moves with the slider, so adding gap.y to the slider's local y brings the
        // marker level with the mark. In an unscaled parent, with the slider at 0, marker at 0.5
        // and mark at 1.7, the gap is 1.2; y is held at 0.97, the marker stops 0.23 short, and the
        // default tolerance of 0.2 reports it.
        const engine::Vec3 gap =
            inParent(t, mark->transform().position()) - inParent(t, marker->transform().position());
        engine::Vec3 local = t.localPosition();
        local.y = std::clamp(local.y + gap.y, minY, maxY);
        // Taken back to a world displacement, because the distance below is measured in world
        // units.
        const engine::Vec3 moved = (t.parent() ? t.parent()->transformPoint(local) : local) - t.position();
        const engine::Vec3 d = marker->transform().position() + moved - mark->transform().position();
        if (d.x * d.x + d.y * d.y + d.z * d.z >= s->tolerance * s->tolerance)
            return name + ": its marker cannot meet its mark within the slider's range";
    }
    return {};
}

} // namespace game
