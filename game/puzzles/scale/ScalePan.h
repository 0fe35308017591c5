#pragma once
// A pan of the balance scale with two places, left and right, each holding
// one weight or none. A weight dropped into a place becomes the pan's child
// at the place's point.

#include "game/puzzles/scale/ScaleWeight.h"

namespace game {

class ScalePan : public engine::Behaviour {
public:
    ScalePanSide tasType = ScalePanSide::None;
    engine::Handle<engine::GameObject> leftPos;
    engine::Handle<engine::GameObject> rightPos;
    engine::Handle<engine::GameObject> tasCentar;

    bool FreeLeft() const { return !itemOnTas_L.get(); }
    bool FreeRight() const { return !itemOnTas_R.get(); }
    bool Full() const { return !FreeLeft() && !FreeRight(); }
    ScaleWeight* ItemLeft() const { return itemOnTas_L.get(); }
    ScaleWeight* ItemRight() const { return itemOnTas_R.get(); }

    void DropElementOnTas_L(ScaleWeight& weight) { Drop(weight, true); }
    void DropElementOnTas_R(ScaleWeight& weight) { Drop(weight, false); }
    // Frees the place that holds `weight` itself; returns which (left: true), or none.
    int ResetTasOnPressed(const ScaleWeight& weight);
    // Gives a place freed by ResetTasOnPressed back to the same weight, where it still sits.
    void Retake(ScaleWeight& weight, bool left);
    void ResetTas_L();
    void ResetTas_R();

private:
    void Drop(ScaleWeight& weight, bool left);

    engine::Handle<ScaleWeight> itemOnTas_L;
    engine::Handle<ScaleWeight> itemOnTas_R;
};

} // namespace game
