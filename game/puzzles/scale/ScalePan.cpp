/*
 * Keeps track of which weight sits in which of a pan's two places. Drop fills a place and moves
 * the weight there, ResetTasOnPressed empties it at a lift, and Retake refills it without moving
 * anything.
 */
#include "game/puzzles/scale/ScalePan.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void ScalePan::Drop(ScaleWeight& weight, bool left) {
    (left ? itemOnTas_L : itemOnTas_R) = &weight;
    engine::GameObject* o = weight.gameObject();
    o->setParent(gameObject(), true);
    // Both positions are local, so the place point has to be a direct child of the pan, as the
    // weight now is.
    if (const engine::GameObject* place = (left ? leftPos : rightPos).get())
        o->transform().setLocalPosition(place->transform().localPosition());
    o->transform().setLocalEulerAngles({0, 0, 0});
    o->transform().setLocalScale({1, 1, 1});
    weight.ShowDecoration(true);
    weight.currentTas = tasType;
    weight.RestoreRenderOrder();
    puzzle::fire("pieceRelease");
}

// The weight is still the pan's child with its currentTas set, and the glide brings it back, so
// neither is touched here.
void ScalePan::Retake(ScaleWeight& weight, bool left) {
    (left ? itemOnTas_L : itemOnTas_R) = &weight;
    weight.ShowDecoration(true);
}

int ScalePan::ResetTasOnPressed(const ScaleWeight& weight) {
    if (itemOnTas_L.get() == &weight) {
        ResetTas_L();
        return 1;
    }
    if (itemOnTas_R.get() == &weight) {
        ResetTas_R();
        return 0;
    }
    return -1;
}

void ScalePan::ResetTas_L() {
    // The decoration is hidden first, while the handle still leads to the weight.
    if (ScaleWeight* w = itemOnTas_L.get()) w->ShowDecoration(false);
    itemOnTas_L = nullptr;
}

void ScalePan::ResetTas_R() {
    if (ScaleWeight* w = itemOnTas_R.get()) w->ShowDecoration(false);
    itemOnTas_R = nullptr;
}

} // namespace game
