/*
 * Moves a weight between its home, the finger and the pans, and restores its look afterwards.
 * start must run first, since going home and restoring the order use what it stored. A glide ends
 * through EndAt, whether it runs out or is cut short by EndGlide.
 */
#include "game/puzzles/scale/ScaleWeight.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

void ScaleWeight::start() {
    startLayerOrder_ = GetRenderOrder();
    parentObj_ = gameObject()->parent();
}

int ScaleWeight::GetRenderOrder() const {
    const auto* s = gameObject()->getComponent<engine::SpriteRenderer>();
    return s ? s->sortingOrder : 0;
}

void ScaleWeight::SetRenderOrder(int order) {
    if (auto* s = gameObject()->getComponent<engine::SpriteRenderer>()) s->sortingOrder = order;
}

void ScaleWeight::ShowDecoration(bool shown) {
    if (gameObject()->childCount() > 0) gameObject()->child(0)->setActive(shown);
}

void ScaleWeight::ReturnToOrignPos() {
    // A glide left running would pull the weight away from home again.
    EndGlide();
    engine::GameObject* o = gameObject();
    o->setParent(parentObj_.get(), true);
    // Without a home point the weight stays where it was let go, but still leaves the pan.
    if (const engine::GameObject* home = startPosition.get()) o->transform().setPosition(home->transform().position());
    o->transform().setLocalEulerAngles({0, 0, 0});
    o->transform().setLocalScale({kHomeScale, kHomeScale, 1});
    RestoreRenderOrder();
    currentTas = ScalePanSide::None;
}

engine::Routine ScaleWeight::MoveToPos(engine::Vec3 target) {
    glideTarget_ = target;
    engine::Transform& t = gameObject()->transform();
    for (float e = 0; e < kGlideSeconds; e += engine::Time::deltaTime()) {
        // The third argument is the longest step for this frame: 0 in the first, 0.5 units after
        // 0.2 s. A short way is therefore done before the time is up.
        t.setPosition(puzzle::moveTowards(t.position(), target, e / kGlideSeconds));
        co_await engine::NextFrame{};
    }
    EndAt(target);
}

void ScaleWeight::EndAt(engine::Vec3 target) {
    engine::Transform& t = gameObject()->transform();
    // The target was fixed in world space when the glide began; the place's local position stays
    // right if the beam has tilted since.
    if (const engine::GameObject* place = glidePlace_.get()) t.setLocalPosition(place->transform().localPosition());
    else t.setPosition(target);
    glidePlace_ = nullptr;
    RestoreRenderOrder();
}

void ScaleWeight::GlideTo(engine::Vec3 target, engine::GameObject* place) {
    // Comes before the new place is stored, because ending an older glide clears glidePlace_.
    EndGlide();
    glidePlace_ = place;
    glide_ = startRoutine(MoveToPos(target), "MoveToPos");
}

void ScaleWeight::EndGlide() {
    if (!glide_.isRunning()) return;
    stopRoutine(glide_);
    EndAt(glideTarget_);
}

} // namespace game
